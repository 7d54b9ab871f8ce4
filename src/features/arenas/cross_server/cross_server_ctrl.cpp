#include "features/arenas/cross_server/cross_server_ctrl.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "features/arenas/cross_server/cross_pasture_run.h"
#include "features/arenas/cross_server/farm_hunting_ctrl.h"
#include "features/arenas/cross_server/funny_farm_ctrl.h"
#include "features/login/channels/agent_ms.h"
#include "features/login/login_controller.h"
#include "features/login/login_record.h"
#include "framework/constants/guide_module_name.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/values/vo_store.h"
#include "player/activity/activity_data.h"
#include "player/activity/activity_seams.h"
#include "player/role/role_data.h"
#include "player/society/society_data.h"
#include "player/unlock/fun_open.h"
#include "ui/notices/system_hint.h"
#include "ui/windows/view_manager.h"
#include "world/actors/main_role.h"
#include "world/fight/fight_ctrl.h"
#include "world/logic/logic_seams.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// The first eight cross kinds: the channel's gift queries wait while one of them is open, and go
// on through the hot spring, the quiz, the fishing and the melee.
constexpr int kGiftPausingKinds[] = {
    ACTIVITY_TYPE::KF_HONORHALLS, ACTIVITY_TYPE::KF_ONEVONE,     ACTIVITY_TYPE::KF_PVP,
    ACTIVITY_TYPE::KF_SHUIJING,   ACTIVITY_TYPE::KF_FARMHUNTING, ACTIVITY_TYPE::KF_FUNNY_FARM,
    ACTIVITY_TYPE::KF_BOSS,       ACTIVITY_TYPE::KF_GUILDBATTLE,
};

bool IsGiftPausingKindOpen() {
  return std::ranges::any_of(kGiftPausingKinds, [](int activity_type) {
    const std::optional<ActivityStatus> status =
        ActivityData::Instance().GetActivityStatuByType(activity_type);
    return status && status->status == ACTIVITY_STATUS::OPEN;
  });
}

}  // namespace

// The farm hunt and the funny farm keep their in-scene panels with the hop, since a player meets
// them only over there.
CrossServerCtrl::CrossServerCtrl()
    : pasture_(std::make_unique<CrossPastureRun>()),
      farm_hunting_(std::make_unique<FarmHuntingCtrl>()),
      funny_farm_(std::make_unique<FunnyFarmCtrl>()) {
  RegisterProtocol(&CrossServerCtrl::OnCrossEnterServer);
  RegisterProtocol(&CrossServerCtrl::OnCrossHonorChange);
  RegisterProtocol(&CrossServerCtrl::OnReturnOriginalServer);
  RegisterProtocol<CSCrossStartReq>();
  RegisterProtocol<CSCrossRandActivityRequest>();
  PlugIntoSeams();
}

CrossServerCtrl::~CrossServerCtrl() = default;

void CrossServerCtrl::PlugIntoSeams() {
  ActivitySeams& activity = ActivitySeams::Instance();
  scope_ += activity.is_cross_server_kind.Provide(&CrossServerData::CheckIsKfType);
  scope_ += activity.last_cross_type.Provide([this] { return data_.LAST_CROSS_TYPE; });
  scope_ += activity.cross_start.Provide(
      [](int activity_type, int param) { SendCrossStartReq(activity_type, param); });

  LogicSeams& logic = LogicSeams::Instance();
  scope_ += logic.connect_back.Provide(&CrossServerCtrl::ConnectBack);
  scope_ += logic.has_cross_server_activity.Provide([this] { return data_.HasStayOpen(); });

  if (AgentMs* channel = AgentMs::TryInstance()) {
    scope_ += channel->is_cross_activity_open.Provide(&IsGiftPausingKindOpen);
  }

  // A function that waits on a cross activity counts as open whatever that activity's state.
  scope_ +=
      FunOpen::Instance().special_rules.activity_is_available.Add(&CrossServerData::CheckIsKfType);
}

void CrossServerCtrl::SendCrossStartReq(int activity_type, int param) {
  Instance().data_.LAST_CROSS_TYPE = activity_type;
  Send(CSCrossStartReq{.cross_activity_type = activity_type, .param = param});
}

void CrossServerCtrl::OnCrossEnterServer(const SCCrossEnterServer& message) {
  const CrossServerRecord record{message.server, message.pname, message.login_server_ip,
                                 message.login_server_port};
  const std::optional<std::string> text = record.ToText();
  // A record that would not read back as written could send the replay anywhere.
  if (!text) return;
  LoginRecord::Write(LoginRecord::CROSS_SERVER_INFO, *text);
  LoginRecord::Write(LoginRecord::CROSS_BEFORE_ID, VoStore::Account().plat_server_id);
  LoginRecord::AskForReplay();
  CrossBeforePrepare();
  if (LoginController::TryInstance()) LoginController::ExitReq();
}

void CrossServerCtrl::ConnectBack() {
  if (!IS_ON_CROSSSERVER()) return;
  // Without a home id kept on the way out, the server that the player last confirmed stays where
  // the login road looks. Writing server 1 there instead would send the player to a stranger's
  // server.
  const std::string home = LoginRecord::Text(LoginRecord::CROSS_BEFORE_ID);
  if (!home.empty()) LoginRecord::Write(LoginRecord::PRVE_SRVER_ID, home);
  LoginRecord::AskForReplay();
  CrossBeforePrepare();
  if (!LoginController::TryInstance()) return;
  ActivitySeams::Instance().back_from_cross_forbids_pop = true;
  LoginController::ExitReq();
  Scene& scene = Scene::Instance();
  if (scene.HasMainRole()) FightCtrl::SendGetEffectListReq(scene.GetMainRole().GetVo().obj_id);
}

void CrossServerCtrl::CrossBeforePrepare() {
  ViewManager::Instance().CloseAllView();
  if (CrossServerCtrl* self = TryInstance()) self->preparing.Emit();
  Scene& scene = Scene::Instance();
  scene.ClearAllOperate();
  SocietyData::Instance().SetTeamInfo({});
  // The riding controller may refuse over ground where the role could not stand; the hop goes on.
  if (scene.HasMainRole() && scene.GetMainRole().GetIsFlying()) LogicSeams::Instance().land();
}

void CrossServerCtrl::OnCrossHonorChange(const SCCrossHonorChange& message) {
  if (!Scene::Instance().HasMainRole()) return;
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::cross_honor, message.honor);
  if (message.delta_honor > 0) {
    SystemHint::FloatingLabel(Lang("SysRemind", "AddShengWang", message.delta_honor));
  }
}

void CrossServerCtrl::DoLogin(const std::string& ip, int port) {
  if (LoginController* login = LoginController::TryInstance()) {
    login->Connections().StartLoginAt(ip, port);
  }
}

void CrossServerCtrl::OnReturnOriginalServer(const SCReturnOriginalServer&) { ConnectBack(); }

REGISTER_CONTROLLER(CrossServerCtrl);

}  // namespace corvanth
