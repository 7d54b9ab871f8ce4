/*
 * Leads the player through sign-in, account verification, the choice or creation of a role, and
 * the move from the login server to the game server. Server replies and window events drive the
 * steps: a verified account reaches the login window, a role list leads to TryEnterGameServer, and
 * the login server's consent leads to DoLogin. The two requests that wait on other work,
 * TrySendRoleReq and TrySendUserEnterGSReq, can be called early and send nothing until their
 * conditions hold. The steps pass account and role data on through VoStore. A pending replay
 * follows the same road but takes the recorded role instead of asking the player.
 */
#include "features/login/login_controller.h"

#include "features/login/payment.h"

#include "base/log.h"
#include "base/maths.h"
#include "base/random.h"
#include "base/status.h"
#include "base/timers.h"
#include "features/login/channels/channel_table.h"
#include "features/login/login_record.h"
#include "features/login/payment.h"
#include "features/login/perload_ctrl.h"
#include "features/login/windows/agent_login_view.h"
#include "features/login/windows/combine_select_role_view.h"
#include "features/login/windows/login_view.h"
#include "features/login/windows/role_create_view.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "framework/values/vo_store.h"
#include "platform/key_value_store.h"
#include "player/role/role_events.h"
#include "protocol/connection.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/windows/view_manager.h"

namespace corvanth {
namespace {

using Milestone = MainProber::Milestone;

// Short, so that developers soon meet whatever a released window gets wrong.
constexpr double kDevelopmentReleaseDelay = 5;
constexpr int kMaxEnterTries = 5;
constexpr double kEnterRetrySeconds = 0.1;

int64_t DeviceClock() { return FloorToInt64(Status::UnixTime()); }

// Built anew for both the role list request and the role request, so each carries its own random
// numbers and time. The rest is read from the account at that moment, so the account must be
// filled in first.
LoginCredentials Credentials() {
  const auto draw = [] { return SharedRandom::Instance().Int(1'000'000, 10'000'000); };
  const AccountVo& account = VoStore::Account();
  return {.rand_1 = draw(),
          .login_time = DeviceClock(),
          .key = account.plat_session_key,
          .plat_name = account.plat_name,
          .rand_2 = draw(),
          .plat_fcm = account.plat_fcm,
          .plat_server_id = account.plat_server_id};
}

// The entry of a list of Login's for a server's result.
std::string ResultText(std::string_view list, int result) {
  // The sign is dropped, so results 3 and -3 both look up entry 3 of the list. Widening to 64 bits
  // first keeps the absolute value defined for the lowest int. A result without an entry gets the
  // general server error.
  const std::string key = Format("%s.%d", list, std::abs(int64_t{result}));
  return Language::Instance().Find("Login", key).value_or(Lang("Login", "ServerError"));
}

// Keeps the first `count` entries and never grows the list: of four entries, a count of 2 keeps
// two, 9 keeps all four, and -1 keeps none. The clamp to zero has to come before the cast, which
// would turn -1 into a huge size.
void KeepRoles(std::vector<RoleListEntry> roles, int count) {
  roles.resize(std::min(roles.size(), static_cast<size_t>(std::max(count, 0))));
  VoStore::Account().role_list = std::move(roles);
}

}  // namespace

LoginController::LoginController()
    : adapter_(AgentAdapter::Make(GLOBAL_CONFIG().settings.channel)) {
  // Comes before the windows are made, so that a window looking up the logo, the loading
  // background or the release delay finds the channel's answer.
  PlugInChannel();
  ReportRoleEvents();
  windows_.Make();

  RegisterProtocol(&LoginController::OnRoleListAck);
  RegisterProtocol(&LoginController::OnMergeRoleListAck);
  RegisterProtocol(&LoginController::OnProfNumInfo);
  RegisterProtocol(&LoginController::OnCreateRoleAck);
  RegisterProtocol(&LoginController::OnLoginAck);
  RegisterProtocol(&LoginController::OnUserEnterGSAck);
  // The second half of DoNewRoleCreateHandler's cut-scene path: that method fires the start event
  // and returns, and the creation window waits for this one.
  scope_ += Bind(LoginEventType::END_OPENING_ANIMATION, &LoginController::DoOpenCreateRoleView);
  scope_ += login::HearPayResults();
}

LoginController::~LoginController() = default;

void LoginController::PlugInChannel() {
  ResPathSources& paths = ResPathSources::Instance();
  scope_ += paths.logo_res_name.Provide([this] { return adapter_->GetLogoResName(); });
  scope_ += paths.loading_bg_name.Provide([this] { return adapter_->GetLoadingbgName(); });
  if (adapter_->GetSpid() == kDevelopmentChannel) {
    scope_ +=
        ViewManager::Instance().release_delay.Provide([] { return kDevelopmentReleaseDelay; });
  }
}

void LoginController::SubmitRoleData() {
  // Roles on servers numbered from kFirstTestServerId up are not reported to the channel.
  if (VoStore::MainRole().server_id < kFirstTestServerId) adapter_->SubmitRoleData();
}

void LoginController::ReportRoleEvents() {
  scope_ += Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { adapter_->SubmitRoleInfoAck(); });
  scope_ += Bind(RoleEventType::MAIN_ROLE_RENAMED, &LoginController::SubmitRoleData);
  scope_ += Bind(RoleEventType::MAIN_ROLE_LEVEL_CHANGE, [this] {
    // Stored before the report, which takes its values from the prober's own fields.
    prober_.role_level = VoStore::MainRole().level;
    prober_.Step2(Milestone::kLevelChanged, {prober_.user_id, prober_.server_id, prober_.role_name,
                                             prober_.role_id, prober_.role_level});
    adapter_->ReportOnRoleLevUp();
  });
}

