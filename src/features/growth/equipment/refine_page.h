#pragma once

#include <array>
#include <optional>

#include "features/common/items/base_cell.h"
#include "features/common/items/select_base_cell.h"
#include "features/common/model_animate.h"
#include "features/growth/equipment/equipment_data.h"
#include "features/growth/equipment/forge_renders.h"
#include "ui/controls/progress_bar.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

// The refining tab: the chosen part's refining level and progress, its gems, and the three stuffs
// that feed it, one at a time or automatically, one request per result from the server.
class RefinePage : public TabPage {
 public:
  static constexpr int kStuffCount = 3;

  explicit RefinePage(EquipmentData& data) : data_(data) {}

  bool IsAuto() const { return is_auto_baoshi_ji_; }

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack() override;
  void OnFlush(const FlushRequests&) override;
  // Leaving the tab ends automatic refining at once, not with the next server result: a step
  // already waiting would otherwise still spend one stuff on a tab the player has left.
  void HideCallBack() override { SetEquipBaoShiButtonEnabled(false); }

  void PlaceCells();
  void FlushEquipBaoShiJLCellList();
  void FlushLevel(const std::pair<int, int64_t>& refine, bool can_refine);
  void FlushStuffs(int part);
  void FlushSlots(int part);
  void OnSelectEquipBaoShiJLItemHandler(const GemEntry& entry);
  void OnBtnBaoShiJLHandler(int is_auto);
  void OnBtnBaoShiJLOenKeyHandler();
  void AutoEquipBaoShiJLUpOnce();
  void SetEquipBaoShiButtonEnabled(bool is_auto);
  void SetMakItemSelect(SelectBaseCell& cell);
  SelectBaseCell* GetMakItemSelect() const;
  void OnRefineResult(int result);
  bool HasNextLevel(int part) const;

  EquipmentData& data_;
  std::optional<GemEntry> selected_;
  bool is_auto_baoshi_ji_ = false;
  // The one waiting automatic step. Ended whenever automatic mode goes off.
  Token pending_step_;
  Handle<ListView<EquipBaoShiJLItemRender>> list_;
  Handle<BaseCell> part_cell_;
  std::array<Handle<SelectBaseCell>, kStuffCount> stuff_cells_;
  std::array<Handle<BaseCell>, kGemSlotCount> slot_cells_;
  Handle<ProgressBar> progress_;
  Handle<ModelAnimate> level_up_effect_;
};

}  // namespace corvanth
