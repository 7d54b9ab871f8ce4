#pragma once

#include <array>

#include "base/handle.h"
#include "framework/tables/pending/cross_leisure_tables.h"
#include "ui/layout/xui.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// One of the pasture's skills: its picture and name. A tap casts it, at the target when the skill
// needs one (choosing the nearest enemy when the HUD holds none) and where the role stands
// otherwise.
class FarmHuntingSkillItem : public LayoutPanel {
 public:
  FarmHuntingSkillItem();

  void SetData(const PastureSkillRow& row);
  void OnTap() const;

 private:
  std::optional<PastureSkillRow> row_;
};

// The pasture's skills, in table order, left of the HUD's skill wheel.
class FarmHuntingSkillView : public XuiBaseView {
 public:
  static constexpr int kItems = 4;

  FarmHuntingSkillView();
  FarmHuntingSkillItem* Item(int k) const { return k < kItems ? items_[k].Get() : nullptr; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;

  std::array<Handle<FarmHuntingSkillItem>, kItems> items_;
};

}  // namespace corvanth
