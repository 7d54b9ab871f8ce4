#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "base/singleton.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "protocol/common_struct.h"
#include "protocol/fishing.h"

namespace corvanth {

struct FishingOtherRow {
  int sceneid = 0;
  int enter_pos_x = 0;
  int enter_pos_y = 0;
  int open_level = 0;
  int is_open = 0;
  int steal_count = 0;      // Steals a player may make without buying.
  int steal_buy_count = 0;  // Steals a player may buy at most.
  int be_stealed_count = 0;
  int steal_succ_rate = 0;
  int give_bait_count = 0;
  int auto_fishing_need_gold = 50;  // Paid once, to start automatic fishing.
  int oil_special_status_duration = 0;
  int pull_count_down_s = 5;  // Seconds that a legendary fish's call for help stays up.
  FIELDS(sceneid, enter_pos_x, enter_pos_y, open_level, is_open, steal_count, steal_buy_count,
         be_stealed_count, steal_succ_rate, give_bait_count, auto_fishing_need_gold,
         oil_special_status_duration, pull_count_down_s)
};

// Row n is fish type n.
struct FishRow {
  int type = 0;
  std::string name;
  int score = 0;  // Points for one fish.
  int least_count_1 = 0;
  int least_count_2 = 0;
  int least_count_3 = 0;
  int be_stealed_rate = 0;
  FIELDS(type, name, score, least_count_1, least_count_2, least_count_3, be_stealed_rate)

  // The target of the set the server chose, 0 to 2; 0 for any other.
  int Target(int least_count_cfg_index) const;
};

// Row n is bait type n - 1.
struct FishBaitRow {
  int type = 0;
  int item_id = 0;
  std::string name;
  FIELDS(type, item_id, name)
};

// Row n is event type n - 1.
struct FishEventRow {
  int type = 0;
  std::string name;
  FIELDS(type, name)
};

// The price of the next steal bought after buy_count purchases.
struct FishStealBuyRow {
  int buy_count = 0;
  int need_gold = 0;
  FIELDS(buy_count, need_gold)
};

// A band of ranks, best first; both ends are included.
struct FishRankRewardRow {
  int low_rank = 0;
  int high_rank = 0;
  int add_shengwang = 0;
  std::vector<ItemDataWrapper> reward_item;
  FIELDS(low_rank, high_rank, add_shengwang, reward_item)
};

struct FishTreasureRow {
  int seq = 0;
  int weight = 0;
  std::vector<ItemDataWrapper> reward_item;
  FIELDS(seq, weight, reward_item)
};

// The activity's hours, kept by the server; the client reads nothing of them.
struct FishOpenTimeRow {
  FIELDS()
};

struct CrossFishingTable {
  static constexpr TableName kTable{"cross_fishing_auto"};
  std::vector<FishingOtherRow> other;
  std::vector<FishRow> fish;
  std::vector<FishBaitRow> fish_bait;
  std::vector<FishEventRow> event;
  std::vector<FishStealBuyRow> steal_count_buy;
  std::vector<FishRankRewardRow> score_rank_reward;
  std::vector<FishTreasureRow> treasure;
  std::vector<FishOpenTimeRow> activity_open_time;
  FIELDS(other, fish, fish_bait, event, steal_count_buy, score_rank_reward, treasure,
         activity_open_time)
};

struct FishingBaitInfo {
  int64_t bait_num = 0;  // In the bag.
  int bait_type = 0;
  bool hook_flag = false;  // Selected.
};

// One angler's catch against the targets of its set.
struct FishInfoEntry {
  int least_count_cfg_index = 1;
  std::vector<int> fish_num_list;  // Entry n - 1 is fish type n.
  int64_t role_id = 0;
};

// A line of the tally, one per fish row.
struct FishTallyLine {
  int caught = 0;
  int target = 0;
  std::string name;
  bool reached = false;
};

struct FishTally {
  std::vector<FishTallyLine> lines;
  int64_t score = 0;  // Doubled when every target is reached.
};

// The team's other anglers, by slot 1 to 3.
struct FishingMemberSlot {
  int64_t uid = 0;  // 0: empty.
  int least_count_cfg_index = 0;
  std::vector<int> fish_num_list;
};

// What the pond's server said of the player, the team, the anglers about and the ranking, and the
// rules of baits, targets and steals.
class FishingData : public Singleton<FishingData> {
 public:
  static constexpr const char* kSecondCopyLog = "[FishingData]:Attempt to create singleton twice!";

