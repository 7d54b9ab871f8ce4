#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/bit.h"
#include "framework/mirror.h"
#include "framework/tables/combine_activity_table.h"
#include "framework/tables/config_manager.h"
#include "protocol/combine_server.h"

namespace corvanth {

struct ActivityLeftTime;
struct ActLoginGiftData;
struct ActRewardRecord;
struct ClientActivityRow;
class ServerActivityData;

// What the winner of a guild battle's city and the guild's camp are given.
struct CombineWinnerRewards {
  std::optional<ItemDataWrapper> winner;
  std::optional<ItemDataWrapper> camp;
};

// A row of the hall's list page of the celebration: a reward row with its button.
struct CombineListRow {
  int seq = 0;
  int64_t need_consume_gold = 0;
  int type = 0;
  std::vector<ItemDataWrapper> item_data_list;
  std::string btn_text;
  bool btn_enabled = false;
  std::function<void()> btn_click_fun;  // None for a button that does nothing.
  std::string item_text;
  bool item_text_rich = false;  // Rich markup (guild battles); else plain words.
  int sort = 0;
};

// A picture page of the celebration: its painting and the button that leads to it.
struct CombinePictureRecord {
  std::string img_res_path;
  std::string btn_text;
  std::function<void()> btn_click_fun;
};

// One qualifier of a ranking bracket: a name and a value.
struct CombineRankName {
  std::string text_t;  // A player's name as written: escape it before it enters markup.
  std::string text_w;
};

// A bracket of the recharge ranking with the players who qualify for it.
struct CombineRankEntry {
  std::vector<ItemDataWrapper> item_data_list;
  std::string rich_item_text;  // Markup.
  std::string lbl_item_text_2;
  std::vector<CombineRankName> role_list;
  bool item_text_3_is_btn = false;
  std::string rich_item_text_3;
  std::vector<std::string> top_text;  // The two column titles of the name list.
};

struct CombineRankPage {
  std::vector<CombineRankEntry> entries;
  std::vector<std::string> top_text;  // The three column titles of the page.
};

// A reward of the celebration's group buy, as its tab lists it.
struct CombineGroupBuyEntry {
  CombineRewardRow row;
  bool fetched = false;
  bool can_get = false;  // Enough first top-ups on the server, not fetched.
};

// A row of the word collection with the request that hands its words in.
struct CombineWordExchangeRow {
  CombineItemRow row;
  std::function<void()> btn_click_fun;
};

// A good of the panic buying, with what the role and the whole server have bought of it; absent
// where the server's lists do not reach its seq.
struct CombinePanicBuyRow {
  CombineRewardRow row;
  std::optional<int> role_buy_time;
  std::optional<int> all_buy_time;
};

// The merged server's celebration: the server's records of it and the states of its
// sub-activities, when each ends, its red dots, and the rows of its pages in the events hall and
// of the lucky buy. It sends nothing: its requests go out through ServerActivityCtrl.
class ActCombineData {
 public:
  explicit ActCombineData(ServerActivityData& data) : data_(data) {}

  Mirror<SCCSAActivityInfo> activity_info;  // The server-wide record.
  Mirror<SCCSARoleInfo> role_info;          // The role's own.
  std::optional<int> combine_roll_result;   // ret_seq of the last recharge draw.
  // The recharge draw's prize rows as its page built them, which its winners' rows read.
  void SetHotSellRewardCfg(std::vector<CombineItemRow> rows) { hotsell_reward_ = std::move(rows); }
  const std::vector<CombineItemRow>& GetHotSellRewardCfg() const { return hotsell_reward_; }
  // What the celebration's buttons send; ServerActivityCtrl fills it in.
  std::function<void(int sub_type, int param_1)> send_opera;
  std::function<void(int seq)> send_group_buy_fetch;
  bool is_first_remind = true;  // The word collection's item triggers wait for the first record.

  // ---- States ----

  // Takes the server's states; finishes the sub-activities that are over and closes the
  // celebration once no page of it is left.
  void SetCombineSubActivityState(const SCCSASubActivityState& msg);
  // The state of a sub-activity as last sent: a CSActState, NO_START before any.
  int SubActivityState(int sub_type) const;
  // Whether the hall shows the sub-activity of that client id: the celebration runs, the server
  // has it open and the table has not switched it off.
  bool IsSubActivityShown(int act_id) const;
  // The client id of a sub-activity type; none for the types without a page.
  static std::optional<int> GetActIdBySubType(int sub_type);
  static std::optional<int> SubTypeOf(int act_id);

  // ---- Table ----

