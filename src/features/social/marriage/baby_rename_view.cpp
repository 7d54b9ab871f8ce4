/*
 * Fits the role rename window to babies: it supplies the wording, the name rules and the baby that
 * a confirmed name goes to.
 */
#include "features/social/marriage/baby_rename_view.h"

#include "base/text.h"
#include "features/social/marriage/marry_baby_data.h"
#include "features/social/marriage/marry_ctrl.h"
#include "framework/language.h"
#include "framework/login_seams.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"
#include "ui/widgets/edit_box.h"

namespace corvanth {

BabyRenameView::BabyRenameView(const MarryBabyData& babies)
    : RoleRename(Lang("Marry", "BabyReNameTitle"), Lang("Marry", "BabyReNameTxt")),
      babies_(babies) {}

void BabyRenameView::LoadCallBack(int index, int loaded_times) {
  RoleRename::LoadCallBack(index, loaded_times);
  NameBox().SetPlaceholder(Lang("Marry", "BabyNameHint"));
}

// Length is tested first, so a name that is both too long and illegal gets the length message. An
// empty result means no fault was found.
std::optional<std::string> BabyRenameView::FaultOf(const std::string& name) const {
  if (CharacterCount(name) > kMostCharacters) return Lang("Login", "NameToLong");
  // Any white space that the helper strips makes the two strings differ, so a name is refused for
  // it rather than quietly trimmed.
  if (LoginSeams::Instance().is_illegal_name(name) || name.find('*') != name.npos ||
      WithoutWhiteSpace(name) != name) {
    return Lang("Common", "IllegalContent");
  }
  return std::nullopt;
}

std::string BabyRenameView::ConfirmText(const std::string& name) const {
  return Lang("Role", "ReNameBabyConfirm", name);
}

void BabyRenameView::OnConfirmRenameHandler() {
  const std::string name = NameBox().GetText();
  if (const std::optional<std::string> refusal = RefusalOf(name)) {
    return SysMsgCtrl::ErrorRemind(*refusal);
  }
  const std::optional<int> place = babies_.GetSelectedBabyIndex();
  if (!place) return;
  // The baby's index is captured here, so selecting another baby while the question is open does
  // not redirect the name. Places count from 1 and the request from 0: place 2 sends index 1. Only
  // the question shows the escaped text; the request carries the name as typed.
  AskAndClose(ConfirmText(EscapeMarkup(name)),
              [index = *place - 1, name] { SendRenameHandler(index, name); });
}

void BabyRenameView::SendRenameHandler(const std::string& name) {
  if (const std::optional<int> place = babies_.GetSelectedBabyIndex()) {
    SendRenameHandler(*place - 1, name);
  }
}

void BabyRenameView::SendRenameHandler(int index, const std::string& name) {
  if (!name.empty()) MarryCtrl::SendBabyRenameReq(index, name);
}

}  // namespace corvanth
