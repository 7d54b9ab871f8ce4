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
    return callbacks_.Add(err_num, std::move(callback), origin);
  }

  // Runs the number's callbacks, and says whether it has any.
  bool Dispatch(int err_num) const {
    const PluggedList<Callback>* callbacks = callbacks_.Find(err_num);
    if (!callbacks || callbacks->Empty()) return false;
    callbacks->ForEach([](Callback& callback) { callback(); });
    return true;
  }

 private:
  KeyedLists<int, Callback> callbacks_{"callbacks"};
};

}  // namespace corvanth
