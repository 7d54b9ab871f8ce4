#pragma once

#include <optional>
#include <string>

#include "base/event_bus.h"
#include "base/seam.h"
#include "base/signal.h"
#include "base/singleton.h"
#include "world/logic/base_scene_logic.h"

namespace corvanth {

class Gather;

namespace SceneEventType {
// With the old and the new mode. The first setting in a scene is announced even if it is the same.
inline constexpr Event<GUAI_JI_TYPE, GUAI_JI_TYPE> GUAI_JI_CHANGE{"GUAI_JI_CHANGE"};
}  // namespace SceneEventType

// What a feature has done about a gather that the main role has reached.
enum class GatherReception { kHandled, kKeepTarget };

// Where features plug into the rules that all scenes share. The scene owns it.
class LogicSeams : public Singleton<LogicSeams> {
 public:
  // ---- Entering and leaving ----

  // A scene outside the open world was entered or left: automatic tasks forget their plans.
  Signal<> task_automation_dropped;
  // With the scene's id.
  Signal<int> open_world_entered;
  Signal<> open_world_left;
  // The open world is entered or left: a dungeon's task follow goes, as the last thing that leaving
  // does and, on entering, once the boss grounds have been told.
  Signal<> open_world_task_follow;
  // An open-world scene that is kept for boss hunts: the windows that led there close.
  Signal<> boss_ground_entered;
  Signal<> dungeon_left;
  // The player confirmed that he leaves the scene he stands in, before the request goes out.
  Signal<> leave_chosen;
  Signal<> chat_window_unwanted;
  // A dungeon was entered: the HUD folds its menu away, so that the fight has the screen.
  Signal<> hud_menu_unwanted;
  Signal<std::string> system_chat_line;

  // Server times: when the player will be sent out of the dungeon, and an activity's next stage.
  Seam<std::optional<double>()> dungeon_leave_time{"dungeon_leave_time"};
  Seam<std::optional<double>(int activity_type)> activity_next_time{"activity_next_time"};

  Seam<bool()> has_cross_server_activity{"has_cross_server_activity"};
  // Does nothing on the home server.
  Seam<void()> connect_back{"connect_back"};

  // ---- Flying ----

  Seam<bool()> has_super_transmit{"has_super_transmit"};

  // ---- Riding ----

  // Scenes that want the main role on foot ask for these on entering. Only the riding controller
  // decides how, so each is one answer rather than a list.
  // Off every mount, and down from the air.
  Seam<void()> all_down_mount{"all_down_mount"};
  // Down from the air; refused with a tip where the role could not stand.
  Seam<void()> land{"land"};

  // ---- Gathers ----

  // An extra line for its board.
  Hooks<std::optional<NameBoardText>(const GatherVo&)> gather_text{"gather_text"};
  // The first that answers takes the place of plain gathering.
  Hooks<std::optional<GatherReception>(Gather&)> gather_receivers{"gather_receivers"};
  Signal<> plain_gathering_asked;
  // With the task's id and the gather's.
  Signal<int, int> task_gather_reached;

  // ---- Automatic battle ----

  // Answered by the NPC dialog's owner; the HUD only hears of it.
  Seam<bool()> is_npc_dialog_open{"is_npc_dialog_open"};
  Hooks<bool()> charge_vetoes{"charge_vetoes"};
  // Asked in the capital while there are no drops. True when the tick is taken by an errand.
  Hooks<bool()> capital_errands{"capital_errands"};
  // The mode has changed in a state in which the role should not ride.
  Signal<> dismount_wanted;
};

}  // namespace corvanth
