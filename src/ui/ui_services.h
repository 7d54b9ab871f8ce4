#pragma once

#include <memory>

namespace corvanth {

// Owns this layer's singletons, and builds the main stage. It stands on the engine and the
// framework. SysMsgCtrl, UiInstanceMgr and AvatarManager are made with the controllers instead.
class UiServices {
 public:
  UiServices();
  ~UiServices();

 private:
  struct Parts;

  std::unique_ptr<Parts> parts_;
};

}  // namespace corvanth
