#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "base/token.h"
#include "practice/server.h"

// Marks a feature, at the end of its file: REGISTER_FEATURE(Lantern); The build adds the marked
// features to the server in the order of practice/feature_order.txt.
#define REGISTER_FEATURE(Name)                           \
  void Add##Name(Server& server) { server.Add<Name>(); } \
  static_assert(std::is_base_of_v<Feature, Name>, #Name " is no feature")

namespace corvanth::practice {

// One feature's side of the practice server: a file in features/, marked with REGISTER_FEATURE.
//   class Lantern : public Feature {
//    public:
//     explicit Lantern(Server& server) : Feature(server) { On(&Lantern::OnRaise); }
//     void OnEnter(Player& player) override { player.Send(Info(player)); }
//
//    private:
//     void OnRaise(Player& player, const CSLanternRaise& request);
//   };
//   REGISTER_FEATURE(Lantern);
class Feature {
 public:
  Feature(const Feature&) = delete;
  Feature& operator=(const Feature&) = delete;
  virtual ~Feature() = default;

  // These run in the order of the feature table; OnLeave runs in reverse.
  virtual void OnEnter(Player&) {}
  virtual void OnLeave(Player&) {}
  virtual void OnTick(double /*elapsed*/) {}
  // Adds what a client must know of this feature, such as an endpoint's address.
  virtual void FillSettings(ClientSettings&) {}

 protected:
  explicit Feature(Server& server) : server_(server) {}

  // Handles a request. A handler takes a Player, and then hears only from those who have entered,
  // or a Session. Several features may handle one request.
  template <typename F, typename From, Message T>
  void On(void (F::*handler)(From&, const T&)) {
    On<T, From>([self = static_cast<F*>(this), handler](From& from, const T& request) {
      (self->*handler)(from, request);
    });
  }

  // On<CSLanternInfoReq>([](Player& player) { ... }); the request is an optional second argument.
  template <Message T, typename From = Player, typename Handler>
  void On(Handler handler) {
    AddHandler(kMessageInfo<T>, [handler](Session& session, MessageRef request) {
      From* from = SenderOf<From>(session);
      if (!from) return;
      if constexpr (std::is_invocable_v<Handler, From&, const T&>) {
        handler(*from, *request.As<T>());
      } else {
        handler(*from);
      }
    });
  }

  void OnGm(std::string type, std::function<void(Player&, const GmArguments&)> handler);
  // The handler runs on another thread, while the rest of the server stands still.
  void OnHttp(std::string path, HttpEndpoints::Handler handler);

  template <typename F>
  F& Use() const {
    return server_.Use<F>();
  }

  template <NamedTable T>
  const T& Table() const {
    return server_.Table<T>();
  }

  Server& server_;
  Scope scope_;

 private:
  template <typename From>
  static From* SenderOf(Session& session) {
    if constexpr (std::is_same_v<From, Session>) {
      return &session;
    } else {
      return session.GetPlayer();
    }
  }

  void AddHandler(const MessageInfo& info, Server::RequestHandler handler);
};

}  // namespace corvanth::practice
