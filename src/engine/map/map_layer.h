#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/map/map_plan.h"
#include "engine/nodes/node.h"

namespace corvanth {

class GameScene;
class Sprite;

// What is seen of a map: blocks of ground in the terrain group, and standing props sorted among
// the figures. Only what is in view or near it is kept.
class MapLayer {
 public:
  using BlockPath = std::function<std::string(int column, int row)>;

  MapLayer(GameScene& scene, MapPlan plan, BlockPath block_path);
  ~MapLayer();

  // Follows the camera. A prop that hides `focus` turns see-through.
  void Update(double elapsed, Vec2 focus);
  // Whether everything in view has its picture.
  bool IsReady() const;

 private:
  // A sprite whose picture arrives later.
  struct Piece {
    Handle<Sprite> sprite;
    Token load;
  };

  void StreamBlocks(const Rect& view);
  void RequestBlocks(const Rect& area);
  void StreamProps(const Rect& view);
  void FadeProps(double elapsed, Vec2 focus);
  Piece MakePiece(Node& parent, const std::string& path, const Rect& frame) const;

  Handle<GameScene> scene_;
  MapPlan plan_;
  BlockPath block_path_;
  std::map<TilePos, Piece> blocks_;
  std::map<size_t, Piece> props_;  // By their place in the plan.
  Rect props_cover_;               // Every prop that touches this is there.
};

}  // namespace corvanth
