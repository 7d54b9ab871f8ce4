#pragma once

#include "features/hud/map/local_map_entries.h"
#include "protocol/scene.h"
#include "ui/lists/accordion.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class FlyShoe;
class MapData;
class MapPicturePanel;

// The scene's map, the list of what is in it, and the choice of line.
class LocalMapPage : public TabPage {
 public:
  LocalMapPage(const MapData& data, FlyShoe& fly_shoe) : data_(data), fly_shoe_(fly_shoe) {}

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack() override;
  void OnFlush(const FlushRequests&) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

  void PlaceLines();
  void ShowLines(bool open);
  void FlushLines();
  void OnFlushTeamMemberPos(const std::vector<TeamMemberPos>& members);

  const MapData& data_;
  FlyShoe& fly_shoe_;
  Handle<MapPicturePanel> picture_;
  Handle<Accordion<MapEntry>> list_;
  Handle<ListView<int>> lines_;
  bool are_lines_open_ = false;
  float lines_slide_ = 0;  // How far below its edge the line panel starts its slide up.
  int scene_id_ = 0;       // The one that was drawn last.
  Token team_poll_;
};

}  // namespace corvanth
