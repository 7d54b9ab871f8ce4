#pragma once

#include <array>
#include <vector>

#include "base/handle.h"
#include "features/common/items/base_cell.h"
#include "features/dungeons/hall/copper_page.h"
#include "features/dungeons/hall/layer_card.h"
#include "features/dungeons/hall/pet_fb_table.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class AnimateSprite;
class FuBenPanelData;

// A level of the pet list as the tab was built: its row and whether it may be chosen.
struct PetLevelItem {
  PetFbTable::Level row;
  bool is_open = false;
};

// One level of the pet list: its picture and name, its stars, and what it needs.
class PetFbitemRender : public LayerCardRender<PetLevelItem> {
 private:
  LayerCardFace Face(const PetLevelItem& item, int position) const override;
};

// The pet dungeon's tab: levels opened one after another by three stars on the one before, free
// entries a day and more bought within the VIP allowance, and sweeps of levels already won.
class PetPage : public TabPage {
 public:
  static constexpr int kRewardCells = 3;

  explicit PetPage(FuBenPanelData& data) : data_(data) {}

  // The list position chosen; -1 before any.
  int SelectedPosition() const { return pet_layer_; }
  void GoToPetFb();

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests&) override;

  void InitPetView();
  void OnFlushPetView();
  void CreatePetFbList();
  void CreatePetFbCells();
  void SelectPetFbListIndex();
  void OnPetFbCallBack(const PetLevelItem& item, int position);
  void PetFbAddCountBtnEffect();
  void OnClinkBuyHandler();
  void OnClinkSaoDangHandler();

  FuBenPanelData& data_;
  int pet_layer_ = -1;
  int enter_cw_times_ = 0;
  std::array<Handle<BaseCell>, kRewardCells> pet_fb_cells_;
  Handle<FuBenPaneListView<PetFbitemRender>> pet_fb_list_;
  Handle<AnimateSprite> petfb_btn_effect_;
};

}  // namespace corvanth
