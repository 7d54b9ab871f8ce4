/*
 * Runs the tab of worn parts: a list on which one part is chosen, and beside it that part's item,
 * slots and summed attributes. A full flush refills the list and draws the chosen part again,
 * while a tap on a row goes straight to ApplySelection. Both paths share equip_select_index_,
 * which holds the index of the part on display.
 */
#include "features/growth/equip_zhuling/zhuling_spirit_page.h"

#include "base/format.h"
#include "base/maths.h"
#include "features/common/items/base_cell.h"
#include "features/growth/equip_zhuling/equip_zhuling_ctrl.h"
#include "features/growth/equip_zhuling/equip_zhuling_view.h"
#include "protocol/item_config.h"

namespace corvanth {

ZhulingSpiritPage::ZhulingSpiritPage(EquipZhulingView& pages) : pages_(pages) {
  pages_.spirit_page_ = this;
}

// Clears the view's pointer only if it still points here, so that a page registered later is not
// cut off.
ZhulingSpiritPage::~ZhulingSpiritPage() {
  if (pages_.spirit_page_ == this) pages_.spirit_page_ = nullptr;
}

std::optional<int> ZhulingSpiritPage::SelectedPart() const {
  // An empty optional compares less than any number, so this covers both no choice yet and the -1
  // set by OnFlush.
  if (equip_select_index_ < 0) return std::nullopt;
  return equip_select_index_;
}

void ZhulingSpiritPage::LoadCallBack() {
  zhuling_icon_item_ = Place<BaseCell>("ph_zhuling_equip", ItemTipOrigin::FROM_BAG_EQUIP);
  equip_zhuling_list_ = Place<ListView<EquipZhuLingListItem>>("ph_zhuling_equip_list");
  equip_zhuling_list_->SetSelectCallBack(
      [this](const ZhulingPart& part, int) { ApplySelection(part); });
  // The array counts from 0, the layout's nodes and the slot numbers from 1: entry 0 is
  // "ph_zhuling_slot_1" and opens the bag for slot 1.
  for (int slot = 0; slot < std::ssize(zhuling_render_); ++slot) {
    EquipZhuLingItemRender& render =
        Place<EquipZhuLingItemRender>(Format("ph_zhuling_slot_%d", slot + 1));
    render.SetSlotNumber(slot + 1);
    zhuling_render_[static_cast<size_t>(slot)] = render;
  }
  OnClick("btn_zhuling_all_attr", [] { EquipZhulingCtrl::Instance().OpenAllAttr(); });
}

void ZhulingSpiritPage::OnFlush(const FlushRequests& requests) {
  if (!requests.All()) return;
  ListView<EquipZhuLingListItem>& list = *equip_zhuling_list_;
  list.SetDataList(EquipZhulingData::Instance().GetZhuLingDataList());
  // Chooses the first row only if nothing is chosen and a row exists, so a later redraw keeps the
  // player's choice.
  if (!list.GetSelectIndex() && list.GetData(1)) {
    list.JumpToIndex(1);
    list.SetSelected(1);
  }
  // A redraw always draws the chosen part again.
  equip_select_index_ = -1;
  if (const ZhulingPart* part = list.GetSelectData()) ApplySelection(*part);
}

void ZhulingSpiritPage::ApplySelection(const ZhulingPart& part) {
  // Skips a part that is already on display. OnFlush sets -1 beforehand to get past this when the
  // data behind the same part may have changed.
  if (part.equip.index == equip_select_index_) return;
  equip_select_index_ = part.equip.index;
  zhuling_icon_item_->SetData(part.equip);
  for (size_t slot = 0; slot < zhuling_render_.size(); ++slot) {
    // A part with fewer slots fills the rest with blank ones, so none keeps a spirit of the part
    // shown before.
    const ZhulingSlot* shown = At(part.slots, static_cast<int64_t>(slot));
    zhuling_render_[slot]->SetData(shown ? *shown : ZhulingSlot{});
  }
  const ItemConfig* config = ZhulingItemConfig(part.equip.item_id);
  Text("lbl_zhuling_equip_name").Set(config ? config->name : "");
  for (int line = 1; line <= kAttrLines; ++line) {
    const ZhulingAttr* attr = At(part.all_value_list, line - 1);
    Text(Format("lbl_total_name_%d", line)).Set(attr ? ZhulingAttrName(attr->attr_type) : "");
    Text(Format("lbl_total_value_%d", line)).Set(attr ? Format("%d", attr->attr_value) : "");
  }
  Show("lbl_total_caption", !part.all_value_list.empty());
  Show("lbl_total_none", part.all_value_list.empty());
  Arrange("layout_zhuling_part");
}

}  // namespace corvanth
