#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/lucky_roll_table.h"
#include "protocol/common_struct.h"

namespace corvanth {

// A purchase of the lucky shopping, or a win of it.
struct LuckyShoppingRecord {
  std::string role_name;
  int item_id = 0;
  int64_t timestamp = 0;  // Server seconds.
};

// The lucky shopping's state, as the operator's activity controller hands it over.
struct LuckyShoppingInfo {
  int buy_times = 0;
  int buy_total_times = 0;
  int record_count = 0;
  std::vector<LuckyShoppingRecord> buy_record_list;
  std::vector<LuckyShoppingRecord> lcuky_winner_list;
};

// One prize that a round of purchases won: the seq of its row.
struct LuckyRewardIndex {
  int index = 0;
};

struct LuckyShoppingResult {
  std::vector<LuckyRewardIndex> reward_index;
};

// A prize of the celebration's lucky roll.
struct LuckyRollRow {
  int seq = 0;
  ItemDataWrapper reward_item;
};

// The lucky shopping's purchase records and the prizes of its last round. No window of the lucky
// buy reads them: they are kept for the operator's activity pages.
class LuckyBuyData : public Singleton<LuckyBuyData> {
 public:
  static constexpr const char* kSecondCopyLog = "[LuckyBuyData]:Attempt to create singleton twice!";

  void SetLuckyShoppingInfo(const LuckyShoppingInfo& info);
  void SetLuckyShoppingResult(const LuckyShoppingResult& result);

  // The random activities' lucky-roll rows, both for the purchase and for the show of the prizes.
  std::vector<LuckyRollRow> GetLuckyBuyData() const;
  std::vector<LuckyRollRow> GetRewardShowData() const { return GetLuckyBuyData(); }
  int GetRewardLen() const { return static_cast<int>(GetLuckyBuyData().size()); }

  // Oldest first.
  std::vector<LuckyShoppingRecord> GetBuyRecordList() const;
  // Newest first.
  std::vector<LuckyShoppingRecord> GetLuckyWinnerList() const;
  int GetBuyTimes() const { return buy_times_; }
  int GetBuyTotalTimes() const { return buy_total_times_; }
  const std::vector<LuckyRewardIndex>& GetRewardList() const { return reward_index_; }
  // The prize of each entry of the last round, by its place in the round. A place whose seq has
  // no row keeps what an earlier round put there.
  const std::map<int, ItemDataWrapper>& GetPlayTenRewardList();

 private:
  int buy_times_ = 0;
  int buy_total_times_ = 0;
  int record_count_ = 0;
  int old_count_ = 0;
  std::vector<LuckyShoppingRecord> buy_record_list_;
  std::vector<LuckyShoppingRecord> lcuky_winner_list_;
  std::vector<LuckyRewardIndex> reward_index_;
  std::map<int, ItemDataWrapper> reward_list_;
  Table<LuckyRollTable> roll_table_;
};

}  // namespace corvanth
