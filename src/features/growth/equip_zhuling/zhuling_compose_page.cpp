/*
 * Lets the player choose a recipe, fill its material cells and send the synthesis request.
 * Choosing a recipe empties the cells, and each change to them ends in a flush that decides
 * whether the button is enabled. The page registers itself with EquipZhulingView, through which
 * side windows read the recipe and the placed grids and put a material in.
 */
#include "features/growth/equip_zhuling/zhuling_compose_page.h"

#include "base/format.h"
#include "base/maths.h"
#include "features/growth/equip_zhuling/equip_zhuling_ctrl.h"
#include "features/growth/equip_zhuling/equip_zhuling_view.h"
#include "framework/resources/res_path.h"
#include "ui/render_unit.h"

namespace corvanth {
namespace {

constexpr int kOpeningEffect = 9905;
constexpr int kIdleEffect = 9906;
constexpr float kEffectScaleX = 0.98f;

}  // namespace

ZhulingComposePage::ZhulingComposePage(EquipZhulingView& pages) : pages_(pages) {
  pages_.compose_page_ = this;
}

ZhulingComposePage::~ZhulingComposePage() {
  // Clears the pointer only if it is still this page's own; a page built before this one is
  // destroyed keeps its registration.
  if (pages_.compose_page_ == this) pages_.compose_page_ = nullptr;
}

std::optional<ZhulingComposeRow> ZhulingComposePage::SelectedRecipe() const { return recipe_; }

// Empty cells are skipped, so an entry's place does not tell its cell: grids 5 and 9 in the first
// and third cells give 5, 9. Cells not yet built count as empty.
std::vector<int> ZhulingComposePage::PlacedGrids() const {
  std::vector<int> grids;
  for (const Handle<ZhuLingComposeSelectItem>& cell : stuff_cell_list_) {
    if (cell && cell->HasData()) grids.push_back(cell->GetData().bag_index);
  }
  return grids;
}

void ZhulingComposePage::PutMaterial(int cell, const ZhulingSpirit& spirit) {
  Handle<ZhuLingComposeSelectItem>* target = At(stuff_cell_list_, cell);
  // Ignores a cell number outside the array, and a cell that LoadCallBack has not placed yet.
  if (!target || !*target) return;
  (*target)->SetData(spirit);
  Flush();
}

void ZhulingComposePage::LoadCallBack() {
  product_cell_ = Place<EquipZhuLingItem>("ph_compose_product");
  product_cell_->SetTakesTaps(false);
  for (int cell = 0; cell < kMaterialCells; ++cell) {
    ZhuLingComposeSelectItem& item =
        Place<ZhuLingComposeSelectItem>(Format("ph_compose_stuff_%d", cell + 1));
    item.SetOnTouch([this, cell] { TouchMaterial(cell); });
    stuff_cell_list_[static_cast<size_t>(cell)] = item;
  }
  OnClick("btn_compose", [this] { OnClickCompose(); });
  zhuling_compose_list_ = Place<ListView<ZhuLingComposeItem>>("ph_compose_list");
  // The callback is set before the first selection so that SelectRecipe can receive it. The
  // product and material cells must exist by then, as SelectRecipe uses them without a test.
  zhuling_compose_list_->SetSelectCallBack(
      [this](const ZhulingComposeRow& recipe, int) { SelectRecipe(recipe); });
  zhuling_compose_list_->SetDataList(EquipZhulingData::Instance().GetZhulingComposeList());
  zhuling_compose_list_->JumpToIndex(1);
  zhuling_compose_list_->SelectIndex(1);
}

void ZhulingComposePage::ShowIndexCallBack() { PlayOpening(); }

void ZhulingComposePage::OnFlush(const FlushRequests&) {
  const int filled = static_cast<int>(PlacedGrids().size());
  Button("btn_compose").SetEnabled(recipe_ && filled >= recipe_->need_num);
}

void ZhulingComposePage::SelectRecipe(const ZhulingComposeRow& recipe) {
  recipe_ = recipe;
  product_cell_->SetData({.type = recipe.type, .level = recipe.compose_level});
  for (int cell = 0; cell < kMaterialCells; ++cell) {
    // With need_num 3, cells 0 to 2 are cleared with false and cell 3 with true, which sets it
    // apart as not needed.
    stuff_cell_list_[static_cast<size_t>(cell)]->Clear(cell >= recipe.need_num);
  }
  Flush();
}

void ZhulingComposePage::ClearMaterial(int cell) {
  stuff_cell_list_[static_cast<size_t>(cell)]->Clear(false);
  Flush();
}

void ZhulingComposePage::TouchMaterial(int cell) {
  // Touching a filled cell empties it; touching an empty one opens the candidates, but only once a
  // recipe is chosen.
  if (stuff_cell_list_[static_cast<size_t>(cell)]->HasData()) return ClearMaterial(cell);
  if (recipe_) EquipZhulingCtrl::Instance().OpenComposeList(cell, *recipe_);
}

// Sent or not, the cells are emptied for the next try.
void ZhulingComposePage::OnClickCompose() {
  if (!recipe_) return;
  ZhulingMaterials materials;
  for (size_t cell = 0; cell < stuff_cell_list_.size(); ++cell) {
    const ZhuLingComposeSelectItem& item = *stuff_cell_list_[cell];
    // Unlike PlacedGrids, this keeps each spirit at its cell's own position and leaves the entries
    // of empty cells at their default.
    if (item.HasData()) materials[cell] = item.GetData();
  }
  EquipZhulingCtrl::SendCompose(*recipe_, materials);
  SelectRecipe(*recipe_);
}

// The opening plays once at every showing, then the idle glow loops on.
void ZhulingComposePage::PlayOpening() {
  Node& place = GetNode("layout_compose_effect");
  // The opening sprite and its callback are made once and replayed at later showings; the idle
  // sprite is made when the callback first runs.
  if (!compose_effect_) {
    AnimateSprite& opening = RenderUnit::CreateEffect(std::nullopt, place);
    opening.SetScale(Vec2{kEffectScaleX, 1});
    RenderUnit::SetAnimateCallback(opening, [this] {
      if (!compose_effect_state_) {
        Node& idle_place = GetNode("layout_compose_effect");
        compose_effect_state_ = RenderUnit::CreateEffect(std::nullopt, idle_place, {.z_order = 99});
      }
      compose_effect_state_->Play(ResPath::GetEffectAnimPath(kIdleEffect),
                                  {.frame_interval = FrameTime::MountStand});
      compose_effect_state_->SetScale(Vec2{kEffectScaleX, 1});
      compose_effect_state_->SetVisible(true);
    });
    compose_effect_ = opening;
  }
  // The idle glow of an earlier showing would otherwise show during the opening; the callback
  // makes it visible again.
  if (compose_effect_state_) compose_effect_state_->SetVisible(false);
  compose_effect_->Play(ResPath::GetEffectAnimPath(kOpeningEffect),
                        {.frame_interval = FrameTime::ModuleEffect, .loops = 1});
}

}  // namespace corvanth