// Sorts out a fresh sign-in, a replay after a lost connection and a replay onto a cross server. A
// replay passes over the channel's login view and lets the connection keeper go on from the
// record; otherwise that view opens and the player signs in.
void LoginController::StartLogin() {
  const bool is_cross = LoginRecord::IsReplayAsked() && LoginRecord::CrossServer();
  // Unless this start is the replay onto a cross server, the recorded cross-server entry is out of
  // date and must not steer a later start.
  if (!is_cross) LoginRecord::Write(LoginRecord::CROSS_SERVER_INFO, "");
  GLOBAL_CONFIG().is_on_cross_server = is_cross;
  const bool is_replay = ConnectionKeeper::GetIsReConnectIng();

  windows_.Login().CancelReleaseTimer();
  // A fresh sign-in opens the login window in any case. A replay or a crossing opens it only when
  // it is not loaded, since DoLogin later shows the loading screen through it.
  if ((!is_cross && !is_replay) || !windows_.Login().IsLoaded()) windows_.Login().Open();
  if (is_cross) seams_.open_map_loading();
  // TrySendRoleReq holds its request back until the HUD is loaded, so building starts here, well
  // before a role is chosen.
  if (!(is_cross && is_replay) && !seams_.is_hud_loaded()) {
    seams_.build_hud();
    PerloadCtrl::Instance().Start();
  }

  if (is_replay) {
    adapter_->Init();
    connections_.Reconnect();
  } else {
    prober_.Step(MainProber::STEP_AGENT_LOGIN_BEG);
    AgentLoginViewOpen();
  }
}

bool LoginController::IsInGame() const {
  // The connection alone is not enough: DoLogin starts the loading and the connecting together, so
  // the game server may be connected while the loading screen is still up.
  return windows_.Login().HasFinishedLoading() && GameNet::Instance().IsGameServerConnected();
}

// ---- Signing in ----

void LoginController::AgentLoginViewOpen(bool only_if_loaded) {
  // Lets a caller bring back a view that exists without creating one.
  if (only_if_loaded && !windows_.AgentLogin().IsLoaded()) return;
  login_state_ = LOGIN_STATE_PLAT_LOGIN;
  windows_.AgentLogin().Open();
}

void LoginController::AgentLoginViewClose(bool soft) {
  if (soft && !windows_.AgentLogin().IsOpen()) return;
  windows_.AgentLogin().Close();
  // Cancelled after the close, so that the release which follows a close does not take the nodes
  // away.
  if (soft) windows_.AgentLogin().CancelReleaseTimer();
}

bool LoginController::AgentLoginViewIsOpen() const { return windows_.AgentLogin().IsOpen(); }

