#pragma once

#include <array>

#include "base/handle.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;
class GongChengData;

// The bought siege skills at the screen's left, five cells that cast them; a button slides the bar
// out of the way and back.
class GongChengSkillBar : public XuiBaseView {
 public:
  static constexpr int kCells = 5;
  static constexpr int kCellZ = 999;
  // Its top-left corner from the screen's: below the role's head panel, clear of the siege's follow
  // panel at the left edge and of the joystick.
  static constexpr Vec2 kPlace{350, -92};
  static constexpr float kHiddenX = -410;
  static constexpr double kSlideSeconds = 0.3;
  // Casting a siege skill marks it as special.
  static constexpr int kSpecialSkill = 1;

  explicit GongChengSkillBar(const GongChengData& data);

  bool IsShowSkillBar() const { return is_show_skill_bar_; }
  bool IsMoving() const { return is_moveing_; }
  // Where the bar stands now, in the window; null until it is built.
  Node* Bar() const { return FindNode("layout_skill_bar"); }

  // Casts the skill of cell i, from 1, at the spot and the target the role is heading for.
  void CastSkill(int cell) const;
  // As a tap on the slide button does.
  void OnClickShowHide();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;
  void OnSlideEnd();

  const GongChengData& data_;
  std::array<Handle<BaseCell>, kCells> skill_cell_list_;
  Vec2 shown_position_;
  bool is_show_skill_bar_ = true;
  bool is_moveing_ = false;
};

}  // namespace corvanth
