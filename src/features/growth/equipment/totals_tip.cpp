/*
 * Shows up to two tiers of a forging total in a modal tip and builds the text of their bonuses.
 * The window holds no figures itself: each redraw calls the function given at construction and
 * fills or hides the two places from its answer.
 */
#include "features/growth/equipment/totals_tip.h"

#include "features/growth/equipment/equipment_data.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr Color kBonusColor = Color::Rgb(0x00ff00);

}  // namespace

std::string TierAttrText(const std::map<std::string, int64_t, std::less<>>& values,
                         const std::vector<std::string_view>& keys) {
  std::string text;
  // Line breaks go between entries only, so two bonuses give one break and an empty list gives an
  // empty text.
  for (const TipAttrLine& line : EquipmentData::GetEquipTpsShowAttrList(values, keys)) {
    if (!text.empty()) text += "\n";
    text += line.attr_name + "  " + HtmlTool::GetHtml(" + " + line.attr_value, kBonusColor);
  }
  return text;
}

TotalsTip::TotalsTip(std::string view_name, std::function<TierPanels()> panels)
    : XuiBaseView({.name = view_name,
                   .view_name = view_name,
                   .config_tab = {{"equipment_ui_cfg", "layout_totals_tip"}},
                   .texture_path_list = {"res/xui/equipment.png"},
                   .is_modal = true,
                   .is_any_click_close = true}),
      panels_(std::move(panels)) {}

void TotalsTip::ShowIndexCallBack(int) { Flush(); }

void TotalsTip::OnFlush(const FlushRequests&, int) {
  // Asked anew on every redraw, so reopening shows current figures. The function must not be
  // empty, and whatever it captures must outlive the tip.
  const TierPanels panels = panels_();
  FillPanel(1, panels.reached);
  FillPanel(2, panels.next);
  // Comes after both places are shown or hidden, since the arrangement depends on which of them
  // are visible.
  Arrange("layout_totals_tip");
}

void TotalsTip::FillPanel(int place, const std::optional<TierPanel>& panel) {
  Show(Format("layout_tier_%d", place), panel.has_value());
  // A hidden place keeps its old texts; they are overwritten before it is shown with a new panel.
  if (!panel) return;
  Text(Format("lbl_tier_name_%d", place)).Set(panel->name);
  Text(Format("lbl_tier_level_%d", place)).Set(panel->level_line);
  Rich(Format("rich_tier_attr_%d", place)).Set(panel->attr_text);
}

}  // namespace corvanth
