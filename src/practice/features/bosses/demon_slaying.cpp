#include <map>
#include <vector>

#include "framework/tables/zhu_xie_table.h"
#include "practice/features/combat/combat.h"
#include "practice/features/events/activities.h"
#include "practice/features/events/calendar.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/world/harvest.h"
#include "practice/features/world/world.h"
#include "protocol/daily_activity.h"

namespace corvanth::practice {
namespace {

// The Shrouded Vale, where demon slaying is played.
constexpr int kValeScene = 601;
// The demon lord comes back this often.
constexpr int64_t kBossInterval = 10 * 60;

enum class TaskType { kGather = 1, kMonster = 2, kRole = 3 };

// A role's tasks of the day.
struct DemonSlayingState {
  static constexpr std::string_view kSaveName = "demon_slaying";
  int open_day = 0;
  std::map<int, ZhuxieTaskInfo> tasks;  // By task id.
  FIELDS(open_day, tasks)
};

// The vale's tasks: progress from kills and gathers, and their rewards at the role's exact level.
class DemonSlaying : public Feature {
 public:
  explicit DemonSlaying(Server& server) : Feature(server) {
    scope_ += Use<Activities>().entries.Register(
        ACTIVITY_TYPE::ZHUXIE,
        [this](Player& player, int) { Use<World>().Teleport(player, kValeScene); });
    scope_ += Use<World>().arrived.Connect([this](Player& player) {
      if (IsInVale(player)) SendInfo(player);
    });
    scope_ += Use<Combat>().monster_killed.Connect([this](Player& player, MonsterKill kill) {
      Count(player, TaskType::kMonster, kill.monster_id);
    });
    scope_ += Use<Harvest>().gathered.Connect(
        [this](Player& player, int gather_id) { Count(player, TaskType::kGather, gather_id); });
    On(&DemonSlaying::OnOperate);
  }

 private:
  static bool IsInVale(Player& player) { return World::PlaceOf(player).SceneId() == kValeScene; }

  // Cleared on the first look of each day.
  std::map<int, ZhuxieTaskInfo>& TasksOf(Player& player) {
    DemonSlayingState& state = player.State<DemonSlayingState>();
    const int today = Use<Calendar>().OpenDay();
    if (state.open_day != today) state = {.open_day = today};
    for (const ZhuXieTaskRow& task : Table<ZhuXieConfigTable>().task) {
      state.tasks.try_emplace(
          task.task_id, ZhuxieTaskInfo{.task_id = task.task_id, .max_value = task.param_max_value});
    }
    return state.tasks;
  }

  void SendInfo(Player& player) {
    const auto now = static_cast<int64_t>(server_.Now());
    SCZhuxieSceneInfo info{.boss_id = Table<ZhuXieConfigTable>().other.boss_id,
                           .next_boss_refresh_time = (now / kBossInterval + 1) * kBossInterval};
    for (const auto& [id, task] : TasksOf(player)) info.taskinfo_list.push_back(task);
    player.Send(info);
  }

  void Count(Player& player, TaskType type, int target_id) {
    if (!IsInVale(player)) return;
    bool changed = false;
    for (const ZhuXieTaskRow& row : Table<ZhuXieConfigTable>().task) {
      if (row.task_type != static_cast<int>(type) || row.param_id != target_id) continue;
      ZhuxieTaskInfo& task = TasksOf(player)[row.task_id];
      if (task.param_value >= task.max_value) continue;
      ++task.param_value;
      changed = true;
    }
    if (changed) SendInfo(player);
  }

  void OnOperate(Player& player, const CSZhuxieOperate& request) {
    if (request.operate != ZHUXIE_OPERA_TYPE_TASK_REWARD) return;
    const auto found = TasksOf(player).find(request.param1);
    if (found == TasksOf(player).end()) return player.Refuse("There is no such task.");
    ZhuxieTaskInfo& task = found->second;
    if (task.is_fetch_reward != 0) return;
    if (task.param_value < task.max_value) return player.Refuse("That task is not done yet.");
    // All of the task's rows at once: a bag with room for only some of them gives none, so a second
    // claim cannot pay the first rows twice.
    std::vector<ItemDataWrapper> items;
    for (const ZhuXieTaskRewardRow& reward : Table<ZhuXieConfigTable>().task_reward) {
      if (reward.task_id != task.task_id || reward.role_level != player.role.level) continue;
      items.insert(items.end(), reward.item.begin(), reward.item.end());
    }
    if (!Use<Bag>().Give(player, items)) return;
    task.is_fetch_reward = 1;
    SendInfo(player);
  }
};

}  // namespace

REGISTER_FEATURE(DemonSlaying);

}  // namespace corvanth::practice
