#pragma once

#include <functional>

#include "ui/controls/alert.h"

namespace corvanth {

// The match dialog: a tap outside it does nothing, and while a give-up question is set its close
// button asks that instead of closing.
class KuafuMatchDialog : public Alert {
 public:
  KuafuMatchDialog();

  void SetCloseAsk(std::function<void()> ask) { close_ask_ = std::move(ask); }

 private:
  void AfterShow(int index) override;

  std::function<void()> close_ask_;
};

}  // namespace corvanth
