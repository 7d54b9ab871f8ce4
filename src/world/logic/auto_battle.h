#pragma once

#include "base/handle.h"
#include "world/logic/base_scene_logic.h"

namespace corvanth {

// A shadow is a copy of a player that the server steers, and is fought like a monster.
bool IsMonsterOrShadow(const SceneObj& object);

// Fights for the player, ten steps a second. Each choice that a type of scene may want to make
// differently goes through the logic's virtual functions.
class AutoBattle : public Trackable {
 public:
  explicit AutoBattle(BaseSceneLogic& logic) : logic_(logic) {}

  GUAI_JI_TYPE Mode() const { return guai_ji_type_; }
  void SetMode(GUAI_JI_TYPE mode);
  void Update(double now, double elapsed);
  void PutOff();

  bool MonsterStep(double now);
  void RoleStep();
  bool FetchDrop();

  // ---- Pieces for a logic with steps of its own ----

  // Where the main role stood when the mode last changed.
  TilePos BeginPos() const { return guai_ji_begin_pos_; }
  // The index of the skill to cast next; negative when none may be cast now.
  static int ChooseSkill();
  // Charges at the target if it can, and otherwise queues the skill.
  void Engage(SceneObj& target, int skill_index);
  // True at most every two seconds: the pace of walks towards what is out of view.
  bool TakeWalkTurn(double now);
  // When the next such walk may start, in frame time.
  void SetNextWalkTime(double time) { guai_ji_next_move_time_ = time; }

 private:
  void CheckOpenGuajiForChongfeng();
  SceneObj* KeepOrChooseTarget();
  bool Roam();

  BaseSceneLogic& logic_;
  GUAI_JI_TYPE guai_ji_type_ = GUAI_JI_TYPE::NOT;
  TilePos guai_ji_begin_pos_;
  double guai_ji_next_time_ = 0;
  double guai_ji_next_move_time_ = 0;
  bool is_first_ = true;
  bool can_add_guaji_time_ = false;
};

}  // namespace corvanth
