/*
 * Draws the target lists and part grids of the synthesis tabs. Groups are turned into accordion
 * entries whose headers use the same row type as their children, so one drawing function serves
 * both and tells them apart by IsChild(). The grid renders look their target up at each flush and
 * show its star count in a badge instead of on the cell.
 */
#include "features/growth/equipment/hecheng_renders.h"

#include "base/format.h"
#include "features/growth/shen_shou/shen_shou_data.h"
#include "features/growth/shen_shou/shen_shou_equip_cell.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/util/common_data_manager.h"
#include "player/items/item_data.h"

namespace corvanth {
namespace {

constexpr Color kSelectedRowText = kWhite;
constexpr Color kUnselectedRowText = COLOR3B::LIGHT_BROWN;

// A target's stars stand in one badge at the cell's corner, with their count, in place of the
// cell's own row of stars.
void ShowStarBadge(const LayoutNodes& render, BaseCell& cell, int stars) {
  // Both renders set the cell's item first and call this afterwards, so the zero is the last star
  // count the cell receives.
  cell.SetStars(0);
  render.Show("img_star", stars > 0);
  render.Text("lbl_star").Set(stars > 0 ? Format("%d", stars) : "");
}

}  // namespace

std::string HechengGroupLabel(int star_level, int type) {
  return Lang("Equip", "HeChengStarWord", CommonDataManager::GetDaXie(star_level)) +
         LangAt("Equip", "HeChengItemFatherName", type);
}

void DrawHechengListRow(HechengListRow& row, const HechengRow& data, bool rows_by_type) {
  if (!row.IsChild()) {
    row.Text("lbl_group").Set(HechengGroupLabel(data.compose_equip_best_attr_num, data.type));
    return;
  }
  Label& name = row.Text("lbl_row");
  name.Set(rows_by_type ? HechengGroupLabel(data.compose_equip_best_attr_num, data.type)
                        : Lang("Equip", "HeChengRowName", data.order,
                               Lang("Equip", "HeChengItemChileName")));
  // The colour follows the selection as it is at this moment, so a row has to be drawn again when
  // its selection changes.
  name.SetColor(row.IsSelect() ? kSelectedRowText : kUnselectedRowText);
}

std::vector<AccordionGroup<HechengRow>> HechengAccordionGroups(
    const std::vector<HechengGroup>& groups) {
  std::vector<AccordionGroup<HechengRow>> entries;
  for (const HechengGroup& group : groups) {
    // A header carries only its type and star count, which is all HechengGroupLabel needs to name
    // it.
    entries.push_back(
        {.data = {.type = group.name_type, .compose_equip_best_attr_num = group.star_level},
         .child = group.child});
  }
  return entries;
}

void HechengPartRender::CreateChild() {
  cell_ = Place<BaseCell>("ph_cell");
  cell_->SetIsShowTips(false);
  cell_->SetEventEnabled(false);
}

void HechengPartRender::OnFlush() {
  const HechengTarget& target = GetData();
  const ItemConfig* config = ItemData::GetItemConfig(target.item_id);
  Label& name = Text("lbl_name");
  // Without a config everything is blanked, so nothing from a former target stays on the render.
  if (!config) {
    cell_->SetData({});
    ShowStarBadge(*this, *cell_, 0);
    name.Set("");
    return;
  }
  ItemDataWrapper item{.item_id = target.item_id, .num = 1, .has_param = 1};
  item.param.star_level = target.compose_equip_best_attr_num;
  cell_->SetData(item);
  ShowStarBadge(*this, *cell_, target.compose_equip_best_attr_num);
  name.Set(config->name);
  name.SetColor(ITEM_COLOR[config->color]);
}

void SSHechengPartRender::CreateChild() {
  cell_ = Place<ShenShouEquipCell>("ph_cell");
  cell_->SetShowsTip(false);
  cell_->SetEventEnabled(false);
}

void SSHechengPartRender::OnFlush() {
  const HechengTarget& target = GetData();
  const ShenShouData* beasts = ShenShouData::TryInstance();
  // Missing beast data and an unknown item both give a null row and so an empty cell.
  const ShenShouEquipRow* row = beasts ? beasts->GetShenShouEqCfg(target.item_id) : nullptr;
  Label& name = Text("lbl_name");
  if (!row) {
    cell_->SetShenShouData(std::nullopt);
    ShowStarBadge(*this, *cell_, 0);
    name.Set("");
    return;
  }
  // A target with 3 stars passes 3 to the cell and then to the badge, which shows "3"; with 0
  // stars the badge is hidden.
  cell_->SetShenShouData(ShenShouEquipItem{.item_id = target.item_id,
                                           .star_level = target.compose_equip_best_attr_num});
  ShowStarBadge(*this, *cell_, target.compose_equip_best_attr_num);
  name.Set(row->name);
  name.SetColor(ITEM_TIP_COLOR[row->quality]);
}

}  // namespace corvanth
