/*
 * Gives NamePrompt the texts and the request for renaming the role, while the checks and the
 * question stay in the base.
 */
#include "features/common/role_rename.h"

#include "framework/language.h"
#include "player/role/role_ctrl.h"

namespace corvanth {
namespace {

constexpr int kPaidWithItem = 1;

}  // namespace

RoleRename::RoleRename() : RoleRename(Lang("Role", "ReNameTitle"), Lang("Role", "ReNameTxt")) {}

RoleRename::RoleRename(std::string title, std::string prompt)
    : NamePrompt(std::move(title), std::move(prompt)) {}

std::string RoleRename::ConfirmText(const std::string& name) const {
  return Lang("Role", "ReNameConfirm", name);
}

// Gets the name as typed, unlike ConfirmText, whose copy is escaped.
void RoleRename::SendRenameHandler(const std::string& name) {
  RoleCtrl::SendRoleResetName(name, kPaidWithItem);
}

}  // namespace corvanth
