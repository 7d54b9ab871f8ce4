#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/handle.h"
#include "features/common/items/base_cell.h"
#include "ui/lists/base_render.h"

namespace corvanth {

// What a layer card of the hall shows: its picture and the node that holds it, whether it may be
// chosen, the role level it needs, the stars won there (none before any) and its lock's node.
struct LayerCardFace {
  std::string_view icon_node;
  std::string icon;
  bool is_open = false;
  int required_level = 0;
  std::optional<int> stars;
  std::string_view lock_node;
};

// Draws a card's picture, its list position's title, its open words, its stars and its lock.
void DrawLayerCard(RenderNode& card, const LayerCardFace& face);
// The chosen card stands above the others, which lie under a shade; it has no frame of its own.
void ChooseLayerCard(RenderNode& card, bool selected);

// Shows a chosen layer's rewards in its tab's cells, one to a cell; a cell past them is hidden, and
// so is every cell when there are no rewards.
void ShowLayerRewards(std::span<const Handle<BaseCell>> cells,
                      const std::vector<ItemDataWrapper>* rewards);

// One layer of a hall tab's list, drawn from the face its tab gives it.
template <typename Item>
class LayerCardRender : public UnmarkedRender<Item> {
 protected:
  virtual LayerCardFace Face(const Item& item, int position) const = 0;

 private:
  void OnFlush() override {
    if (this->HasData()) DrawLayerCard(*this, Face(this->GetData(), this->GetIndex()));
  }
  void OnSelectChange(bool selected) override { ChooseLayerCard(*this, selected); }
};

}  // namespace corvanth
