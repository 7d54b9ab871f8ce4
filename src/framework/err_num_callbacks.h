#pragma once

#include <functional>

#include "base/seam.h"
#include "base/singleton.h"

namespace corvanth {

// Who wants to hear of which numbered server error. Controllers register, SysMsgCtrl dispatches.
class ErrNumCallbacks : public Singleton<ErrNumCallbacks> {
 public:
  using Callback = std::function<void()>;

  Token Register(int err_num, Callback callback, Origin origin = Origin::current()) {
    return callbacks_[err_num].Add(std::move(callback), origin);
  }

  // Runs the number's callbacks, and says whether it has any.
  bool Dispatch(int err_num) const {
    const auto found = callbacks_.find(err_num);
    if (found == callbacks_.end() || found->second.Empty()) return false;
    found->second.CallAll();
    return true;
  }

 private:
  std::map<int, Hooks<void()>> callbacks_;
};

}  // namespace corvanth
