#pragma once

#include <map>
#include <optional>

#include "framework/tables/config_manager.h"
#include "framework/tables/effect_config_table.h"
#include "world/effects/effect_motion_table.h"
#include "world/scene/draw_obj.h"

namespace corvanth {

// Draws the animations of one skill effect, one after another as its show rule says, and gives each
// the motion of the effect's type.
class EffectUnits {
 public:
  // A sprint leaves from the hands. Its offsets turn with it, so they cannot hold this lift.
  static constexpr Vec2 kSprintLift{0, 45};

  struct Setup {
    int effect_id = 0;
    bool is_flip_x = false;
    std::optional<int> caster_dir = {};
    Vec2 interval_step = {};  // From one unit to the next, where they stand in a line.
    // A window's preview has no caster and no target: every unit stands where the show rule says,
    // plays once and is never copied, and each unit makes its type's motion, not only the first of
    // its slot.
    bool is_preview = false;
  };

  // Shows one unit, wherever the effect is played. Null when it cannot be seen.
  using Draw = std::function<AnimateSprite*(int order, const AnimPath&, const LayerAnimOptions&)>;

  // The rows must outlive it.
  EffectUnits(Draw draw, const EffectRow& row, const EffectShowRule& rule, const Setup& setup);

  void Update(double now);
  void NoteUnitEnded() { ++finish_count_; }
  bool AreAllEnded() const { return finish_count_ >= row_.effect_count; }

 private:
  struct Orbiter {
    Handle<Node> sprite;
    double degrees = 0;
  };

  // Slots count from 1.
  int NextSlot() const;
  void CreateEffect();
  Vec2 OffsetOf(int slot, const EffectShowRule::Step& step);
  void Scatter(LayerAnimOptions& options) const;
  void StartMotion(int slot, Node& sprite);
  // The unit drawn last counts from 1.
  int MotionNumber(int slot) const { return setup_.is_preview ? curr_index_ : slot; }
  void UpdateModelRotate(double now);

  Draw draw_;
  const EffectRow& row_;
  const EffectShowRule& rule_;
  Setup setup_;
  Table<EffectMotionTable> motions_;
  const EffectMotionRow* motion_;
  const EffectPointsRow* points_;
  int curr_index_ = 0;
  int finish_count_ = 0;
  double last_create_time_;
  double next_orbit_time_ = 0;
  std::map<int, Orbiter> orbiters_;  // By MotionNumber.
};

}  // namespace corvanth
