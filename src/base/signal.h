#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "base/registration_list.h"

namespace corvanth {

// A callback that takes an event's arguments, or none if it has no use for them.
template <typename... Args>
class Listener {
 public:
  template <typename F>
    requires std::is_invocable_v<F&, const Args&...>
  Listener(F callback) : callback_(std::move(callback)) {}

  template <typename F>
    requires(!std::is_invocable_v<F&, const Args&...> && std::is_invocable_v<F&>)
  Listener(F callback)
      : callback_([plain = std::move(callback)](const Args&...) mutable { plain(); }) {}

  void operator()(const Args&... args) const { callback_(args...); }

 private:
  std::function<void(const Args&...)> callback_;
};

// One thing that happens, and those who want to hear of it. Listeners run in the order they
// connected, and may connect, disconnect or destroy the signal while it is being emitted.
template <typename... Args>
class Signal {
 public:
  Token Connect(Listener<Args...> listener, Origin origin = Origin::current(),
                Registration::Kind kind = Registration::Kind::kListener) {
    return listeners_.Add(std::make_shared<Entry>(std::move(listener), kind, origin));
  }

  void Emit(const Args&... args) const {
    listeners_.Walk([&](Registration& entry) {
      static_cast<Entry&>(entry).value(args...);
      return true;
    });
  }

  bool Empty() const { return listeners_.Empty(); }

  int Count() const {
    int count = 0;
    listeners_.Walk([&](Registration&) { return ++count > 0; });
    return count;
  }

 private:
  using Entry = Registered<Listener<Args...>>;

  RegistrationList listeners_;
};

}  // namespace corvanth
