#pragma once

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "base/result.h"
#include "engine/graphics/bitmap.h"
#include "engine/map/painting/ground_texture.h"
#include "engine/map/painting/world_window.h"

namespace corvanth {

class ContentRoot;
class Json;

// Paints pictures of a map from its file. Several threads may paint at once.
class MapPainter {
 public:
  explicit MapPainter(const ContentRoot& content) : content_(content) {}

  // For the skin. `args` holds "map", the file's path, and "column" and "row" for one block of
  // ground; without those it is the whole map, with everything that stands on it.
  Result<Bitmap> Paint(const Json& args, int width, int height);

  // The ground with its flat props, and the shadows and lights of the standing ones.
  Result<Bitmap> PaintGround(const MapPlan& plan, const WorldWindow& window);
  Result<Bitmap> PaintEverything(const MapPlan& plan, const WorldWindow& window);

 private:
  struct LazyTexture {
    std::once_flag made;
    std::optional<GroundTexture> texture;
  };

  using BitmapPtr = std::shared_ptr<const Bitmap>;

  Result<std::shared_ptr<const MapPlan>> Plan(const std::string& path);
  const GroundTexture& Texture(GroundPattern pattern);
  Result<BitmapPtr> PropPicture(const PropKind& kind, float density);
  Result<Bitmap> AddProps(Bitmap bitmap, const MapPlan& plan, const WorldWindow& window, bool flat);

  const ContentRoot& content_;
  std::array<LazyTexture, static_cast<size_t>(GroundPattern::kCount)> textures_;

  std::mutex mutex_;  // Guards the rest, which holds what the latest map needs.
  std::string plan_path_;
  std::shared_ptr<const MapPlan> plan_;
  std::map<std::pair<std::string, int>, BitmapPtr> prop_pictures_;  // By name and width.
};

}  // namespace corvanth
