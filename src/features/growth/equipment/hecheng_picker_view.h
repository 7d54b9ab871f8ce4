#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "features/common/items/base_cell.h"
#include "features/growth/equipment/equipment_synthesis.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class EquipmentData;
class ShenShouEquipCell;

// What a material slot asks of the picker: the target, the materials already placed, and where
// the chosen one goes.
struct HechengPick {
  HechengTarget target;
  std::vector<int> placed = {};                    // Common recipes.
  std::vector<PlacedSpecial> placed_special = {};  // Special recipes.
  std::function<void(const HechengMaterial&)> on_pick = {};
};

struct SSHechengPick {
  HechengTarget target;
  std::vector<int> placed = {};
  std::function<void(const ShenShouEquipItem&)> on_pick = {};
};

// A candidate of the picker: its cell, its name in its colour, and a tag when it is worn.
class HechengBagItemRender : public UnmarkedRender<HechengMaterial> {
 private:
  void CreateChild() override;
  void OnFlush() override;

  Handle<BaseCell> cell_;
};

// The material picker of the equipment synthesis tabs. A target without a recipe offers nothing.
class EquipmentUpLevelBagView : public XuiBaseView {
 public:
  explicit EquipmentUpLevelBagView(EquipmentData& data);

  // Opens it for one slot.
  void SetHeChengData(HechengPick pick);
  // What it offers for the pick it was opened with.
  std::vector<HechengMaterial> Candidates() const;

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void CloseCallBack(CloseReason reason) override;
  void SelectCellItemCallBack(const HechengMaterial& material);

  EquipmentData& data_;
  std::optional<HechengPick> pick_;
  Handle<ListView<HechengBagItemRender>> list_;
};

// A piece of the beast pack in the picker.
class SSHechengBagItemRender : public UnmarkedRender<ShenShouEquipItem> {
 private:
  void CreateChild() override;
  void OnFlush() override;

  Handle<ShenShouEquipCell> cell_;
};

// The material picker of the beast-equipment synthesis.
class SSEquipmentUpLevelBagView : public XuiBaseView {
 public:
  explicit SSEquipmentUpLevelBagView(EquipmentData& data);

  void SetHeChengData(SSHechengPick pick);
  std::vector<ShenShouEquipItem> Candidates() const;

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void CloseCallBack(CloseReason reason) override;
  void SelectCellItemCallBack(const ShenShouEquipItem& piece);

  EquipmentData& data_;
  std::optional<SSHechengPick> pick_;
  Handle<ListView<SSHechengBagItemRender>> list_;
};

}  // namespace corvanth