  const CombineActivityTable& Table() const { return *table_; }
  // The first row of `other`, or a row of zeros.
  CombineOtherRow GetCombineActivityOtherConfig() const;
  // The last row of the sub-activity's times; null without one.
  const CombineActTimeRow* GetCombineActTimeConfig(int sub_type) const;
  // The name of its first row, or "".
  std::string GetCombineServerName(int sub_type) const;
  // The sheet that the client row's big_type names, by its form; null for any other name.
  const std::vector<CombineRewardRow>* RewardSheetOf(int act_id) const;
  const std::vector<CombineItemRow>* ItemSheetOf(int act_id) const;
  const std::vector<CombineItemRow>& GetCombineExchangeCfg() const {
    return table_->combine_server_convert;
  }
  std::vector<ItemDataWrapper> GetCombineRankItemData(int sub_type) const;
  // The city lord's and the alliance leader's rewards, each with its camp's, from `other`.
  CombineWinnerRewards GetChengZhuReward() const;
  CombineWinnerRewards GetMengZhuReward() const;
  std::vector<CombineItemRow> GetCombineLuckyRollData() const { return table_->roll_cfg; }
  // Today's group-buy rows, in table order.
  std::vector<CombineRewardRow> GetGroupBuyReward() const;
  std::vector<CombineGroupBuyEntry> GetGroupBuyEntries(int need_person) const;
  // The first eight rows of the recharge draw's sheet.
  std::vector<CombineItemRow> GetHotSellCfg(int act_id) const;
  // The lucky buy's shares for the main role's VIP level; 0 without a row.
  int GetLuckyBuyVipCfg() const;
  // The valid heads of the server's lists, in order.
  std::vector<FirstRechargeDrawRecord> GetHotSellWinnerList() const;
  std::vector<CloudBuyRecord> GetLuckyBuyRank() const;
  // The lucky buy's rows of the batch, from the day group that the celebration began in.
  std::vector<CloudBuyRow> GetLuckyBuyCommonCfg(int batch) const;
  std::vector<CloudBuyRow> GetLuckyBuySpecialCfg(int batch) const;
  // The distinct items that the word collection takes, first seen first.
  std::vector<int> GetActZiTieExchangeRemindList() const;

  // ---- Times ----

  // Server seconds: the row's end hour and minute, local, on its end day counted from the day of
  // the merge as day 1. 0 without the row or without a merge.
  int64_t GetCombineActEndTime(int sub_type) const;
  // Until that end, never below 0; none when the end is unknown.
  std::optional<ActivityLeftTime> GetCombineActTimeLeft(int sub_type) const;
  // Whole days since the merge: 0 during its first 24 hours; none without a merge.
  std::optional<int64_t> GetCombineServerDay() const;
  // What is left until a daily activity opens on the merged server's `day` (the day of the merge
  // is day 1), at the start of its row's `open_time`; once that moment has passed, the name of the
  // activity's status, or "Ended" without one. None without its daily row or without a merge.
  std::optional<std::variant<ActivityLeftTime, std::string>> GetCombineActOpenTime(int act_type,
                                                                                   int day) const;

  // ---- Flags and red dots ----

  // The fetched flags of a client id's flag word, 32 entries with bit n at entry 32 - n; none
  // before the role's record, and for an id without a word.
  std::optional<bit::FlagList> FetchedFlags(int act_id) const;
  // 1 while today's login gift waits: its row exists and is not fetched.
  int GetLoginGiftItemRemind(int act_id) const;
  void SetLuckyBuySeen(bool seen) { lucky_buy_seen_ = seen; }
  bool LuckyBuySeen() const { return lucky_buy_seen_; }

  // ---- Rows of the pages ----

  std::optional<std::vector<CombineListRow>> GetCommonOneViewData(int act_id) const;
  std::optional<CombinePictureRecord> GetCommonTwoViewData(int act_id) const;
  std::optional<CombineRankPage> GetCommonTreeViewData(int act_id) const;
  std::optional<ActLoginGiftData> GetActLoginGiftData(int act_id) const;
  // A `table/sheet` big_type's rows of the role's merged day. Only the celebration's own table
  // and its reward sheets are read; any other name gives nothing.
  std::vector<CombineRewardRow> GetDayConsumeCfg(int act_id) const;
  // The reward sheet that such a `table/sheet` name names; null for any other name.
  const std::vector<CombineRewardRow>* DaySheetByName(std::string_view big_type) const;
  // The word collection's rows, each able to hand its words in; none without its sheet.
  std::optional<std::vector<CombineWordExchangeRow>> GetActZiTieExchangeData(int act_id) const;
  // The first three places of the sub-activity's ranking as rows of the hall's reward list,
  // without a button; empty without the client row or the ranking row.
  std::vector<ActRewardRecord> GetItemDataList(int act_id) const;

  // ---- Panic buying ----

  // The opening day whose goods are on sale: the first row's opengame_day that the days since
  // the merge have not passed; none without a merge or a row.
  std::optional<int> GetMaxPanicDay(int act_id) const;
  // The goods of that day in the batch on sale now, with their counts.
  std::vector<CombinePanicBuyRow> GetPanicBuyCfg(int act_id) const;
  // The goods of that day in the batch that comes next, without counts.
  std::vector<CombineRewardRow> GetPanicNextCfg(int act_id) const;
  // When the batch on sale now came on sale today, in server seconds. `refresh` reads it from the
  // table and keeps it; otherwise the kept time. 0 when there is none.
  int64_t GetPanicNextTime(bool refresh = false);

 private:
  const ClientActivityRow* ClientRow(int act_id) const;
  std::vector<CombineListRow> ConsumeRows(int act_id) const;
  std::vector<CombineListRow> GuildBattleRows(int act_id, int sub_type) const;
  std::vector<CloudBuyRow> RowsOfBatch(const std::vector<CloudBuyRow>& sheet, int batch) const;
  std::vector<CombineRewardRow> PanicRowsOfBatch(int act_id, int batch) const;

  ServerActivityData& data_;
  corvanth::Table<CombineActivityTable> table_;
  std::vector<int> state_list_;  // By sub-activity type.
  bool lucky_buy_seen_ = false;
  int64_t panic_next_time_ = 0;
  std::vector<CombineItemRow> hotsell_reward_;
};

}  // namespace corvanth
