/*
 * Takes the player into a timed activity by one of five open types: a window, a place, a room, an
 * NPC or a hang-up spot. Requests arrive through the route and seams that the constructor fills,
 * or from the hall window's join button. OpenActivity finds a row for EnterActivity, which checks
 * the level and then whether the activity is open; JoinFromHall has its own branches and closes
 * both halls once it has acted.
 */
#include "features/events/activity_hall/activity_hall_ctrl.h"

#include "base/text.h"
#include "features/events/icon_hall/act_hall_ctrl.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "player/activity/activity_data.h"
#include "player/role/role_data.h"
#include "player/task/task_data.h"
#include "player/unlock/fun_open.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/windows/tour.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// The capital, where an activity's place means fighting the monsters around.
constexpr int kCapitalSceneId = 103;

bool IsOpen(int activity_type) { return ActivityData::Instance().GetActivityIsOpen(activity_type); }

void RefuseNotOpen() { SysMsgCtrl::ErrorRemind(Lang("Activity", "HuoDongWeiKaiQi")); }

BaseSceneLogic& Logic() { return Scene::Instance().GetSceneLogic(); }

void FlyToNpc(std::string_view fun_name) {
  const std::optional<int> npc_id = ParseInt(fun_name);
  if (npc_id && *npc_id > 0) Logic().FlyToNpc(*npc_id);
}

}  // namespace

ActIvityHallCtrl::ActIvityHallCtrl() {
  FunOpen& router = FunOpen::Instance();
  scope_ += router.RegisterRoute(GuideModuleName::QuintupleExp, [this] { Open(); });
  ActivitySeams& activities = ActivitySeams::Instance();
  scope_ += activities.open_hall_card.Provide([this](int type) { OpenMinPanel(type); });
  scope_ += activities.open_hall.Provide([this](int type) { OpenActivity(type); });
  scope_ += Tour::Add(view_);
  // The tour reopens the card through OpenMinPanel, so that the card has its activity set before
  // it opens.
  scope_ += Tour::Add(
      min_panel_, [this] { OpenMinPanel(min_panel_.TourActivity()); },
      ActIvityHallMinPanel::kEntranceSeconds);
}

void ActIvityHallCtrl::OpenMinPanel(int activity_type) {
  min_panel_.SetPanelData(activity_type);
  min_panel_.Open();
}

void ActIvityHallCtrl::OpenActivity(int activity_type) {
  // Each list is searched to its first match, and the current rows come second so that they win:
  // if type 5 has a row in both, the one from GetCurrentRows is entered.
  std::optional<ActivityHallRow> row;
  for (const HallActivity& today : data_.GetActivityHallCfg()) {
    if (today.act_type == activity_type) {
      row = today;
      break;
    }
  }
  for (const ActivityHallRow& current : data_.GetCurrentRows()) {
    if (current.act_type == activity_type) {
      row = current;
      break;
    }
  }
  // Without a row the gates refuse it as not open.
  EnterActivity(row.value_or(ActivityHallRow{.act_type = activity_type}));
}

// The limit comes from the first row of the whole sheet, not from the row being entered, so both
// ways in share it. A type without a row there needs only level 0.
bool ActIvityHallCtrl::PassesLevelGate(int activity_type) const {
  const std::optional<ActivityHallRow> first = data_.GetActivityCfgByType(activity_type);
  const int level = first ? first->level : 0;
  if (RoleData::Instance().GetRoleLevel().level >= level) return true;
  SysMsgCtrl::ErrorRemind(Lang("Activity", "KuFuLevelTis", level));
  return false;
}

void ActIvityHallCtrl::EnterActivity(const ActivityHallRow& row) {
  if (!PassesLevelGate(row.act_type)) return;
  // The level is checked first, so a role below it gets the level notice even while the activity
  // is closed.
  if (!IsOpen(row.act_type)) return RefuseNotOpen();
  switch (static_cast<HallOpenType>(row.open_type)) {
    case HallOpenType::kWindow:
      FunOpen::Instance().OpenViewByName(row.open_panel_name);
      return;
    case HallOpenType::kFly:
      if (const std::optional<HallPlace> place = ActIvityHallData::PickPlace(row.fun_name)) {
        // In the capital the role starts fighting monsters instead of flying, and the drawn place
        // only shows that fun_name could be read; MAMMONBLESS flies even there. An unreadable
        // place ends the entry without a notice.
        const bool in_capital = Scene::Instance().GetSceneId() == kCapitalSceneId;
        if (!in_capital || row.act_type == ACTIVITY_TYPE::MAMMONBLESS) {
          FlyToCaiShen(*place);
        } else {
          Logic().SetGuaiJi(GUAI_JI_TYPE::MONSTER);
        }
      }
      return;
    case HallOpenType::kRoom:
      return JoinFuBenHandler(row);
    case HallOpenType::kNpc:
      return FlyToNpc(row.fun_name);
    case HallOpenType::kHangUp:
      return FlyToHangUp();
  }
}