void LoginController::LoginPlatSucc(const std::string& plat_name, const Secret& session_id) {
  // A second sign-in during a verification is dropped. It would otherwise change the account's
  // name while the answer for the first is still on its way.
  if (verifier_.IsVerifying()) return;
  prober_.Step(MainProber::STEP_AGENT_LOGIN_END);
  LoginRecord::Write(LoginRecord::PRVE_ACCOUNT_NAME, plat_name);
  login_state_ = LOGIN_STATE_SERVER_LIST;
  LoginVerifyByPhp(plat_name, session_id);
}

void LoginController::LoginVerifyByPhp(const std::string& plat_name, const Secret& session_id) {
  AccountVo& account = VoStore::Account();
  account.plat_name = plat_name;
  prober_.user_id = MainProber::UserIdOf(plat_name);
  prober_.Step2(Milestone::kVerifying, {prober_.user_id, GLOBAL_CONFIG().param_list.verify_url});

  const bool has_channel_prefix = prober_.user_id != plat_name;
  // There is nothing to ask the endpoint without a session id, or when UserIdOf gives the name
  // back unchanged, which marks a name without a channel prefix. Such an account counts as
  // verified, and OnVerified runs before this method returns.
  account.plat_is_verify = session_id.Empty() || !has_channel_prefix;
  if (account.plat_is_verify) return OnVerified(true);
  verifier_.Verify(plat_name, session_id, [this](const std::optional<VerifiedUser>& user) {
    // The account must be filled in before OnVerified lets the login window go on, because the
    // later requests read their key and name from it.
    if (user) SetLoginUserData(user->account, *user);
    OnVerified(user.has_value());
  });
}

void LoginController::OnVerified(bool success) {
  const char* outcome = success ? "true" : "false";
  prober_.Step(MainProber::STEP_PHP_VERIFY_END, {outcome});
  prober_.Step2(Milestone::kVerified, {prober_.user_id, outcome});
  if (success) windows_.Login().OnLoginPlatSucc();
}

void LoginController::SetLoginUserData(const std::string& plat_name, const VerifiedUser& user) {
  AccountVo& account = VoStore::Account();
  account.plat_is_verify = true;
  account.plat_account_type = user.account_type;
  account.plat_fcm = user.fcm_flag;
  account.plat_login_time = user.login_time;
  account.plat_session_key = user.login_sign;
  account.plat_name = plat_name;
  // Saved last, so that the record holds the verified values and not those of the account before.
  LoginRecord::SaveVerifiedAccount(account);
}

void LoginController::SignInAfresh() {
  // The windows are replaced first, because the calls below open them. AgentLoginViewOpen also
  // sets the state back to the channel's login, which makes DoNewRoleCreateHandler ignore an
  // answer that arrives late.
  windows_.MakeSignInViews();
  AgentLoginViewOpen();
  windows_.Login().Open();
  CloseCombineSelectRoleView();
}

// ---- The login server ----

void LoginController::OnLoginServerConnected() {
  prober_.Step(MainProber::STEP_CONNECT_LOGIN_SERVER);
  prober_.Step2(Milestone::kConnected, {prober_.user_id, prober_.server_id});
  adapter_->SetAccountInfoToSdk();
  // Ends the wait for the connection; SendLoginReq then begins the wait for the role list, which
  // OnRoleListAck ends.
  RemoveConnectingEffect();
  SendLoginReq();
}

void LoginController::SendLoginReq() {
  ShowConnectingEffect();
  Send(CSLoginReq{Credentials()}, NetId::kLogin);
  const int server_id = VoStore::Account().plat_server_id;
  // The key depends on the platform name, so a server chosen on one platform does not overwrite
  // the last one of another.
  DeviceStore::Instance().Set(LoginRecord::LastServerKey(adapter_->GetPlatName()),
                              std::to_string(server_id));
  adapter_->GoInServer(server_id);
}

void LoginController::OnRoleListAck(const SCRoleListAck& ack) {
  RemoveConnectingEffect();
  // Any result but success counts as no roles, which also clears a list left from an earlier
  // server. The check for an empty list below thus catches refusals as well as a success that
  // lists nothing.
  KeepRoles(ack.role_list, ack.result == LoginResult::kSuccess ? ack.count : 0);
  if (ack.result == LoginResult::kNoRole) return DoNewRoleCreateHandler();
  if (VoStore::Account().role_list.empty()) {
    // A replay into an account that the server turns away starts again from the sign-in, as one
    // into an account without roles does, instead of waiting for ever behind the refusal.
    if (ConnectionKeeper::GetIsReConnectIng()) return GiveUpReplay();
    return ShowLoginFailure(ack.result);
  }
  // Makes the first role current for the time being; TryEnterGameServer sets the one that is
  // really entered.
  VoStore::SetCurrentRole(VoStore::Account().role_list.front().role_id);
  ChooseAmongRoles();
}

