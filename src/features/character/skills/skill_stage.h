#pragma once

#include <array>
#include <vector>

#include "engine/nodes/node.h"

namespace corvanth {

class RoleDisplay;
class RoleShowSkill;

// The main role's figure, which shows skills off. Its feet are at the stage's position.
class SkillStage : public Node {
 public:
  SkillStage();

  // Dropped while the figure is still striking.
  void Perform(int skill_id);
  bool IsStriking() const { return is_striking_; }
  // Of the four effect slots, those that play.
  std::vector<int> PlayingSlots() const;

 private:
  RoleDisplay& role_display_;
  std::array<RoleShowSkill*, 4> effects_{};
  bool is_striking_ = false;
};

}  // namespace corvanth
