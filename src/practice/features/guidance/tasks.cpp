/*
 * Keeps each role's accepted and completed tasks and carries a task from offer to hand-in. Offer
 * finds what may be accepted: a task with an accept_npc is listed for the player, one without goes
 * straight to Grant. Kills, gathering and arrivals reach Count through signals and raise the
 * progress of matching accepted tasks until they are complete. OnCommit then pays, moves the id to
 * `completed`, emits `committed` for listeners and calls Offer again, as the finished task may
 * open the next.
 */
#include "practice/features/guidance/tasks.h"

#include <algorithm>
#include <limits>

#include "practice/features/character/roles.h"
#include "practice/features/combat/combat.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/world/harvest.h"
#include "protocol/common_struct.h"
#include "protocol/game_enum.h"

namespace corvanth::practice {
namespace {

using namespace GameEnum;

// The side road begins after the main tasks. The veteran has walked it as far as his level lets
// him, and is partway through the step of his level.
constexpr int kSideRoadStart = 1010;
constexpr int kVeteransKills = 2;

struct TaskState {
  static constexpr std::string_view kSaveName = "tasks";
  bool has_begun = false;
  std::map<int, TaskInfo> accepted;
  std::vector<int> completed;
  FIELDS(has_begun, accepted, completed)

  bool MayAccept(const TaskConfig& task, int level) const {
    // Tasks of other types are never offered or accepted on request; they get in through a direct
    // call of Grant.
    if (task.task_type != TASK_TYPE_ZHU && task.task_type != TASK_TYPE_ZHI) return false;
    if (accepted.contains(task.task_id) || Contains(completed, task.task_id)) return false;
    return level >= task.min_level && (task.pretaskid == 0 || Contains(completed, task.pretaskid));
  }

