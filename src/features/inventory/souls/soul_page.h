/*
 * Keeps one cell per soul slot and a scrolling grid of bag souls. Both are fed from the shared
 * SoulData, held here by a non-const reference, so the page can change that state and not only
 * read it.
 */
#pragma once

#include "features/inventory/souls/soul_data.h"
#include "features/inventory/souls/soul_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

// The soul tab: the seven slots, and the bag that fills them.
class SoulPage : public TabPage {
 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;

  void PlaceSlot(int slot);
  void OnClickSlot(int slot);
  void AimAtEmptySlot();
  void DrawSlots();
  bool SlotHasDot(int slot) const;
  void SetJuhunBagDataList();
  void FlushModifyJuHunBag();
  std::optional<int> CellShowing(int bag_index) const;

  SoulData& data_ = SoulData::Instance();
  std::array<Handle<SoulRender>, kSoulSlotCount> slots_;
  Handle<ScrollGrid<SoulListRender>> bag_;
};

}  // namespace corvanth
