#include "features/guidance/reminders/remind_view.h"

#include "base/log.h"
#include "features/guidance/popups/drop_menu.h"
#include "features/guidance/reminders/remind_ctrl.h"
#include "features/hud/hud_api.h"
#include "features/hud/mainui_icon.h"
#include "framework/audio/audio_manager.h"
#include "framework/language.h"

namespace corvanth {

RemindView::RemindView()
    : XuiBaseView({.is_any_click_close = true, .open_mode = OpenMode::OpenToggle}) {}

void RemindView::LoadCallBack(int, int) { menu_ = GetRootNode()->Add<DropMenu>(); }

void RemindView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void RemindView::OnFlush(const FlushRequests&, int) {
  std::vector<DropMenuEntry> entries;
  for (const std::string& id : RemindCtrl::Instance().GetViewRemindList()) {
    const std::optional<RemindCfg>& gate = Remind::Instance().GetRemindVo(id)->options.gate;
    if (!gate || gate->btn_name.empty()) {
      WarningLog("No reminder row: %s", id);
      continue;
    }
    const auto follow = [this, id] {
      Close();
      RemindCtrl::Instance().Follow(id);
    };
    // The group's first member is at the bottom.
    entries.insert(entries.begin(), {.label = Lang("Remind", gate->btn_name), .on_click = follow});
  }
  if (entries.empty()) return Close();
  menu_->SetEntries(std::move(entries));
  menu_->HangBelow(hud::GetUiIcon(RemindCtrl::kIconName));
}

}  // namespace corvanth
