/*
 * Drives the flow that the synthesis tabs share: a row picked in the accordion fills the target
 * grid, and a tap on a grid part stores that target and swaps the grid for the recipe panel.
 * Derived pages supply the groups and fill the panel through virtual methods, and read the stored
 * target through ChosenTarget(). Showing the tab reloads the groups and returns to the grid.
 */
#include "features/growth/equipment/hecheng_tab.h"

#include "base/format.h"
#include "framework/language.h"
#include "ui/controls/desc_tip.h"

namespace corvanth {

template <typename PartRender>
HechengTab<PartRender>::HechengTab(EquipmentData& data, int part_count, bool rows_by_type)
    : data_(data), part_count_(part_count), rows_by_type_(rows_by_type) {}

template <typename PartRender>
void HechengTab<PartRender>::LoadCallBack() {
  accordion_hecheng_view_ = Place<Accordion<HechengRow>>(
      "ph_hecheng_list", [this](HechengListRow& row, const HechengRow& entry) {
        DrawHechengListRow(row, entry, rows_by_type_);
      });
  // Opening a group moves the selection to its first child; the call takes the child first, then
  // the group.
  accordion_hecheng_view_->SetExpandCallBack([this](const HechengRow&, AccordionPlace place) {
    accordion_hecheng_view_->SetSelectChildIndex(1, place.group);
  });
  accordion_hecheng_view_->SetSelectCallBack(
      [this](const HechengRow& row, AccordionPlace) { OnClickAccordionHechongChild(row); });
  for (int place = 1; place <= part_count_; ++place) {
    Handle<PartRender> render = Place<PartRender>(Format("ph_part_%d", place));
    render->AddClickEventListener([this, place] { OnClickSelectEquipment(place); });
    render->SetVisible(false);
    equip_hecheng_item_.push_back(render);
  }
  OnClick("btn_hecheng_tip", [this] { OnClickBtnHeChengTip(); });
  LoadPanel();
  SetHechongLayoutVisible(true);
}

template <typename PartRender>
void HechengTab<PartRender>::ShowIndexCallBack() {
  const std::vector<HechengGroup> groups = Groups();
  accordion_hecheng_view_->SetData(HechengAccordionGroups(groups));
  Show("lbl_hecheng_empty", groups.empty());
  SetHechongLayoutVisible(true);
  if (groups.empty()) {
    // With no row to select, parts filled on an earlier visit have to be hidden here.
    for (Handle<PartRender>& render : equip_hecheng_item_) render->SetVisible(false);
    return;
  }
  accordion_hecheng_view_->SetSelectChildIndex(1, 1);
}

template <typename PartRender>
void HechengTab<PartRender>::SetHechongLayoutVisible(bool grid_shown) {
  Show("layout_hecheng_parts", grid_shown);
  Show("layout_hecheng_panel", !grid_shown);
}

// The row's targets fill the renders in order; a zero field is skipped, not shown empty.
template <typename PartRender>
void HechengTab<PartRender>::OnClickAccordionHechongChild(const HechengRow& row) {
  SetHechongLayoutVisible(true);
  // Counts filled renders, not target fields: targets 0, 812, 0, 815 land in the first two
  // renders.
  size_t next = 0;
  for (const int item_id : row.targets) {
    if (item_id == 0) continue;
    if (next >= equip_hecheng_item_.size()) break;
    PartRender& render = *equip_hecheng_item_[next++];
    render.SetData({.item_id = item_id,
                    .compose_equip_best_attr_num = row.compose_equip_best_attr_num,
                    .type = row.type});
    render.SetVisible(true);
  }
  if (KeepsUnusedParts()) return;
  for (; next < equip_hecheng_item_.size(); ++next) equip_hecheng_item_[next]->SetVisible(false);
  Arrange("layout_hecheng_parts");
}

template <typename PartRender>
void HechengTab<PartRender>::OnClickSelectEquipment(int place) {
  const PartRender& render = *equip_hecheng_item_[static_cast<size_t>(place - 1)];
  if (!render.HasData()) return;
  // Stored before SelectTarget runs, because a page may look up its recipe through ChosenTarget()
  // while it fills the panel.
  chosen_ = render.GetData();
  SetHechongLayoutVisible(false);
  SelectTarget(*chosen_);
}

template <typename PartRender>
void HechengTab<PartRender>::OnClickBtnHeChengTip() const {
  const PartRender& first = *equip_hecheng_item_.front();
  if (!first.HasData()) return;
  const HechengTarget& target = first.GetData();
  // Three numbers joined without separators: tab 3, attribute number 2 and type 1 give "321".
  const std::string key =
      Format("%d%d%d", TipTabNumber(), target.compose_equip_best_attr_num, target.type);
  DescTip::SetContent(LangAt("Equip", "TipsHeChengText", key),
                      LangAt("Equip", "TipsHeChengTitle", TipTabNumber()));
}

// The member bodies live in this source file, so a tab with another render type fails to link
// until it gets its own line here.
template class HechengTab<HechengPartRender>;
template class HechengTab<SSHechengPartRender>;

}  // namespace corvanth
