/*
 * Talks to a practice server in lockstep: Wait advances the server and then collects what the
 * socket holds. Entering by account uses two connections, a lasting one to the game port and a
 * brief one to the login port that fetches a key. The key is then presented on the game
 * connection; without one, the role is entered directly on the server.
 */
#include "support/practice_bot.h"

#include <stdexcept>

#include "protocol/login.h"

namespace corvanth {
namespace {

using practice::Port;
using practice::Role;
using practice::Server;

constexpr double kStep = 0.1;
constexpr int kEnterTries = 5;

Role& FirstRole(Server& server, std::string_view account) {
  practice::Database& database = server.Db();
  if (account == practice::Database::kVeteranAccount) {
    return database.EnsureVeteran(account, FloorToInt64(server.Now()));
  }
  const std::vector<Role*> roles = database.RolesOf(account);
  if (!roles.empty()) return *roles.front();
  return database.CreateRole(account, {.role_name = std::string(account), .sex = 1, .prof = 1});
}

}  // namespace

PracticeBot::PracticeBot(Server& server, Port port)
    : server_(server),
      socket_(std::string(kLoopbackAddress),
              port == Port::kLogin ? server.LoginPort() : server.GamePort(), /*deadline=*/1) {
  while (socket_.GetState() == TcpConnection::State::kConnecting) Wait();
}

PracticeBot::PracticeBot(Server& server, std::string_view account)
    : PracticeBot(server, Port::kGame) {
  role_ = &FirstRole(server, account);
  // Read before the login connection opens, while this bot's own connection is the newest.
  practice::Session& game_session = *server.Sessions().back();
  {
    // The login bot lives only within this block, so it is gone before the game is entered.
    PracticeBot login(server, Port::kLogin);
    login.Send(CSRoleReq{{.plat_name = std::string(account)}, role_->role_id});
    const std::optional<SCLoginAck> ack = login.Last<SCLoginAck>();
    if (ack && ack->result == LoginResult::kSuccess) game_key_ = ack->key;
  }
  if (game_key_.Empty()) {
    // An account that the login turns away, such as a channel's.
    server.Enter(game_session, *role_);
    Wait();
  } else {
    // A role still in the world on an earlier connection asks for another try, as the client
    // makes it.
    for (int tries = 0; tries < kEnterTries; ++tries) {
      Send(CSUserEnterGSReq{.role_id = role_->role_id, .key = game_key_});
      const std::optional<SCUserEnterGSAck> ack = Last<SCUserEnterGSAck>();
      // Any answer but kStillOnline ends the tries, and so does none at all.
      if (!ack || ack->result != EnterGameResult::kStillOnline) break;
    }
  }
}

void PracticeBot::Send(MessageRef message) {
  socket_.Send(EncodeFrame(message));
  Wait();
}

void PracticeBot::Post(MessageRef message) { socket_.Send(EncodeFrame(message)); }

void PracticeBot::Wait(double seconds) {
  // The body runs before the check, so 0 seconds still makes one pass that polls the socket. A
  // wait of 0.25 advances the server by 0.1, 0.1 and 0.05.
  do {
    server_.Advance(std::min(seconds, kStep));
    Record(socket_.Poll(/*now=*/0));
    seconds -= kStep;
  } while (seconds > 0);
}

std::unique_ptr<Server> StartPracticeServer(const practice::ServerOptions& options) {
  Result<std::unique_ptr<Server>> server = Server::Start(options);
  // A fatal assertion works only in a function that returns void, so a failed start throws
  // instead.
  if (!server) throw std::runtime_error(server.Message());
  return std::move(*server);
}

}  // namespace corvanth
