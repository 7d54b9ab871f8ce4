/*
 * Supplies what two name prompts need on top of NamePrompt: their wording, the question asked
 * before sending, and the request that carries the name. The seeking prompt also turns its cancel
 * button into a shortcut that fills the name box from the enemy list.
 */
#include "features/character/identity/name_view.h"

#include "framework/language.h"
#include "player/role/role_ctrl.h"
#include "player/society/society_data.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/notices/ui_instance_mgr.h"

namespace corvanth {

RoleRenameGuildView::RoleRenameGuildView()
    : NamePrompt(Lang("Role", "ReNameGuildTitle"), Lang("Role", "ReNameGuildTxt")) {}

std::string RoleRenameGuildView::ConfirmText(const std::string& name) const {
  return Lang("Role", "ReNameGuildConfirm", name);
}

void RoleRenameGuildView::SendRenameHandler(const std::string& name) {
  RoleCtrl::SendGuildResetName(name);
}

RoleTrace::RoleTrace()
    : NamePrompt(Lang("Role", "TraceTitle"), Lang("Role", "TraceTxt"), kTraceLayout) {}

// The base loads first, so the caption and click handler given to the cancel button here are the
// last ones set.
void RoleTrace::LoadCallBack(int index, int loaded_times) {
  NamePrompt::LoadCallBack(index, loaded_times);
  Button("btn_rename_cancel").SetCaption(Lang("Role", "TraceEnemyListTxt"));
  OnClick("btn_rename_cancel", [this] { OpenEnemyList(); });
}

std::string RoleTrace::ConfirmText(const std::string& name) const {
  return Lang("Role", "TraceConfirm", name);
}

void RoleTrace::SendRenameHandler(const std::string& name) { RoleCtrl::SendSeekRoleWhere(name); }

void RoleTrace::OpenEnemyList() {
  std::vector<MenuEntry> entries;
  for (const EnemyInfo& enemy : SocietyData::Instance().GetEnemyList()) {
    // Each entry keeps its own copy of the name, so a later choice does not depend on the enemy
    // list staying unchanged.
    const std::string name = enemy.gamename;
    // An enemy without a name keeps its row, in list order, and choosing it changes nothing.
    entries.push_back({name, [this, name] {
                         if (!name.empty()) NameBox().SetText(name);
                       }});
  }
  // With no enemies a notice appears in place of an empty menu.
  if (entries.empty()) return SysMsgCtrl::ErrorRemind(Lang("Role", "NotEnemy"));
  UntilClose() += UiInstanceMgr::OpenCustomMenu(std::move(entries));
}

}  // namespace corvanth
