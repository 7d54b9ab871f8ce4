#pragma once

#include <optional>

#include "features/growth/mount_lines/mount_ling_chong_data.h"
#include "framework/constants/tab_index.h"
#include "player/guide/guide_targets.h"
#include "player/items/item_data.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {

// The growth window: a full-screen window with one tab for each of the five growth lines, each
// showing the shared growth body pointed at its line.
class MountLingChongView : public TabbedView {
 public:
  // The tabs, as the router passes them.
  enum Tab : int {
    Mount = TabIndex::TabOf(TabIndex::mount_lingchong_mount),
    LingChong = TabIndex::TabOf(TabIndex::mount_lingchong_lingchong),
    PKMount = TabIndex::TabOf(TabIndex::mount_lingchong_pkmount),
    LingQi = TabIndex::TabOf(TabIndex::mount_lingchong_lingqi),
    LingYi = TabIndex::TabOf(TabIndex::mount_lingchong_lingyi),
  };

  explicit MountLingChongView(MountLingChongData& data);

  // The MOUTN_LINGCHONG_APPE_TYPE line of a tab; nothing for any other value.
  static std::optional<int> LineOfTab(int tab);
  static std::optional<int> TabOfLine(int line);
  // The tab whose line races today in the opening week; nothing while no line race runs.
  static std::optional<int> IsShowActivityImg();
  // The tab whose dot that reminder lights; nothing for any other id.
  static std::optional<int> TabOfRemindId(std::string_view remind_id);

  // Builds a line's tab afresh at a rebirth point, shown or not; nothing before it was first shown.
  void RebuildTab(int tab);

  // A new stack of the shown line's second star-raising item redraws the tab, so that raising can
  // go on with it.
  void OnItemDataChange(const ItemChange& change);
  std::optional<GuideTarget> GetGuideUiCallBack(std::string_view ui_name,
                                                const GuideTargets::Params& params);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;

  MountLingChongData& data_;
};

}  // namespace corvanth
