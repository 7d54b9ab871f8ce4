/*
 * Turns a scene's configuration into the entries that the local map marks and lists.
 * LocalMapEntries::Of drops what is still locked, folds repeated monsters and gathers into one,
 * and has a helper for each kind fill in names, levels and task flags from the tables and the
 * player's data. The result is a snapshot: a later change of task, unlock or activity shows only
 * when Of is called again.
 */
#include "features/hud/map/local_map_entries.h"

#include <set>

#include "base/maths.h"
#include "framework/constants/fun_name.h"
#include "framework/tables/monster_table.h"
#include "framework/tables/scene_config.h"
#include "framework/tables/table.h"
#include "player/activity/activity_data.h"
#include "player/task/task_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity_type.h"
#include "protocol/game_enum.h"
#include "world/fight/fight_data.h"

namespace corvanth {
namespace {

// The four marks of the monster invasion, in logic tiles.
struct MonsterInvadeOtherRow {
  int mark_pos_x1 = 0;
  int mark_pos_y1 = 0;
  int mark_pos_x2 = 0;
  int mark_pos_y2 = 0;
  int mark_pos_x3 = 0;
  int mark_pos_y3 = 0;
  int mark_pos_x4 = 0;
  int mark_pos_y4 = 0;
  FIELDS(mark_pos_x1, mark_pos_y1, mark_pos_x2, mark_pos_y2, mark_pos_x3, mark_pos_y3, mark_pos_x4,
         mark_pos_y4)
};

// The invasion's spawn points and monsters are the server's to use: the map reads only the marks.
struct MonsterInvadeTable {
  static constexpr TableName kTable{
      .name = "monsterinvade_auto", .folder = TableFolder::kOlder, .partial = true};
  MonsterInvadeOtherRow other;
  FIELDS(other)
};

// Empty unless this is the invaded scene and the activity is open; the table is not touched before
// both hold.
std::vector<TilePos> InvasionPoints(int scene_id) {
  if (scene_id != kMonsterInvadeScene) return {};
  if (!ActivityData::Instance().GetActivityIsOpen(ACTIVITY_TYPE::MONSTER_INVADE)) return {};
  const Table<MonsterInvadeTable> table;
  const MonsterInvadeOtherRow& marks = table->other;
  return {{marks.mark_pos_x1, marks.mark_pos_y1},
          {marks.mark_pos_x2, marks.mark_pos_y2},
          {marks.mark_pos_x3, marks.mark_pos_y3},
          {marks.mark_pos_x4, marks.mark_pos_y4}};
}

bool IsUnlocked(const std::string& fun_name) {
  return static_cast<bool>(FunOpen::Instance().GetFunIsOpened(fun_name));
}

// Keeps the configured order and the tile of the first placement: ids 7, 7, 9, 7 give the first 7
// and the 9.
std::vector<ScenePlacement> FirstOfEachId(const std::vector<ScenePlacement>& placements) {
  std::set<int> seen;
  std::vector<ScenePlacement> firsts;
  for (const ScenePlacement& placement : placements) {
    if (seen.insert(placement.id).second) firsts.push_back(placement);
  }
  return firsts;
}

MapEntry NpcEntry(const ScenePlacement& npc) {
  const TaskData& tasks = TaskData::Instance();
  MapEntry entry{SceneObjType::Npc, npc.id, npc.name, npc.Tile()};
  // The placement's own name stands when the table has no row for the person.
  if (const NpcRow* row = tasks.GetNPCConfig(npc.id)) entry.name = row->show_name;
  const int status = tasks.GetNpcTaskStatus(npc.id);
  // A person is flagged when a task can be handed in or taken there, not while it is under way; a
  // monster is flagged in just that middle stage.
  entry.is_in_task =
      status == GameEnum::TASK_STATUS_COMMIT || status == GameEnum::TASK_STATUS_CAN_ACCEPT;
  return entry;
}

MapEntry MonsterEntry(const ScenePlacement& monster) {
  MapEntry entry{SceneObjType::Monster, monster.id, monster.name, monster.Tile()};
  const Table<MonsterTable> table;
  if (const MonsterRow* row = Find(table->monster_list, monster.id)) {
    entry.name = row->name;
    // Without a row the level stays empty, which the page shows as no level at all.
    entry.level = row->is_show_world_level == 1 ? FightData::Instance().world_level() : row->level;
  }
  entry.is_in_task =
      TaskData::Instance().GetMonsterTaskStatus(monster.id) == GameEnum::TASK_STATUS_ACCEPT_PROCESS;
  return entry;
}

MapEntry DoorEntry(const SceneDoor& door) {
  MapEntry entry{SceneObjType::Door, door.id, door.name, door.Tile()};
  // A door with level 0 has no level to show, so the field stays empty rather than holding a zero.
  if (door.level > 0) entry.level = door.level;
  return entry;
}

}  // namespace

LocalMapEntries LocalMapEntries::Of(const SceneConfig& scene) {
  LocalMapEntries all;
  for (const ScenePlacement& npc : scene.npcs) {
    if (IsUnlocked(Format("%s%d", FunName::Npc, npc.id))) all.npcs.push_back(NpcEntry(npc));
  }
  for (const ScenePlacement& monster : FirstOfEachId(scene.monsters)) {
    all.monsters.push_back(MonsterEntry(monster));
  }
  for (const SceneDoor& door : scene.doors) all.doors.push_back(DoorEntry(door));
  for (const ScenePlacement& gather : FirstOfEachId(scene.gathers)) {
    // The key holds the scene too: gather 5 in scene 103 asks for the prefix followed by "103_5".
    // Monsters and doors are not checked for unlocking.
    if (IsUnlocked(Format("%s%d_%d", FunName::Gather, scene.id, gather.id))) {
      all.gathers.push_back({SceneObjType::GatherObj, gather.id, gather.name, gather.Tile()});
    }
  }
  for (auto* list : {&all.npcs, &all.monsters, &all.doors, &all.gathers}) {
    // Stable, because people and doors are not reduced to one per id: those that share an id keep
    // their configured order.
    std::ranges::stable_sort(*list, {}, &MapEntry::id);
  }
  all.invasion_points = InvasionPoints(scene.id);
  return all;
}

}  // namespace corvanth
