#pragma once

#include <functional>
#include <optional>
#include <string>

#include "player/guide/guide_targets.h"
#include "ui/layout/xui.h"
#include "ui/lists/list_view.h"

namespace corvanth {

// The HUD's list of the tasks in hand. A tap on one sets the role to it.
class TaskFollow : public LayoutPanel {
 public:
  TaskFollow();

  // False while the HUD hides it, or has slid it away.
  static bool GetVisible();
  // The first entry, which is the main task if there is one.
  static std::optional<GuideTarget> GetGuideUI();
  static void UpdateTaskListView();

  // The bonus to experience, in percent, that the role's team brings it; 0 outside a team.
  static void GetTeamExp(int percent);
  // Redraws the team's line, after the team or its bonus has changed.
  static void OnTeamDataChange() { UpdateTaskListView(); }
  // The bonus arrives whether or not the HUD is built, so the list's owner listens for it.
  static Token FollowTeamBonus();

 private:
  struct Entry {
    int task_id = 0;  // 0 for the pointer to the hunting ground.
    int task_type = 0;
    bool wants_npc = false;
    std::string name;
    std::string desc;
    std::function<void()> on_tap;  // For a feature's own line, in place of following a task.
  };

  static std::vector<Entry> ListEntries();
  static std::optional<Entry> TeamLine();
  static void DrawEntry(RenderNode& row, const Entry& entry);
  static void Follow(const Entry& entry);
  void Redraw();

  Handle<ListView<Entry>> list_;
};

}  // namespace corvanth
