#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/seam.h"
#include "base/signal.h"
#include "base/singleton.h"
#include "world/actors/body_look.h"

namespace corvanth {

class Character;
class Role;
class SceneObj;

// How a role's skill looks and sounds. Effects are ids of the effect table; 0 means none.
struct SkillLook {
  int effect1 = 0;  // Played by the caster, as is the second.
  int effect2 = 0;
  int perform_sound = 0;
  int hit_effect = 0;
  int hit_effect2 = 0;
  double hit_delay = 0;
  double hit_delay_effect2 = 0;
  int hit_sound = 0;
  std::string kill_act = {};  // How a slain monster may fly: "2#3".
};

struct EffectRequest {
  int effect_id = 0;
  Character* deliverer = nullptr;
  int target_obj_id = 0;
  TilePos target;
  bool involves_main_role = false;
  bool hits_main_role = false;
};

struct HuntingGround {
  int scene_id = 0;
  TilePos tile;
};

inline constexpr int FABAO_SKILL_EFFECT_ID = 6000;

// Where combat and the features plug into the actors. The scene owns it.
class ActorServices : public Singleton<ActorServices> {
 public:
  // ---- Combat ----

  Seam<std::optional<SkillLook>(int skill_id, int duan)> skill_look{"skill_look"};
  Signal<EffectRequest> effect_requested;
  // Every hit counts against the limit on floating numbers, which never hides the main role's.
  Signal<> hit_counted;
  Seam<bool()> has_too_many_numbers{"has_too_many_numbers"};

  // ---- Cut-scenes and tutorials ----

  Seam<bool()> is_story_playing{"is_story_playing"};
  Seam<bool(const SceneObj&)> is_story_actor{"is_story_actor"};
  Seam<bool()> is_new_player{"is_new_player"};

  // ---- What the main role may do. A veto may tell the player why. ----

  Hooks<bool()> move_vetoes{"move_vetoes"};
  Hooks<bool()> mount_vetoes{"mount_vetoes"};
  // Where the tasks would have an idle player hunt.
  Seam<std::optional<HuntingGround>()> idle_hunting_ground{"idle_hunting_ground"};
  // A veto says that the player has not left the role alone, though it stands: its idle time
  // starts again.
  Hooks<bool()> idle_vetoes{"idle_vetoes"};

  // ---- Looks ----

  // The two-rider mount that the main role rides, which its leap through a scene change leaves
  // on the ground; 0 for none. One model knows it, so it is one answer, not a list.
  Seam<int()> two_rider_mount_res{"two_rider_mount_res"};

  // The guild that holds a monster, such as a flag.
  Hooks<std::optional<std::string>(int monster_id)> monster_guild{"monster_guild"};
  // Bathing suits, war machines and other special forms.
  Hooks<std::optional<BodyLook>(const Role&, std::string_view action, int res_dir)> body_look{
      "body_look"};

  // The developer's switch that puts each character's tile after its name.
  bool is_show_pos = false;
  // The dungeon-entry effect chosen on leaving a scene, kept for the arrival; 0 for none.
  int effect_index = 0;
};

}  // namespace corvanth
