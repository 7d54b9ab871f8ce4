#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "features/login/connection_notices.h"
#include "framework/base_controller.h"

namespace corvanth {

class LoginController;

// Makes and keeps the two connections: retries, the heartbeat, drops, and the replay of a login
// from its record.
class ConnectionKeeper : public BaseController {
 public:
  explicit ConnectionKeeper(LoginController& login);

  void ConnectToLoginServer(const std::string& address, int port);
  // Reports the attempt, then connects the login connection there; nothing for an empty address
  // or while either connection is connected or connecting.
  void StartLoginAt(const std::string& address, int port);
  static bool IsAnyConnectionInUse();
  // To the address that the login server gave.
  void ConnectToGameServer();
  void ResetConnectCount();
  // Closes both connections and offers a fresh sign-in.
  void OpenFailAlert(std::string_view text);

  static bool GetIsReConnectIng();
  // These do nothing unless a replay is pending.
  void Reconnect();
  // Called once the game connection is up.
  void ReconnectSuccess();
  void ReconnectFail();
  // Sends CSLHeartBeat on the login connection.
  static void SendLoginServerHeartBeat();

  ConnectionNotices& Notices() { return notices_; }

 private:
  void OnLoginServerConnected(bool success);
  void OnLoginServerDisconnected(std::optional<DisconnectReason> reason);
  void OnGameServerConnected(bool success);
  void OnGameServerDisconnected(std::optional<DisconnectReason> reason);
  void OnServerBusy();
  void OnChangeThread();
  // Marks the replay done; only its success or failure call this.
  static void EndReconnect();
  // Counts a failed connect and tells the player. False when it was the last try.
  bool MayRetry(int& failures, std::string_view retry_text, std::string_view give_up_text);

  LoginController& login_;
  ConnectionNotices notices_;
  int login_server_connect_times_ = 0;
  int game_server_connect_times_ = 0;
  bool is_giving_up_ = false;
  Token login_server_heartbeat_timer_;
};

}  // namespace corvanth
