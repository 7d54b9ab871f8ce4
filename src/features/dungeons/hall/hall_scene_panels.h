#pragma once

#include "base/token.h"
#include "protocol/fuben.h"

namespace corvanth {

class FuBenPanelData;

// The in-scene panels that the hall keeps for dungeons it does not list: the bounty panel of the
// bounty, healing and demons dungeons, and the war-mount lair's panel. Their scene logics open
// them by name; each redraws on its kind's messages while open.
class HallScenePanels {
 public:
  explicit HallScenePanels(FuBenPanelData& data);

  // Registers the panels' names with the runtime, and takes the bounty messages from it.
  void PlugIntoRuntime();

  void OpenBountyTaskView();
  void CloseBountyTaskView();
  // Keeps the values of a bounty or demons message, and redraws the panel if it is open.
  void FlushBountyTaskView(const SCFBSceneLogicInfo& info);
  bool IsBountyTaskViewOpen() const { return fuben_scene_panel_view_.Active(); }
  // The word picture of a monster of the dungeon, while the panel is open: 0 hides it.
  void VistWordImg(int tip_id) const;

  void OpenSimpleTaskView();
  void CloseSimpleTaskView() { simple_task_view_ = {}; }
  void FlushSimpleTaskView() const;
  bool IsSimpleTaskViewOpen() const { return simple_task_view_.Active(); }

 private:
  void AddTourStops();

  FuBenPanelData& data_;
  Token fuben_scene_panel_view_;
  Token simple_task_view_;
  Scope scope_;
};

}  // namespace corvanth
