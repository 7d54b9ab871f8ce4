/*
 * Answers the windows' questions about the two task chains by combining the server's records with
 * the chains' table and the role's level and gold. Nothing is cached apart from the player's
 * switches, so each answer follows the records as they stand at the call. Lookups that find no row
 * give null, zero or an empty name, which callers must expect.
 */
#include "features/events/day_activity/task_chain_data.h"

#include <algorithm>

#include "base/maths.h"
#include "features/events/activity/daily_activity_protocols.h"
#include "features/guidance/tasks/task_guide.h"
#include "framework/tables/scene_config.h"
#include "player/role/role_data.h"
#include "player/task/task_data.h"

namespace corvanth {
namespace {

// The one-key price is four fifths of the rings' own.
constexpr int64_t kOneKeyNumerator = 4;
constexpr int64_t kOneKeyDenominator = 5;
constexpr int64_t kPerCent = 100;

}  // namespace

const SCPaohuanTaskInfo& TaskChainData::GetTaskPaohuanData() const {
  return records_.GetTaskPaohuanData();
}

const SCTuMoTaskInfo& TaskChainData::GetTaskTuMoData() const { return records_.GetTaskTuMoData(); }

bool TaskChainData::HasTuMoRecord() const { return records_.tumo.Received(); }

int TaskChainData::ShownRing() const {
  const int committed = GetTaskPaohuanData().commit_times;
  // With 0 committed this shows ring 1, with 99 ring 100, and from 100 on it stays at 100.
  return committed >= kPaoHuanTimes ? kPaoHuanTimes : committed + 1;
}

int64_t TaskChainData::OneKeyCost() const {
  const TaskListOtherRow& other = table_->other;
  // Multiplying before the one division rounds only once: 3 rings at 7 gold make 84 / 5, so 16.
  return FloorDiv(other.one_key_commit_task_count * other.one_task_need_gold * kOneKeyNumerator,
                  kOneKeyDenominator);
}

bool TaskChainData::IsRollDue() const {
  const SCPaohuanTaskInfo& ring = GetTaskPaohuanData();
  // The record's field is compared as a count of rolls: 25 rings make 2 rolls, so one is due after
  // 1 taken but not after 2.
  return FloorDiv(ring.commit_times, kRingsPerRoll) > ring.has_fetch_complete_all_reward;
}

const PaohuanTaskRewardRow* TaskChainData::GetPaohuanRewardByHuan(int huan) const {
  for (const PaohuanTaskRewardRow& row : table_->paohuan_task_reward) {
    if (row.huan == huan) return &row;
  }
  return nullptr;
}

const PaohuanRewardShowRow* TaskChainData::GetPaohuanRewardShowCfg(int rolls_taken) const {
  return At(table_->pahuan_reward_show, int64_t{rolls_taken});
}

const PaoHuanRollItem* TaskChainData::GetPaohuanPoolReward(int hit_seq) const {
  return At(records_.GetPaohuanPoolList(), int64_t{hit_seq});
}

std::string TaskChainData::GetPaohuanMapName() const {
  return SceneNameOfTask(GetTaskPaohuanData().task_id);
}

const DailyTaskRewardRow* TaskChainData::GetTuMoReward() const {
  const int level = RoleData::Vo().level;
  for (const DailyTaskRewardRow& row : table_->daily_task_reward) {
    // Both ends of the band are inclusive, and the first row that fits wins.
    if (row.level <= level && level <= row.level_max) return &row;
  }
  return nullptr;
}

int64_t TaskChainData::StarReward(int64_t value, int star_level) const {
  for (const TaskStarRow& row : table_->task_star) {
    // The rate is in per cent: a value of 33 at rate 150 gives 49.
    if (row.star_level == star_level) return FloorDiv(value * row.reward_rate, kPerCent);
  }
  return 0;
}

int64_t TaskChainData::FinishAllCost() const {
  return table_->other.daily_onekey_gold * (kTumoCommitTimes - GetTaskTuMoData().commit_times);
}

bool TaskChainData::IsGoldEnoughToAutoAll(int commits_done) const {
  // More than 20 done would make the price below negative, so it is refused first; exactly 20 asks
  // for 0 gold.
  if (commits_done > kTumoCommitTimes) return false;
  return RoleData::GetIsEnoughUseGold(table_->other.daily_double_gold *
                                      (kTumoCommitTimes - commits_done));
}

std::string TaskChainData::GetMapName() const { return SceneNameOfTask(GetTaskTuMoData().task_id); }

void TaskChainData::SetIsAutoTask(bool on) {
  is_auto_task_ = on;
  // The guide keeps its own switch, so both change here; without a guide only this one is set.
  if (TaskGuide* guide = TaskGuide::TryInstance()) guide->Chains().SetIsOpenAutoDailyTask(on);
}

std::string TaskChainData::SceneNameOfTask(int task_id) {
  const TaskData* tasks = TaskData::TryInstance();
  // Task id 0 stands for no current task, so it has no scene to name.
  if (!tasks || task_id == 0) return {};
  const std::shared_ptr<const SceneConfig> scene = GetSceneConfig(tasks->GetSceneId(task_id));
  return scene ? scene->name : std::string();
}

}  // namespace corvanth
