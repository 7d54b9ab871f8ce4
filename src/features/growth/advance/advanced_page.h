#pragma once

#include <array>
#include <optional>

#include "base/handle.h"
#include "base/token.h"
#include "features/growth/advance/advanced_data.h"
#include "features/growth/advance/advanced_renders.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class AnimateSprite;
class AttrList;
class ModelAnimate;
class NumberBar;
class ProgressBar;
class SelectBaseCell;
class Sprite;

// One upgrade line's tab of the character window: its look, level, experience bar, power,
// attributes with the next level's gain, skills, pill slots and three upgrade items, of which the
// one-key button spends the picked one again and again, a level rise pausing it for a second.
class RoleAdvancedPage : public TabPage {
 public:
  // A level rise holds the loop this long before it goes on.
  static constexpr double kLevelUpPause = 1;

  RoleAdvancedPage(AdvancedData& data, int upgrade_type) : data_(data), type_(upgrade_type) {}

  bool IsUpstarRunning() const { return advanced_one_key_upstar_level_ != kLoopStopped; }
  void StopRoleAdvancedUpstar();

 private:
  static constexpr int kLoopStopped = -1;

  void LoadCallBack() override;
  void ShowIndexCallBack() override;
  void OnFlush(const FlushRequests& requests) override;
  // Closing ends the loop too. Left running, it would go on spending the player's items unseen
  // until the window is released a minute later.
  void CloseCallBack() override { StopRoleAdvancedUpstar(); }
  void ReleaseCallBack() override { StopRoleAdvancedUpstar(); }

  void ShowAdvancedCallBack();
  void FlushAdvancedView();
  void FlushAttributes(const UpgradeLevelRow* now, const UpgradeLevelRow* next);
  void FlushProgress(const UpgradeLevelRow* now, bool at_last);
  void PlayLevelUpEffect(int level);
  void OnItemDataChange(int item_id, int64_t old_num, int64_t new_num);

  void SetConsumeItemSelect(int cell);
  void MarkPicked(int cell);
  void OnRoleAdvancedUpstar();
  void StartRoleAdvancedUpstar();
  void OneKeyRoleAdvancedUpstar(int cell, double interval);
  void ShowLoopTitle(bool running);
  void OnOpenImageView() const;
  void OnClickBtnRoleAdvancedTip() const;
  void OnClickRoleAdvancedUseImage() const;

  int CellItem(int cell) const;

  AdvancedData& data_;
  int type_;
  std::vector<UpgradeItemRow> items_;
  std::optional<int> picked_cell_;
  std::optional<int> old_upgrade_level_;
  int advanced_one_key_upstar_level_ = kLoopStopped;
  Token advanced_one_key_upstar_;

  Handle<ModelAnimate> advanced_display_;
  Handle<AnimateSprite> level_up_effect_;
  Handle<NumberBar> role_advanced_zl_num_;
  Handle<AttrList> attributes_;
  Handle<ProgressBar> prog_upstar_progress_;
  std::array<Handle<RoleAdvancedSkillItem>, AdvancedData::kSkillPlaces> skill_items_;
  std::array<Handle<RoleAdvancedSXDanItem>, AdvancedData::kPillPlaces> sx_dan_items_;
  std::array<Handle<SelectBaseCell>, AdvancedData::kItemPlaces> consume_items_;
};

}  // namespace corvanth
