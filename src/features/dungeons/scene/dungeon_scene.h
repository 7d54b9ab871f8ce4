#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/seam.h"
#include "base/token.h"
#include "features/dungeons/scene/scene_records.h"
#include "framework/mirror.h"

namespace corvanth {

class GodTowerRun;
class HudCounter;
struct HudCounterLook;
struct TaskFollowPage;

// What the player sees of a dungeon while inside it: the scene logics of the single-player
// dungeons, and the in-scene star panels of the copper dungeon and the god-slaying tower, which
// stand on the HUD in place of its task list. The dungeon runtime owns it.
class DungeonScene {
 public:
  DungeonScene();
  ~DungeonScene();

  // The copper layer that the player is in, as its last message gave it.
  const SCCoinFBInfo* CopperRecord() const;
  const GodTowerRun& GodTower() const { return *god_tower_; }
  // The god-slaying tower's floors come with the tower's own table, and until then a floor has
  // an empty row; no list of rows exists to take their place.
  Seam<std::optional<KillGodFloorRow>(int floor)> god_tower_floor{"god_tower_floor"};
  // In percent, for a copper rating of so many stars; absent until the hall's table answers.
  Seam<std::optional<int>(int stars)> copper_drop_probability{"copper_drop_probability"};

  // The hall keeps the pet runs and their table; one answer, for the one panel that reads them.
  Seam<PetRunSource()> pet_run{"pet_run"};

  void OpenCopperTaskView(CopperRecordSource record = {});
  void CloseCopperTaskView() { copper_part_.Reset(); }
  void FlushCopperTaskView() const;
  // Without a record of its own the panel reads the hall's.
  void OpenPetTaskView(std::function<const SCNewPetFbSceneInfo*()> record = {});
  void ClosePetTaskView() { pet_part_.Reset(); }
  void FlushPetTaskView() const;
  void OpenZhuShenTaView(TowerFloorSource record = {}, TowerRowSource rows = {});
  void CloseZhuShenTaView() { tower_part_.Reset(); }
  void FlushZhuShenTaView() const;

  // The task follow of the scene's pages, in place of the HUD's task list.
  void OpenTaskFollow(std::function<std::vector<TaskFollowPage>()> pages = {});
  void CloseTaskFollow() { follow_part_.Reset(); }
  void FlushTaskFollow() const;

  // Whoever has the copper record keeps it here, and the hall may listen to it.
  Mirror<SCCoinFBInfo> copper_info;

 private:
  // The tour shows one panel of the follow slot at a time.
  void CloseScenePanels();
  void AddTourStops();
  void AddCounterStop(std::string_view name, const HudCounterLook& look, int64_t number);
  void AddDailyActivityPages();

  std::unique_ptr<GodTowerRun> god_tower_;
  Token copper_part_;
  Token pet_part_;
  Token tower_part_;
  Token follow_part_;
  // A dungeon's HUD counter as the tour and the console show it, outside its dungeon.
  std::unique_ptr<HudCounter> preview_counter_;
  Token preview_end_;
  Scope scope_;
};

}  // namespace corvanth
