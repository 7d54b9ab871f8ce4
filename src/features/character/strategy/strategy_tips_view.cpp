/*
 * Fills the worn and the recommended half of the window through the same ShowHalf.
 * SetEquipTipsData stores the recommendation, then opens and flushes; OnFlush derives the
 * equipment part from the recommended item and looks up what is worn there. The halves differ in
 * their legendary text: the worn piece lists the attributes it has, the recommended one those it
 * could have.
 */
#include "features/character/strategy/strategy_tips_view.h"

#include "base/text.h"
#include "features/common/items/item_facts.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/util/common_data_manager.h"
#include "player/items/equip_data.h"
#include "player/role/role_data.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

// The line builders end each line with a newline, and the last one would add an empty row below
// the text.
std::string TrimTrailingNewline(std::string lines) {
  if (lines.ends_with('\n')) lines.pop_back();
  return lines;
}

std::string BaseAttributes(const ItemConfig& config) {
  std::string lines;
  for (const AttrLine& line : CommonDataManager::GetAttrNameAndValueByClass(config)) {
    // Values of zero or less are left out, so an item without bonuses gives an empty string.
    if (line.value <= 0) continue;
    lines += Colored(line.attr_name, COLOR3B::DARK_GREEN) + " " +
             Colored("+" + line.ValueText(), COLOR3B::YELLOW) + "\n";
  }
  return lines;
}

std::string OwnLegends(const ItemDataWrapper& item) {
  std::string lines;
  for (const LegendAttr& legend : EquipData::GetLegendAttri(item).list) {
    lines += Colored(legend.attr_str, legend.color) + "\n";
  }
  return lines;
}

}  // namespace

RoleGongLveTips::RoleGongLveTips(const EquipStrategyData& data)
    : XuiBaseView({.config_tab = {{"role_ui_cfg", "layout_strategy_tips"}},
                   .texture_path_list = {"res/xui/equipment.png"},
                   .is_modal = true,
                   .is_any_click_close = true}),
      data_(data) {}

// equip_ is set first because OnFlush takes the piece from there and not from an argument.
void RoleGongLveTips::SetEquipTipsData(RecommendedEquip equip) {
  equip_ = equip;
  Open();
  Flush();
}

void RoleGongLveTips::CloseCallBack(CloseReason) { equip_ = {}; }

void RoleGongLveTips::LoadCallBack(int, int) {
  // The enum's values are the layout's suffixes: ph_cell_1 is the worn half, ph_cell_2 the
  // recommended one.
  for (const Half half : {kWorn, kRecommended}) {
    cells_[half] = Place<BaseCell>(Format("ph_cell_%d", half));
    cells_[half]->SetIsShowTips(false);
    cells_[half]->SetNeedUselessModdal(false);
  }
}

void RoleGongLveTips::OnFlush(const FlushRequests&, int) {
  const ItemConfig* config = ItemData::GetItemConfig(equip_.item_id);
  // The recommended item's sub-type picks the part to compare with; an item without a config gives
  // -1.
  const int part = config ? EquipData::GetEquipIndexByType(config->sub_type) : -1;
  const ItemDataWrapper* worn = EquipData::Instance().GetGridData(part);
  ShowHalf(kWorn, worn ? *worn : ItemDataWrapper{}, worn ? OwnLegends(*worn) : "");
  cells_[kRecommended]->SetStars(equip_.star);
  ShowHalf(kRecommended, {.item_id = equip_.item_id}, config ? PromisedLegends(*config) : "");
}

std::string RoleGongLveTips::PromisedLegends(const ItemConfig& config) const {
  // A piece recommended at 0 stars promises nothing, and the empty result makes ShowHalf hide the
  // legendary section. At 2 stars the text is the line for 2, then one line for each attribute
  // found for the item's colour.
  if (equip_.star <= 0) return {};
  std::string lines = Lang("Role", "EquipDesc", equip_.star) + "\n";
  for (const EquipRandAttrRow& row : data_.GetGongLveLegendAttr(config.color)) {
    lines += Colored(Lang("Role", "EquipDesc1"), COLOR3B::WHITE) +
             Colored(row.desc, COLOR3B::DARK_PURPLE) + "\n";
  }
  return lines;
}

void RoleGongLveTips::ShowHalf(Half half, const ItemDataWrapper& item, const std::string& legends) {
  const auto node = [half](std::string_view name) { return Format("%s_%d", name, half); };
  const ItemConfig* config = ItemData::GetItemConfig(item.item_id);
  // A half with nothing in it is meant to keep what it showed last, which is another part's item
  // from an earlier tap: it says plainly that nothing is worn there instead.
  Show(node("layout_piece"), config != nullptr);
  Show(node("lbl_nothing"), config == nullptr);
  if (!config) return;

  cells_[half]->SetData(item);
  Rich(node("rich_name")).Set(ItemFacts::ColoredName(item.item_id));
  // The worn half's texts carry "zb_" in their names.
  const auto words = [half](std::string_view name) {
    return Format("rich_%s%s", half == kWorn ? "zb_" : "", name);
  };
  const std::string prof = RoleData::GetProfNameByType(config->limit_prof).value_or("");
  Rich(words("level")).Set(Colored(Lang("Tip", "DengJi", config->limit_level), COLOR3B::WHITE));
  // The profession name is escaped because it goes into rich text, where its characters could be
  // read as markup.
  Rich(words("job")).Set(Colored(Lang("Tip", "ZhuangBeiProf", EscapeMarkup(prof)), COLOR3B::WHITE));
  Rich(words("type")).Set(Lang("MagicUtensil", "WuQiLieXing"));
  Image(node("img_equip_bg"))
      .SetPicture(ResPath::GetEquipment(Format("equipcolor_bg_%d", config->color)));
  Rich(node("rich_attr")).Set(TrimTrailingNewline(BaseAttributes(*config)));
  // The legendary section, on its own caption plate, follows one empty row.
  Show(node("layout_legend"), !legends.empty());
  Rich(node("rich_legend")).Set(TrimTrailingNewline(legends));
  // Comes after the texts and the section's visibility are set, as both can change the heights;
  // the jump then drops the scroll position left by an earlier piece.
  Arrange(node("scroll_attr"));
  Scroll(node("scroll_attr")).JumpToTop();
}

}  // namespace corvanth
