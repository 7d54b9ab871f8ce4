#include "features/character/window/role_view.h"

#include "base/text.h"
#include "features/character/window/intro_page.h"
#include "features/character/window/money_page.h"
#include "features/events/activity/activity_api.h"
#include "features/events/server_activity/server_activity_api.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/guide_ui_name.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/remind/remind.h"
#include "player/role/role_tab_words.h"
#include "protocol/server_activity.h"

namespace corvanth {

RoleView::RoleView()
    : TabbedView(
          {.view_name = std::string(GuideModuleName::RoleView),
           .title = Lang("RoleView", "Title"),
           .texture_path_list = {"res/xui/role.png", "res/xui/equipbg.png", "res/xui/skill.png",
                                 "res/xui/mount_lingchong.png", "res/xui/advanced.png",
                                 "res/xui/skills_upgrade.png", "res/xui/talent_skills.png",
                                 "res/xui/vip.png", "res/xui/shenglingequip.png"},
           .def_index = RoleIntro},
          {{.index = RoleIntro,
            .label = role_tabs::Label(RoleIntro),
            .group = role_tabs::Group(RoleIntro),
            .page = PageOf<RoleIntroPage>(),
            .config_tab = {{"role_ui_cfg", "layout_intro_panel"}}},
           {.index = Money,
            .label = role_tabs::Label(Money),
            .group = role_tabs::Group(Money),
            .page = PageOf<RoleMoneyPage>(),
            .config_tab = {{"role_ui_cfg", "layout_money_view"}}}}) {
  // Only a route leads there.
  SetToggleVisible(Money, false);
  // The plain window also builds a second equipment display of sacred-spirit pieces beside the
  // worn gear, with a switch between the two. It is built only from that feature's list of pieces,
  // which this client has no model for, and showing the intro tab hides the switch for good, so
  // the player could never reach it: neither is built here.
}

void RoleView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  CreateTopTitle(ResPath::GetRole("renwu"));
  // The intro toggle shows whichever of its two dots changed last, not their sum.
  UntilRelease() += Remind::Instance().NotifyOneRemindChange([this](const std::string& id, int) {
    if (id == RemindId::equip_can_operate || id == RemindId::role_jingjie) {
      SetRemindNumByIndex(RoleIntro, Remind::Instance().ShownNum(id));
    }
  });
  UntilRelease() += GuideTargets::RegisteGetGuideUi(
      GuideModuleName::RoleView, std::bind_front(&RoleView::GetGuideUiCallBack, this));
}

bool RoleView::IsShowActivityImg() {
  return activities::IsOpenServerOpen() &&
         server_activity::TodayRushType() == RUSH_TYPE::RUSH_TYPE_LEVEL;
}

std::optional<GuideTarget> RoleView::GetGuideUiCallBack(std::string_view ui_name,
                                                        const GuideTargets::Params& params) const {
  if (params.empty()) return std::nullopt;
  if (ui_name == GuideUIName::EquipCell) {
    const auto* intro = FindPage<RoleIntroPage>(RoleIntro);
    Node* cell = intro ? intro->EquipCell(ParseInt(params[0]).value_or(0)) : nullptr;
    return cell ? std::optional(GuideTarget{.node = cell}) : std::nullopt;
  }
  if (params[0] == GuideUIName::RolePanelMount || params[0] == GuideUIName::RolePanelFaBao) {
    return GuideTarget{.kind = GuideTarget::Kind::NextGuideStepFlag};
  }
  return std::nullopt;
}

}  // namespace corvanth
