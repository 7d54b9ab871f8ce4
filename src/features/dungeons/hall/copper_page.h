#pragma once

#include <array>
#include <optional>

#include "features/common/items/base_cell.h"
#include "features/dungeons/hall/layer_card.h"
#include "framework/tables/copper_fb_table.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class AnimateSprite;
class FuBenPanelData;

// A difficulty layer as the copper list shows it.
struct CopperLayerItem {
  CopperFbTable::LevelLimit row;
  bool is_open = false;
};

// A list of layers in which a locked layer cannot be chosen: a tap on it selects nothing.
template <typename Render>
class FuBenPaneListView : public ListView<Render> {
 public:
  FuBenPaneListView() {
    this->SetSelectFilter([](const auto& item, int) { return item.is_open; });
  }
};

// One layer of the copper list: its picture and name, the stars won there, and what it needs.
class CopperFbitemRender : public LayerCardRender<CopperLayerItem> {
 private:
  LayerCardFace Face(const CopperLayerItem& item, int position) const override;
};

// The copper dungeon's tab: five layers, each opened by three stars on the one before; free
// entries a day, more bought by VIP level, and sweeps of layers already won.
class CopperPage : public TabPage {
 public:
  static constexpr int kRewardCells = 3;

  explicit CopperPage(FuBenPanelData& data) : data_(data) {}

  // The list position chosen; -1 before any.
  int CopperLayer() const { return copper_layer_; }
  // The position that the tab chooses by itself.
  int DefaultPosition() const;

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;

  void SelectCopperFbList();
  void OnCopperFbCallBack(const CopperLayerItem& item, int position);
  void GoToCopperFb();
  // The add-count button opens the buy dialog whatever the counts; the sweep button the sweep
  // dialog of the chosen layer.
  void OnClinkCopperFbBuyHandler();
  void OnClinkSaoDangFb();
  void CopperAddCountBtnEffect();
  std::vector<CopperLayerItem> LayerItems() const;

  FuBenPanelData& data_;
  int copper_layer_ = -1;
  // Entries left at the last redraw.
  int enter_tb_times_ = 0;
  std::array<Handle<BaseCell>, kRewardCells> copper_fb_cells_;
  Handle<FuBenPaneListView<CopperFbitemRender>> copper_fb_list_;
  Handle<AnimateSprite> copper_btn_effect_;
};

}  // namespace corvanth
