/*
 * Opens the login and game server connections, retries failed attempts and decides what the player
 * sees when a connection fails or drops. Connection events arrive through the bound handlers: a
 * success goes on to the login controller, a failure goes through MayRetry, which either allows
 * another try or closes everything and shows an alert. A replayed login changes this path, since a
 * dropped game connection then starts the login again instead of raising the disconnect alert. The
 * replay ends when the game server is reached or the retries run out.
 */
#include "features/login/connection_keeper.h"

#include "base/timers.h"
#include "features/login/login_controller.h"
#include "features/login/login_record.h"
#include "features/login/main_prober.h"
#include "features/login/windows/login_view.h"
#include "framework/language.h"
#include "framework/values/vo_store.h"
#include "protocol/connection.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "world/logic/base_scene_logic.h"

namespace corvanth {
namespace {

// Counts failed attempts, the first one included: failures one to four each lead to another try,
// and the fifth gives up.
constexpr int kMaxConnectTries = 5;
constexpr double kFirstConnectSeconds = 5;
constexpr double kRetryConnectSeconds = 3;
constexpr double kHeartBeatSeconds = 10;

}  // namespace

ConnectionKeeper::ConnectionKeeper(LoginController& login) : login_(login) {
  using namespace LoginEventType;
  scope_ += Bind(LOGIN_SERVER_CONNECTED, &ConnectionKeeper::OnLoginServerConnected);
  scope_ += Bind(LOGIN_SERVER_DISCONNECTED, &ConnectionKeeper::OnLoginServerDisconnected);
  scope_ += Bind(GAME_SERVER_CONNECTED, &ConnectionKeeper::OnGameServerConnected);
  scope_ += Bind(GAME_SERVER_DISCONNECTED, &ConnectionKeeper::OnGameServerDisconnected);
  RegisterProtocol<SCLHeartBeat>([] {});
  RegisterProtocol<SCServerBusy>(&ConnectionKeeper::OnServerBusy);
  RegisterProtocol<SCChangeThread>(&ConnectionKeeper::OnChangeThread);
}

// The address must be set before connecting, because the retries pass only a time limit and rely
// on the address stored here.
void ConnectionKeeper::ConnectToLoginServer(const std::string& address, int port) {
  GameNet::Instance().SetLoginServerInfo(address, port);
  ResetConnectCount();
  login_.ShowConnectingEffect();
  GameNet::Instance().AsyncConnectLoginServer(kFirstConnectSeconds);
}

// Attempts still under way count as in use, so a second login cannot start beside one that is
// connecting.
bool ConnectionKeeper::IsAnyConnectionInUse() {
  const GameNet& net = GameNet::Instance();
  return net.IsLoginServerConnected() || net.IsLoginServerInAsyncConnect() ||
         net.IsGameServerConnected() || net.IsGameServerInAsyncConnect();
}

void ConnectionKeeper::StartLoginAt(const std::string& address, int port) {
  if (address.empty() || port == 0 || IsAnyConnectionInUse()) return;
  const AccountVo& account = VoStore::Account();
  // The step is recorded before the attempt, so it is there even if the connection never comes
  // about.
  MainProber::Instance().Step(MainProber::STEP_SERVER_LOGIN_BEG,
                              {account.plat_name, account.plat_server_id, address, port});
  ConnectToLoginServer(address, port);
}

void ConnectionKeeper::ConnectToGameServer() {
  ResetConnectCount();
  GameNet::Instance().AsyncConnectGameServer(kFirstConnectSeconds);
}

// Clears both counters, so each newly started connection has its full number of tries.
void ConnectionKeeper::ResetConnectCount() {
  login_server_connect_times_ = 0;
  game_server_connect_times_ = 0;
}

// Raises the caller's own counter through the reference. After the second failure it is 2, the
// notice ends in "2" and the caller tries again; at 5 it ends the replay, opens the alert and
// returns false.
bool ConnectionKeeper::MayRetry(int& failures, std::string_view retry_text,
                                std::string_view give_up_text) {
  if (++failures < kMaxConnectTries) {
    SysMsgCtrl::ErrorRemind(Lang("Login", retry_text) + std::to_string(failures));
    return true;
  }
  ReconnectFail();
  OpenFailAlert(Lang("Login", give_up_text));
  return false;
}

void ConnectionKeeper::OnLoginServerConnected(bool success) {
  if (success) {
    login_.OnLoginServerConnected();
    login_server_heartbeat_timer_ = GlobalTimerQuest::AddRunQuest(
        &ConnectionKeeper::SendLoginServerHeartBeat, kHeartBeatSeconds);
  } else if (!login_.AgentLoginViewIsOpen() &&
             MayRetry(login_server_connect_times_, "ReconnectLoginServer",
                      "ConnectLoginServerFailTip")) {
    GameNet::Instance().AsyncConnectLoginServer(kRetryConnectSeconds);
  }
}

void ConnectionKeeper::OnLoginServerDisconnected(std::optional<DisconnectReason> reason) {
  // Stops the heartbeat whatever ended the connection; the alert is opened only when a reason is
  // given.
  login_server_heartbeat_timer_.Reset();
  if (reason) OpenFailAlert(Lang("Login", "DisconnectLoginSer"));
}

void ConnectionKeeper::OnGameServerConnected(bool success) {
  if (success) {
    // The controller is told while a replay still counts as running; only afterwards is the replay
    // ended.
    login_.OnGameServerConnected();
    ReconnectSuccess();
  } else if (MayRetry(game_server_connect_times_, "ReconnectGameServer",
                      "ConnectGameServerFailTip")) {
    GameNet::Instance().AsyncConnectGameServer(kRetryConnectSeconds);
  }
}

void ConnectionKeeper::OnGameServerDisconnected(std::optional<DisconnectReason> reason) {
  // The order of these checks matters: our own close is ignored first, then a replay goes back to
  // the login, and only a real drop in normal play reaches the alert.
  if (is_giving_up_) return;
  if (GetIsReConnectIng()) return login_.StartLogin();
  // The alert ends in a restart, after which a hunt that the drop cut short takes up again.
  BaseSceneLogic::KeepBattleForRestart();
  notices_.ShowDisconnected(reason);
}

void ConnectionKeeper::OnServerBusy() {
  // The plain rule would only open the alert. Turned away at the server list, the login connection
  // would then stay up, and a new try refuses to start while a connection is in use: the player
  // could never get in. So that connection is closed here first.
  if (login_.GetLoginView().IsOfferingServers()) GameNet::Instance().DisconnectLoginServer();
  notices_.ShowBusy();
}

// Both connections are closed with the same reason, which marks the account as having signed in
// elsewhere.
void ConnectionKeeper::OnChangeThread() {
  GameNet::Instance().DisconnectLoginServer(GameNet::DISCONNECT_REASON_MULTI_LOGIN);
  GameNet::Instance().DisconnectGameServer(GameNet::DISCONNECT_REASON_MULTI_LOGIN);
}

void ConnectionKeeper::OpenFailAlert(std::string_view text) {
  notices_.RemoveConnecting();
  // The plain rule lets this close reach the drop handler, which would open the disconnect alert,
  // with its restart, beside the failure alert. Our own close is kept from it.
  is_giving_up_ = true;
  GameNet::Instance().DisconnectGameServer();
  is_giving_up_ = false;
  // Needs no guard, because the flag is read only by the game server's handler.
  GameNet::Instance().DisconnectLoginServer();
  // The way on from this alert is a fresh sign-in, not another try at the same connection.
  notices_.ShowFailure(text, [this] { login_.SignInAfresh(); });
}

// A replay needs both the request and a saved account name; with no name there is no account to
// sign in again.
bool ConnectionKeeper::GetIsReConnectIng() {
  return LoginRecord::IsReplayAsked() && !LoginRecord::Text(LoginRecord::PRVE_ACCOUNT_NAME).empty();
}

void ConnectionKeeper::Reconnect() {
  if (!GetIsReConnectIng()) return;
  // The saved account has to be back in the store before the view starts the login with it.
  LoginRecord::RestoreAccount(VoStore::Account());
  login_.GetLoginView().Reconnect();
}

// Brings back the views that a replay passes by, so the player can sign in by hand. The replay is
// ended last, and outside a replay nothing happens.
void ConnectionKeeper::ReconnectFail() {
  if (!GetIsReConnectIng()) return;
  login_.GetLoginView().Open();
  login_.AgentLoginViewOpen();
  login_.GetLoginView().SetLoginVisible(false);
  EndReconnect();
}

void ConnectionKeeper::ReconnectSuccess() {
  if (GetIsReConnectIng()) EndReconnect();
}

void ConnectionKeeper::EndReconnect() { LoginRecord::EndReplay(); }

// Sent on the login connection only, by the timer that is started when that connection succeeds.
void ConnectionKeeper::SendLoginServerHeartBeat() { Send(CSLHeartBeat{}, NetId::kLogin); }

}  // namespace corvanth
