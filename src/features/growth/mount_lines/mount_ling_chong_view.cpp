/*
 * Builds the growth window from one table of tabs and keeps it in step with races, item changes
 * and guides. kTabs ties each tab to its line and lower layout, and the constructor, the look-ups
 * between tab, line and reminder, and the item listener all work from it. The first load sets the
 * title and registers the item and guide callbacks, which end with the window's release scope.
 * Each time a tab is shown, the race tip is worked out afresh. Item changes flush the shown tab
 * only when they concern its second raising item.
 */
#include "features/growth/mount_lines/mount_ling_chong_view.h"

#include "features/events/server_activity/server_activity_api.h"
#include "features/growth/mount_lines/mount_ling_chong_body_page.h"
#include "features/growth/mount_lines/mount_ling_chong_ctrl.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/guide_ui_name.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "player/activity/activity_data.h"
#include "player/activity/server_act_client_id.h"
#include "player/remind/remind_id.h"
#include "protocol/activity_type.h"

namespace corvanth {
namespace {

namespace Line = MOUTN_LINGCHONG_APPE_TYPE;

constexpr std::string_view kModule = "MountLingChong";

// Each tab is the shared body with its line's own lower part; the spirit steed and the spirit wing
// share one.
struct TabLine {
  int tab;
  int line;
  std::string_view part;
};
// The order matters beyond the look-ups: Tabs numbers the labels by it, so a row moved here takes
// another label from the language table unless that is reordered too.
constexpr TabLine kTabs[] = {
    {MountLingChongView::Mount, Line::MOUNT, "layout_growth_mount"},
    {MountLingChongView::LingChong, Line::LINGCHONG, "layout_growth_lingchong"},
    {MountLingChongView::PKMount, Line::PKMOUNT, "layout_growth_pkmount"},
    {MountLingChongView::LingQi, Line::LINGQI, "layout_growth_lingqi"},
    {MountLingChongView::LingYi, Line::LINGYI, "layout_growth_lingqi"},
};

// The opening week's sprints of the lines, in the order that decides when two run at once.
struct TabRace {
  int tab;
  int act_id;
};
constexpr TabRace kRaces[] = {
    {MountLingChongView::Mount, ServerActClientId::MOUNT_JINJIE},
    {MountLingChongView::LingChong, ServerActClientId::LINGCHONG_JINJIE},
    {MountLingChongView::PKMount, ServerActClientId::ZHAN_MOUNT_JINJIE},
    {MountLingChongView::LingQi, ServerActClientId::LINGCHONG_MOUNT_JINJIE},
    {MountLingChongView::LingYi, ServerActClientId::LINGCHONG_LINGYI_JINJIE},
};

std::vector<TabSpec> Tabs(MountLingChongData& data) {
  std::vector<TabSpec> tabs;
  // Label positions start at 1, so the first row takes entry 1 of TabGrop and the fourth takes
  // entry 4.
  int position = 1;
  for (const auto& [tab, line, part] : kTabs) {
    // The page receives the data by reference, so the data must outlive the window. Both layouts
    // go into one tab: the shared body first, then the line's own part.
    tabs.push_back({.index = tab,
                    .label = LangAt(kModule, "TabGrop", position++),
                    .page = PageOf<MountLingChongBodyPage>(std::ref(data), line),
                    .config_tab = {{"mount_lingchong_ui_cfg", "layout_growth_body"},
                                   {"mount_lingchong_ui_cfg", std::string(part)}},
                    .remind_id = std::string(MountLingChongCtrl::LineRemindId(line))});
  }
  return tabs;
}

}  // namespace

// The base class is constructed before data_, so Tabs must be given the parameter and not the
// member.
MountLingChongView::MountLingChongView(MountLingChongData& data)
    : TabbedView(
          {.view_name = std::string(GuideModuleName::MountLingChong),
           .title = Lang(kModule, "Title"),
           .texture_path_list = {"res/xui/mount_lingchong.png", "res/xui/skills_upgrade.png"},
           .def_index = LingChong},
          Tabs(data)),
      data_(data) {}

std::optional<int> MountLingChongView::LineOfTab(int tab) {
  for (const auto& [each, line, part] : kTabs) {
    if (each == tab) return line;
  }
  return std::nullopt;
}

std::optional<int> MountLingChongView::TabOfLine(int line) {
  for (const auto& [tab, each, part] : kTabs) {
    if (each == line) return tab;
  }
  return std::nullopt;
}

// Nothing is returned while the opening-server activity is shut, whatever the sprints say.
// Otherwise the first open sprint in kRaces wins: with those of Mount and LingQi both open, the
// answer is Mount.
std::optional<int> MountLingChongView::IsShowActivityImg() {
  if (!ActivityData::Instance().GetActivityIsOpen(ACTIVITY_TYPE::OPEN_SERVER)) return std::nullopt;
  for (const auto& [tab, act_id] : kRaces) {
    if (server_activity::IsOpenSprintAct(act_id)) return tab;
  }
  return std::nullopt;
}

std::optional<int> MountLingChongView::TabOfRemindId(std::string_view remind_id) {
  for (const auto& [tab, line, part] : kTabs) {
    if (MountLingChongCtrl::LineRemindId(line) == remind_id) return tab;
  }
  return std::nullopt;
}

void MountLingChongView::LoadCallBack(int, int loaded_times) {
  // Later loads must stop here, or each would add another title, item listener and guide callback.
  if (loaded_times > 1) return;
  CreateTopTitle(ResPath::GetMoutnLingChong("t_mount_lingchong"));
  UntilRelease() += ItemData::Instance().NotifyDataChangeCallBack(
      [this](const ItemChange& change) { OnItemDataChange(change); });
  UntilRelease() += GuideTargets::RegisteGetGuideUi(
      GuideModuleName::MountLingChong,
      [this](std::string_view ui_name, const GuideTargets::Params& params) {
        return GetGuideUiCallBack(ui_name, params);
      });
}

// The feature's own sound would talk over a tutorial's voice.
void MountLingChongView::OpenCallBack() {
  AudioManager& audio = AudioManager::Instance();
  audio.PlayOpenCloseUiEffect();
  if (GuideTargets::Instance().is_guiding()) return;
  audio.PlayOtherEffect(&AudioOtherRow::MountChong, AudioInterval::Ui);
}

void MountLingChongView::ShowIndexCallBack(int) {
  // A window kept from an earlier day drops the tip of a race that is over.
  if (Tabbar* bar = GetTabbar()) bar->SetTipIndex(IsShowActivityImg().value_or(0));
}

void MountLingChongView::RebuildTab(int tab) {
  // Without a page for the tab there is nothing to rebuild, and the call does nothing.
  if (auto* page = FindPage<MountLingChongBodyPage>(tab)) page->RebuildForRebirth();
}

void MountLingChongView::OnItemDataChange(const ItemChange& change) {
  // Lets through only an item that goes from none to some: 0 to 5 passes, while 5 to 8 and 5 to 0
  // stop here. Counts that merely change cause no redraw from this listener.
  if (change.old_num != 0 || change.new_num <= 0 || change.item_id <= 0) return;
  const std::optional<int> line = LineOfTab(GetShowIndex());
  if (!line) return;
  const std::vector<int> items = data_.GetMountLingChongRemindList(*line);
  constexpr size_t kSecondItem = 1;
  // The size is checked first because a line's list may hold fewer than two items. Other items,
  // the first one included, are ignored here.
  if (items.size() > kSecondItem && items[kSecondItem] == change.item_id) Flush(GetShowIndex());
}

// A step that points at the tab already shown is done already. The devour button is there once
// the spirit-pet tab has been loaded.
std::optional<GuideTarget> MountLingChongView::GetGuideUiCallBack(
    std::string_view ui_name, const GuideTargets::Params& params) {
  if (ui_name == GuideUIName::OpenLingchongDevour) {
    // Either the page or its button may be absent; both cases end in no target. The action opens
    // devouring through the controller, without going through the button's own touch handler.
    const auto* pet = FindPage<MountLingChongBodyPage>(LingChong);
    Node* button = pet ? pet->FindNode("btn_lingchong_devour") : nullptr;
    if (!button) return std::nullopt;
    return GuideTarget{.node = *button,
                       .action = [] { MountLingChongCtrl::Instance().LingchongDevourOpen(); }};
  }
  // A tab step needs both a tab bar to point at and parameters that name the tab; any other guide
  // name gets no target.
  if (ui_name != GuideUIName::Tab || !GetTabbar() || params.empty()) return std::nullopt;
  return TabGuideTarget(*this, params);
}

}  // namespace corvanth
