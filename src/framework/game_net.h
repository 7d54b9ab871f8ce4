#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/seam.h"
#include "base/signal.h"
#include "base/singleton.h"
#include "framework/disconnect_reason.h"
#include "protocol/protocol_pool.h"

namespace corvanth {

struct MessageFrame;

class ServerLink;

enum class NetId { kLogin, kGame };

// The network client: a login connection, a game connection, and one handler for each message.
// Connects and drops are reported as LoginEventType events.
class GameNet : public Singleton<GameNet> {
 public:
  using Handler = std::function<void(MessageRef)>;

  static constexpr DisconnectReason DISCONNECT_REASON_NORMAL = DisconnectReason::kNormal;
  static constexpr DisconnectReason DISCONNECT_REASON_MULTI_LOGIN = DisconnectReason::kMultiLogin;

  GameNet();
  ~GameNet();

  // Send(CSFoo{.x = 1}). While the connection is not up the message is dropped.
  static void Send(MessageRef message, NetId net_id = NetId::kGame);
  static constexpr NetId GetLoginNetId() { return NetId::kLogin; }
  static constexpr NetId GetGameServerNetId() { return NetId::kGame; }

  void SetLoginServerInfo(std::string host, int port);
  void SetGameServerInfo(std::string host, int port);
  // A connection that is up or under way is given up silently. The time-out is in seconds.
  void AsyncConnectLoginServer(double timeout);
  void AsyncConnectGameServer(double timeout);
  // The event is fired at once, and only if the connection was up.
  void DisconnectLoginServer(std::optional<DisconnectReason> reason = std::nullopt);
  void DisconnectGameServer(std::optional<DisconnectReason> reason = std::nullopt);
  bool IsLoginServerConnected() const;
  bool IsLoginServerInAsyncConnect() const;
  bool IsGameServerConnected() const;
  bool IsGameServerInAsyncConnect() const;

  // The echo time in seconds, as the scene last measured it.
  void SetDelayTime(double seconds) { delay_time_ = seconds; }
  double GetDelayTime() const { return delay_time_; }

  // Controllers come here through RegisterProtocol. A second handler of one message is an error.
  Token RegisterMsgOperate(const MessageInfo& info, Handler handler,
                           Origin origin = Origin::current());
  ProtocolPool& Pool() { return pool_; }
  // Every server message that has a handler.
  std::vector<const MessageInfo*> HandledMessages() const;

  // For tests and tools, with or without a socket: a message as if the server had sent it, through
  // the real codec, and word of all traffic.
  void Deliver(MessageRef message);
  void Deliver(const MessageFrame& frame);
  Signal<MessageRef, NetId> sent;
  Signal<MessageRef> received;

 private:
  void Update();
  // Says why a frame could not be used, for the link to count.
  Result<> TryDeliver(const MessageFrame& frame);

  ProtocolPool pool_;
  Registry<MessageType, Handler> handlers_{"handlers"};
  std::unique_ptr<ServerLink> login_;
  std::unique_ptr<ServerLink> game_;
  double delay_time_ = 0;
  Scope scope_;
};

}  // namespace corvanth
