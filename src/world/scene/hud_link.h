#pragma once

#include <string_view>

#include "base/event_bus.h"
#include "base/handle.h"
#include "base/seam.h"
#include "base/singleton.h"

namespace corvanth {

class SceneObj;

namespace ObjectEventType {
// With the new target, or null. It also fires when the same object is chosen again.
inline constexpr Event<SceneObj*> TARGET_CHANGE{"TARGET_CHANGE"};
}  // namespace ObjectEventType

// What the world shares with the HUD, which lies above it: the player's target, and the few things
// that scene logics ask for. It exists before any controller.
class HudLink : public Singleton<HudLink> {
 public:
  // Takes the mark off the old target. Marking the new one is the caller's work.
  static void SetTargetObj(SceneObj* object);
  // Null once it has left the scene.
  static SceneObj* GetTargetObj();

  // With `force`, no veto is asked.
  Seam<void(int mode, bool force)> set_attack_mode{"set_attack_mode"};
  // The dungeon's icons, by their names joined with "#". An empty text removes them.
  Seam<void(std::string_view names)> set_dungeon_icons{"set_dungeon_icons"};
  // The server time at which the player will be sent out.
  Seam<void(double end_time)> set_dungeon_end_time{"set_dungeon_end_time"};
  Seam<void(bool shown)> show_task_follow{"show_task_follow"};
  Seam<void()> auto_battle_changed{"auto_battle_changed"};

 private:
  Handle<SceneObj> target_;
};

}  // namespace corvanth
