#include "features/guidance/reminders/remind_view.h"

#include "base/log.h"
#include "features/guidance/popups/drop_menu.h"
#include "features/guidance/reminders/remind_ctrl.h"
#include "features/hud/hud_api.h"
#include "features/hud/mainui_icon.h"
#include "framework/audio/audio_manager.h"
#include "framework/language.h"

namespace corvanth {
namespace {

// One button a reminder, and at most REMIND_SCROLL_HEIGHT of them in view before the list scrolls.
constexpr float REMIND_BUTTON_HEIGHT = 58;
constexpr float REMIND_SCROLL_HEIGHT = 330;
constexpr DropMenuLook kLook{.layout_table = "remind_ui_cfg",
                             .row_layout = "layout_remind_entry",
                             .row = {236, REMIND_BUTTON_HEIGHT},
                             .background = "img9_big_bg",
                             .margin = {5, 10},
                             .tallest = REMIND_SCROLL_HEIGHT};

}  // namespace

RemindView::RemindView()
    : XuiBaseView({.is_any_click_close = true, .open_mode = OpenMode::OpenToggle}) {}

void RemindView::LoadCallBack(int, int) { menu_ = GetRootNode()->Add<DropMenu>(kLook); }

void RemindView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

// An active reminder without its row keeps its place in the list, as a button with no words that
// leads nowhere. A button that is drawn again is not left with the words and the way of the
// reminder that held its place before, which would send the player to the wrong window. A gate
// that names no button only gates the red dot: it is no row of this list, so its button does not
// send the router a window with no name.
DropMenuEntry RemindView::EntryOf(const std::string& id) {
  const std::optional<RemindCfg>& gate = Remind::Instance().GetRemindVo(id)->options.gate;
  if (!gate || gate->btn_name.empty()) {
    // In English, as every line of the client's log is.
    WarningLog("No reminder row: %s", id);
    return {};
  }
  const auto follow = [this, id] {
    Close();
    RemindCtrl::Instance().Follow(id);
  };
  return {.label = Lang("Remind", gate->btn_name), .on_click = follow};
}

void RemindView::OnFlush(const FlushRequests&, int) {
  std::vector<DropMenuEntry> entries;
  for (const std::string& id : RemindCtrl::Instance().GetViewRemindList()) {
    // The group's first member is at the bottom.
    entries.insert(entries.begin(), EntryOf(id));
  }
  if (entries.empty()) return Close();
  menu_->SetEntries(std::move(entries));
  menu_->HangBelow(hud::GetUiIcon(RemindCtrl::kIconName));
}

}  // namespace corvanth
