/*
 * Shows attributes as list rows: each flush has CommonDataManager turn attributes into lines,
 * which become the list's data and are drawn into copies of one template.
 */
#include "features/common/attr_list.h"

namespace corvanth {
namespace {

void DrawLine(RenderNode& row, const AttrLine& line, bool has_gains) {
  row.Text("lbl_attr_name").Set(line.attr_name);
  row.Text("lbl_attr_value").Set(line.ValueText());
  row.Text("lbl_attr_gain").Set(line.gain > 0 ? line.GainText() : "");
  row.Show("img_attr_gain", line.gain > 0);
  // This follows the whole list, not the line: beside a row that gains 5, a row without a gain
  // keeps the empty space but hides its icon.
  row.Show("layout_attr_gain", has_gains);
  row.Arrange("layout_attr_line");
}

}  // namespace

AttrList::AttrList()
    : ListView<AttrLine>([this](RenderNode& row, const AttrLine& line) {
        // The values line up only if every row keeps room for a gain.
        const std::vector<AttrLine> lines = GetDataList();
        DrawLine(row, line, std::ranges::any_of(lines, [](auto& each) { return each.gain > 0; }));
      }) {
  SetBounce(false);
}

void AttrList::OnPlaced(const LayoutRef& placeholder) {
  ListCore::OnPlaced(placeholder);
  // DrawLine looks up its labels by name, so this layout has to contain them.
  SetTemplate(FindLayout("common_pieces_ui_cfg", "layout_attr_line"));
}

void AttrList::FlushAttrView(const Attribute& current) {
  SetDataList(CommonDataManager::GetAttrLines(current));
}

void AttrList::FlushAttrView(const Attribute& current, const Attribute& next) {
  SetDataList(CommonDataManager::GetAttrLines(current, next));
}

}  // namespace corvanth
