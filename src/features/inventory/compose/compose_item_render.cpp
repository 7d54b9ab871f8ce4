/*
 * Draws one row of the recipe accordion, either a group heading or a recipe with its cell and
 * name, depending on whether the entry has a recipe.
 */
#include "features/inventory/compose/compose_item_render.h"

#include "features/common/items/item_facts.h"
#include "features/inventory/compose/compose_data.h"
#include "framework/language.h"

namespace corvanth {

void ComposeItemRender::OnFlush() {
  const ComposeEntry& entry = GetData();
  if (!entry.recipe) {
    Text("lbl_group").Set(entry.name, Theme::GetColor(entry.is_empty ? "faint" : "gold"));
    Show("img_ready", entry.is_ready);
    return;
  }
  // Made at the first recipe drawn and kept for later flushes; a row that only shows headings
  // never needs one.
  if (!cell_) {
    cell_ = Place<BaseCell>("ph_cell");
    cell_->SetIsShowTips(false);
  }
  const ItemConfig* product = ItemData::GetItemConfig(entry.recipe->product_id);
  cell_->SetData({.item_id = entry.recipe->product_id});
  const int64_t most = ComposeData::ComposeMaxNum(*entry.recipe);
  // The wording depends on whether at least one can be made. A product without a config leaves the
  // name empty.
  Rich("rich_name")
      .Set(product ? Lang("Compose", most > 0 ? "ItemName" : "ItemName2",
                          ItemFacts::QualityColor(product->color).Hex(), product->name, most)
                   : "");
}

}  // namespace corvanth
