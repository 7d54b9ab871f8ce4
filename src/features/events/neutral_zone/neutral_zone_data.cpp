/*
 * Holds what the server told about the zone and answers questions that join it with the config
 * tables. Task questions pair the server's entry for a task type with its table row, and treat a
 * missing half as not done and not counted. Building questions go from guild to list index, from
 * index to gather object, and from there to a tile in the zone's scene config. Lookups that find
 * nothing return null, 0 or an empty value, so callers must check before they use the result.
 */
#include "features/events/neutral_zone/neutral_zone_data.h"

#include <algorithm>
#include <ranges>
#include <vector>

#include "framework/language.h"
#include "framework/tables/scene_config.h"
#include "world/logic/logic_consts.h"

namespace corvanth {
namespace {

// The remind count walks every number from the first to the last type, so the task types must stay
// consecutive.
constexpr int kFirstTaskType = NEUTRAL_TASK_TYPE_JIAOFEI;
constexpr int kLastTaskType = NEUTRAL_TASK_TYPE_MIAOYU;
// The carrying tasks, in the order in which a waiting hand-in is looked for.
constexpr int kCarryingTasks[] = {NEUTRAL_TASK_TYPE_TOUZHU, NEUTRAL_TASK_TYPE_MIAOYU};

// Only the first BUILDING_MAX_COUNT buildings of a list stand in the zone.
size_t ShownBuildings(const std::vector<NeutralBuilding>& buildings) {
  return std::min(buildings.size(), static_cast<size_t>(COMMON_CONSTS::BUILDING_MAX_COUNT));
}

template <typename Row>
const Row* FirstOfType(const std::vector<Row>& rows, int task_type) {
  const auto found = std::ranges::find_if(
      rows, [task_type](const Row& row) { return row.task_type == task_type; });
  return found == rows.end() ? nullptr : &*found;
}

}  // namespace

void NeutralZoneData::SetNeutralTaskInfo(const SCNeutralTaskInfo& info) { task_info_ = info; }

const NeutralTaskItem* NeutralZoneData::GetNeutralTaskInfoByTaskType(int task_type) const {
  const auto found = task_info_.task_list.find(task_type);
  return found == task_info_.task_list.end() ? nullptr : &found->second;
}

bool NeutralZoneData::IsInState(int task_type, int state) const {
  const NeutralTaskItem* task = GetNeutralTaskInfoByTaskType(task_type);
  // A task whose state the server left out matches no state.
  return task != nullptr && task->task_state == state;
}

bool NeutralZoneData::IsTaskDone(int task_type) const {
  const NeutralTaskCfgRow* row = GetNeutralTaskCfgByTaskType(task_type);
  const NeutralTaskItem* task = GetNeutralTaskInfoByTaskType(task_type);
  if (row == nullptr || task == nullptr || !task->day_count) return false;
  // The limit itself counts as done: with a maximum of 3, a day count of 3 is done and 2 is not.
  return *task->day_count >= row->day_count_max;
}

int NeutralZoneData::TaskToHandIn() const {
  // The first match wins, so when both carrying tasks wait, TOUZHU is reported and MIAOYU only
  // after it. 0 means nothing waits.
  for (const int task_type : kCarryingTasks) {
    if (IsInState(task_type, COMMIT)) return task_type;
  }
  return 0;
}

int NeutralZoneData::GetNeutralZoneRemind() const {
  int count = 0;
  for (int task_type = kFirstTaskType; task_type <= kLastTaskType; ++task_type) {
    const NeutralTaskCfgRow* row = GetNeutralTaskCfgByTaskType(task_type);
    const NeutralTaskItem* task = GetNeutralTaskInfoByTaskType(task_type);
    if (row == nullptr || task == nullptr || !task->day_count || !task->task_state) continue;
    // Counts tasks, not the runs left in them: a task at 2 of 5 adds 1, one at 5 of 5 adds
    // nothing. A task in state 0 is left out as well.
    if (*task->task_state != 0 && *task->day_count < row->day_count_max) ++count;
  }
  return count;
}

int64_t NeutralZoneData::GetNextBossRefreshTime(int boss) const {
  const std::vector<int64_t>& times = area->next_boss_refresh_time;
  // Bosses are numbered from 1 while the list starts at 0, so boss 1 reads the first entry; a
  // number outside the list gives 0.
  if (boss < 1 || boss > static_cast<int>(times.size())) return 0;
  return times[static_cast<size_t>(boss - 1)];
}

int NeutralZoneData::GetBossHpPer(int boss) const {
  // Keyed by the boss number itself, with no shift as in the refresh times. A boss without an
  // entry reads as 0.
  const auto found = area->boss_hp_per_list.find(boss);
  return found == area->boss_hp_per_list.end() ? 0 : found->second;
}

bool NeutralZoneData::IsOwnBuilding(int building_guild_id, int role_guild_id,
                                    const std::vector<NeutralBuilding>& buildings) {
  // A building with a guild belongs to that guild alone. The rest decides who owns the public one:
  // roles without a guild, and guilds with no building among those shown. With shown guilds 3 and
  // 5, a role of guild 7 owns it and a role of guild 5 does not.
  if (building_guild_id > 0) return building_guild_id == role_guild_id;
  if (role_guild_id == 0) return true;
  for (size_t i = 0; i < ShownBuildings(buildings); ++i) {
    if (buildings[i].guild_id == role_guild_id) return false;
  }
  return true;
}

std::vector<NeutralBuilding> NeutralZoneData::GetEenemyBuilding(int guild_id) const {
  // One place is kept for the role's own side. The cap matters when the guild isn't among the
  // shown buildings: nothing is skipped then, and the list could otherwise hold them all.
  constexpr size_t kMostEnemies = COMMON_CONSTS::BUILDING_MAX_COUNT - 1;
  std::vector<NeutralBuilding> enemies;
  const std::vector<NeutralBuilding>& buildings = area->building_list;
  for (size_t i = 0; i < ShownBuildings(buildings); ++i) {
    const NeutralBuilding& building = buildings[i];
    if (building.guild_id == guild_id) continue;
    enemies.push_back(building);
    if (enemies.size() >= kMostEnemies) break;
  }
  return enemies;
}

std::string NeutralZoneData::GetBuildingName(int guild_id) const {
  const auto found = std::ranges::find_if(area->building_list, [guild_id](const auto& building) {
    return building.guild_id == guild_id;
  });
  // A guild that isn't in the list uses the public building, so it gets that name.
  if (found == area->building_list.end()) return Lang("NeutralZone", "PublicBuilding");
  return found->guild_name;
}

int NeutralZoneData::GetBuildingIndex(int guild_id) const {
  // The last slot is the answer for a guild that isn't listed. The loop doesn't stop at a match,
  // so of two entries for one guild the later wins. It also walks the whole list, so the index may
  // lie past the shown buildings.
  int index = COMMON_CONSTS::BUILDING_MAX_COUNT - 1;
  const std::vector<NeutralBuilding>& buildings = area->building_list;
  for (size_t i = 0; i < buildings.size(); ++i) {
    if (buildings[i].guild_id == guild_id) index = static_cast<int>(i);
  }
  return index;
}

int NeutralZoneData::GatherIdOf(int index) const {
  const NeutralOtherRow& other = table_->other;
  switch (index) {
    case 0:
      return other.building_id1;
    case 1:
      return other.building_id2;
    case 2:
      return other.building_id3;
    default:
      // An index without a building id gives 0, which GetBuildingXY takes as not found.
      return 0;
  }
}

NeutralBuildingPos NeutralZoneData::GetBuildingXY(int guild_id) const {
  const int gather_id = GatherIdOf(GetBuildingIndex(guild_id));
  const std::shared_ptr<const SceneConfig> scene = GetSceneConfig(COMMON_CONSTS::NEUTRAL_SCENE_ID);
  if (scene == nullptr || gather_id == 0) return {};
  // The table gives only the gather object's id; its tile comes from the scene config. A missing
  // config, id or object all end in the same empty position.
  const auto found = std::ranges::find_if(
      scene->gathers, [gather_id](const auto& gather) { return gather.id == gather_id; });
  if (found == scene->gathers.end()) return {};
  return {.x = found->x, .y = found->y, .gather_id = gather_id};
}

const NeutralTaskCfgRow* NeutralZoneData::GetNeutralTaskCfgByTaskType(int task_type) const {
  return FirstOfType(table_->task_cfg, task_type);
}

const NeutralSceneRow* NeutralZoneData::GetNeutralSceneCfgByTaskType(int task_type) const {
  return FirstOfType(table_->scene, task_type);
}

NeutralPlace NeutralZoneData::PlaceOf(const NeutralSceneRow& row, int place) {
  // Places are numbered from 1; any other number gives an empty place.
  switch (place) {
    case 1:
      return {.scene_id = row.scene_id_1, .tile = {row.x_1, row.y_1}};
    case 2:
      return {.scene_id = row.scene_id_2, .tile = {row.x_2, row.y_2}};
    case 3:
      return {.scene_id = row.scene_id_3, .tile = {row.x_3, row.y_3}};
    default:
      return {};
  }
}

const NeutralBuildingBuffRow* NeutralZoneData::GetBuildingBuffCfgByBrickNum(int bricks) const {
  const std::vector<NeutralBuildingBuffRow>& rows = table_->building_buff;
  // Walks from the last row back and takes the first one reached, so the rows must be sorted by
  // rising brick_num. With thresholds 10, 20 and 50, a count of 30 gives the row for 20, and 9
  // gives null.
  for (const NeutralBuildingBuffRow& row : rows | std::views::reverse) {
    if (row.brick_num <= bricks) return &row;
  }
  return nullptr;
}

const NeutralRewardExpRow* NeutralZoneData::GetRewardExpPerCfgByLevel(int level) const {
  const std::vector<NeutralRewardExpRow>& rows = table_->reward_exp_per;
  const auto found =
      std::ranges::find_if(rows, [level](const auto& row) { return row.level == level; });
  return found == rows.end() ? nullptr : &*found;
}

std::optional<int64_t> NeutralZoneData::ExpOf(const NeutralRewardExpRow& row, int task_type) {
  switch (task_type) {
    case 1:
      return row.exp_1;
    case 2:
      return row.exp_2;
    case 3:
      return row.exp_3;
    case 4:
      return row.exp_4;
    case 5:
      return row.exp_5;
    default:
      // Empty rather than 0, so that ShownReward can tell an unknown task from a reward of 0 and
      // keep the item's own number.
      return std::nullopt;
  }
}

ItemDataWrapper NeutralZoneData::ShownReward(const ItemDataWrapper& item, int task_type,
                                             int level) const {
  // Only the experience item is changed, since its amount depends on level and task. An item with
  // num 1 on task 3 shows exp_3 of the level's row, say 5000; without a row it stays 1.
  if (item.item_id != kExpItemId) return item;
  ItemDataWrapper shown{.item_id = item.item_id, .num = item.num, .is_bind = item.is_bind};
  if (const NeutralRewardExpRow* row = GetRewardExpPerCfgByLevel(level)) {
    shown.num = ExpOf(*row, task_type).value_or(item.num);
  }
  return shown;
}

void NeutralZoneData::Clear() {
  // Drops everything the server sent, the mirror included; the config table stays, as it doesn't
  // depend on the session.
  task_info_ = {};
  area.Clear();
  drop_records_.clear();
  news_.clear();
  miaoyu_buff_num_ = 0;
}

}  // namespace corvanth
