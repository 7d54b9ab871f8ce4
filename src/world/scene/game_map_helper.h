#pragma once

#include <memory>
#include <optional>

#include "base/signal.h"
#include "base/singleton.h"
#include "engine/map/game_map.h"

// How far above the followed role the camera looks, in world pixels.
namespace corvanth::COMMON_CONSTS {

// How far the view stands above the hero: enough to put him and his fight, with the numbers that
// rise from it, in the ground between the HUD's top rows and its chat strip.
inline constexpr double SCENE_CAMERA_OFFSET_Y = 100;

}  // namespace corvanth::COMMON_CONSTS

namespace corvanth {

class RenderUnit;

// Holds the current scene's map and the camera over it, and answers what movement asks of the map.
// Without a map every tile is blocked.
class GameMapHelper : public Singleton<GameMapHelper> {
 public:
  explicit GameMapHelper(RenderUnit& render_unit);

  // A map that cannot be read is logged, and leaves none.
  void ChangeScene(int scene_id);
  // The scene says when its loading screen goes; the map is whole by then and has nothing to do.
  void OnLoadingSceneQuit() {}
  void ReleaseAllMap() { game_map_.reset(); }
  GameMap* GetGameMap() const { return game_map_.get(); }
  // Runs by itself each frame, after the scene has moved the camera.
  void Update(double now, double elapsed);

  // ---- Camera. The setters do nothing without a map. ----

  void setViewCenterPoint(Vec2 world);
  const Vec2& GetViewCenterPoint() const { return view_cneter_pos_; }
  // On the main role, if its record has a position.
  void ResetViewCenterPoint();
  void SetCameraScale(float scale);
  float GetCameraScale() const { return camera_scale_; }
  // Gets the camera's scale. The scene places its far background on it.
  Signal<float> view_center_changed;

  // ---- Zones ----

  void SetIsInnoreBlock(bool ignore);
  bool GetIsIgnoreBlock() const { return is_ignore_block_; }
  bool GetIsBlockZone(TilePos tile) const { return !IsWalkableCode(ZoneAt(tile)); }
  bool GetIsInJumpNodeZone(TilePos tile) const { return IsJumpNodeCode(ZoneAt(tile)); }
  bool GetIsInJumpPathZone(TilePos tile) const { return IsJumpPathCode(ZoneAt(tile)); }
  bool IsJumpZone(TilePos tile) const {
    return GetIsInJumpNodeZone(tile) || GetIsInJumpPathZone(tile);
  }

  // ---- Walks along a straight line, in world pixels except for the first. ----

  enum class JumpZone { kNode, kPath };
  enum class ZoneEnd { kFirst, kLast };

  // In fractions of a tile: the last point reached on foot. Steps are one tile long, so it may lie
  // up to that far beyond `end`.
  Vec2 GetWalkEndLogicPosInLine(Vec2 start, Vec2 end) const;
  // Where the line first meets the zone, or the last point before it leaves it again.
  std::optional<Vec2> GetJumpZonePosInLine(Vec2 start, Vec2 end, JumpZone zone,
                                           ZoneEnd which) const;
  // The first point outside the jump zones, unless a gap comes before it.
  std::optional<Vec2> GetNotJumpZoneInLine(Vec2 start, Vec2 end) const;
  // The farthest tile that can be landed on, or else the start's.
  TilePos GetRealLogicPosInJumpLine(Vec2 start, Vec2 end) const;
  // The first free tile that is less than `stop_distance` from the end.
  std::optional<TilePos> GetRealChongFengLogicPos(Vec2 start, Vec2 end, float stop_distance) const;

 private:
  int ZoneAt(TilePos tile) const;
  bool CanLandOn(TilePos tile) const;

  RenderUnit& render_unit_;
  std::unique_ptr<GameMap> game_map_;
  float camera_scale_ = 1;
  bool is_ignore_block_ = false;
  Vec2 view_cneter_pos_;
  Token frames_;
};

inline GameMapHelper& HandleGameMapHandler() { return GameMapHelper::Instance(); }

}  // namespace corvanth
