#pragma once

#include <optional>
#include <string>

#include "framework/tables/config_manager.h"
#include "framework/tables/task_chain_tables.h"
#include "protocol/daily_activity.h"

namespace corvanth {

class DailyActivityProtocols;

// The rules of the two daily task chains as the daily activity window shows them: the rings and
// the daily tasks, their rewards, prices and the player's two switches. The records are the
// activity controller's; this reads them and the chains' table.
class TaskChainData {
 public:
  static constexpr int kPaoHuanTimes = 100;
  static constexpr int kTumoCommitTimes = 20;
  static constexpr int kMaxStar = 5;
  static constexpr int kRingsPerRoll = 10;

  explicit TaskChainData(const DailyActivityProtocols& records) : records_(records) {}

  const SCPaohuanTaskInfo& GetTaskPaohuanData() const;
  const SCTuMoTaskInfo& GetTaskTuMoData() const;

  // ---- Rings ----
  // The ring on show: the next one, or the last once all are done.
  int ShownRing() const;
  // Floor of count × price × 4/5, in whole numbers.
  int64_t OneKeyCost() const;
  // Whether ten more rings were committed than rolls were taken.
  bool IsRollDue() const;
  const PaohuanTaskRewardRow* GetPaohuanRewardByHuan(int huan) const;
  // The bonus after `rolls_taken` rolls: row rolls_taken + 1.
  const PaohuanRewardShowRow* GetPaohuanRewardShowCfg(int rolls_taken) const;
  // The pool's entry that a roll hit; null for none.
  const PaoHuanRollItem* GetPaohuanPoolReward(int hit_seq) const;
  std::string GetPaohuanMapName() const;

  // ---- Daily tasks ----
  const TaskListOtherRow& GetTuMoTaskOtherConfig() const { return table_->other; }
  // The band that holds the role's level.
  const DailyTaskRewardRow* GetTuMoReward() const;
  // `value` at the stars' rate, rounded down in whole numbers; 0 for stars without a row.
  int64_t StarReward(int64_t value, int star_level) const;
  int64_t FinishAllCost() const;
  // Whether the server has sent the daily task record at all.
  bool HasTuMoRecord() const;
  bool HasTaskTuMo() const { return GetTaskTuMoData().task_id != 0; }
  bool GetIsAllCommitTask() const { return GetTaskTuMoData().commit_times == kTumoCommitTimes; }
  // Whether the role's gold doubles every daily task left after `commits_done`.
  bool IsGoldEnoughToAutoAll(int commits_done) const;
  std::string GetMapName() const;

  // The player's switches for the daily tasks, for as long as the client runs.
  bool GetIsAutoTask() const { return is_auto_task_; }
  void SetIsAutoTask(bool on);
  bool GetIsDoubleTask() const { return is_double_task_; }
  void SetIsDoubleTask(bool on) { is_double_task_ = on; }

 private:
  static std::string SceneNameOfTask(int task_id);

  const DailyActivityProtocols& records_;
  Table<TaskListTable> table_;
  bool is_auto_task_ = false;
  bool is_double_task_ = false;
};

}  // namespace corvanth
