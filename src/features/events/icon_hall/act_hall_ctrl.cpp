#include "features/events/icon_hall/act_hall_ctrl.h"

#include "features/hud/hud.h"
#include "features/hud/mainui_icon_name.h"
#include "framework/constants/guide_module_name.h"
#include "player/remind/remind_id.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

constexpr std::string_view kGroupPopup = "icon_hall";
constexpr std::string_view kRouted[] = {GuideModuleName::CombineSociety,
                                        GuideModuleName::RebateReel, GuideModuleName::FubenReel,
                                        GuideModuleName::FuncReel};
// Among the activities' icons, before them.
constexpr int kActHallOrder = 0;
constexpr int kCombineSocietyOrder = 60;

}  // namespace

ActHallCtrl::ActHallCtrl() {
  scope_ += Hud::AddGroupPopup(std::string(kGroupPopup), [this] { Open(); });
  scope_ += Hud::AddIcon({.name = MainuiIconName::ActHall,
                          .area = HudIconArea::kActivity,
                          .order = kActHallOrder,
                          .remind_group = RemindGroupId::ActHall,
                          .group = kGroupPopup});
  scope_ += Hud::AddIcon({.name = MainuiIconName::CombineSociety,
                          .area = HudIconArea::kTop,
                          .order = kCombineSocietyOrder,
                          .group = kGroupPopup});
  for (const std::string_view module : kRouted) {
    scope_ += FunOpen::Instance().RegisterRoute(module, [this] { Open(); });
  }
  scope_ += Tour::Add(view_, [this] { Open(); });
}

void ActHallCtrl::Open(bool folds_activities) {
  view_.Open();
  view_.SetNeedCloseFunc(folds_activities);
}

}  // namespace corvanth
