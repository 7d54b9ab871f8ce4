#pragma once

#include <optional>

#include "base/handle.h"
#include "engine/nodes/node.h"
#include "features/dungeons/scene/new_player_table.h"
#include "world/logic/instance_logics.h"

namespace corvanth {

// The new-player dungeon: its panel while the role is inside, the boss's sound when the boss is
// first found, an automatic battle that turns to a gather once no monster is left, and after the
// pass a small figure with a word of thanks, which goes with the scene.
class NewPlayerFbSceneLogic : public CommonFbLogic {
 public:
  // Seconds between two looks for the boss, the first as long after the first frame.
  static constexpr double kBossCheckSeconds = 3;
  // Where the end figures stand, in world pixels, by variant.
  static constexpr Vec2 kPetChildSpot{1200, 500};
  static constexpr Vec2 kGuardianSpot{1170, 537};

  ~NewPlayerFbSceneLogic() override;

  void Enter(SceneType old_type, SceneType new_type) override;
  void Update(double now, double elapsed) override;
  void Out(SceneType old_type, SceneType new_type) override;
  bool GuaiJiMonsterUpdate(double now, double elapsed) override;

  // The run was passed in variant `fb_type`: variants 0 and 2 show their figure, others none.
  void AddSceneEffect(int fb_type);
  bool HasEndFigure() const { return static_cast<bool>(end_effect_node_); }

 private:
  void CheckBoss(double now);
  void RemoveEndFigure();

  std::optional<NewPlayerFbTable::Variant> fb_cfg_;
  bool audio_done_ = false;
  std::optional<double> Audio_open_time_;
  Handle<Node> end_effect_node_;
};

}  // namespace corvanth
