/*
 * Finds roles in the account's list and makes one current. SetCurrentRole copies from the role
 * list and plat_server_id, so both must be filled before it is called.
 */
#include "framework/values/vo_store.h"

#include "base/maths.h"

namespace corvanth {

const RoleListEntry* AccountVo::FindRole(int64_t role_id) const {
  return FindBy(role_list, &RoleListEntry::role_id, role_id);
}

void VoStore::SetCurrentRole(int64_t role_id) {
  AccountVo& account = Account();
  RoleVo& role = MainRole();
  account.current_role_id = role_id;
  role.role_id = role_id;
  role.server_id = account.plat_server_id;

  const RoleListEntry* entry = account.FindRole(role_id);
  // A role that is not listed still becomes current, while its name, level and the rest keep their
  // earlier values.
  if (!entry) return;
  role.role_name = entry->role_name;
  role.level = entry->level;
  role.prof = entry->prof;
  role.sex = entry->sex;
  role.create_time = entry->create_time;
}

}  // namespace corvanth
