#pragma once

#include <memory>

#include "framework/base_controller.h"

namespace corvanth {

class RoleView;

// Owns the character window.
class CharacterCtrl : public BaseController, public Singleton<CharacterCtrl> {
 public:
  CharacterCtrl();
  ~CharacterCtrl() override;

 private:
  std::unique_ptr<RoleView> view_;
};

}  // namespace corvanth
