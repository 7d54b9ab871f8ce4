#pragma once

#include <vector>

#include "base/seam.h"
#include "practice/features/combat/statuses.h"

namespace corvanth::practice {

// One skill's worth of harm to one target.
struct Blow {
  int skill_id = 0;
  double share_of_attack = 1;
  int64_t bonus = 0;
};

struct MonsterKill {
  int monster_id = 0;
  int level = 0;
  TilePos tile;
  // False when a veto held the drops back.
  bool drops = true;
};

// Settles hits and deaths, and brings fallen monsters and bots back.
class Combat : public Feature {
 public:
  explicit Combat(Server& server);

  void OnTick(double elapsed) override;

  bool IsAlive(WorldObject& object);
  // Whether the attacker's side, its attack mode and the safe areas let it strike the target.
  bool MayStrike(Place& place, WorldObject& attacker, WorldObject& target);
  // Rolls the damage, a critical and a dodge. False when it was dodged.
  bool Strike(Place& place, WorldObject& attacker, WorldObject& target, const Blow& blow);
  // A fixed amount, whatever the defences. The attacker may be null.
  void Hurt(Place& place, WorldObject* attacker, WorldObject& target, int64_t damage,
            int skill_id = 0, int fight_type = FIGHT_TYPE::NORMAL);
  // Each of the objects still in the place, at once: a wave that a practice command clears, say.
  // The ids are a copy, so that kills which change the caller's list change nothing here.
  void StrikeDown(Place& place, WorldObject* attacker, std::vector<int> obj_ids);
  // To full health, and tells everybody.
  void Restore(Place& place, WorldObject& object);
  // Since it last dealt or took a hit.
  double SecondsAtPeace(WorldObject& object) const;

  // A dungeon's monsters, say, stay dead.
  Hooks<bool(Place&)> respawn_vetoes{"respawn_vetoes"};
  // A boss past the killer's allowance for the day, say, drops nothing. Asked before the kill is
  // heard, so each answers from its counts as they stood before it.
  Hooks<bool(Player&, const MonsterKill&)> loot_vetoes{"loot_vetoes"};
  // With the attacker and the target, which has survived.
  Signal<Place&, WorldObject&, WorldObject&> hurt;
  // Listeners must not take the player out of the scene at once.
  Signal<Player&, MonsterKill> monster_killed;
  // With the killer, which is null when nothing struck the blow.
  Signal<Player&, WorldObject*> player_died;
  // A player struck down another role, a bot or a player.
  Signal<Player&, WorldObject&> role_killed;

 private:
  struct Strength {
    double attack = 0;
    double defence = 0;
  };

  // A body that goes, or somebody who comes back, when the time has come.
  struct Due {
    int scene_id = 0;
    int key = 0;
    double time = 0;
    std::function<void(Place&)> act;
  };

  Strength StrengthOf(WorldObject& object);
  double WholeHealthShare(WorldObject& target);
  RoleVo* RoleOf(WorldObject& object);
  void Kill(Place& place, WorldObject* killer, WorldObject& victim);
  // What gets past the target's barrier; the barrier's share shows as a shield hit.
  int64_t Absorb(Place& place, WorldObject& target, int64_t damage);
  // A boss that has one raises its barrier on first falling below half its life.
  void RaiseBarrier(Place& place, WorldObject& target);
  void Later(Place& place, double seconds, std::function<void(Place&)> act);
  void OnPulse(Place& place, WorldObject& object, const TimedStatus& status);

  std::vector<Due> due_;
};

}  // namespace corvanth::practice
