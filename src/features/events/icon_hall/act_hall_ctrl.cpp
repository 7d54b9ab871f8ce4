/*
 * Connects the HUD's group buttons to the icon pop-up and keeps the HUD's activity icons in step
 * with the activities' status. The constructor registers the popup, the two buttons, the routes,
 * the tour stop and the listeners, and scope_ holds these registrations. After that, status
 * changes arrive in OnActivityChange, which adds or drops an entry of activity_icons_. Open takes
 * no group: the view asks ActHallData, which goes by the button tapped last.
 */
#include "features/events/icon_hall/act_hall_ctrl.h"

#include "base/format.h"
#include "features/events/activity/activity_api.h"
#include "features/events/activity/daily_activity_protocols.h"
#include "features/hud/hud.h"
#include "features/hud/hud_api.h"
#include "features/hud/mainui_icon.h"
#include "features/hud/mainui_icon_name.h"
#include "framework/constants/guide_module_name.h"
#include "framework/resources/ui_folders.h"
#include "player/activity/activity_data.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"
#include "world/logic/logic_seams.h"

namespace corvanth {
namespace {

constexpr std::string_view kGroupPopup = "icon_hall";
// These modules share one opening, and the callback is not told which of them was asked for.
constexpr std::string_view kRouted[] = {GuideModuleName::CombineSociety,
                                        GuideModuleName::RebateReel, GuideModuleName::FubenReel,
                                        GuideModuleName::FuncReel};
constexpr int kActHallOrder = 55;
constexpr int kCombineSocietyOrder = 60;
constexpr int kActivityIconOrder = 10;

}  // namespace

ActHallCtrl::ActHallCtrl() {
  scope_ += Hud::AddGroupPopup(std::string(kGroupPopup), [this] { Open(); });
  scope_ += Hud::AddIcon({.name = MainuiIconName::ActHall,
                          .area = HudIconArea::kTop,
                          .order = kActHallOrder,
                          .remind_group = RemindGroupId::ActHall,
                          .group = kGroupPopup});
  // Its modules are windows that other features bring; without any, the button would be dead.
  scope_ +=
      Hud::AddIcon({.name = MainuiIconName::CombineSociety,
                    .area = HudIconArea::kTop,
                    .order = kCombineSocietyOrder,
                    .group = kGroupPopup,
                    .shown_if = [] {
                      return ActHallData::Instance().HasWindowFor(MainuiIconName::CombineSociety);
                    }});
  for (const std::string_view module : kRouted) {
    scope_ += FunOpen::Instance().RegisterRoute(module, [this] { Open(); });
  }
  // As a group's button opens it, so that the tour sees a group.
  scope_ += Tour::Add(view_, [this] {
    // Clicks the first of the two that is on show, so the society's button is preferred. With
    // neither on show, the pop-up opens directly.
    for (const std::string_view name : {MainuiIconName::CombineSociety, MainuiIconName::ActHall}) {
      MainUiIcon* button = hud::GetUiIcon(name);
      if (button && button->IsShown()) return button->Click();
    }
    Open();
  });
  // A boss hunt's ground closes the hall that led there.
  scope_ += LogicSeams::Instance().boss_ground_entered.Connect([this] { Close(); });
  ActivityData& activities = ActivityData::Instance();
  scope_ += activities.NotifyActChangeCallback(
      [this](const ActivityChange& change) { OnActivityChange(change); });
  // The listener above hears of later changes; this loop catches up with activities that were
  // already open.
  for (const auto& [type, status] : activities.GetActivityStatus()) {
    if (status.status == ACTIVITY_STATUS::OPEN) ShowActivityIcon(type);
  }
}

void ActHallCtrl::OnActivityChange(const ActivityChange& change) {
  if (change.is_cross_rand) return;
  if (change.status == ACTIVITY_STATUS::OPEN) return ShowActivityIcon(change.activity_type);
  // The map holds the icon's token, so erasing the entry takes the icon off the HUD. Erasing a
  // type that has no entry does nothing.
  activity_icons_.erase(change.activity_type);
}

void ActHallCtrl::ShowActivityIcon(int activity_type) {
  const DailyActivityRow* row = ActivityData::Instance().Config().GetActivityConfig(activity_type);
  // A second report of the same open activity stops here, so its existing icon is left alone.
  if (!row || row->res_name.empty() || activity_icons_.contains(activity_type)) return;
  // Copied out of the row so that the condition below holds a plain number and no pointer into the
  // configuration.
  const int level = row->level;
  // The order is the base plus the row's sort value: a sort of 3 gives 13.
  activity_icons_[activity_type] = Hud::AddIcon(
      {.name = Format(MainuiIconName::ActIcon, activity_type),
       .area = HudIconArea::kActivity,
       .order = kActivityIconOrder + row->sort,
       .picture = ResPath::GetActivityIcon(row->res_name),
       .on_click = [activity_type] { activities::OpenPopView(activity_type); },
       .shown_if = [level] { return RoleData::Instance().GetRoleLevel().level >= level; },
       // The activity's icon is bare: its words are the caption picture, which the
       // icon-hall pop-up also hangs under it.
       .on_built = [caption = ResPath::GetActivityIcon("m_" + row->res_name)](
                       MainUiIcon& icon) { icon.SetBottomImg(caption); }});
}

void ActHallCtrl::Open(bool folds_activities) {
  view_.SetBtnStateList(btn_states_);
  view_.Open();
  // Passed on at each opening, false included, so a request to fold from an earlier opening does
  // not carry over.
  view_.SetNeedCloseFunc(folds_activities);
}

REGISTER_CONTROLLER(ActHallCtrl);

}  // namespace corvanth
