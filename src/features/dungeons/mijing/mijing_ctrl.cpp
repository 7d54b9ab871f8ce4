/*
 * Joins the realm's data, its two windows and the rest of the game. The constructor registers the
 * server mirror, the reminder, the route and the main interface's icon, and scope_ holds those
 * connections. When sweep info arrives, the mirror's signal flushes both windows, which read the
 * new state from data_. A tap on the map ends in EnterModule, which checks the level and then
 * opens a window, flies to a scene or starts a cross-server activity.
 */
#include "features/dungeons/mijing/mijing_ctrl.h"

#include "base/text.h"
#include "features/dungeons/mijing/mi_jing_sao_dang_view.h"
#include "features/dungeons/mijing/mi_jing_view.h"
#include "features/hud/hud.h"
#include "features/hud/mainui_icon_name.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/scene_events.h"
#include "player/activity/activity_data.h"
#include "player/activity/activity_seams.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/windows/tour.h"
#include "world/logic/base_scene_logic.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr int kIconOrder = 66;
// The forbidden grove may be entered only while it has not been swept today.
constexpr int kSweptGroundType = 6;

}  // namespace

// Both windows keep a reference to data_. It is declared before them in the class, so it is built
// first and destroyed last; keep that order.
MiJingCtrl::MiJingCtrl()
    : view_(std::make_unique<MiJingView>(data_)),
      saodang_view_(std::make_unique<MiJingSaoDangView>(data_)) {
  RegisterMirror(data_.info, {RemindId::mijing_map});
  RegisterProtocol<CSMijingSweepReq>();
  scope_ += data_.info.Connect([this] { OnMijingSweepInfo(); });
  scope_ += Remind::Instance().RegisterOneRemind(
      RemindId::mijing_map, [this] { return CheckMiJingRemind(RemindId::mijing_map); });
  // The state is also asked for once the main interface is open, so the icon's reminder need not
  // wait for the player to open the window.
  scope_ += Bind(MainUIEventType::MAINUI_OPEN_COMLETE,
                 [] { SendMijingSweepReq(MIJING_OPERA_TYPE_ALL_INFO); });
  scope_ += FunOpen::Instance().RegisterRoute(
      GuideModuleName::MiJing, [this](std::optional<int> tab, const RouteParams&) { Open(tab); });
  scope_ += Hud::AddIcon({.name = MainuiIconName::MiJing,
                          .order = kIconOrder,
                          .route = GuideModuleName::MiJing,
                          .fun_name = GuideModuleName::MiJing,
                          .remind_ids = {RemindId::mijing_map}});
  scope_ += Tour::Add(*view_, [this] { Open(); });
  scope_ += Tour::Add(*saodang_view_);
}

// Defined here, where both window types are complete, as their unique_ptrs need.
MiJingCtrl::~MiJingCtrl() = default;

void MiJingCtrl::Open(std::optional<int> tab_index) {
  view_->Open(tab_index.value_or(MiJingView::kMapTab));
}

void MiJingCtrl::SaoDangOpen() { saodang_view_->Open(); }

void MiJingCtrl::SendMijingSweepReq(MIJING_OPERA_TYPE opera_type, int module_type, int is_all) {
  Send(CSMijingSweepReq{
      .opera_type = opera_type, .module_type = module_type, .is_all = is_all, .module_param = 0});
}

// Gives 0 for a reminder id other than the map's, else 1 or 0 for the role's current level.
int MiJingCtrl::CheckMiJingRemind(std::string_view remind_id) const {
  if (remind_id != RemindId::mijing_map) return 0;
  return data_.GetMiJingMapRemind(RoleData::Level());
}

// The map tab first, then the sweep list; each waits while its window is closed.
void MiJingCtrl::OnMijingSweepInfo() {
  view_->Flush(MiJingView::kMapTab);
  saodang_view_->Flush();
}

// The level is checked before the kind of tap, so a role of level 49 is refused by an open_level
// of 50 whatever the module leads to. True for a window means the request was passed to FunOpen,
// not that the window has opened.
bool MiJingCtrl::EnterModule(const MiJingSweepRow& row) const {
  if (RoleData::Level() < row.open_level) {
    SysMsgCtrl::ErrorRemind(Lang("MiJing", "LevelNoUp"));
    return false;
  }
  switch (row.caozuo_type) {
    case MiJingCaoZuo::kOpenWindow:
      FunOpen::Instance().OpenViewNameByCfg(row.OpenPanelName());
      return true;
    case MiJingCaoZuo::kFlyToScene:
      return FlyToModule(row);
    case MiJingCaoZuo::kCrossServer:
      return HopToCrossServer(row);
  }
  // Reached with a caozuo_type outside the three kinds, which AfterRead rejects when the table
  // loads.
  return false;
}

bool MiJingCtrl::FlyToModule(const MiJingSweepRow& row) const {
  // Null while the server has sent no entry for that type, and then the flight is not refused.
  // With an entry, a count of 0 lets the role go and a count of 1 stops it.
  const MijingSweepInfo* swept = data_.GetMijingSweepInfoByType(kSweptGroundType);
  if (row.module_type == kSweptGroundType && swept != nullptr && swept->day_sweep_count >= 1) {
    SysMsgCtrl::ErrorRemind(Lang("MiJing", "MiJingTips"));
    return false;
  }
  Scene::Instance().GetSceneLogic().FlyToPos({row.posi_x, row.posi_y}, row.scene_id,
                                             SceneObjType::Unknown, false);
  return true;
}

// Only while the activity that the cross server runs is open.
bool MiJingCtrl::HopToCrossServer(const MiJingSweepRow& row) {
  // For this kind of row the panel name holds an activity type as a number, such as "12", and not
  // a window's name. A text that does not parse leaves the status empty and ends in the same
  // refusal as a closed activity.
  const std::optional<int> activity_type = ParseInt(row.OpenPanelName());
  const std::optional<ActivityStatus> status =
      activity_type ? ActivityData::Instance().GetActivityStatuByType(*activity_type)
                    : std::nullopt;
  if (!status || status->status != ACTIVITY_STATUS::OPEN) {
    SysMsgCtrl::ErrorRemind(Lang("Common", "ActivateNoOpen"));
    return false;
  }
  // A status exists only if the number parsed, so activity_type holds a value here.
  ActivitySeams::Instance().cross_start(*activity_type, 0);
  return true;
}

REGISTER_CONTROLLER(MiJingCtrl);

}  // namespace corvanth
