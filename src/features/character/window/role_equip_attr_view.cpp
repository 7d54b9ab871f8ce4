/*
 * Builds the text of the equipment totals pop-up and sets the panel beside the button that asked
 * for it. A caller first chooses the kind with SetTextData, which computes and stores the text,
 * and then calls OpenEquipAttr, which draws it. Each of the three text builders finds the bonus
 * reached and the next one, and picks one of three language strings: nothing reached yet, both
 * known, or nothing further to reach.
 */
#include "features/character/window/role_equip_attr_view.h"

#include <array>
#include <string_view>
#include <vector>

#include "features/growth/equipment/equipment_data.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "player/items/equip_data.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr Color kBonusColor = Color::Rgb(0x00ff00);
constexpr float kCloseScale = 0.8f;
// Where the panel stands for each kind, from its place in the layout.
constexpr std::array<Vec2, 3> kPanelOffsets = {Vec2{0, -30}, Vec2{100, -30}, Vec2{-97, -30}};

// The first row of the strengthening bonuses is no tier at all.
constexpr int kNoStrengthTier = 1;

// One line a bonus: its name, two spaces, then " + " and the value in green.
template <typename Row>
std::string BonusText(const Row* row, const std::vector<std::string_view>& keys) {
  // A missing tier gives empty text, so callers can pass the next row on without a check.
  if (!row) return {};
  std::string text;
  for (const TipAttrLine& line : EquipmentData::GetEquipTpsShowAttrList(TierValuesOf(*row), keys)) {
    if (!text.empty()) text += "\n";
    text += line.attr_name + "  " + HtmlTool::GetHtml(" + " + line.attr_value, kBonusColor);
  }
  return text;
}

// The flag of the lookup selects the tier: false for the one reached, true for the next. With
// tiers at 10 and 20 and a total of 14, the text gets 10 and its bonus, then 14, then 20 and its
// bonus. The order of the arguments differs between the three strings and must match each of them.
std::string GemsText() {
  const EquipmentData& data = EquipmentData::Instance();
  const int total = data.GetTotalStoneLevel();
  const TotalStoneRow* reached = data.GetBaoShiTotalStoneCfg(total, false);
  const TotalStoneRow* next = data.GetBaoShiTotalStoneCfg(total, true);
  if (!reached) {
    return Lang("Role", "RoleStoneAttr2", total, next ? next->total_stone : 0,
                BonusText(next, kBaoShiTipAttrName));
  }
  if (!next)
    return Lang("Role", "RoleStoneAttr3", reached->total_stone,
                BonusText(reached, kBaoShiTipAttrName), total);
  return Lang("Role", "RoleStoneAttr", reached->total_stone, BonusText(reached, kBaoShiTipAttrName),
              total, next->total_stone, BonusText(next, kBaoShiTipAttrName));
}

std::string StarsText() {
  const int total = EquipData::Instance().GetEquipTotalStar();
  const auto [reached, next] = EquipmentData::Instance().GetEquipTotalStarCfg(total);
  if (!reached) {
    return Lang("Role", "RoleStarAttr2", total, next ? next->total_star_level : 0,
                BonusText(next, kStarTipAttrName));
  }
  if (!next) {
    return Lang("Role", "RoleStarAttr3", reached->total_star_level,
                BonusText(reached, kStarTipAttrName), total);
  }
  return Lang("Role", "RoleStarAttr", reached->total_star_level,
              BonusText(reached, kStarTipAttrName), total, next->total_star_level,
              BonusText(next, kStarTipAttrName));
}

std::string StrengthText() {
  const EquipmentData& data = EquipmentData::Instance();
  const int total = data.GetTotalStrengthLevel();
  const auto [reached, next] = data.GetEquipTotalStrengthCfg(total);
  // A row with a total level of 1 counts as nothing reached, so its own bonus is not shown and the
  // text points to the next tier.
  if (!reached || reached->total_level == kNoStrengthTier) {
    return Lang("Role", "RoleStrengthAttr2", total, next ? next->total_level : 0,
                BonusText(next, kStrengthTipAttrName));
  }
  if (!next) {
    return Lang("Role", "RoleStrengthAttr3", reached->total_level,
                BonusText(reached, kStrengthTipAttrName), total);
  }
  return Lang("Role", "RoleStrengthAttr", reached->total_level,
              BonusText(reached, kStrengthTipAttrName), total, next->total_level,
              BonusText(next, kStrengthTipAttrName));
}

}  // namespace

RoleEquipAttrView::RoleEquipAttrView()
    : XuiBaseView({.view_name = std::string(GuideModuleName::RoleEquipAttrView),
                   .config_tab = {{"role_ui_cfg", "layout_role_equip_attr"}},
                   .texture_path_list = {"res/xui/role.png"},
                   .is_modal = false,
                   .is_any_click_close = true}) {}

// Touches only stored fields and no nodes, so it can run before the window has been loaded.
void RoleEquipAttrView::SetTextData(EquipTotalsKind kind) {
  choose_index_ = kind;
  switch (kind) {
    case EquipTotalsKind::kGems:
      desc_ = GemsText();
      break;
    case EquipTotalsKind::kStars:
      desc_ = StarsText();
      break;
    case EquipTotalsKind::kStrength:
      desc_ = StrengthText();
      break;
  }
}

void RoleEquipAttrView::OpenEquipAttr() {
  if (IsOpen()) return Flush();
  Open();
}

void RoleEquipAttrView::LoadCallBack(int, int) {
  GetNode(kCloseButtonName).SetScale(kCloseScale);
  // Kept once at load, so that each flush offsets the panel from its home. Adding to the current
  // position would move it further with every change of kind.
  panel_home_ = GetNode("layout_role_euqip").Position();
}

void RoleEquipAttrView::OnFlush(const FlushRequests&, int) {
  const int kind = static_cast<int>(choose_index_);
  Rich("rich_attr_desc").Set(desc_);
  // The scroll position left by the previous text would otherwise carry over to the new one.
  Scroll("scroll_attr_desc").JumpToTop();
  Text("lbl_attr_name").Set(LangAt("Role", "RoleEuqipAttrName", kind));
  // Kinds count from 1 and the offsets from 0: kStars is 2, takes entry 1 and moves the panel by
  // 100 and -30.
  GetNode("layout_role_euqip")
      .SetPosition(panel_home_ + kPanelOffsets[static_cast<size_t>(kind - 1)]);
}

}  // namespace corvanth
