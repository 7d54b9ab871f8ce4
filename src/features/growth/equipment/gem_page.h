#pragma once

#include <array>
#include <optional>

#include "features/common/items/base_cell.h"
#include "features/common/model_animate.h"
#include "features/growth/equipment/equipment_data.h"
#include "features/growth/equipment/forge_renders.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

// The gem tab: six slots of the chosen worn part, to inlay, raise, replace or take out gems.
class GemPage : public TabPage {
 public:
  explicit GemPage(EquipmentData& data) : data_(data) {}

  // The only occasion is "baoshi_setin": a gem went into the chosen slot.
  void PlayEffect(std::string_view name, std::optional<int> effect_id, int loops);

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests&) override;
  void HideCallBack() override { HideOperations(); }

  void PlaceSlots();
  void PlaceOperations();
  void FlushEquipBaoShiCellList();
  void FlushSlotState(int slot);
  void FlushSlotGem(int slot, const StoneItem& gem);
  void OnSelectEquipBaoShiItemHandler(const GemEntry& entry);
  void OnBtnBaoShiAddHandler(int slot);
  void ShowOperations(int slot, const GemActions& actions);
  void HideOperations();
  void OnBaoShiUpBtn();
  void OnBaoShiReplaceBtn();
  void OnBaoShiRemoveBtn();
  std::optional<int> SelectedPart() const;

  EquipmentData& data_;
  std::optional<GemEntry> selected_;
  int select_slot_ = 0;
  Handle<ListView<EquipBaoShiItemRender>> list_;
  Handle<BaseCell> part_cell_;
  std::array<Handle<BaseCell>, kGemSlotCount> slot_cells_;
  std::array<Handle<ModelAnimate>, kGemSlotCount> slot_marks_;
  Handle<ModelAnimate> inlay_effect_;
};

}  // namespace corvanth
