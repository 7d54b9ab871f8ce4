#pragma once

#include <array>
#include <optional>

#include "base/handle.h"
#include "features/growth/runes/fu_wen_data.h"
#include "player/guide/guide_targets.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class FuWenSlotCell;

// The inlay tab: the nine slots, a rune put in from the equip bag, raised with essence, and its
// attributes now and at the next level.
class FuWenInlayPage : public TabPage {
 public:
  explicit FuWenInlayPage(FuWenData& data) : data_(data) {}
  ~FuWenInlayPage() override;

  // A tap on a slot; a locked one is ignored.
  void SelectFuWenItemCallBack(int slot);
  // The first slot, the inlay area and the level-up button, for a tutorial.
  std::optional<GuideTarget> GetGuideUi(std::string_view ui_name);

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;

  void FlushFuWenAttr();
  void FlushFilledAttr(const FuWenSlot& slot);
  void MaxSmallChage(bool max);
  void OnClinkEquipBagHandler();
  void OnClinkLevelUpHandler();
  void OnClinkGoToTXG();

  FuWenData& data_;
  std::array<Handle<FuWenSlotCell>, FuWenData::kSlots> cells_;
  int select_index_ = -1;
};

}  // namespace corvanth
