#include "features/common/attr_list.h"

namespace corvanth {
namespace {

void DrawLine(RenderNode& row, const AttrLine& line) {
  row.Text("lbl_attr_name").Set(line.attr_name);
  row.Text("lbl_attr_value").Set(line.ValueText());
  row.Text("lbl_attr_gain").Set(line.GainText());
  row.Show("img_attr_gain", line.gain > 0);
  row.Show("lbl_attr_gain", line.gain > 0);
  row.Arrange("layout_attr_line");
}

}  // namespace

AttrList::AttrList() : ListView<AttrLine>(DrawLine) { SetBounce(false); }

void AttrList::OnPlaced(const LayoutRef& placeholder) {
  ListCore::OnPlaced(placeholder);
  SetTemplate(FindLayout("common_pieces_ui_cfg", "layout_attr_line"));
}

void AttrList::FlushAttrView(const Attribute& current) {
  SetDataList(CommonDataManager::GetAttrLines(current));
}

void AttrList::FlushAttrView(const Attribute& current, const Attribute& next) {
  SetDataList(CommonDataManager::GetAttrLines(current, next));
}

}  // namespace corvanth
