#pragma once

#include <string>

#include "base/token.h"
#include "framework/game_net.h"

namespace corvanth {

// The base of each part of the guild (its warehouse, its fortune, its help calls ...): the part
// binds its own messages and ends them with itself. The guild controller owns every part.
class GuildPart {
 public:
  GuildPart(const GuildPart&) = delete;
  GuildPart& operator=(const GuildPart&) = delete;

 protected:
  GuildPart() = default;
  ~GuildPart() = default;

  static void Send(MessageRef message) { GameNet::Send(message); }

  // Claims a request's type number at start-up; its first Send would do so otherwise.
  template <Message T>
  static void RegisterProtocol() {
    GameNet::Instance().Pool().Register(kMessageInfo<T>);
  }

  // RegisterProtocol(&GuildHelp::OnGuildCall): a push of the server to a method of the part.
  template <typename Part, Message T>
  void RegisterProtocol(void (Part::*handler)(const T&), Origin origin = Origin::current()) {
    Part* part = static_cast<Part*>(this);
    scope_ += GameNet::Instance().RegisterMsgOperate(
        kMessageInfo<T>,
        [part, handler](MessageRef message) { (part->*handler)(*message.As<T>()); }, origin);
  }

  Scope scope_;
};

// A stop of the tour that opens the guild window at that tab, and closes it after.
Token AddGuildTourStop(std::string name, int tab);

}  // namespace corvanth
