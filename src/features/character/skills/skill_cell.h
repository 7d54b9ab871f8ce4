#pragma once

#include "ui/layout/xui.h"

namespace corvanth {

class AnimateSprite;
struct Touch;
class ProgressSprite;

// One round button of the skill wheel, with the sweep of its cool-down.
class SkillCell : public LayoutPanel {
 public:
  // The attack cell keeps its own picture, and never shows a sweep.
  explicit SkillCell(bool is_attack);

  int SkillIndex() const { return skill_index_; }
  // 0 while it is empty.
  int SkillId() const { return skill_id_; }
  void UpdateCellData(int skill_index, int skill_id, int duan_atk);
  void Empty();
  // A sweep that is under way runs on.
  void StartCooldown(double seconds);

  bool HitTest(Vec2 local) const override;

 private:
  void ShowPressed(const Touch& touch);
  void UpdateCD(double elapsed, double total);
  void CompleteCd(bool flashes);

  bool is_attack_;
  int skill_index_ = 0;
  int skill_id_ = 0;
  ProgressSprite* cd_bar_ = nullptr;
  AnimateSprite* cd_effect_ = nullptr;
  Token count_down_;
};

}  // namespace corvanth
