#pragma once

#include <set>

#include "practice/features/world/world.h"

namespace corvanth::practice {

// What players take from the ground: gathers, which grow again, and drops, which fade.
class Harvest : public Feature {
 public:
  explicit Harvest(Server& server);

  void OnTick(double elapsed) override;

  // One that does not grow again is gone for good once taken.
  WorldObject& SpawnGather(Place& place, int gather_id, TilePos tile, bool regrows = true);
  // Near the tile. For a while only `owner` may take it.
  WorldObject& Drop(Place& place, TilePos from, int item_id, int count,
                    const Player* owner = nullptr, int monster_id = 0);

  // With the gather's id.
  Signal<Player&, int> gathered;
  // Before a gather enters its place, so that a feature fills in what its own gathers carry.
  Signal<GatherVo&> dressing;

 private:
  struct Regrowth {
    int scene_id = 0;
    int key = 0;
    int gather_id = 0;
    TilePos tile;
    double time = 0;
  };

  void OnStartGather(Player& player, const CSStartGatherReq& request);
  void OnPickItem(Player& player, const CSPickItem& request);
  void FinishGathering(Player& player, int gather_obj_id);
  static void StopGathering(Player& player);
  void FadeDrops(Place& place) const;

  std::vector<Regrowth> regrowths_;
  std::set<int> once_only_;  // Object ids of the gathers that do not grow again.
};

}  // namespace corvanth::practice
