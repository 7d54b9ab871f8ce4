#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "base/singleton.h"
#include "features/events/server_activity/act_discount_data.h"
#include "features/events/server_activity/server_activity_tables.h"
#include "framework/mirror.h"
#include "protocol/server_activity.h"

namespace corvanth {

// Days, hours and minutes until an event's status next switches.
struct ActivityLeftTime {
  int64_t day = 0;
  int hour = 0;
  int min = 0;
};

// A reward tier as a reward row draws it.
struct ActRewardRecord {
  int act_id = 0;
  int reward_seq = 0;            // From 0.
  std::optional<bool> is_geted;  // Absent until the server has said: the button stays as it is.
  bool is_can_get = false;
  int reward_type = 0;
  std::string instruction;  // Two lines split at "@".
  std::string btn_name;
  std::vector<ItemDataWrapper> item_list;
  // When set, the row's button calls it instead of claiming the tier.
  std::function<void()> item_func;
  int need_chongzhi = 0;  // The cumulative top-up's tier, in gold.
};

// One digit of a lucky-roll number.
struct LuckyRollDigit {
  bool is_open = false;                // Revealed.
  int number = -1;                     // 0 to 9 once revealed; -1 before.
  bool has_oppertunity = false;        // Unrevealed and may be rolled now: the digit glows.
  bool is_canroll = false;             // The digit that the next roll reveals.
  std::optional<bool> is_untouchable;  // True: an unrevealed digit that takes no touch.
  int index = 0;                       // Its place in the number, from 0.
};

// Who holds a place of an event's ranking.
struct ActRankHolder {
  std::string user_name;  // As the player wrote it: escape it before it enters markup.
  int camp = 0;
  int64_t role_id = 0;
  int64_t rank_value = 0;
  std::optional<int> rank_index;  // The place that the server gave, when it gave one.
};

// The operator's events as the server last told them: the client activity rows and which of them
// run, the open-server record, the random activities' reward records by activity type, and the
// discount sale. ServerActivityCtrl fills it; the events hall and its pages read it.
class ServerActivityData : public Singleton<ServerActivityData> {
 public:
  ServerActivityData();

  Mirror<SCOpenGameActivityInfo> open_server_info;
  Mirror<SCActivityConvertInfo> convert_info;  // The atlas exchange's.
  ActDiscountData discount{*this};
  // The reward_seq + 1 of the tier that a row last claimed; pages that redraw their rows in place
  // clear it.
  std::optional<int> now_reward_index;

  // ---- Client activity rows ----

  // Null for an id without a row.
  const ClientActivityRow* GetClientActCfg(int act_id) const;
  const std::map<int, ClientActivityRow>& GetClientActList() const { return rows_; }
  // The rows whose events run, by order then id. The hall's buttons.
  std::vector<ClientActivityRow> GetShowOpenActList() const;
  bool IsActOpen(const ClientActivityRow& row) const;
  // An event that closed while the hall showed it keeps its button until the hall closes.
  void MarkClosing(int act_id) { closing_.insert(act_id); }
  void CleanActCloseType() { closing_.clear(); }
  // Forgets the reward records of random activities that no longer run.
  void CleanUpFinishAct();
  // No advancement kind is raced yet.
  static int GetOpenServerAdvancedType() { return -1; }

  // ---- Times ----

  // Until the switch of the type's status; none without a status that is open.
  static std::optional<ActivityLeftTime> GetActivityLeftTime(int open_type, int get_type = 0);
  // The texts of a time left: "TimeStr", or empty for none.
  static std::string LeftTimeText(const std::optional<ActivityLeftTime>& left);

  // ---- Random activities ----

  const RandActivityTable& GetCurrentRandActivityConfig() const { return *rand_table_; }
  // Null when the row names no sheet.
  const std::vector<RandRewardRow>* GetActRewardListByActId(int act_id) const;
  std::vector<ItemDataWrapper> GetShowRewardOneItem(int act_id, int reward_seq) const;
  // The reward cache: the last record of the client activity's random activity, or null.
  const SCRandActivityRewardInfo* GetCacheActRewardData(int act_id) const;
  void SetCacheActRewardData(const SCRandActivityRewardInfo& info);
  // Absent until the server has said.
  std::optional<bool> GetRewardIsGeted(int act_id, int reward_seq) const;
  bool GetRewardIsCanGet(int act_id, int reward_seq) const;
  std::optional<int64_t> GetCurrentValue(int act_id) const;
  // ---- The atlas exchange ----

  // The exchange at reward_seq, from 0; null past the table.
  const ConvertRow* GetConvertCfg(int reward_seq) const;
  // How often each exchange was made, by reward_seq; empty until the server has said.
  const std::vector<ActivityConvertRecord>& GetActivityConvertInfo() const {
    return convert_info->convert_info_list;
  }
  // Exchanges left at reward_seq; none until the server has counted that exchange.
  std::optional<int> GetConvertTimesLeft(int reward_seq) const;

  // The rows that a reward-list page shows, from the activity's sheet and its reward record.
  std::vector<ActRewardRecord> GetActivityItemDataList(int act_id) const;

  // ---- Rankings ----

  // The holder of a place, from 1, of the event's ranking as last received; none for an empty
  // place.
  static std::optional<ActRankHolder> GetRankListData(int act_id, int place);

 private:
  Table<ClientActivityTable> table_;
  Table<RandActivityTable> rand_table_;
  Table<ActivityConvertTable> convert_table_;
  std::vector<RandRewardRow> convert_tiers_;  // The exchanges as reward tiers.
  std::map<int, ClientActivityRow> rows_;
  std::map<int, SCRandActivityRewardInfo> reward_cache_;  // By activity type.
  std::set<int> closing_;
};

}  // namespace corvanth
