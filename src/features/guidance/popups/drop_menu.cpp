/*
 * Builds a column of buttons over a background picture. The look given to the constructor fixes
 * the row and the margins, and SetEntries derives the menu's size from them. HangBelow uses that
 * size, so the entries must be set first.
 */
#include "features/guidance/popups/drop_menu.h"

#include "framework/constants/colors.h"
#include "framework/resources/res_path.h"
#include "ui/render_unit.h"

namespace corvanth {
namespace {

void DrawEntry(RenderNode& row, const DropMenuEntry& entry) {
  PushButton& button = row.Button("btn_entry");
  button.SetCaption(entry.label);
  button.SetCaptionColors(COLOR3B::LIGHT_BROWN, COLOR3B::LIGHT_BROWN);
  if (Node* dot = row.FindNode("img_remind")) dot->SetVisible(entry.has_red_dot);
  // Calling an empty std::function throws, so an entry without an action gets one that does
  // nothing.
  row.OnClick(
      "btn_entry", entry.on_click ? entry.on_click : [] {});
}

}  // namespace

DropMenu::DropMenu(const DropMenuLook& look)
    : look_(look),
      background_(Add<Sprite>(ResPath::GetCommon(look.background), Size{})),
      list_(Add<ListView<DropMenuEntry>>(DrawEntry)) {
  // The middle of the top edge, so that the position set in HangBelow is the point the menu hangs
  // from.
  SetAnchor({0.5, 1.0});
  SetTouchEnabled(true);
  background_.SetName(look.background);
  list_.SetName("scroll_view_1");
  list_.SetTemplate(FindLayout(look.layout_table, look.row_layout));
}

void DropMenu::SetEntries(std::vector<DropMenuEntry> entries) {
  const float rows_height = look_.row.height * static_cast<float>(entries.size());
  // With rows 40 high and a limit of 150, three rows take 120 and five take 150 instead of 200.
  const float height = std::min(rows_height, look_.tallest.value_or(rows_height));
  const Size margin = look_.margin;
  SetContentSize({look_.row.width + 2 * margin.width, height + 2 * margin.height});
  background_.SetFrame(LocalBounds());
  list_.SetFrame({margin.width, margin.height, look_.row.width, height});
  list_.SetDataList(std::move(entries));
  list_.JumpToIndex(1);
}

void DropMenu::HangBelow(const Node* icon) {
  if (!icon) return;
  const float half_width = ContentSize().width / 2;
  Vec2 point = icon->ConvertToScreen({icon->ContentSize().width / 2, 0.0F});
  // Holds the right edge on the screen: at a width of 1000, a menu 200 wide keeps its middle at
  // 900 or less.
  point.x = std::min(point.x, HandleRenderUnit().GetWidth() - half_width);
  SetPosition(Parent()->ConvertFromScreen(point));
}

Node* DropMenu::ButtonAt(int index) const {
  const RenderNode* row = list_.GetItemAt(index);
  return row ? row->FindNode("btn_entry") : nullptr;
}

}  // namespace corvanth
