#pragma once

#include "base/geometry.h"
#include "base/token.h"
#include "protocol/base_vo.h"

namespace corvanth {

class BaseSceneLogic;
class Gather;
class SceneObj;

int WholeTilesFromMainRole(TilePos tile);
// With the path-finding banner, and with nothing to do at the end.
void WalkAutomatically(TilePos tile);

// Takes up a pending movement where it was interrupted, and acts on its target at its end.
class Arrival {
 public:
  explicit Arrival(BaseSceneLogic& logic) : logic_(logic) {}

  void ContinueSoon();
  void Act();

 private:
  void Continue();
  SceneObj* FindTarget();
  void PickUp(int drop_obj_id);
  void Attack(SceneObj& target);
  // False when the target is to stay in the cache.
  static bool Harvest(Gather& gather);

  BaseSceneLogic& logic_;
  int pick_item_obj_id_ = COMMON_CONSTS::INVALID_OBJID;
  int pick_time_ = 0;  // How often it has come back to that drop.
  Token continuation_;
};

}  // namespace corvanth
