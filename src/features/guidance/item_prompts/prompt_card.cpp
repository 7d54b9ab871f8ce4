/*
 * Gives the small item windows their common settings, and fills their item cell and coloured
 * caption.
 */
#include "features/guidance/item_prompts/prompt_card.h"

#include "features/common/items/base_cell.h"
#include "framework/constants/colors.h"
#include "player/items/item_data.h"
#include "ui/layout/layout_nodes.h"

namespace corvanth {

ViewSettings PromptCard::Settings(std::string record, Vec2 align, Vec2 offset) {
  return {.config_tab = {{"guide_ui_cfg", std::move(record)}},
          .texture_path_list = {"res/xui/guide.png"},
          .align = align,
          .offset = offset,
          .is_async_load = false,
          .is_checkvisible_onopen = true};
}

BaseCell& PromptCard::Show(const LayoutNodes& nodes, const ItemDataWrapper& item,
                           std::string_view label, std::string_view caption) {
  // A window shows one item after another, so the old cell must go first or the cells would pile
  // up.
  nodes.GetNode("ph_cell").RemoveAllChildren();
  BaseCell& cell = nodes.Place<BaseCell>("ph_cell");
  cell.SetData(item);
  const ItemConfig* config = ItemData::GetItemConfig(item.item_id);
  // An item without a config takes colour 0.
  nodes.Text(label).Set(caption, ITEM_COLOR[config ? config->color : 0]);
  return cell;
}

}  // namespace corvanth