void LoginController::OnMergeRoleListAck(const SCMergeRoleListAck& ack) {
  RemoveConnectingEffect();
  // A merged server's count only tells whether it found roles: every entry it lists is kept.
  KeepRoles(ack.combine_role_list,
            ack.count > 0 ? static_cast<int>(ack.combine_role_list.size()) : 0);
  if (!VoStore::Account().role_list.empty()) return ChooseAmongRoles();
  // A success that lists nothing means an account without roles here and leads to creation,
  // whereas OnRoleListAck treats it as a failure.
  if (ack.result == LoginResult::kSuccess || ack.result == LoginResult::kNoRole) {
    return DoNewRoleCreateHandler();
  }
  ShowLoginFailure(ack.result);
}

// The list must not be empty, which both callers check, since the first role is the fallback. A
// replay enters the recorded role without asking: with roles 11 and 12 listed, a record of 12
// enters 12, and a record of 30, which is not listed, enters 11.
void LoginController::ChooseAmongRoles() {
  if (!LoginRecord::IsReplayAsked()) return DoOpenCombineSelectRoleView();
  const AccountVo& account = VoStore::Account();
  const RoleListEntry* last = account.FindRole(LoginRecord::Number(LoginRecord::LAST_SELECT_ROLE));
  TryEnterGameServer(last ? *last : account.role_list.front());
}

void LoginController::ShowLoginFailure(int result) {
  const std::string text = ResultText("LoginResultTip", result);
  Log("[LoginController] refused: %d %s", result, text);
  connections_.OpenFailAlert(text);
}

// ---- Choosing a role ----

void LoginController::DoNewRoleCreateHandler() {
  // A replay goes back into a role that was played. An account that has none, as when another
  // one was signed in meanwhile, starts again from the sign-in instead of waiting for ever.
  if (ConnectionKeeper::GetIsReConnectIng()) return GiveUpReplay();
  // The player has gone back to the channel's login meanwhile.
  if (login_state_ == LOGIN_STATE_PLAT_LOGIN) return;
  login_state_ = LOGIN_STATE_CREATE_ROLE;
  if (!is_opening_animation_fun_ || IS_AUDIT_VERSION()) return DoOpenCreateRoleView();
  // Cleared before the event, so that one request for the cut-scene plays it once.
  is_opening_animation_fun_ = false;
  Fire(LoginEventType::START_OPENING_ANIMATION);
}

void LoginController::GiveUpReplay() {
  RemoveConnectingEffect();
  // The old login connection has to go before the sign-in is offered again, because StartLoginAt
  // does nothing while a connection is in use.
  GameNet::Instance().DisconnectLoginServer();
  connections_.ReconnectFail();
}

void LoginController::DoOpenCreateRoleView() { windows_.OpenRoleCreate(); }

void LoginController::DoOpenCombineSelectRoleView() { windows_.OpenRoleSelect(); }

void LoginController::CloseCombineSelectRoleView() { windows_.RoleSelect().Close(); }

void LoginController::CreateRoleViewReturnLogin() {
  GameNet::Instance().DisconnectLoginServer();
  RemoveConnectingEffect();
  // Forgets a role request that is still waiting for the HUD. The next TrySendRoleReq would
  // otherwise send it for a role the player has walked away from.
  send_role_req_flag_ = false;
  CloseCombineSelectRoleView();
  login_state_ = LOGIN_STATE_SERVER_LIST;
  windows_.Login().ShowServerChoice();
}

void LoginController::OnProfNumInfo(const SCProfNumInfo& info) {
  // Profession 1 lands at index 0, which is why GetDefaultProf adds one to the index it picks.
  prof_role_num_list_ = {info.prof1_num, info.prof2_num, info.prof3_num, info.prof4_num};
}