  // The main tasks before that id are done, and the rest not begun.
  void SkipTo(int first_open_id, const TaskTable& table) {
    for (const auto& [task_id, task] : table.task_list) {
      if (task.task_type != TASK_TYPE_ZHU) continue;
      // Each main id is cleared from both lists before it is added, so a repeated jump cannot put
      // it in `completed` twice. Going to 1005 marks a main task 1004 done and leaves 1005 neither
      // accepted nor done; side tasks stay as they are.
      accepted.erase(task_id);
      std::erase(completed, task_id);
      if (task_id < first_open_id) completed.push_back(task_id);
    }
  }
};

int SceneOf(Player& player) { return World::PlaceOf(player).SceneId(); }

bool IsWith(Player& player, const std::optional<TaskNpc>& npc) {
  // A task without an npc can be handled anywhere. Otherwise being in the npc's scene is enough,
  // as distance is not looked at.
  return !npc || npc->scene == SceneOf(player);
}

// The side task that follows that one, if any.
const TaskConfig* NextOnSideRoad(const TaskTable& table, int task_id) {
  for (const auto& [id, task] : table.task_list) {
    if (task.task_type == TASK_TYPE_ZHI && task.pretaskid == task_id) return &task;
  }
  return nullptr;
}

void StartVeteran(TaskState& state, const TaskTable& table, int level) {
  state.SkipTo(std::numeric_limits<int>::max(), table);
  const TaskConfig* errand = nullptr;
  // `errand` trails one behind `step`, so when the walk stops it holds the last step the level
  // allows, and those before it are completed. With steps needing levels 10, 20 and 40, a level 30
  // veteran has the first done and the second accepted.
  for (const TaskConfig* step = Find(table.task_list, kSideRoadStart);
       step && step->min_level <= level; step = NextOnSideRoad(table, step->task_id)) {
    if (errand) state.completed.push_back(errand->task_id);
    errand = step;
  }
  if (!errand) return;
  // The clamp leaves the goal unmet: a c_param2 of 10 gives a progress of 2, and a c_param2 of 2
  // gives 1.
  state.accepted[errand->task_id] = {
      .task_id = errand->task_id,
      .progress_num = std::clamp(errand->c_param2 - 1, 0, kVeteransKills)};
}

int GoalOf(const TaskConfig& task) {
  return task.condition == TASK_COMPLETE_CONDITION_3 ? task.target_scene : task.c_param1;
}

}  // namespace

Tasks::Tasks(Server& server) : Feature(server) {
  On(&Tasks::OnAccept);
  On(&Tasks::OnCommit);
  OnGm("jumptotrunk",
       [this](Player& player, const GmArguments& words) { JumpToTrunk(player, words.Int(0)); });

  scope_ += Use<Roles>().info_sent.Connect([this](Player& player) { SendAll(player); });
  scope_ += Use<Roles>().level_changed.Connect([this](Player& player) { Offer(player); });
  scope_ += Use<Combat>().monster_killed.Connect([this](Player& player, const MonsterKill& kill) {
    Count(player, TASK_COMPLETE_CONDITION_1, kill.monster_id);
  });
  scope_ += Use<Harvest>().gathered.Connect(
      [this](Player& player, int id) { Count(player, TASK_COMPLETE_CONDITION_2, id); });
  scope_ += Use<World>().arrived.Connect(
      [this](Player& player) { Count(player, TASK_COMPLETE_CONDITION_3, SceneOf(player)); });
}

const TaskConfig* Tasks::FindTask(int task_id) const {
  return Find(Table<TaskTable>().task_list, task_id);
}

void Tasks::SendAll(Player& player) {
  TaskState& state = player.State<TaskState>();
  // std::exchange sets the flag and returns its old value, so the veteran's start is laid out once
  // and later calls send the state as it stands.
  if (!std::exchange(state.has_begun, true) && player.role.is_veteran) {
    StartVeteran(state, Table<TaskTable>(), player.role.level);
  }
  SCTaskListAck list{.completed_ids = state.completed};
  for (const auto& [task_id, info] : state.accepted) list.accepted.push_back(info);
  player.Send(list);
  Offer(player);
}

void Tasks::Offer(Player& player) {
  SCAcceptableTaskList offers;
  for (const auto& [task_id, task] : Table<TaskTable>().task_list) {
    if (!player.State<TaskState>().MayAccept(task, player.role.level)) continue;
    task.accept_npc ? offers.task_ids.push_back(task_id) : Grant(player, task);
  }
  player.Send(offers);
}

// Puts in a fresh TaskInfo, replacing any entry under the same id, and does not ask MayAccept;
// that check is left to the caller.
void Tasks::Grant(Player& player, const TaskConfig& task) {
  const TaskInfo info{.task_id = task.task_id};
  player.State<TaskState>().accepted[task.task_id] = info;
  player.Send(SCTaskInfo{DATALIST_CHANGE_REASON_ADD, info});
  // These goals may be met already.
  Count(player, TASK_COMPLETE_CONDITION_0, 0);
  Count(player, TASK_COMPLETE_CONDITION_3, SceneOf(player));
}

void Tasks::Withdraw(Player& player, int task_id) {
  TaskState& state = player.State<TaskState>();
  const TaskInfo* info = Find(state.accepted, task_id);
  if (!info) return;
  player.Send(SCTaskInfo{DATALIST_CHANGE_REASON_REMOVE, *info});
  state.accepted.erase(task_id);
}

void Tasks::Count(Player& player, TaskCondition condition, int which) {
  for (auto& [task_id, info] : player.State<TaskState>().accepted) {
    const TaskConfig* task = FindTask(task_id);
    if (!task || info.is_complete || task->condition != condition) continue;
    if (GoalOf(*task) != which) continue;
    // With a c_param2 of 3 the third match completes the task; after that is_complete keeps
    // further matches from counting.
    info.is_complete = ++info.progress_num >= task->c_param2;
    player.Send(SCTaskInfo{DATALIST_CHANGE_REASON_UPDATE, info});
  }
}

void Tasks::OnAccept(Player& player, const CSTaskAccept& request) {
  const TaskConfig* task = FindTask(request.task_id);
  if (!task || !player.State<TaskState>().MayAccept(*task, player.role.level) ||
      !IsWith(player, task->accept_npc)) {
    return player.Refuse("That task is not on offer here.");
  }
  Grant(player, *task);
  Offer(player);
}

void Tasks::OnCommit(Player& player, const CSTaskCommit& request) {
  TaskState& state = player.State<TaskState>();
  const TaskConfig* task = FindTask(request.task_id);
  const TaskInfo* info = Find(state.accepted, request.task_id);
  if (!task || !info || !info->is_complete || !IsWith(player, task->commit_npc)) {
    return player.Refuse("That task cannot be handed in here and now.");
  }

  // The levels come first, so that the equipment can be worn when it arrives.
  std::vector<ItemDataWrapper> items = task->Rewards(player.role.prof);
  // Experience is paid by AddExp from task->exp, so the item that stands for it is dropped from
  // the list.
  std::erase_if(items,
                [](const auto& item) { return item.item_id == COMMON_CONSTS::VIRTUAL_ITEM_EXP; });
  // Tested before anything is paid, so a refusal leaves the task accepted and complete for another
  // try.
  if (!Use<Bag>().HasRoomFor(player, items)) return player.Refuse("Make room in your bag first.");
  Use<Roles>().AddExp(player, task->exp);
  Use<Bag>().GiveOrKeep(player, items);

  player.Send(SCTaskInfo{DATALIST_CHANGE_REASON_REMOVE, *info});
  state.accepted.erase(task->task_id);
  if (!Contains(state.completed, task->task_id)) state.completed.push_back(task->task_id);
  // Emitted after the erase: a listener may grant the same id again, and erasing later would
  // remove that new entry.
  committed.Emit(player, *task);
  Offer(player);
}

void Tasks::JumpToTrunk(Player& player, int task_id) {
  player.State<TaskState>().SkipTo(task_id, Table<TaskTable>());
  SendAll(player);
}

REGISTER_FEATURE(Tasks);

}  // namespace corvanth::practice
