/*
 * Trims an edit box's text in place; the name check strips white space, then hands over to the
 * text check.
 */
#include "ui/widgets/edit_checks.h"

#include "base/text.h"
#include "framework/language.h"
#include "platform/native_bridge.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/widgets/edit_box.h"

namespace corvanth {

void ExamineEditTextNum(EditBox& box, int most_units) {
  const std::string text = box.GetText();
  if (NativeBridge::utf8FontCount(text) <= most_units) return;
  box.SetText(NativeBridge::utf8TruncateByFontCount(text, most_units));
  SysMsgCtrl::ErrorRemind(Lang("Chat", "ContentToLong"));
}

void ExamineEditNameNum(EditBox& box, int most_units) {
  // Stripping first keeps blanks from using up the limit.
  box.SetText(WithoutWhiteSpace(box.GetText()));
  ExamineEditTextNum(box, most_units);
}

}  // namespace corvanth
