#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/seam.h"
#include "base/signal.h"
#include "base/singleton.h"
#include "framework/game_net.h"

namespace corvanth {

// What a mirror asks of the layers above. FrameworkServices owns it; the reminder service answers.
struct MirrorSeams : Singleton<MirrorSeams> {
  // Counts one red dot again.
  Seam<void(std::string_view id)> recheck_reminder{"recheck_reminder"};
};

// The last message of one kind that the server sent, kept whole, for a model to read. Its
// controller registers it with RegisterMirror(data_.info, {RemindId::lantern}). Every message is
// handled in one order: it is stored, then the mirror's listeners hear it, then the named red dots
// are counted again; so windows and checks both see the new state.
template <Message T>
class Mirror {
 public:
  Mirror() = default;
  Mirror(const Mirror&) = delete;
  Mirror& operator=(const Mirror&) = delete;

  // A value-initialised T until the first message arrives.
  const T& operator*() const { return last_; }
  const T* operator->() const { return &last_; }
  bool Received() const { return received_; }

  // Forgets the last message, as when the scene or the day that it described ends. Listeners are
  // not told: whoever clears the model redraws what shows it.
  void Clear() {
    last_ = T{};
    received_ = false;
  }

  // Handles T until the token ends, which must be before the mirror goes.
  Token Register(std::initializer_list<std::string_view> reminders = {},
                 Origin origin = Origin::current()) {
    reminders_.assign(reminders.begin(), reminders.end());
    const auto receive = [this](MessageRef message) { Receive(*message.As<T>()); };
    return GameNet::Instance().RegisterMsgOperate(kMessageInfo<T>, receive, origin);
  }

  // Hears each message after it is stored. Connecting does not change what the mirror holds, so a
  // reader with a const model may listen.
  Token Connect(Listener<T> listener, Origin origin = Origin::current()) const {
    return changed_.Connect(std::move(listener), origin);
  }

  // Redraws a window on each message while the token lasts; keep it in the window's own scope:
  //   UntilRelease() += data_.info.Follow(*this);
  // Any arguments are passed to its Flush (a tab list, a key).
  template <typename Window, typename... FlushArgs>
  Token Follow(Window& window, FlushArgs... flush_args) const {
    return Connect([&window, flush_args...] { window.Flush(flush_args...); });
  }

 private:
  void Receive(const T& message) {
    last_ = message;
    received_ = true;
    changed_.Emit(last_);
    if (MirrorSeams* seams = MirrorSeams::TryInstance()) {
      for (const std::string& id : reminders_) seams->recheck_reminder(id);
    }
  }

  T last_{};
  bool received_ = false;
  std::vector<std::string> reminders_;
  mutable Signal<T> changed_;
};

}  // namespace corvanth
