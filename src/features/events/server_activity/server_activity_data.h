#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "base/bit.h"
#include "base/singleton.h"
#include "features/events/server_activity/combine/act_combine_data.h"
#include "features/events/server_activity/draws/act_draws_data.h"
#include "features/events/server_activity/draws/act_gobal_xunbao_data.h"
#include "features/events/server_activity/draws/act_want_money.h"
#include "features/events/server_activity/hall/act_discount_data.h"
#include "features/events/server_activity/opening/act_opening_data.h"
#include "features/events/server_activity/opening/open_server_race_data.h"
#include "features/events/server_activity/records/act_hall_records.h"
#include "features/events/server_activity/server_activity_api.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/invest_plan_table.h"
#include "framework/tables/server_activity_tables.h"
#include "protocol/role.h"
#include "protocol/server_activity.h"
#include "protocol/tomorrow_reward.h"

namespace corvanth {

// Days, hours and minutes until an event's status next switches.
struct ActivityLeftTime {
  int64_t day = 0;
  int hour = 0;
  int min = 0;
  bool operator==(const ActivityLeftTime&) const = default;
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

// An event's single reward, and whether it waits or was taken.
struct SingleRewardInfo {
  ItemDataWrapper item_data;
  bool is_can_get = false;
  bool is_gotten = false;
};

// The double period of a double-gain event: its state and when that next changes.
struct VersionActivityStatus {
  ACTIVITY_STATUS status = ACTIVITY_STATUS::CLOSE;
  int64_t next_status_time = 0;  // Server seconds.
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

// A lucky-roll number as its page shows it.
struct RollMoneyData {
  std::vector<LuckyRollDigit> number_data_list;  // The multiplier last.
  bool is_gotten = false;
  int today_degree = 0;
  int total_need_degree = 0;
};

// A reward of the first top-up group buy, as its tab lists it.
struct GroupBuyEntry {
  GroupBuyRow row;
  bool effect = false;  // Claimable now: enough first top-ups, not fetched.
  bool fetched = false;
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
  Mirror<SCRollMoneyInfo> roll_money;
  Mirror<SCCloseBetaActivityInfo> close_beta_info;
  ActCombineData combine{*this};  // The merged server's celebration.
  Mirror<SCTouzijihuaInfo> invest_plan;
  Mirror<SCRACornucopiaInfo> cornucopia;
  Signal<int> cornucopia_rolled;
  Mirror<SCRATomorrowRewardInfo> tomorrow_info;  // Draws left; none before the first reply.
  Signal<int> tomorrow_rolled;                   // The cell of a draw, as the server gave it.
  ActDiscountData discount{*this};
  // The investment plans' prices, the guild founding rewards and the group buy's tiers.
  ActOpeningData opening{*this};
  OpenServerRaceData races{*this};  // The opening week's races and the ranked activities.
  // The battlefields' winners, the boss hunters, the titles' owners, the rebates and exchanges.
  ActHallRecordsData hall;
  ActWantMoneyData ingots;    // The recharge draw of bound gold.
  ActDrawsData draws;         // The crazy-high points and the daily online lottery.
  ActGobalXunbaoData xunbao;  // The global treasure hunt.
  // The reward_seq + 1 of the tier that a row last claimed; pages that redraw their rows in place
  // clear it.
  std::optional<int> now_reward_index;

  // ---- Investment plans ----

  // The plan's rows in slot order.
  std::vector<server_activity::InvestPlanRow> GetInvestPlanCfg(int plan_type) const;
  // 1 while a bought plan has a reward whose level the role has reached and that is not claimed.
  int GetInvestPlanRemindNum() const;

  // ---- The cornucopia ----

  std::vector<server_activity::CornucopiaCell> GetIWGRollerCfg() const;
  int GetIwgMaxLun() const { return static_cast<int>(cornucopia_table_->cornucopia_lun.size()); }
  std::optional<int64_t> GetIwgChargeByLun(int lun) const;
  // 1 while the event runs and the role may stake on its stage.
  int GetCounucopiaRemindNum() const;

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
  // The ADVANCEDDATATYPE that today's race of the opening week is run on; -1 for none.
  int GetOpenServerAdvancedType() const;
  // The role's record of the opening week; null until the server has said.
  const SCOpenGameActivityInfo* GetOpenServerData() const {
    return open_server_info.Received() ? &*open_server_info : nullptr;
  }
  // The open-server menu's red dot: lit at each login until the player opens the menu's entry.
  void SetLoginRemind(bool lit) { login_remind_ = lit; }
  bool GetLoginRemind() const { return login_remind_; }

