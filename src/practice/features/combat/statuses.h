#pragma once

#include "practice/features/combat/combat_table.h"
#include "practice/features/world/world.h"
#include "protocol/base_vo.h"
#include "protocol/fight.h"

namespace corvanth::practice {

struct TimedStatus {
  StatusKind kind = StatusKind::kNone;
  double seconds = 0;
  int64_t strength = 0;  // A burn's damage a second; a trance's bonus in ten-thousandths.
  int source_obj_id = COMMON_CONSTS::INVALID_OBJID;
};

// What lingers on a fighter for a while: its mark on the figure, and its line in the buff list.
class Statuses : public Feature {
 public:
  explicit Statuses(Server& server);

  void OnTick(double elapsed) override;

  // Replaces one of the same kind.
  void Apply(Place& place, WorldObject& object, const TimedStatus& status);
  void Clear(Place& place, WorldObject& object);
  // Ends one before its time, as a spent barrier does.
  void Remove(Place& place, WorldObject& object, StatusKind kind);
  // Null without one.
  static const TimedStatus* Get(WorldObject& object, StatusKind kind);

  // Once a second for each status.
  Signal<Place&, WorldObject&, TimedStatus> pulsed;

 private:
  void Mark(Place& place, WorldObject& object, StatusKind kind, bool on);
  static void SendList(Player& player);
};

// The record of a player, a bot or a monster; null for anything else.
CharacterVo* BodyOf(Server& server, WorldObject& object);

}  // namespace corvanth::practice
