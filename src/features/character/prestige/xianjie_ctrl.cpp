/*
 * Connects the prestige data to the rest of the game. The server's info lands in the mirrored
 * data, which the red dot and the rank page both read, and it is first requested once the main UI
 * has finished opening. Rank changes of roles in view come by a separate message and go to the
 * role records instead.
 */
#include "features/character/prestige/xianjie_ctrl.h"

#include "features/character/prestige/xianjie_page.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "framework/scene_events.h"
#include "player/remind/remind.h"
#include "player/role/role_tab_words.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tabbed_view.h"
#include "ui/windows/tour.h"
#include "ui/windows/view_manager.h"
#include "world/actors/role.h"
#include "world/scene/scene.h"

namespace corvanth {

XianjieCtrl::XianjieCtrl() {
  // The mirror is tied to the red dot's id because the check reads the rank from it: at rank 3 it
  // compares the role's prestige with the cost of rank 4.
  RegisterMirror(data_.info, {RemindId::xianjie_up});
  RegisterProtocol(&XianjieCtrl::OnShengWangViewChange);
  scope_ += Remind::Instance().RegisterOneRemind(
      RemindId::xianjie_up, [this] { return data_.GetXianjieRemind(); },
      {.gate = RemindCfg{.tab_name = "role_xianjie",
                         .open_view_name = GuideModuleName::RoleView,
                         .btn_name = "Prestige"},
       .is_update_check = true});
  scope_ +=
      GlobalEventSystem::Bind(MainUIEventType::MAINUI_OPEN_COMLETE, [] { SendReqShengWangInfo(); });
  AddPrestigeTab();
}

// The character window keeps the ranks off its tab bar: they open by their route alone.
void XianjieCtrl::AddPrestigeTab() {
  // XianjiePage keeps a reference to its data, so data_ goes in through std::cref; a copy would
  // miss what the mirror receives later.
  scope_ +=
      TabRegistry::AddPage(std::string(GuideModuleName::RoleView),
                           {.index = TabIndex::TabOf(TabIndex::role_xianjie),
                            .label = role_tabs::Label(TabIndex::TabOf(TabIndex::role_xianjie)),
                            .group = role_tabs::Group(TabIndex::TabOf(TabIndex::role_xianjie)),
                            .page = PageOf<XianjiePage>(std::cref(data_)),
                            .config_tab = {{"role_xianjie_ui_cfg", "layout_xianjie"}},
                            .remind_id = std::string(RemindId::xianjie_up),
                            .in_bar = false});
  // With no tab to press, the tour takes the route as well, and it leaves by closing the whole
  // character window.
  scope_ += Tour::Add(
      "RoleView.prestige",
      [] { FunOpen::Instance().OpenViewByName(GuideModuleName::RoleView, TabIndex::role_xianjie); },
      0, [] { ViewManager::Instance().CloseOneView(GuideModuleName::RoleView); });
}

void XianjieCtrl::SendShengWangOpera(SHENGWANG_OPERA_TYPE type, int param1) {
  Send(CSShengWangOpera{type, param1});
}

// The main role's level goes through RoleData, another role's through its scene object, and a
// change for a role not in the scene is dropped. The mirrored info is left alone, so the rank
// page, which reads its rank there, does not move by this message.
void XianjieCtrl::OnShengWangViewChange(const SCXianJieViewChange& change) {
  if (change.obj_id == RoleData::Vo().obj_id) {
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::xianjie_level, change.xianjie_level);
  } else if (Role* role = Scene::Instance().GetRoleByObjId(change.obj_id)) {
    role->SetRoleVoValue(&RoleVo::xianjie_level, change.xianjie_level);
  }
}

REGISTER_CONTROLLER(XianjieCtrl);

}  // namespace corvanth
