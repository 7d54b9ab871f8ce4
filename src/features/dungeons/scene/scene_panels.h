#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/seam.h"

namespace corvanth {

// The in-scene panels and windows that dungeon scene logics open and close, by name. Their
// owners register them; a name that nobody has registered yet opens and closes nothing, so a
// dungeon whose panel comes later can still be played.
namespace ScenePanelName {
inline constexpr std::string_view kCopperTask = "CopperTaskView";
inline constexpr std::string_view kPetTask = "PetTaskView";
inline constexpr std::string_view kZhuShenTa = "ZhuShenTaView";
inline constexpr std::string_view kBountyTask = "BountyTaskView";
inline constexpr std::string_view kSimpleTask = "SimpleTaskView";
inline constexpr std::string_view kTowerDown = "TowerDownView";
inline constexpr std::string_view kTeamExpInfo = "TeamExpInfoView";
inline constexpr std::string_view kTeamExpCheer = "TeamExpCheerView";
inline constexpr std::string_view kTeamExpMedicine = "TeamExpMedicineView";
inline constexpr std::string_view kTeamEquipTask = "EquipTaskView";
inline constexpr std::string_view kHighTeamEquip = "HighTeamEquipPanel";
inline constexpr std::string_view kFuBenNext = "FuBenNextView";
// The new-player dungeon's panel, which its scene logic opens and closes.
inline constexpr std::string_view kNewPlayer = "FuBenNewPlayerView";
// The hall's count-down: closing it also sets it to 0.
inline constexpr std::string_view kHallCountDown = "FuBenPanelCountDown";
// The sky tower's result panels, which the tower opens when the player leaves a floor.
inline constexpr std::string_view kTianxiangeFinish = "TianxiangeSceneFinishView";
inline constexpr std::string_view kInfiniteHellTask = "InfiniteHellTask";
inline constexpr std::string_view kGuildJiuSheDaoFollow = "GuildJiuSheDaoFBFollowView";
inline constexpr std::string_view kPaoKuSkillBar = "PaoKuSkillBar";
// The daily window with its three dungeon dialogs; it opens through the router.
inline constexpr std::string_view kDaily = "DailyView";
}  // namespace ScenePanelName

struct ScenePanel {
  std::function<void()> open = {};
  std::function<void()> close = {};
  // Redraws it from its record, when it is open.
  std::function<void()> flush = {};
  // For a close that is asked only of an open panel; absent counts as open.
  std::function<bool()> is_open = {};
};

class ScenePanels {
 public:
  [[nodiscard]] Token Register(std::string_view name, ScenePanel panel) {
    return panels_.Register(std::string(name), std::move(panel));
  }
  void Open(std::string_view name) const;
  void Close(std::string_view name) const;
  void Flush(std::string_view name) const;
  bool IsOpen(std::string_view name) const;

 private:
  Registry<std::string, ScenePanel> panels_{"scene_panels"};
};

}  // namespace corvanth
