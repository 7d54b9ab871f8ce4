#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>

#include "base/event_bus.h"
#include "base/token.h"
#include "framework/game_net.h"

// Marks a controller, at the end of its source file: REGISTER_CONTROLLER(LanternCtrl);
// It defines the factory that the controller table declares, so the table includes no controller.
// The build creates the marked controllers in the order of app/controller_order.txt.
#define REGISTER_CONTROLLER(Ctrl)                                                   \
  std::unique_ptr<BaseController> Make##Ctrl() { return std::make_unique<Ctrl>(); } \
  static_assert(std::is_base_of_v<::corvanth::BaseController, Ctrl>, #Ctrl " is no controller")

namespace corvanth {

// framework/mirror.h, which a model that keeps a mirror includes. Most readers of this header do
// not, and are not rebuilt when it changes.
template <Message T>
class Mirror;

// The base of every feature's controller. Wherever it takes a callback, that is a lambda or a
// method of the controller (&LanternCtrl::OnDayChange).
class BaseController {
 public:
  BaseController(const BaseController&) = delete;
  BaseController& operator=(const BaseController&) = delete;
  virtual ~BaseController() = default;

  // Ends everything the controller has registered. Its owner calls this before deleting it, so
  // that no callback runs while its members are going.
  void EndRegistrations();

 protected:
  BaseController() = default;

  static void Send(MessageRef message, NetId net_id = NetId::kGame) {
    GameNet::Send(message, net_id);
  }

  // RegisterProtocol(&LanternCtrl::OnLanternInfo): handlers are methods, so none can be missing.
  template <typename Ctrl, Message T>
  void RegisterProtocol(void (Ctrl::*handler)(const T&), Origin origin = Origin::current()) {
    RegisterProtocol<T>(Bound(handler), origin);
  }

  // RegisterProtocol<SCLanternInfo>([this](const SCLanternInfo& info) { ... })
  template <Message T, typename Handler>
  void RegisterProtocol(Handler handler, Origin origin = Origin::current()) {
    const auto receive = [callback = Bound(std::move(handler))](MessageRef message) {
      if constexpr (std::is_invocable_v<decltype(callback), const T&>) {
        callback(*message.As<T>());
      } else {
        callback();
      }
    };
    scope_ += GameNet::Instance().RegisterMsgOperate(kMessageInfo<T>, receive, origin);
  }

  // RegisterMirror(data_.info, {RemindId::lantern}): the model keeps the last SCLanternInfo, and
  // its listeners and those red dots follow each one. See Mirror for the order.
  template <Message T>
  void RegisterMirror(Mirror<T>& mirror, std::initializer_list<std::string_view> reminders = {},
                      Origin origin = Origin::current()) {
    scope_ += mirror.Register(reminders, origin);
  }

  // Claims a request's type number at start-up; its first Send would do so otherwise.
  template <Message T>
  static void RegisterProtocol() {
    GameNet::Instance().Pool().Register(kMessageInfo<T>);
  }

  // scope_ += Bind(OtherEventType::PASS_DAY, &LanternCtrl::OnDayChange);
  template <typename Callback, typename... Args>
  Token Bind(const Event<Args...>& event, Callback callback, Origin origin = Origin::current()) {
    return GlobalEventSystem::Bind(event, Bound(std::move(callback)), origin);
  }

  static void UnBind(Token& binding) { binding.Reset(); }

  template <typename... Args>
  static void Fire(const Event<Args...>& event, const std::type_identity_t<Args>&... args) {
    GlobalEventSystem::Fire(event, args...);
  }

  template <typename... Args>
  static void FireNextFrame(const Event<Args...>& event, std::type_identity_t<Args>... args) {
    GlobalEventSystem::FireNextFrame(event, std::move(args)...);
  }

  // A binding that drops every firing within `interval` seconds of the last one it passed on; with
  // 0, those of the same frame. It replaces this controller's earlier one for the event.
  template <typename Callback, typename... Args>
  void RegisterGlobalEvent(const Event<Args...>& event, Callback callback, double interval = 0,
                           Origin origin = Origin::current()) {
    auto throttled = [listener = Listener<Args...>(Bound(std::move(callback))),
                      throttle = Throttle{interval}](const Args&... args) mutable {
      if (throttle.Pass()) listener(args...);
    };
    event_map_[&event] = GlobalEventSystem::Bind(event, std::move(throttled), origin);
  }

  template <typename ErrNum, typename Callback>
  void RegisterErrNumCallback(ErrNum err_num, Callback callback,
                              Origin origin = Origin::current()) {
    AddErrNumCallback(static_cast<int>(err_num), Bound(std::move(callback)), origin);
  }

  // A method of this controller as a callback for anything else: a timer, a reminder check.
  template <typename Ctrl, typename R, typename... Args>
  auto Bound(R (Ctrl::*method)(Args...)) {
    return [self = static_cast<Ctrl*>(this), method](Args... args) -> R {
      return (self->*method)(std::forward<Args>(args)...);
    };
  }

  template <typename Ctrl, typename R, typename... Args>
  auto Bound(R (Ctrl::*method)(Args...) const) {
    return [self = static_cast<Ctrl*>(this), method](Args... args) -> R {
      return (self->*method)(std::forward<Args>(args)...);
    };
  }

  Scope scope_;

 private:
  struct Throttle {
    double interval = 0;
    std::optional<double> last_time;

    bool Pass();
  };

  template <typename Callback>
  static Callback Bound(Callback callback) {
    return callback;
  }

  void AddErrNumCallback(int err_num, std::function<void()> callback, Origin origin);

  std::map<const void*, Token> event_map_;
};

}  // namespace corvanth
