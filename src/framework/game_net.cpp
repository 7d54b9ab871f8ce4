/*
 * Carries protocol messages between the game and two servers, with one ServerLink for each. An
 * outgoing message is encoded, handed to its link and then announced on `sent`. Incoming frames,
 * whether the frame update pulls them from the links or Deliver injects them, meet in TryDeliver,
 * which decodes them, emits `received` and runs the one handler registered for the type.
 */
#include "framework/game_net.h"

#include "base/call_profiler.h"
#include "base/log.h"
#include "base/runner.h"
#include "base/timers.h"
#include "framework/server_link.h"
#include "protocol/connection.h"

namespace corvanth {
namespace {

// Before every other update, so that a frame works with the newest state.
constexpr int kUpdatePriority = 0;
constexpr double kHeartBeatInterval = 10;

}  // namespace

GameNet::GameNet()
    : login_(std::make_unique<ServerLink>(LoginEventType::LOGIN_SERVER_CONNECTED,
                                          LoginEventType::LOGIN_SERVER_DISCONNECTED)),
      game_(std::make_unique<ServerLink>(LoginEventType::GAME_SERVER_CONNECTED,
                                         LoginEventType::GAME_SERVER_DISCONNECTED)) {
  // The timer runs on whatever the connection does, so each beat checks the link first. Only the
  // game server gets beats.
  const auto beat = [this] {
    if (IsGameServerConnected()) Send(CSHeartBeat{});
  };
  // `scope_` is the last member and so the first to be destroyed: both callbacks, which capture
  // `this`, end before the links and the pool that they use.
  scope_ += GlobalTimerQuest::AddRunQuest(beat, kHeartBeatInterval);
  scope_ += Runner::AddRunObj([this] { Update(); }, kUpdatePriority);
}

// Defined here because the header only forward-declares ServerLink, and unique_ptr needs the
// complete type to delete it.
GameNet::~GameNet() = default;

void GameNet::Send(MessageRef message, NetId net_id) {
  GameNet& net = Instance();
  // A type below 0 is no longer in use: the message is dropped without a log line, and `sent`
  // stays silent.
  if (net.pool_.Register(message.Info()) < 0) return;
  const std::string frame = EncodeFrame(message);
  if (frame.empty()) return;
  (net_id == NetId::kLogin ? net.login_ : net.game_)->Send(frame);
  DebugLog("[GameNet] sent %s", message.Info().Name());
  // The link's outcome is not consulted, so listeners also hear of messages that were dropped
  // because the connection was down.
  net.sent.Emit(message, net_id);
}

void GameNet::SetLoginServerInfo(std::string host, int port) {
  login_->SetAddress(std::move(host), port);
}

void GameNet::SetGameServerInfo(std::string host, int port) {
  game_->SetAddress(std::move(host), port);
}

void GameNet::AsyncConnectLoginServer(double timeout) { login_->Connect(timeout); }
void GameNet::AsyncConnectGameServer(double timeout) { game_->Connect(timeout); }

void GameNet::DisconnectLoginServer(std::optional<DisconnectReason> reason) {
  login_->Disconnect(reason);
}

void GameNet::DisconnectGameServer(std::optional<DisconnectReason> reason) {
  game_->Disconnect(reason);
}

bool GameNet::IsLoginServerConnected() const { return login_->IsConnected(); }
bool GameNet::IsLoginServerInAsyncConnect() const { return login_->IsConnecting(); }
bool GameNet::IsGameServerConnected() const { return game_->IsConnected(); }
bool GameNet::IsGameServerInAsyncConnect() const { return game_->IsConnecting(); }

Token GameNet::RegisterMsgOperate(const MessageInfo& info, Handler handler, Origin origin) {
  // A type below 0 marks a message that is no longer in use: it takes no handler, and says so
  // nowhere. A handler that does not exist cannot be asked for: it is code, and fails the build.
  if (pool_.Register(info) < 0) return {};
  // This only names the message in the log; the registration below is attempted all the same.
  if (handlers_.Find(info.type)) ErrorLog("[GameNet] %s has a handler already", info.Name());
  return handlers_.Register(info.type, std::move(handler), origin);
}

std::vector<const MessageInfo*> GameNet::HandledMessages() const {
  std::vector<const MessageInfo*> messages = pool_.All();
  // The pool also holds the types that Send has registered, so messages without a handler are
  // filtered out.
  std::erase_if(messages, [this](const MessageInfo* info) { return !handlers_.Find(info->type); });
  return messages;
}

// Encodes the message and reads it back, so that it takes the same path as a frame from the
// socket.
void GameNet::Deliver(MessageRef message) {
  FrameReader reader;
  reader.Feed(EncodeFrame(message));
  if (const std::optional<MessageFrame> frame = reader.Next()) Deliver(*frame);
}

// No link is there to count a failure, so it is logged here.
void GameNet::Deliver(const MessageFrame& frame) {
  const Result<> delivered = TryDeliver(frame);
  if (!delivered) WarningLog("[ProtocolPool] %s", delivered.Message());
}

// The result speaks of decoding alone: a message that nothing handles is logged, but does not make
// the frame a failure.
Result<> GameNet::TryDeliver(const MessageFrame& frame) {
  return pool_.TryDecode(frame, [this](MessageRef message) {
    DebugLog("[GameNet] received %s", message.Info().Name());
    // Emitted before the handler is looked up, so listeners hear unhandled messages too, and see
    // each message before its handler acts on it.
    received.Emit(message);
    const Handler* found = handlers_.Find(message.Info().type);
    if (!found) return WarningLog("[GameNet] nothing handles %s", message.Info().Name());
    const Handler handler = *found;  // It may end its own registration.
    const ProfileZone zone(CallProfiler::IsProfiling() ? message.Info().Name() : "", "handler");
    handler(message);
  });
}

void GameNet::Update() {
  const auto deliver = [this](const MessageFrame& frame) { return TryDeliver(frame); };
  login_->Update(deliver);
  game_->Update(deliver);
}

}  // namespace corvanth
