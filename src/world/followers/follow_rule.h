#pragma once

#include <optional>

#include "base/geometry.h"

namespace corvanth {

// How a kind of follower keeps near its owner. Distances are tiles, times seconds.
struct FollowRule {
  enum class Pace {
    kWalking,  // The owner's present speed, with its jumps and charges.
    kSteady,   // The speed that the owner gives to followers.
  };

  double check_interval = 0.5;
  double follow_beyond = 8;
  double stop_short = 6;
  double teleport_beyond = 25;
  double teleport_beyond_flying = 50;
  Pace pace = Pace::kWalking;
  double speed_factor = 1;
  double idle_delay = 0;
  int wander_reach = 0;  // From the owner to the side of the box; 0 for one that never wanders.
  // A wander onto the point where it stands is skipped, and holds off the next one until a walk
  // ends. Otherwise it counts as a walk that ends at once.
  bool skips_zero_wander = false;
};

// The divine general's and the small pet's way of following: near, and wandering a little.
inline constexpr FollowRule kCompanionRule{.teleport_beyond = 20,
                                           .teleport_beyond_flying = 45,
                                           .speed_factor = 1.15,
                                           .idle_delay = 3.1,
                                           .wander_reach = 7};

inline Vec2 InTiles(TilePos tile) { return {tile.x, tile.y}; }

// A follower's points are in tiles and keep their fractions; they are drawn at the centre of the
// tile that holds them.

// The point on the straight way to the owner that lies `stop_short` tiles before it.
Vec2 FollowGoal(Vec2 from, TilePos owner, double stop_short);
// The corner, or one tile towards it when it is further off than the diagonal of the box.
Vec2 StrollGoal(Vec2 from, Vec2 corner, int box_side);

// The centre of a tile, in world pixels: the target, which is in tiles, or one step towards it when
// it is further off than the diagonal of the box. Nothing when that is the tile where it stands.
std::optional<Vec2> WanderGoal(TilePos from, Vec2 target, int box_side);

}  // namespace corvanth
