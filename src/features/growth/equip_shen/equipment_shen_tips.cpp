#include "features/growth/equip_shen/equipment_shen_tips.h"

#include "base/format.h"
#include "features/growth/equip_shen/shen_attr_text.h"
#include "framework/language.h"
#include "framework/util/common_data_manager.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

constexpr Color kCurrentColor{0, 255, 0};
constexpr Color kNextColor{170, 170, 170};
// One block's width; with both the background doubles.
constexpr float kBlockWidth = 410;
constexpr float kTipsHeight = 477.3F;

}  // namespace

EquipmentShenTips::EquipmentShenTips(const EquipmentShenData& data)
    : XuiBaseView({.config_tab = {{"equipmentshen_ui_cfg", "layout_shen_tips"}},
                   .is_modal = true,
                   .is_any_click_close = true}),
      data_(data) {}

void EquipmentShenTips::ShowIndexCallBack(int) {
  const ShenSuitRow* current = data_.GetShenSuitCfg(data_.GetActSuitId(), false);
  const ShenSuitRow* next = data_.GetShenSuitCfg(data_.GetActSuitId(), true);
  ShowBlock("now", current, kCurrentColor, "ZWSX");
  ShowBlock("next", next, kNextColor, "DJYM");
  // Without a current suit the next one stands in its place.
  const int blocks = (current ? 1 : 0) + (next ? 1 : 0);
  GetNode("layout_shen_tips").SetContentSize({kBlockWidth * std::max(1, blocks), kTipsHeight});
  ArrangeAll();
}

void EquipmentShenTips::ShowBlock(std::string_view side_name, const ShenSuitRow* row,
                                  Color value_color, std::string_view empty_key) {
  const std::string side(side_name);
  Show("layout_suit_" + side, row != nullptr);
  if (!row) return;
  Text("lbl_suit_name_" + side).Set(row->name);
  Text("lbl_suit_need_" + side).Set(Lang("EquipShen", "DaDaoJiHuoJiShu", row->total_level));
  Rich("rich_suit_attr_" + side)
      .Set(ShenAttrText(CommonDataManager::GetAttributteByClass(row),
                        {.value_color = value_color,
                         .inc_hurt_per = row->inc_hurt_per,
                         .dec_hurt_per = row->dec_hurt_per},
                        Lang("EquipShen", empty_key)));
}

}  // namespace corvanth
