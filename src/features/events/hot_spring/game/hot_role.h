#pragma once

#include <functional>
#include <string>

#include "base/geometry.h"
#include "base/handle.h"
#include "framework/util/game_math.h"

namespace corvanth {

class HotMonster;
class Node;
class RoleDisplay;

// The player's figure in the mini-game: it walks to a touched point, or up to a touched monster
// and strikes it until it falls.
class HotRole {
 public:
  static constexpr float kStrikeReach = 150;
  // Out of reach, the figure walks this share of the way before it strikes.
  static constexpr float kApproachShare = 0.6F;
  static constexpr float kWalkSpeed = 280;  // Points a second.

  struct Events {
    std::function<void(int index)> on_kill;  // The cell index of a monster that fell.
    std::function<void(Vec2 at)> on_hit;     // A strike that did not fell it.
  };

  HotRole(Node& arena, Events events);
  ~HotRole();
  HotRole(const HotRole&) = delete;
  HotRole& operator=(const HotRole&) = delete;

  void SetRole();
  Vec2 GetPosition() const;
  void SetPosition(Vec2 position);
  void DoAtk(HotMonster& monster);
  void DoMove(Vec2 point);
  void SetVisible(bool visible);
  // The monster being struck, when it is still on the arena.
  HotMonster* Target() const { return target_hot_monster_; }
  // A monster that leaves the arena is no longer struck.
  void Forget(const HotMonster& monster);
  const std::string& ActionName() const { return action_name_; }
  int ActionIndex() const { return action_index_; }
  const RoleDisplay* Display() const { return display_.Get(); }
  // The end of strike number `n`; an interrupted strike's end does nothing.
  void OnActionCallback(int n);

 private:
  void MoveHelper(Vec2 point);
  void AtkHelper();
  // An end callback plays the action once.
  void DoAciton(std::string_view action, int loops, std::function<void()> on_end = {});
  void TurnTowards(Vec2 point);

  Handle<RoleDisplay> display_;
  Events events_;
  int dir_number_ = GameMath::DirDown;
  std::string action_name_;
  int action_loops_ = 0;
  int action_index_ = 0;
  HotMonster* target_hot_monster_ = nullptr;
  bool is_atk_ = false;
};

}  // namespace corvanth
