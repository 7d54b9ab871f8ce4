/*
 * Draws one layer card from the face it is given, fills its reward cells and marks the chosen
 * card. Drawing ends by applying the selection, so a redraw keeps the card's highlight.
 */
#include "features/dungeons/hall/layer_card.h"

#include "base/format.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "player/role/role_data.h"

namespace corvanth {
namespace {

constexpr int kFullStars = 3;
constexpr int kSelectedDepth = 100;
constexpr int kDepth = 98;

}  // namespace

void DrawLayerCard(RenderNode& card, const LayerCardFace& face) {
  const int position = card.GetIndex();
  card.Image(face.icon_node).SetPicture(face.icon);
  card.Image("img_fb_name").SetPicture(ResPath::GetFuBenPanel(Format("copper_title_%d", position)));
  Label& tips = card.Text("lbl_level_tips");
  if (face.is_open) {
    tips.Set(Lang("FuBenPanel", "CopperKaiQi"));
    tips.SetColor(COLOR3B::WHITE);
  } else {
    // A closed card names what is missing: with level 50 required, a role at 60 is told to finish
    // the previous layer, one at 40 sees the level.
    const bool level_met = RoleData::Level() >= face.required_level;
    tips.Set(level_met ? Lang("Dungeon", "FinishLastOneTips")
                       : Lang("FuBenPanel", "CopperNoKaiQi", face.required_level));
    tips.SetColor(COLOR3B::RED);
  }
  for (int star = 1; star <= kFullStars; ++star) {
    // Two stars show the first two and hide the third; no star value hides all three.
    card.Show(Format("img_star_%d", star), face.stars && *face.stars >= star);
  }
  card.Show(face.lock_node, !face.is_open);
  ChooseLayerCard(card, card.IsSelect());
}

void ShowLayerRewards(std::span<const Handle<BaseCell>> cells,
                      const std::vector<ItemDataWrapper>* rewards) {
  for (size_t k = 0; k < cells.size(); ++k) {
    BaseCell* cell = cells[k].Get();
    if (cell == nullptr) continue;
    // With four cells and two rewards the last two cells are hidden; a fifth reward would have no
    // cell.
    const bool has = rewards != nullptr && k < rewards->size();
    cell->SetVisible(has);
    if (has) cell->SetData((*rewards)[k]);
  }
}

void ChooseLayerCard(RenderNode& card, bool selected) {
  card.SetZOrder(selected ? kSelectedDepth : kDepth);
  card.Show("img_dim", !selected);
}

}  // namespace corvanth
