#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/nodes/node.h"
#include "features/hud/map/map_seams.h"

namespace corvanth {

class DrawNode;
class MapPin;
class Sprite;

// The scene's small picture, with the markers, the main role and its path on it.
class MapPicturePanel : public Node {
 public:
  static constexpr Size kArea{660, 508};  // MAPMAXWIDTH by MAPMAXHEIGHT.

  // A picture of nearly the area's shape is stretched to fill it; any other keeps its own.
  static Size FittedSize(Size picture);
  static std::string PicturePathOf(int scene_id);

  MapPicturePanel(std::function<void(TilePos)> on_tap, std::function<void()> on_fly_shoe);

  // The picture loads in the background, and the markers show with it.
  void ShowScene(int scene_id, std::vector<MapMarker> markers);
  void ShowTeam(const std::vector<MapMarker>& members) { Pin(team_, members); }
  // Moves the main role's marker, and redraws what is left of its path.
  void FollowMainRole();
  void ClearWalkPath();

 private:
  // The pins of one kind. They are kept and used again.
  struct Pool {
    Node* layer = nullptr;
    std::vector<MapPin*> pins = {};
  };

  // In fractions of a tile, and in the points of the picture.
  Vec2 PositionChangeToLittle(Vec2 tiles) const;
  Vec2 PositionChangeToScene(Vec2 point) const;
  Vec2 PointOf(TilePos tile) const;
  void Pin(Pool& pool, const std::vector<MapMarker>& markers);
  void DrawWalkPath();

  Sprite* picture_;
  DrawNode* path_;
  Pool places_;
  Pool team_;
  Node* words_;  // Every marker's words but the main role's.
  MapPin* main_role_;
  Sprite* fly_shoe_;
  Sprite* path_end_;
  Token load_;
};

}  // namespace corvanth