  // ---- The lucky rolls ----

  // The number of a roll kind (RollMoneyEnum ROLL_COIN or ROLL_GOLD); none before the server's
  // record. Only the gold number is rolled by the player, one digit at a time, once the day's
  // activeness is reached.
  std::optional<RollMoneyData> GetRollMoneyDataList(int kind) const;

  // ---- The daily shop and the group buy ----

  const std::vector<DailyLimitBuyRow>& GetEveryDayShopList() const {
    return open_game_table_->daily_limit_buy;
  }
  // Today's purchases of the row at that position, from 1; none until the server has counted.
  std::optional<int> GetEveryDayShopBuyNum(int position) const;
  void SetEveryDayClickRemind(int seen) { shop_seen_ = seen != 0; }
  bool EveryDayShopSeen() const { return shop_seen_; }
  // In tab order: a tab for each count of first top-ups needed.
  const std::vector<GroupBuyRow>& GetGroupBuyReward() const {
    return open_game_table_->first_chongzhi_group_buy;
  }
  // The fetched flags as 32 entries, the most significant first: seq s is entry 32 - s.
  bit::FlagList GetBuyRewardFlag() const;
  // The rewards of the tab that needs so many first top-ups.
  std::vector<GroupBuyEntry> GetCurrentActivityDataList(int need_person) const;
  // Whether the tab holds a reward to claim now.
  bool GetGroupBuyingTitleFlag(int need_person) const;
  void SetGroupBuyingClickRemind(int seen) { group_buy_seen_ = seen != 0; }
  bool GroupBuyingSeen() const { return group_buy_seen_; }

  // ---- Times ----

  // Until the switch of the type's status; none without a status that is open.
  // The merged server's sub-activities count to their own end, named by get_type.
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
  // The one reward of an event that has a single tier; none for an event without a reward, or
  // until the server has said.
  std::optional<SingleRewardInfo> GetSingleRewardInfo(int act_id) const;

  // ---- The double periods ----

  // The double period of double experience or double drops, as the server last told it; none
  // for any other type, for a status the client does not know, or before the server has said.
  std::optional<VersionActivityStatus> GetVersionActivityNowStatus(int type) const;
  // Keeps the record of a double kind; any other is refused and logged.
  void SetVersionActivityNowStatus(const SCRandActivityVersionStatus& record);
  // The boss hunt's list of dungeon kinds whose drops are doubled, while the double-drop period
  // runs; none otherwise.
  std::optional<std::vector<int>> DoubledDropKinds() const;
  bool IsDoubleExpVersionOpen() const;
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
  // Asks the server for the event's ranking; nothing for an event without one. The rank face's
  // list_arrived tells when it has come.
  static void AskRankList(int act_id);

  // The operator activity's part of the role's common information, as the server last sent it.
  const std::optional<SCCommonInfo>& GetServerSystemInfo() const { return server_system_info_; }
  void SetServerSystemInfo(const SCCommonInfo& info) { server_system_info_ = info; }

 private:
  Table<ClientActivityTable> table_;
  Table<RandActivityTable> rand_table_;
  Table<ActivityConvertTable> convert_table_;
  Table<OpeningWeekTable> open_game_table_;
  std::vector<RandRewardRow> convert_tiers_;  // The exchanges as reward tiers.
  std::map<int, ClientActivityRow> rows_;
  std::map<int, SCRandActivityRewardInfo> reward_cache_;  // By activity type.
  std::map<int, VersionActivityStatus> version_status_;   // By double kind.
  std::set<int> closing_;
  bool login_remind_ = true;
  bool shop_seen_ = false;
  bool group_buy_seen_ = false;

  Table<InvestPlanTable> invest_plans_;

  Table<CornucopiaTable> cornucopia_table_;
  std::optional<SCCommonInfo> server_system_info_;
};

}  // namespace corvanth