// The profession with the fewest roles, the lower one of a tie. Counts from the bound up never
// win, so that the first profession is the answer when every count is that high.
int LoginController::GetDefaultProf() const {
  constexpr int kBound = 9'999'999;
  int prof = 1;
  int fewest = kBound;
  for (int index = 0; index < kProfessionCount; ++index) {
    // With counts of 40, 12, 12 and 30, profession 2 wins: the second 12 is not below the first
    // and is passed over. Before the server has sent its counts all four are zero, and the answer
    // is profession 1.
    if (prof_role_num_list_[index] >= fewest) continue;
    prof = index + 1;
    fewest = prof_role_num_list_[index];
  }
  return prof;
}

// Sends the name, profession and sex as given; a refusal comes back through OnCreateRoleAck. The
// account's role count goes along, so the role list must still be the one the server last
// confirmed.
void LoginController::SendCreateRole(const std::string& role_name, int prof, int sex) {
  const AccountVo& account = VoStore::Account();
  Send(CSCreateRoleReq{.plat_name = account.plat_name,
                       .role_name = role_name,
                       .login_time = DeviceClock(),
                       .key = account.plat_session_key,
                       .plat_server_id = account.plat_server_id,
                       .plat_fcm = account.plat_fcm,
                       .sex = sex,
                       .prof = prof,
                       .had_create_role_num = account.RoleCount(),
                       .plat_spid = GLOBAL_CONFIG().package_info.config.agent_id},
       NetId::kLogin);
}

// The plain rule would empty the account's role list whatever the answer. A refused name would
// then leave the selection window without the roles the account still has, and the next attempt
// would report none of them as already made; so only a created role replaces the list.
void LoginController::OnCreateRoleAck(const SCCreateRoleAck& ack) {
  RemoveConnectingEffect();
  if (ack.result == CreateRoleResult::kSuccess) {
    prober_.Step(MainProber::STEP_SERVER_CREATE_ROLE_END);
    const RoleListEntry role{.role_id = ack.role_id,
                             .role_name = ack.role_name,
                             .avatar = ack.avatar,
                             .sex = ack.sex,
                             .prof = ack.prof,
                             .level = ack.level,
                             .create_time = ack.create_time,
                             .online_time = ack.online_time,
                             .last_logout_time = ack.last_logout_time,
                             .capability = ack.capability};
    VoStore::Account().role_list = {role};
    // The plain rule would have only the selection window remember the role; a role made and
    // entered directly would leave the record as it was, and a reconnection would then bring the
    // player back as another character.
    LoginRecord::Write(LoginRecord::LAST_SELECT_ROLE, role.role_id);
    // Makes the new role the current one before the channel is told of the creation.
    TryEnterGameServer(role);
    adapter_->ReportOnCreateRole();
    prober_.role_id = role.role_id;
    prober_.Step2(Milestone::kRoleCreated,
                  {prober_.user_id, prober_.server_id, prober_.role_name, prober_.role_id});
  } else {
    SysMsgCtrl::ErrorRemind(ResultText("CreateRoleResultTip", ack.result));
  }
  prober_.Step(MainProber::STEP_SERVER_CREATE_ROLE_END, {ack.result});
}

void LoginController::TryEnterGameServer(const RoleListEntry& role) {
  VoStore::SetCurrentRole(role.role_id);
  VoStore::MainRole().name = role.role_name;
  // Only marks the request as wanted. If the HUD is not loaded yet, the mark stays and a later
  // TrySendRoleReq sends it.
  send_role_req_flag_ = true;
  TrySendRoleReq();
}

// ---- Entering ----

void LoginController::TrySendRoleReq() {
  if (!send_role_req_flag_) return;
  ShowConnectingEffect();
  // Where nobody provides the HUD check, the request goes out at once. Otherwise this returns with
  // the flag still set, so something has to call again once the HUD is loaded.
  if (seams_.is_hud_loaded.Provided() && !seams_.is_hud_loaded()) return;
  // Cleared with the sending, so that further calls do not repeat the request for the same choice.
  send_role_req_flag_ = false;
  Send(CSRoleReq{Credentials(), VoStore::MainRole().role_id}, NetId::kLogin);
}

