/*
 * Builds the appearance window with its image tabs and reacts to opening, tab changes, closing and
 * bag changes. The constructor hands the base window one page for each growth line, and the first
 * load adds the title and listens to the bag until release. Opening is passed on to those who
 * listen through Opened(), while a bag change may redraw the tab on show.
 */
#include "features/growth/appearance/appearance_view.h"

#include "features/growth/appearance/appearance_ctrl.h"
#include "features/growth/appearance/mount_ling_chong_image_page.h"
#include "features/growth/mount_lines/mount_ling_chong_data.h"
#include "features/guidance/guide/function_guide.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "player/shop/operate_results.h"
#include "protocol/appearance.h"

namespace corvanth {
namespace {

namespace Tab = APPEARANCE_TAB_TYPE;

// The image tabs share one layout record.
std::vector<TabSpec> ImageTabs(AppearanceData& data) {
  std::vector<TabSpec> tabs;
  for (const int tab : AppearanceTabs::kImageTabs) {
    // Dereferenced without a test, so each tab in kImageTabs must have a line in the tab table.
    const int line = *AppearanceTabs::LineOfTab(tab);
    // The page factory holds data by reference, so data must outlive the window and its pages.
    tabs.push_back(AppearanceTabs::Tab(tab, PageOf<MountLingChongImagePage>(std::ref(data), line),
                                       {{"appearance_ui_cfg", "layout_mount_lingchong"}}));
  }
  return tabs;
}

}  // namespace

AppearanceView::AppearanceView(AppearanceData& data)
    : TabbedView({.view_name = std::string(GuideModuleName::Appearance),
                  .title = Lang("Appearance", "Title"),
                  .texture_path_list = {"res/xui/appearance.png", "res/xui/mount_lingchong.png",
                                        "res/xui/advanced.png", "res/xui/skills_upgrade.png"},
                  .def_index = Tab::MOUNT},
                 ImageTabs(data)),
      data_(data) {}

void AppearanceView::LoadCallBack(int, int loaded_times) {
  // After the first load the title and the bag listener exist already; going on would add a second
  // of each.
  if (loaded_times > 1) return;
  CreateTopTitle(ResPath::GetAppearance("t_appearance"));
  UntilRelease() += ItemData::Instance().NotifyDataChangeCallBack(
      [this](const ItemChange& change) { OnItemDataChange(change); });
}

// Each opening asks the fashion state again; with a first asynchronous load this runs before the
// nodes exist.
void AppearanceView::OpenCallBack() { opened_.Emit(); }

void AppearanceView::ShowIndexCallBack(int index) {
  if (index == Tab::SHENBING) {
    AppearanceCtrl::SendOnOpenView(OPEN_VIEW_TYPE::OPEN_VIEW_TYPE_SHEN_BING_HUAN_HUA_VIEW);
  }
  AudioManager::Instance().PlayOpenCloseUiEffect();
  // Automatic buying switched on in one tab must not carry over to the next one shown.
  QuickBuy::SetAutoBuyFlag(false);
}

// Closing all windows at once leaves a running tutorial alone.
void AppearanceView::CloseCallBack(CloseReason reason) {
  if (reason == CloseReason::kSystem) return;
  FunctionGuide::Instance().StopGuideByModuleName(GuideModuleName::Appearance);
}

void AppearanceView::OnItemDataChange(const ItemChange& change) {
  // Only an item that goes from none to some passes: 0 to 3 does, while 2 to 5 and 3 to 0 are
  // ignored.
  if (change.old_num != 0 || change.new_num <= 0 || change.item_id <= 0) return;
  // Empty on a tab that shows no growth line, and then the change redraws nothing.
  const std::optional<int> line = AppearanceTabs::LineOfTab(GetShowIndex());
  const MountLingChongData* lines = MountLingChongData::TryInstance();
  if (!line || !lines) return;
  const std::vector<int> items = lines->GetMountLingChongRemindList(*line);
  constexpr size_t kSecondItem = 1;
  // The size is tested first, since a line may list fewer than two items. A match on the first
  // item alone does not redraw.
  if (items.size() > kSecondItem && items[kSecondItem] == change.item_id) Flush(GetShowIndex());
}

}  // namespace corvanth
