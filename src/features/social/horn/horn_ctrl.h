#pragma once

#include "features/social/horn/chat_transmit_pop_view.h"
#include "framework/base_controller.h"

namespace corvanth {

// Gives chat its horn window. Open it with ChatSeams::open_horn.
class HornCtrl : public BaseController {
 public:
  HornCtrl();

 private:
  ChatTransmitPopView view_;
};

}  // namespace corvanth
