/*
 * Takes a name from the box to the sender. The confirm button has RefusalOf check it, then either
 * shows the error or asks through Alert, with the wording and the sending left to the derived
 * class. The window closes once the question is up, so sending happens in the alert's callback.
 */
#include "features/common/name_prompt.h"

#include "base/text.h"
#include "framework/language.h"
#include "framework/login_seams.h"
#include "platform/native_bridge.h"
#include "ui/controls/alert.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"
#include "ui/widgets/edit_checks.h"

namespace corvanth {

NamePrompt::NamePrompt(std::string title, std::string prompt, int layout)
    : XuiBaseView({.title = std::move(title), .config_tab = {{"rename_ui_cfg", layout}}}),
      prompt_(std::move(prompt)) {}

void NamePrompt::LoadCallBack(int, int) {
  Text("label_rename").Set(prompt_);
  NameBox().SetOnReturn([this] { ExamineEditNameNum(NameBox(), kMostFontUnits); });
  OnClick("btn_rename_confirm", [this] { OnConfirmRenameHandler(); });
  OnClick("btn_rename_cancel", [this] { OnCancelRenameHandler(); });
}

std::optional<std::string> NamePrompt::FaultOf(const std::string& name) const {
  // Both limits hold: seven characters are refused even if they take fewer than 12 font units.
  if (NativeBridge::utf8FontCount(name) > kMostFontUnits ||
      NativeBridge::utf8CharCount(name) > kMostCharacters) {
    return Lang("Login", "NameToLong");
  }
  // White space is refused rather than trimmed: removing it must leave the name unchanged.
  if (LoginSeams::Instance().is_illegal_name(name) || name.find('*') != name.npos ||
      WithoutWhiteSpace(name) != name) {
    return Lang("Common", "IllegalContent");
  }
  return std::nullopt;
}

std::optional<std::string> NamePrompt::RefusalOf(const std::string& name) const {
  if (name.empty()) return Lang("Login", "EditName");
  return FaultOf(name);
}

void NamePrompt::OnConfirmRenameHandler() {
  const std::string name = NameBox().GetText();
  if (const std::optional<std::string> refusal = RefusalOf(name)) {
    return SysMsgCtrl::ErrorRemind(*refusal);
  }
  // Only the question gets the escaped name. The callback keeps the raw one by value, as the box
  // is emptied before the answer comes.
  AskAndClose(ConfirmText(EscapeMarkup(name)), [this, name] { SendRenameHandler(name); });
}

void NamePrompt::AskAndClose(std::string text, std::function<void()> on_ok) {
  question_ = Alert::Ask({.text = std::move(text), .on_ok = std::move(on_ok)});
  OnCancelRenameHandler();
}

void NamePrompt::OnCancelRenameHandler() {
  NameBox().SetText("");
  Close();
}

}  // namespace corvanth
