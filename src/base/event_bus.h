#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "base/signal.h"
#include "base/singleton.h"

namespace corvanth {

// Names a global event and its arguments. Declare it beside the code that fires it:
//   namespace SceneEventType {
//   inline constexpr Event<SceneType, SceneType> SCENE_CHANGE_COMPLETE{"SCENE_CHANGE_COMPLETE"};
//   }
// An event is known by its address, so always pass it by reference.
template <typename... Args>
struct Event {
  using ListenerType = Listener<Args...>;

  constexpr explicit Event(std::string_view event_name) : name(event_name) {}
  Event(const Event&) = delete;

  std::string_view name;
};

// The event bus.
class GlobalEventSystem : public Singleton<GlobalEventSystem> {
 public:
  template <typename... Args>
  static Token Bind(const Event<Args...>& event, typename Event<Args...>::ListenerType listener,
                    Origin origin = Origin::current()) {
    return SignalOf(event).Connect(std::move(listener), origin);
  }

  static void UnBind(Token& binding) { binding.Reset(); }

  template <typename... Args>
  static void Fire(const Event<Args...>& event, const std::type_identity_t<Args>&... args) {
    SignalOf(event).Emit(args...);
  }

  // The arguments are copied, so they must not point at anything that could go meanwhile.
  template <typename... Args>
  static void FireNextFrame(const Event<Args...>& event, std::type_identity_t<Args>... args) {
    Instance().next_frame_.push_back([&event, args...] { Fire(event, args...); });
  }

  // Whether anyone listens to the event.
  template <typename... Args>
  static bool Heard(const Event<Args...>& event) {
    const auto found = Instance().signals_.find(&event);
    return found != Instance().signals_.end() &&
           !static_cast<const Signal<Args...>*>(found->second.get())->Empty();
  }

  void Update();

 private:
  template <typename... Args>
  static Signal<Args...>& SignalOf(const Event<Args...>& event) {
    std::shared_ptr<void>& signal = Instance().signals_[&event];
    if (!signal) signal = std::make_shared<Signal<Args...>>();
    return *static_cast<Signal<Args...>*>(signal.get());
  }

  std::unordered_map<const void*, std::shared_ptr<void>> signals_;
  std::vector<std::function<void()>> next_frame_;
};

}  // namespace corvanth
