#pragma once

#include <array>
#include <memory>
#include <optional>

#include "base/handle.h"
#include "protocol/many_tower.h"
#include "ui/layout/xui.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class ManyTowerData;
class ProgressSprite;

// One scene-skill button: the skill's icon and a mask that sweeps away as its cool-down runs.
class ManyTowerSkillItem : public LayoutPanel {
 public:
  explicit ManyTowerSkillItem(ManyTowerData& data);
  ~ManyTowerSkillItem() override;

  // A skill with no row for the role's attribute type leaves the button as it was.
  void SetData(const ManyTowerSkill& entry, int cell_index);
  const std::optional<ManyTowerSkill>& Data() const { return data_; }
  bool InSkillCd() const { return in_skill_cd_; }
  // No cool-down for a total of 0 or less.
  void StartCd(double seconds);
  void OnTap();

 private:
  std::string CdKey() const;
  void StopCd();

  ManyTowerData& model_;
  std::optional<ManyTowerSkill> data_;
  int cell_index_ = 0;
  bool in_skill_cd_ = false;
  ProgressSprite* mask_ = nullptr;
  Token cd_;
};

// The four scene skills of the role's attribute type, towards the lower right of the screen.
class ManyTowerSkillView : public XuiBaseView {
 public:
  static constexpr int kItems = 4;

  explicit ManyTowerSkillView(ManyTowerData& data);

  // Starts the cool-down of the first button showing the skill of that scene-skill index.
  void SetCdBySkillIndex(int skill_index, double seconds);
  // Slides the view to the middle of the screen, high or low. Nothing asks for it yet; it is kept
  // for a layout that needs the lower right free.
  void MoveToMiddle(bool high);
  ManyTowerSkillItem* Item(int k) const { return k < kItems ? items_[k].Get() : nullptr; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;

  ManyTowerData& data_;
  std::array<Handle<ManyTowerSkillItem>, kItems> items_;
};

}  // namespace corvanth
