/*
 * Shows the selected part's infusion level beside the next one, lists the attributes with their
 * gains, and sends the infusion request. Flushes and bag changes both run FlusShenZhuhView, which
 * rebuilds everything from the view's selected part and the tables. List rows draw themselves from
 * the line they are given.
 */
#include "features/growth/equip_shen/shen_zhu_page.h"

#include "base/format.h"
#include "engine/nodes/label.h"
#include "features/growth/equip_shen/equipment_shen_ctrl.h"
#include "features/growth/equip_shen/equipment_shen_view.h"
#include "features/growth/equip_shen/shen_equip_cell.h"
#include "framework/language.h"
#include "ui/widgets/button.h"

namespace corvanth {

// A gain of 12 shows "12" with the rise mark; a gain of 0 or less leaves the text blank and hides
// the mark.
void SzAttritemrander::OnFlush() {
  const ShenZhuAttrLine& line = GetData();
  Text("lbl_attr_name").Set(line.attr_name);
  Text("lbl_attr_value").Set(Format("%d", line.attr_value));
  const bool rises = line.attr_add > 0;
  // The rise mark beside it gives the sign.
  Text("lbl_attr_add").Set(rises ? Format("%d", line.attr_add) : "");
  Show("img_attr_up", rises);
}

void ShenZhuPage::LoadCallBack() {
  cell_now_ = ShenPageParts::PlacePartCell(*this, "ph_sz_cell_now", true);
  cell_next_ = ShenPageParts::PlacePartCell(*this, "ph_sz_cell_next");
  stuff_cell_ = Place<BaseCell>("ph_sz_stuff");
  list_ = Place<ListView<SzAttritemrander>>("ph_sz_attr_list");
  // Only the request goes out here; the page redraws when a flush or a bag change arrives.
  OnClick("btn_sz", [this] { EquipmentShenCtrl::SendShenzhuangShenZhu(view_.SelectIndex()); });
}

void ShenZhuPage::ShowIndexCallBack() {
  UntilHidden() += ShenPageParts::WatchBag([this] { FlusShenZhuhView(); });
}

void ShenZhuPage::OnFlush(const FlushRequests& requests) {
  if (requests.All() || requests.Has(kFlushEquipChange)) FlusShenZhuhView();
}

void ShenZhuPage::FlusShenZhuhView() {
  const std::optional<ShenZhuangPart> part = view_.SelectedPart();
  if (!part) return;
  const EquipmentShenData& data = view_.Data();
  const int next_level = ShenNextOf(part->szlevel);
  // The copy differs only in infusion level, so the preview keeps the part's level and grade.
  ShenZhuangPart next_part = *part;
  next_part.szlevel = next_level;
  cell_now_->SetPart(part);
  cell_next_->SetPart(next_part);
  list_->SetDataList(data.GetSzAttrListData(part->index, part->szlevel));
  // Each redraw brings the list back to index 1, including one caused by a bag change.
  list_->JumpToIndex(1);

  const ShenShenzhuRow* now = data.GetShenzhuangShenZhuCfg(part->index, part->szlevel);
  Label& name_now = Text("lbl_sz_name_now");
  // A row may exist for level 0, but it means no infusion, so it gets no name.
  if (!now || now->level == 0) {
    name_now.Set("");
  } else {
    ShenPageParts::SetQualityName(name_now, Lang("EquipShen", "InfuseTier", now->level),
                                  part->szlevel);
  }

  const ShenShenzhuRow* next = data.GetShenzhuangShenZhuCfg(part->index, next_level);
  Label& count = Text("lbl_sz_stuff_num");
  PushButton& button = Button("btn_sz");
  // No row for the next level means the part is at the top: there is no cost to show and nothing
  // to request.
  if (!next) {
    ShenPageParts::ClearStuff(*stuff_cell_, count);
    Text("lbl_sz_name_next").Set(Lang("EquipShen", "InfuseTop"));
    button.SetEnabled(false);
    button.SetCaption(Lang("Common", "MaxGrade"));
    return;
  }
  ShenPageParts::SetQualityName(Text("lbl_sz_name_next"),
                                Lang("EquipShen", "InfuseTier", next->level), next_level);
  ShenPageParts::ShowStuff(*stuff_cell_, count, next->stuff_id, next->stuff_num);
  // Enabled explicitly because the same button may still be disabled from a part at the top level
  // that was selected before.
  button.SetEnabled(true);
  button.SetCaption(Lang("EquipShen", "ShenZhu"));
}

}  // namespace corvanth
