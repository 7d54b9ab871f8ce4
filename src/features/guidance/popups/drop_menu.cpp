#include "features/guidance/popups/drop_menu.h"

#include "framework/resources/res_path.h"
#include "ui/render_unit.h"

namespace corvanth {
namespace {

constexpr Size kRow{230, 58};
constexpr float kTallestList = 330;
constexpr float kMargin = 10;

void DrawEntry(RenderNode& row, const DropMenuEntry& entry) {
  row.Button("btn_entry").SetCaption(entry.label);
  row.Button("btn_entry").SetRedDot(entry.has_red_dot);
  row.OnClick("btn_entry", entry.on_click);
}

}  // namespace

DropMenu::DropMenu()
    : background_(Add<Sprite>(ResPath::GetMainui("popup"), Size{})),
      list_(Add<ListView<DropMenuEntry>>(DrawEntry)) {
  SetAnchor({0.5, 1.0});
  SetTouchEnabled(true);
  list_.SetTemplate(FindLayout("notice_ui_cfg", "layout_menu_entry"));
}

void DropMenu::SetEntries(std::vector<DropMenuEntry> entries) {
  const float height = std::min(kRow.height * static_cast<float>(entries.size()), kTallestList);
  SetContentSize({kRow.width + 2 * kMargin, height + 2 * kMargin});
  background_.SetFrame(LocalBounds());
  list_.SetFrame({kMargin, kMargin, kRow.width, height});
  list_.SetDataList(std::move(entries));
  list_.JumpToIndex(1);
}

void DropMenu::HangBelow(const Node* icon) {
  if (!icon) return;
  Vec2 point = icon->ConvertToScreen({icon->ContentSize().width / 2, 0.0F});
  point.x = std::min(point.x, HandleRenderUnit().GetWidth() - kRow.width / 2 - 2 * kMargin);
  SetPosition(Parent()->ConvertFromScreen(point));
}

Node* DropMenu::ButtonAt(int index) const {
  const RenderNode* row = list_.GetItemAt(index);
  return row ? row->FindNode("btn_entry") : nullptr;
}

}  // namespace corvanth
