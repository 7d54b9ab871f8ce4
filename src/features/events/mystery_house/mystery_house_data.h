#pragma once

#include <cstdint>

#include "base/singleton.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/mystery_house_table.h"
#include "protocol/mystery_cabin.h"

namespace corvanth {

// The mystery cabin as the server last told it, and the table of what its tasks give.
class MysteryHouseData : public Singleton<MysteryHouseData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[MysteryHouseData] attempt to create singleton twice!";

  // A purchase offer; any other positive type is a combat-power challenge.
  static constexpr int kBuyTask = 1;

  Mirror<SCMysteryCabinInfo> mystery_house_info;  // MysteryHouseCtrl registers it.

  const SCMysteryCabinInfo& GetMysteryCabinInfo() const { return *mystery_house_info; }
  int GetMysteryHouseNoticeTaskCount() const { return mystery_house_info->notice_task_count; }
  int64_t GetMysteryHouseNextTaskNotice() const {
    return mystery_house_info->next_task_notice_timestamp;
  }
  int64_t GetMysteryHouseNextTaskContinue() const {
    return mystery_house_info->next_task_continue_timestamp;
  }
  // A purchase until the server names a task.
  int GetMysteryHouseTaskType() const {
    return mystery_house_info.Received() ? mystery_house_info->task_type : kBuyTask;
  }
  int64_t GetMysteryHouseParam1() const { return mystery_house_info->param1; }
  int GetMysteryHouseParam2() const { return mystery_house_info->param2; }
  int GetRemindNum() const { return GetMysteryHouseNoticeTaskCount(); }

  const MysteryBuyItemRow* GetBuyItemCfg(int task_count) const;
  const MysteryCapRewardRow* GetCapRewardCfg(int task_count) const;

 private:
  Table<MysteryCabinTable> table_;
};

}  // namespace corvanth
