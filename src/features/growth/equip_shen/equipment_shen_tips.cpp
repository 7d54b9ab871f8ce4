#include "features/growth/equip_shen/equipment_shen_tips.h"

#include "base/format.h"
#include "features/growth/equip_shen/shen_attr_text.h"
#include "framework/language.h"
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
    : XuiBaseView({.config_tab = {{"equipmentshen_ui_cfg", "layout_shen_tips"}}, .is_modal = true}),
      data_(data) {}

void EquipmentShenTips::LoadCallBack(int, int) {
  places_ = Places{.now = GetNode("layout_suit_now").Position(),
                   .next = GetNode("layout_suit_next").Position(),
                   .close = GetNode(kCloseButtonName).Position()};
}

void EquipmentShenTips::ShowIndexCallBack(int) {
  const ShenSuitRow* current = data_.GetShenSuitCfg(data_.GetActSuitId(), false);
  const ShenSuitRow* next = data_.GetShenSuitCfg(data_.GetActSuitId(), true);
  ShowBlock("now", current, kCurrentColor, "ZWSX");
  ShowBlock("next", next, kNextColor, "DJYM");
  Arrange(current != nullptr, next != nullptr);
}

// The background is one block wide, or two, and shrinks about its middle. A block alone (the
// next suit in the current one's stead, or the last suit) therefore stands in the middle rather
// than at its place in the two-block layout, where it would hang off the narrow background.
void EquipmentShenTips::Arrange(bool has_current, bool has_next) {
  const int blocks = (has_current ? 1 : 0) + (has_next ? 1 : 0);
  const float width = kBlockWidth * static_cast<float>(std::max(1, blocks));
  const float shrink = (2 * kBlockWidth - width) / 2;
  GetNode("img_tips_bg").SetContentSize({width, kTipsHeight});
  GetNode(kCloseButtonName).SetPosition({places_.close.x - shrink, places_.close.y});
  const Vec2 middle{(places_.now.x + places_.next.x) / 2, places_.now.y};
  GetNode("layout_suit_now").SetPosition(blocks == 2 ? places_.now : middle);
  GetNode("layout_suit_next").SetPosition(blocks == 2 ? places_.next : middle);
}

void EquipmentShenTips::ShowBlock(std::string_view side_name, const ShenSuitRow* row,
                                  Color value_color, std::string_view empty_key) {
  const std::string side(side_name);
  Show("layout_suit_" + side, row != nullptr);
  if (!row) return;
  Text("lbl_suit_name_" + side).Set(row->name);
  Text("lbl_suit_need_" + side).Set(Lang("EquipShen", "DaDaoJiHuoJiShu", row->total_level));
  Rich("rich_suit_attr_" + side)
      .Set(ShenAttrText(row,
                        {.value_color = value_color,
                         .inc_hurt_per = row->inc_hurt_per,
                         .dec_hurt_per = row->dec_hurt_per},
                        Lang("EquipShen", empty_key)));
}

}  // namespace corvanth