void LoginController::OnLoginAck(const SCLoginAck& ack) {
  RemoveConnectingEffect();
  // Comes before the result is checked, so the clock is set by a refusal too.
  TimeCtrl::SetServerTime(static_cast<double>(ack.server_time));
  if (ack.result != LoginResult::kSuccess) return ShowLoginFailure(ack.result);

  // The address and the session values below must be in place before DoLogin: it connects to that
  // address, and TrySendUserEnterGSReq sends the values to the game server.
  GameNet::Instance().SetGameServerInfo(ack.gs_hostname, ack.gs_port);
  VoStore::SetCurrentRole(ack.role_id);
  AccountVo& account = VoStore::Account();
  account.login_time = ack.time;
  account.session_key = ack.key;
  account.anti_wallow = ack.anti_wallow;
  account.scene_id = ack.scene_id;
  account.last_scene_id = ack.last_scene_id;

  windows_.RoleCreate().Close();
  CloseCombineSelectRoleView();
  DoLogin();
  SubmitRoleData();
  channel_services_.ReportEvent();
}

void LoginController::DoLogin() {
  login_state_ = LOGIN_STATE_LOADING;
  // Clears what an earlier entry left behind. A connected flag still set, or a retry timer still
  // running, could send the enter request before the new connection is up.
  is_game_server_connect_success_ = false;
  enter_gs_count_ = 0;
  enter_gs_timer_.Reset();
  windows_.Login().OpenLoading();
  GameNet::Instance().DisconnectLoginServer();
  connections_.ConnectToGameServer();
}

void LoginController::OnGameServerConnected() {
  prober_.Step(MainProber::STEP_CONNECT_GAME_SERVER);
  RemoveConnectingEffect();
  is_game_server_connect_success_ = true;
  TrySendUserEnterGSReq();
}

void LoginController::TrySendUserEnterGSReq() {
  // The game connection and the loading finish in either order, and a call that comes before both
  // are done is simply dropped. Whichever ends last therefore has to call this;
  // OnGameServerConnected does so for the connection.
  if (!is_game_server_connect_success_ || !windows_.Login().GetIsLoadingFinish()) return;
  ShowConnectingEffect();
  const AccountVo& account = VoStore::Account();
  const RoleVo& role = VoStore::MainRole();
  Send(CSUserEnterGSReq{.scene_id = account.scene_id,
                        .last_scene_id = account.last_scene_id,
                        .role_id = role.role_id,
                        .role_name = role.role_name,
                        .time = account.login_time,
                        .server_id = role.server_id,
                        .key = account.session_key,
                        .plat_name = account.plat_name,
                        .plat_spid = GLOBAL_CONFIG().package_info.config.agent_id});
}

void LoginController::OnUserEnterGSAck(const SCUserEnterGSAck& ack) {
  RemoveConnectingEffect();
  // The server may still hold the role from an earlier session, so this one refusal is worth
  // waiting out. The count includes the first try: refusals one to four each ask again after 0.1
  // seconds, and the fifth falls through to the failure alert. Other results do not raise the
  // count.
  if (ack.result == EnterGameResult::kStillOnline && ++enter_gs_count_ < kMaxEnterTries) {
    // The retry goes through the same checks again, so it sends nothing if a new login has reset
    // the connection flag meanwhile.
    enter_gs_timer_ = GlobalTimerQuest::AddDelayTimer(
        Bound(&LoginController::TrySendUserEnterGSReq), kEnterRetrySeconds);
    return;
  }
  // Reset on success and failure alike, so that the next entry has its full number of tries.
  enter_gs_count_ = 0;
  if (ack.result == EnterGameResult::kSuccess) return Fire(LoginEventType::ENTER_GAME_SERVER_SUCC);
  connections_.OpenFailAlert(Lang("Login", "EnterGameServerFail"));
}

void LoginController::ExitReq() { Send(CSDisconnectReq{}); }

void LoginController::SendSpeedUpHello() { Send(CSSpeedUpHello{}); }

void LoginController::ShowConnectingEffect(bool force) {
  // Unless forced, it shows nothing outside the choice of server or role, so the sending methods
  // can call it without checking which window is up.
  if (force || windows_.IsChoosingServerOrRole()) connections_.Notices().ShowConnecting();
}

void LoginController::RemoveConnectingEffect() { connections_.Notices().RemoveConnecting(); }

REGISTER_CONTROLLER(LoginController);

}  // namespace corvanth
