#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/seam.h"
#include "base/signal.h"
#include "framework/base_controller.h"

namespace corvanth {

struct ParticleEffect;

struct BabyLook {
  int appe_image_id = 0;
  std::string baby_name;
};

// A treasure's strike, which leaps from one target to the next.
struct TreasureChain {
  int deliver_obj_id = 0;
  std::vector<int> target_objid_list;
  int current_hop = 1;  // From 1.
};

// Gives the scene its objects, followers and skill effects, and is where features plug into them.
class ObjectServices : public BaseController, public Singleton<ObjectServices> {
 public:
  ObjectServices();

  // Plays the effect when the time is over, whatever has become of the gather by then.
  void StartGatherFinale(ParticleEffect effect, double seconds);

  // ---- NPCs ----

  // With the NPC's id and its object id.
  Signal<int, int> npc_dialog_requested;
  Signal<> sword_turned_to_light;

  // ---- Gathers, by gather id ----

  // Nothing unless it is the guild bonfire.
  Seam<std::optional<int>(int gather_id)> bonfire_reward_range{"bonfire_reward_range"};
  Seam<bool(int gather_id)> is_essence{"is_essence"};
  Seam<bool(int gather_id)> is_red_packet{"is_red_packet"};
  Signal<int> gather_tapped;
  Seam<bool(int obj_id)> is_own_plant{"is_own_plant"};

  // ---- Followers ----

  Seam<std::optional<BabyLook>(int use_baby_id)> baby_look{"baby_look"};
  Seam<std::string(int image_id)> soul_boy_name{"soul_boy_name"};
  // Something for the main role's soul boy to say.
  Seam<std::string()> soul_boy_line{"soul_boy_line"};
  // The mount that an image won by daily work stands for.
  Seam<std::optional<int>(int image_id)> daily_work_mount{"daily_work_mount"};

  // ---- Skill effects ----

  Seam<std::optional<TreasureChain>()> treasure_chain{"treasure_chain"};

 private:
  Token gather_finale_;
};

}  // namespace corvanth
