#pragma once

#include <array>
#include <string>

#include "ui/windows/tab_page.h"

namespace corvanth {

class MapData;
struct WorldMapRow;

// The painting of the world, on which a tap sends the main role to another scene.
class WorldMapPage : public TabPage {
 public:
  static constexpr float kPaintingWidth = 1015;  // Of each of its two halves.

  explicit WorldMapPage(const MapData& data) : data_(data) {}

  // The two halves of the painting, west first.
  static std::array<std::string, 2> PaintingPaths();

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests&) override { UpdateWorldMap(); }
  void CloseCallBack() override { StopGo(); }

  void AddPlace(Node& painting, const WorldMapRow& place);
  // The portrait wears the default face of the role's profession, which may change while open.
  void ShowAvatar();
  void UpdateWorldMap();
  void OnWorldMap(int scene_id);
  void StartGoTo(int scene_id);
  void GoEnd(int scene_id);
  void StopGo();

  const MapData& data_;
  Handle<Node> portrait_;
  Handle<Sprite> avatar_;
  bool is_in_transmit_ = false;
};

}  // namespace corvanth