  Mirror<SCFishingCheckEventResult> event_result;
  Mirror<SCFishingGearUseResult> gear_result;
  static constexpr int kMemberSlots = 3;

  FishingData();

  // ---- The player ----
  void SetFishingUserInfo(const SCFishingUserInfo& info);
  // An empty record before the first message.
  const SCFishingUserInfo& GetFishingUserInfo() const;
  bool HasFishingUserInfo() const { return user_info_.has_value(); }
  // Sorts the news ascending by is_be_stolen first.
  const std::vector<FishingNews>& GetBeNewsList();
  int GetStealFishCount() const;
  int GetBeStealedFishCount() const;
  int GetAutoFishFlag() const;
  // Steals made have reached the free and buyable ones together.
  bool StealsUsedUp() const;

  // ---- Results ----
  const SCFishingGearUseResult& GetFishingGearUseResult() const { return *gear_result; }
  const SCFishingCheckEventResult& GetFishingCheckEventResult() const { return *event_result; }
  void SetFishingEventBigFish(int64_t owner_uid) { owner_uid_ = owner_uid; }
  // Nothing before the first message.
  std::optional<int64_t> GetFishingEventBigFish() const { return owner_uid_; }

  // ---- Team and the anglers about ----
  void SetFishingTeamMemberInfo(const SCFishingTeamMemberInfo& info);
  const std::vector<FishingMemberSlot>& GetFishingTeamMemberInfo() const { return members_; }
  // The player's own catch or a slot's; anybody else's is ignored.
  void SetFishingFishInfo(const SCFishingFishInfo& info);
  void SetFishingRandUserInfo(std::vector<FishingRandUser> users) { users_ = std::move(users); }
  const std::vector<FishingRandUser>& GetFishingRandUserInfo() const { return users_; }

  // ---- Baits ----
  // At most one is selected; false leaves none.
  void SetBaitSelectFlag(int type, bool flag);
  const std::map<int, bool>& GetBaitSelectFlag() const { return bait_select_flag_; }
  std::vector<FishingBaitInfo> GetBaitInfo() const;
  // In automatic fishing an exhausted bait gives way to the next in stock, which becomes the
  // selection. Nothing when no bait fits.
  std::optional<int> GetSelectedBait();
  int64_t GetBaitNum();

  // ---- Catches ----
  FishInfoEntry GetMainRoleFishInfo() const;
  std::vector<FishInfoEntry> GetMemberFishInfo() const;
  std::vector<FishInfoEntry> GetAllFishInfo() const;
  FishTally Tally(const FishInfoEntry& entry) const;

  // ---- The table ----
  // The fish row of that type, searched by type.
  const FishRow* GetFishTypeCfg(int type) const;
  // The fish row at the position of that type; a type without one has no name and no score.
  const FishRow* FishAt(int type) const;
  const FishEventRow* EventAt(int event_type) const;
  const std::vector<FishRow>& GetFishCfg() const { return table_->fish; }
  const std::vector<FishBaitRow>& GetBaitCfg() const { return table_->fish_bait; }
  const std::vector<FishEventRow>& GetEventCfg() const { return table_->event; }
  const FishingOtherRow& GetOtherCfg() const;
  std::optional<int> GetBuyCountGold(int buy_count) const;
  static std::vector<FishRankRewardRow> GetFishRankCfg();
  static int64_t MainRoleId();

  // ---- State ----
  void SetFishingState(bool fishing) { is_fishing_ = fishing; }
  bool GetFishingState() const { return is_fishing_; }
  void SetFishingScore(const SCFishingScoreInfo& info);
  int64_t GetFishingScore() const { return fishing_score_; }
  void SetFishRankList(std::vector<FishingRankRow> rows) { rank_list_ = std::move(rows); }
  const std::vector<FishingRankRow>& GetFishRankList() const { return rank_list_; }

 private:
  Table<CrossFishingTable> table_;
  std::optional<SCFishingUserInfo> user_info_;
  std::vector<FishingNews> news_;
  std::optional<int64_t> owner_uid_;
  std::vector<FishingMemberSlot> members_ = std::vector<FishingMemberSlot>(kMemberSlots);
  std::vector<FishingRandUser> users_;
  std::map<int, bool> bait_select_flag_ = {{0, true}, {1, false}, {2, false}};
  bool is_fishing_ = false;
  int64_t fishing_score_ = 0;
  std::vector<FishingRankRow> rank_list_;
};

}  // namespace corvanth
