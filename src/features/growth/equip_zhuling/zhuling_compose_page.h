#pragma once

#include <array>
#include <optional>
#include <vector>

#include "features/growth/equip_zhuling/zhuling_renders.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class AnimateSprite;
class EquipZhulingView;

// The synthesis tab: the recipes, the spirit a recipe makes, and the four material cells, which
// are filled from the candidate list.
class ZhulingComposePage : public TabPage {
 public:
  static constexpr int kMaterialCells = 4;

  explicit ZhulingComposePage(EquipZhulingView& pages);
  ~ZhulingComposePage() override;

  std::optional<ZhulingComposeRow> SelectedRecipe() const;
  // The bag grids of the spirits in the material cells.
  std::vector<int> PlacedGrids() const;
  void PutMaterial(int cell, const ZhulingSpirit& spirit);

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack() override;
  void OnFlush(const FlushRequests& requests) override;

  void SelectRecipe(const ZhulingComposeRow& recipe);
  void ClearMaterial(int cell);
  void TouchMaterial(int cell);
  void OnClickCompose();
  void PlayOpening();

  EquipZhulingView& pages_;
  std::optional<ZhulingComposeRow> recipe_;
  Handle<ListView<ZhuLingComposeItem>> zhuling_compose_list_;
  Handle<EquipZhuLingItem> product_cell_;
  std::array<Handle<ZhuLingComposeSelectItem>, kMaterialCells> stuff_cell_list_;
  Handle<AnimateSprite> compose_effect_;
  Handle<AnimateSprite> compose_effect_state_;
};

}  // namespace corvanth
