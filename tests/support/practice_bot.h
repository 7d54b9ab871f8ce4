#pragma once

#include "platform/tcp.h"
#include "practice/server.h"
#include "support/message_log.h"

namespace corvanth {

// A bare client that speaks the protocol to a practice server over a real socket, and keeps what
// it receives: bot.Send(CSLanternRaise{}); EXPECT_EQ(bot.Last<SCLanternInfo>()->level, 1);
class PracticeBot : public MessageLog {
 public:
  PracticeBot(practice::Server& server, practice::Port port);
  // Enters the game as the account's first role, with a key from the login port. The role is made
  // if there is none, and is named after the account unless that is "veteran".
  PracticeBot(practice::Server& server, std::string_view account);

  // Returns once the server's answers have arrived.
  void Send(MessageRef message);
  // Only writes it, so that several bots' requests reach the server together; Wait receives.
  void Post(MessageRef message);
  // Lets the server's time pass, and receives what it has sent.
  void Wait(double seconds = 0);
  bool IsConnected() const { return socket_.GetState() == TcpConnection::State::kOpen; }
  // The role of a bot that entered by account.
  practice::Role& GetRole() const { return *role_; }
  // The key that it entered the game with, if it went through the login port.
  const Secret& GameKey() const { return game_key_; }

 private:
  practice::Server& server_;
  TcpConnection socket_;
  practice::Role* role_ = nullptr;
  Secret game_key_;
};

// Fails the test run if the server cannot start.
std::unique_ptr<practice::Server> StartPracticeServer(const practice::ServerOptions& options = {});

}  // namespace corvanth