// The god of wealth stands in one of nine spots of the place's scene; its tile is not used.
void ActIvityHallCtrl::FlyToCaiShen(const HallPlace& place) const {
  const std::optional<BlessingGatherPointRow> spot = data_.GetCaiShenCiFuPos();
  if (!spot) return;
  Logic().FlyToPos({spot->man_pos_x, spot->man_pos_y}, place.scene_id, SceneObjType::Unknown,
                   /*clear_operations=*/false);
}

void ActIvityHallCtrl::FlyToHangUp() {
  const std::optional<VirtualGuajiTask> spot = TaskData::GetVirtualGuajiTask();
  if (!spot) return;
  Scene::Instance().GetMoveToPosCache().target_obj_type = SceneObjType::Monster;
  Logic().FlyToPos({spot->x, spot->y}, spot->scene_id, SceneObjType::Monster,
                   /*clear_operations=*/false);
}

void ActIvityHallCtrl::JoinFuBenHandler(const ActivityHallRow& row) {
  const int type = row.act_type;
  // EnterActivity has already asked this, but the method is public and can be called with an
  // unchecked row.
  if (!IsOpen(type)) return RefuseNotOpen();
  switch (type) {
    case ACTIVITY_TYPE::ZHUXIE:
    case ACTIVITY_TYPE::CHAOSWAR:
      return ActivityData::Instance().OnEnterRoom(type);
    case ACTIVITY_TYPE::KF_HOTSPRING:
    case ACTIVITY_TYPE::KF_ANSWER:
    case ACTIVITY_TYPE::KF_SHUIJING:
      return ActivitySeams::Instance().cross_start(type, 0);
    default:
      return ActivityData::SendActivityEnterReq(type);
  }
}

void ActIvityHallCtrl::CloseHalls() {
  ActHallCtrl::Instance().Close();
  Close();
}

void ActIvityHallCtrl::JoinFromHall(const ActivityHallRow& row) {
  if (!PassesLevelGate(row.act_type)) return;
  switch (static_cast<HallOpenType>(row.open_type)) {
    case HallOpenType::kWindow:
      // The panel name is read from the sheet's first row, not from the row passed in. Without one
      // nothing opens and the halls stay.
      if (const std::optional<ActivityHallRow> first = data_.GetActivityCfgByType(row.act_type)) {
        FunOpen::Instance().OpenViewNameByCfg(first->open_panel_name);
        CloseHalls();
      }
      return;
    case HallOpenType::kFly:
      if (const std::optional<HallPlace> place = ActIvityHallData::PickPlace(row.fun_name)) {
        Logic().FlyToPos({place->x, place->y}, place->scene_id, SceneObjType::Common,
                         /*clear_operations=*/false);
        CloseHalls();
      }
      return;
    case HallOpenType::kRoom:
      // JoinFuBenHandler makes the same check but returns nothing, so without this one a refusal
      // would still close the halls.
      if (!IsOpen(row.act_type)) return RefuseNotOpen();
      JoinFuBenHandler(row);
      return CloseHalls();
    case HallOpenType::kNpc:
      if (const std::optional<int> npc_id = ParseInt(row.fun_name); npc_id && *npc_id > 0) {
        Logic().FlyToNpc(*npc_id);
        CloseHalls();
      }
      return;
    case HallOpenType::kHangUp:
      // FlyToHangUp gives up silently when there is no spot, so the spot is looked up here first
      // to keep the halls open in that case.
      if (TaskData::GetVirtualGuajiTask()) {
        FlyToHangUp();
        CloseHalls();
      }
      return;
  }
}

REGISTER_CONTROLLER(ActIvityHallCtrl);

}  // namespace corvanth
