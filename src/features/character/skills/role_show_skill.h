#pragma once

#include <optional>
#include <vector>

#include "engine/nodes/node.h"
#include "world/effects/effect_units.h"

namespace corvanth {

// Plays one effect of a skill in a window, cast to the right from the origin of its parent, as the
// world would show it there: each unit where the show rule puts it, at the effect's scale.
class RoleShowSkill : public Node {
 public:
  // Effects stand behind or before a model of this order.
  static constexpr int kModelOrder = 1000;
  static constexpr Vec2 kTargetPosition{450, 0};

  RoleShowSkill();

  // An effect that the table lacks changes nothing.
  void LoadSkillInfoFromVo(int effect_id);
  // Stops every unit where it stands and hides it; the units wait to be played again.
  void Stop();
  bool IsPlaying() const { return units_.has_value(); }

 private:
  AnimateSprite* CreateSkillEffect(int order, const AnimPath& path,
                                   const LayerAnimOptions& options);

  Table<EffectConfigTable> table_;
  std::optional<EffectUnits> units_;
  // By number from the first, kept from one effect to the next: unit k of a new effect is unit k
  // of the last one, shown again.
  std::vector<AnimateSprite*> sprites_;
  size_t drawn_count_ = 0;  // Of the effect now playing.
  double delay_end_time_ = 0;
  float unit_scale_ = 1;
};

}  // namespace corvanth
