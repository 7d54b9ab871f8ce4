#pragma once

#include <optional>
#include <string>
#include <vector>

#include "features/common/items/base_cell.h"
#include "features/common/model_animate.h"
#include "features/growth/equipment/equipment_data.h"
#include "features/growth/equipment/forge_renders.h"
#include "ui/controls/number_bar.h"
#include "ui/controls/progress_bar.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

// One line of the strengthening gain: an attribute now and at the next level.
struct StrengthAttrEntry {
  std::string key;
  int64_t now = 0;
  std::optional<int64_t> next;
};

// The strengthening tab: the worn parts, the chosen part's level, proficiency, cost and gain, and
// single or automatic strengthening. An automatic run sends one request per result from the
// server, after the delay of the part's row.
class StrengthPage : public TabPage {
 public:
  explicit StrengthPage(EquipmentData& data) : data_(data) {}

  bool IsAuto() const { return is_auto_euqip_qh_; }
  // The tutorials' way in: one single strengthening.
  void OnClosePanel() { OnBtnEquipStrengthHandeler(0); }
  void AutoEquipStrength();
  Node* GetBtnEquipQhNode() const { return FindNode("btn_qianghua"); }
  Node* GetAutoButtonNode() const { return FindNode("btn_auto_qianghua"); }
  Node* GetEquipmentIntensifyListCallBack() const;

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests&) override;
  void HideCallBack() override;

  void PlaceList();
  void PlaceEffects();
  void FlushEquipStrengthCell();
  void ShowLevels(const NewStrengthRow& now, const NewStrengthRow* next);
  void ShowProgress(const NewStrengthRow& now, const NewStrengthRow* next, int64_t shuliandu,
                    bool is_max);
  void ShowCost(const NewStrengthRow& now);
  void ShowAttributes(const NewStrengthRow& now, const NewStrengthRow* next);
  void ShowGains(int level, int64_t shuliandu);
  void OnSelectEquipStrengthItemHandler(const StrengthEntry& entry);
  void OnBtnEquipStrengthHandeler(int mode);
  void AutoEquipStrengthUpOnce();
  void EquipStrengthStop();
  void SetEquipStrengthButtonEnabled(bool is_auto);
  void OnBtnEquipStrengthTips() const;
  void OnStrengthResult(int result);
  std::optional<int> SelectedPart() const;

  EquipmentData& data_;
  std::optional<StrengthEntry> strength_item_data_;
  bool is_auto_euqip_qh_ = false;
  // The one armed automatic step. Ended whenever automatic mode goes off.
  Token equip_qh_timer_quest_;
  std::optional<int> old_strength_level_;
  std::optional<int64_t> old_shu_lian_du_;
  Handle<ListView<EquipStrengthItemRender>> list_;
  Handle<BaseCell> cell_;
  Handle<ProgressBar> progress_;
  Handle<NumberBar> level_now_;
  Handle<NumberBar> level_next_;
  Handle<ModelAnimate> baoji_effect_;
  Handle<ModelAnimate> level_up_effect_;
};

}  // namespace corvanth
