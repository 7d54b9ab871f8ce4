#pragma once

#include <cstdint>
#include <vector>

#include "base/fields.h"
#include "base/singleton.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/fairy_buddha_card_table.h"
#include "protocol/immortal.h"

namespace corvanth {

// The three privilege cards as the server last told them, and the rules read off them.
class ImmortalData : public Singleton<ImmortalData> {
 public:
  static constexpr int kCardTypes = 3;  // Card types run 1 to 3.
  static constexpr int kDaySeconds = 86400;

  Mirror<SCFairyBuddhaCardActivateInfo> info;  // ImmortalCtrl registers it.

  bool CheckIfForEverAcivityMark(int type) const;
  bool CheckIfAcivityMark(int type) const;
  // Permanent or running. Whenever it answers yes it also sets the open-remind count to 1.
  bool CheckActivateByName(int type);
  bool CheckDailyRewardMark(int type) const;
  // Whole days left, rounded up; negative before the first record and for a card never bought.
  int64_t GetTimesByType(int type) const;

  // An empty row for a type that the table lacks.
  FairyBuddhaCardRow GetCardTypeCfg(int type) const;
  int GetTitleID(int type) const { return GetCardTypeCfg(type).title_id; }
  int64_t GetExp(int type) const { return GetCardTypeCfg(type).title_description; }
  int64_t GetGold(int type) const { return GetCardTypeCfg(type).day_gold_bind; }
  int64_t GetGongji(int type) const { return GetCardTypeCfg(type).add_gongji; }
  int64_t GetUseGold(int type) const { return GetCardTypeCfg(type).use_gold; }

  // How many months the buying dialog names for a card with that many days left.
  static int MonthsOffered(int64_t days_left);

  int GetOpenRemindNum() const { return open_remind_num_; }
  void SetOpenRemindNum(int count) { open_remind_num_ = count; }

 private:
  bool Marked(uint32_t word, int type) const;
  int64_t EndOf(int type) const;

  Table<FairyBuddhaCardTable> table_;
  int open_remind_num_ = 0;
};

}  // namespace corvanth
