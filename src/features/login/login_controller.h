#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "features/login/channels/agent_adapter.h"
#include "features/login/channels/agent_ms.h"
#include "features/login/connection_keeper.h"
#include "features/login/login_verifier.h"
#include "features/login/login_windows.h"
#include "features/login/main_prober.h"
#include "framework/base_controller.h"
#include "framework/login_seams.h"
#include "protocol/login.h"

namespace corvanth {

enum LoginState {
  LOGIN_STATE_PLAT_LOGIN = 0,   // The channel's login view is up.
  LOGIN_STATE_SERVER_LIST = 1,  // Choosing a server, then a role.
  LOGIN_STATE_CREATE_ROLE = 2,  // The account has no role on the server.
  LOGIN_STATE_LOADING = 3,      // From the login server's consent on, the whole game long.
};

inline constexpr int kProfessionCount = 4;

// Takes the player from the channel's sign-in to the game server's welcome (docs/login.md). This
// is the road on which all goes well; ConnectionKeeper has the rest.
class LoginController : public BaseController, public Singleton<LoginController> {
 public:
  LoginController();
  ~LoginController() override;

  void StartLogin();
  LoginState GetLoginState() const { return login_state_; }
  // The game server has accepted the role and the login screens are gone.
  bool IsInGame() const;
  ConnectionKeeper& Connections() { return connections_; }

  // ---- Signing in ----
  void AgentLoginViewOpen(bool only_if_loaded = false);
  // A soft close keeps the view's nodes.
  void AgentLoginViewClose(bool soft);
  bool AgentLoginViewIsOpen() const;
  // With a channel session id, the operator's endpoint is asked to confirm the account.
  void LoginPlatSucc(const std::string& plat_name, const Secret& session_id = {});
  static void SetLoginUserData(const std::string& plat_name, const VerifiedUser& user);
  // Starts over on new windows, as after a failure.
  void SignInAfresh();

  // ---- Choosing a role ----
  void DoOpenCreateRoleView();
  void DoOpenCombineSelectRoleView();
  void CloseCombineSelectRoleView();
  // Gives up the login connection and goes back to the server list.
  void CreateRoleViewReturnLogin();
  // The profession that the server has fewest of.
  int GetDefaultProf() const;
  static void SendCreateRole(const std::string& role_name, int prof, int sex);
  void TryEnterGameServer(const RoleListEntry& role);
  // The opening cut-scene is to come before the next first role's creation.
  void AskForOpeningAnimation() { is_opening_animation_fun_ = true; }

  // ---- Entering. Each sends once all that it waits for is ready. ----
  void TrySendRoleReq();
  void TrySendUserEnterGSReq();
  // Asks the game server to end the connection.
  static void ExitReq();
  // Lets the game server check the client's clock.
  static void SendSpeedUpHello();

  // ---- For the login's own parts ----
  LoginView& GetLoginView() { return windows_.Login(); }
  void ShowConnectingEffect(bool force = false);
  void RemoveConnectingEffect();
  void OnLoginServerConnected();
  void OnGameServerConnected();

 private:
  void PlugInChannel();
  void ReportRoleEvents();
  void SubmitRoleData();
  void LoginVerifyByPhp(const std::string& plat_name, const Secret& session_id);
  void OnVerified(bool success);
  void SendLoginReq();
  void OnRoleListAck(const SCRoleListAck& ack);
  void OnMergeRoleListAck(const SCMergeRoleListAck& ack);
  void ChooseAmongRoles();
  // A replay that cannot go back into a role ends, and the sign-in comes again.
  void GiveUpReplay();
  void DoNewRoleCreateHandler();
  void OnProfNumInfo(const SCProfNumInfo& info);
  void OnCreateRoleAck(const SCCreateRoleAck& ack);
  void OnLoginAck(const SCLoginAck& ack);
  void DoLogin();
  void OnUserEnterGSAck(const SCUserEnterGSAck& ack);
  void ShowLoginFailure(int result);

  LoginSeams seams_;
  MainProber prober_;
  AgentMs channel_services_;
  std::unique_ptr<AgentAdapter> adapter_;
  LoginVerifier verifier_;
  LoginWindows windows_;
  ConnectionKeeper connections_{*this};

  LoginState login_state_ = LOGIN_STATE_PLAT_LOGIN;
  std::array<int, kProfessionCount> prof_role_num_list_{};
  bool send_role_req_flag_ = false;
  bool is_game_server_connect_success_ = false;
  bool is_opening_animation_fun_ = false;
  int enter_gs_count_ = 0;
  Token enter_gs_timer_;
};

}  // namespace corvanth
