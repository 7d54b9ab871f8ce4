/*
 * Turns the entries that features have registered into a popup for one role, or into a single
 * callable. Both paths apply an entry's own test first, and both copy its function and the role
 * into the result, which may run long after the caller's arguments are gone.
 */
#include "features/common/roles/role_menu.h"

#include "base/maths.h"
#include "player/role/role_data.h"
#include "ui/controls/popup_menu.h"

namespace corvanth {

Token RoleMenu::Open(const RoleBrief& role, std::optional<Vec2> position,
                     const std::vector<std::string>& left_out) {
  if (role.role_id <= 0 || RoleData::Instance().GetIsMainRole(role.role_id)) return {};
  std::vector<RoleMenuEntry> offered;
  Instance().entries_.ForEach([&](const RoleMenuEntry& entry) {
    if (Contains(left_out, entry.name) || (entry.offered && !entry.offered(role))) return;
    offered.push_back(entry);
  });
  if (offered.empty()) return {};
  // Stable, so entries of equal order keep the sequence in which ForEach gave them.
  std::ranges::stable_sort(offered, {}, &RoleMenuEntry::order);
  std::vector<MenuEntry> menu;
  for (const RoleMenuEntry& entry : offered) {
    menu.push_back({entry.label, [run = entry.run, role] { run(role); }});
  }
  return PopupMenu::Ask(std::move(menu), position);
}

std::function<void()> RoleMenu::Action(std::string_view name, const RoleBrief& role) {
  std::function<void()> action;
  Instance().entries_.ForEach([&](const RoleMenuEntry& entry) {
    // The first match wins: once action is set, later entries of the same name are passed over.
    if (action || entry.name != name || (entry.offered && !entry.offered(role))) return;
    action = [run = entry.run, role] { run(role); };
  });
  return action;
}

}  // namespace corvanth
