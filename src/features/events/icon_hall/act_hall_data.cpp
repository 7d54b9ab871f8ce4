/*
 * Works out which icons stand behind the HUD button tapped last and remembers which of them have
 * been opened. The society group is fixed at construction, while the activity group is rebuilt
 * from the HUD's present icons at each request. The reminder methods all rest on opened_, whose
 * keys are activity types or module names.
 */
#include "features/events/icon_hall/act_hall_data.h"

#include "features/hud/hud.h"
#include "features/hud/hud_api.h"
#include "features/hud/mainui_icon_name.h"
#include "framework/constants/guide_module_name.h"
#include "framework/resources/ui_folders.h"
#include "player/activity/activity_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/unlock/fun_open.h"

namespace corvanth {
namespace {

// Counts as opened from the start.
constexpr int kOpenedAtStart = 2083;

std::string ActivityIconPath(std::string_view picture) {
  return ResPath::GetActivityIcon(std::string(picture));
}

std::string MainuiPath(std::string_view picture) {
  return ResPath::GetMainui(std::string(picture));
}

}  // namespace

ActHallData::ActHallData() : opened_{kOpenedAtStart} {
  // The icon list is left empty on purpose: ActivityGroup fills a copy of this entry, and the
  // entry itself stays as it is.
  icon_open_hall_config_.emplace(MainuiIconName::ActHall,
                                 HallGroup{std::string(kActivityGroup), ActivityIconPath, {}});
  const HallIcon master{.icon_type = std::string(GuideModuleName::Master),
                        .icon_name = std::string(MainuiIconName::Master)};
  icon_open_hall_config_.emplace(MainuiIconName::CombineSociety,
                                 HallGroup{"society", MainuiPath, {master}});
}

std::optional<HallGroup> ActHallData::GetOpenHallType() const {
  // The button's name is the key into the configuration, so an unknown or empty name yields no
  // group.
  const std::string button = hud::GetOpenHallType();
  const auto found = icon_open_hall_config_.find(button);
  if (found == icon_open_hall_config_.end()) return std::nullopt;
  if (found->second.fun_type == kActivityGroup) return ActivityGroup(found->second);
  return found->second;
}

// The activity icons that the HUD carries, for the activities of the daily list.
HallGroup ActHallData::ActivityGroup(const HallGroup& config) const {
  HallGroup group = config;
  const DailyActivityConfig& daily = ActivityData::Instance().Config();
  for (const HudActivityIcon& icon : hud::GetRandActIcons()) {
    const DailyActivityRow* row = daily.GetActivityConfig(icon.activity_type);
    // An icon without a row in the daily list has no picture or level to show and is left out.
    if (!row) continue;
    group.icon_list.push_back({.icon_type = icon.activity_type,
                               .icon_name = row->res_name,
                               .is_activity = true,
                               .open_level = row->level,
                               .remind_num = icon.remind_num});
  }
  return group;
}

bool ActHallData::HasWindowFor(std::string_view button) const {
  const auto found = icon_open_hall_config_.find(button);
  if (found == icon_open_hall_config_.end()) return false;
  // An icon keyed by an activity type does not count as a window, and an empty list gives false,
  // as it does for the activity button.
  return std::ranges::any_of(found->second.icon_list, [](const HallIcon& icon) {
    const std::string* module = std::get_if<std::string>(&icon.icon_type);
    return module && FunOpen::Instance().HasRoute(*module);
  });
}

void ActHallData::SetRemindPromptRecord(const HallIconType& icon_type) {
  // Recorded before the total is asked for, so that a count which reads opened_ already sees this
  // icon as opened.
  opened_.insert(icon_type);
  const std::optional<int> total =
      Remind::Instance().GetRemindGroupChangeNow(RemindGroupId::ActHall);
  hud::MainuiIconbarRemindGroupChange(RemindGroupId::ActHall, total.value_or(0));
}

bool ActHallData::GetRemindPromptRecord(const HallIconType& icon_type) const {
  return !opened_.contains(icon_type);
}

// A yes or no in the form of a number: three unopened activities give 1, just as one does.
int ActHallData::GetRemindPromptRecordNum() const {
  const std::optional<HallGroup> group = GetOpenHallType();
  if (!group || group->fun_type != kActivityGroup) return 0;
  for (const HallIcon& icon : group->icon_list) {
    if (GetRemindPromptRecord(icon.icon_type)) return 1;
  }
  return 0;
}

}  // namespace corvanth
