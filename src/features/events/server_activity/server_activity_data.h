#pragma once

#include <cstdint>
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
  int need_chongzhi = 0;  // The cumulative top-up's tier, in gold.
};

// The operator's events as the server last told them: the client activity rows and which of them
// run, the open-server record, the random activities' reward records by activity type, and the
// discount sale. ServerActivityCtrl fills it; the events hall and its pages read it.
class ServerActivityData : public Singleton<ServerActivityData> {
 public:
  ServerActivityData();

  Mirror<SCOpenGameActivityInfo> open_server_info;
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
  // The rows that a reward-list page shows, from the activity's sheet and its reward record.
  std::vector<ActRewardRecord> GetActivityItemDataList(int act_id) const;

 private:
  Table<ClientActivityTable> table_;
  Table<RandActivityTable> rand_table_;
  std::map<int, ClientActivityRow> rows_;
  std::map<int, SCRandActivityRewardInfo> reward_cache_;  // By activity type.
  std::set<int> closing_;
};

}  // namespace corvanth
