#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "base/handle.h"
#include "protocol/scene_obj_type.h"

// How long a blow keeps a character fighting, and its wings out, in seconds.
namespace corvanth::COMMON_CONSTS {

inline constexpr double FIGHT_STATE_TIME = 5;
inline constexpr double FIGHT_WING_APPEAR_TIME = 3;

}  // namespace corvanth::COMMON_CONSTS

namespace corvanth {

class Character;

// One hit, or one healing.
struct HpChange {
  int atk_key = 0;  // Of the attack that was shown for it; without one it shows at once.
  int skill_id = 0;
  int64_t real_blood = 0;  // Negative for damage.
  int64_t blood = 0;       // The number to float.
  int fight_type = 0;      // FIGHT_TYPE
  Character* deliverer = nullptr;
  int duan = 1;
  bool show_in_story = false;
  bool is_store_only = false;  // Only a shield changed: just the number floats.
};

// A character's running hit points, the hits waiting to be shown, and the timers of its fight.
class Vitals {
 public:
  explicit Vitals(Character& owner);
  ~Vitals();

  void Update(double now);
  void DoHpChange(const HpChange& change);
  void OnFightSpecialFloat(int value) const;
  void EnterFight(SceneObjType other_side);
  void NoteAttackOnMainRole();

  int64_t real_hp = 0;  // Every hit changes it at once; the shown value follows.
  // Frame times; 0 when off.
  double fight_state_start_time = 0;
  double fight_state_end_time = 0;
  double fight_by_role_end_time = 0;
  double figth_wing_appear_time = 0;
  double atk_mainrole_state_end_time = 0;

 private:
  struct Hit;

  void Show(const Hit& hit);
  void ShowDueHits(double now);
  bool CanFloat(bool involves_main_role) const;

  Character& owner_;
  SceneObjType deliverer_type_ = SceneObjType::Unknown;
  // The character's delayed calls: hits waiting to be shown are the only kind it has.
  std::vector<Hit> waiting_;
};

}  // namespace corvanth
