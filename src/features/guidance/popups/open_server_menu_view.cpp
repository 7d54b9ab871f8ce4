/*
 * Lists the open-server features as a drop-down menu below their HUD icon. The buttons come from
 * the registry in GuidePopups, and OnFlush asks each entry again whether it is listed and has a
 * reminder. The order of the buttons is kept in listed_, which the guide's lookup uses to find the
 * node to point at.
 */
#include "features/guidance/popups/open_server_menu_view.h"

#include "features/guidance/popups/drop_menu.h"
#include "features/hud/hud_api.h"
#include "features/hud/mainui_icon.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "protocol/activity_type.h"

namespace corvanth {
namespace {

constexpr std::string_view kTianShuBtn = "tian_shu_btn";
constexpr DropMenuLook kLook{.layout_table = "notice_ui_cfg",
                             .row_layout = "layout_menu_entry",
                             .row = {190, 60},
                             .background = "img9_116",
                             .margin = {0, 20}};

const auto& Entries() { return GuidePopups::Instance().open_server_entries; }

}  // namespace

OpenServerMenuView::OpenServerMenuView()
    : XuiBaseView({.view_name = std::string(GuideModuleName::OpenServerMenu),
                   .texture_path_list = {"res/xui/openserver.png"},
                   .is_any_click_close = true}) {}

void OpenServerMenuView::LoadCallBack(int, int) {
  menu_ = GetRootNode()->Add<DropMenu>(kLook);
  // The new DropMenu has no buttons yet, so indices from an earlier load must not be matched
  // against it.
  listed_.clear();
  UntilRelease() += GuideTargets::RegisteGetGuideUi(
      GuideModuleName::OpenServerMenu,
      [this](std::string_view ui_name, const auto&) { return GetGuideUiCallBack(ui_name); });
}

void OpenServerMenuView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void OpenServerMenuView::OnFlush(const FlushRequests&, int) {
  listed_ = Entries().Keys();
  // Find can be dereferenced here and below because the keys were just taken from the same
  // registry.
  std::erase_if(listed_, [](auto index) { return !Entries().Find(index)->is_listed(); });
  std::vector<DropMenuEntry> buttons;
  for (const OpenServerMenuIndex index : listed_) {
    // The enum's number picks the label, so renumbering an index changes its text.
    buttons.push_back({.label = LangAt("OpenServer", "BottomGrop", index),
                       .has_red_dot = Entries().Find(index)->remind_num() > 0,
                       .on_click = [this, index] { OnClickEntry(index); }});
  }
  menu_->SetEntries(std::move(buttons));
  menu_->HangBelow(hud::GetUiIcon(ACTIVITY_TYPE::OPEN_SERVER));
}

void OpenServerMenuView::OnClickEntry(OpenServerMenuIndex index) {
  // The entry is looked up again on the tap, since it may have left the registry after the buttons
  // were built; the menu then just closes.
  if (const OpenServerMenuEntry* entry = Entries().Find(index)) entry->open();
  Close();
}

std::optional<GuideTarget> OpenServerMenuView::GetGuideUiCallBack(std::string_view ui_name) {
  // An empty list means no buttons to point at yet, so no answer is given, rather than one that
  // ends the guide.
  if (ui_name != kTianShuBtn || listed_.empty()) return std::nullopt;
  const auto found = std::ranges::find(listed_, OpenServerMenuIndex::kTianShu);
  if (found == listed_.end()) return GuideTarget{.kind = GuideTarget::Kind::EndGuideFlag};
  // ButtonAt counts from 1: with kActivities, kTianShu and kInvestPlan listed the position is 1
  // and the button 2; without kActivities it is button 1.
  return GuideTarget{.node = menu_->ButtonAt(static_cast<int>(found - listed_.begin()) + 1)};
}

}  // namespace corvanth
