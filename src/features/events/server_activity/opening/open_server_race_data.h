#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "features/events/server_activity/server_activity_seams.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/open_server_race_tables.h"
#include "protocol/server_activity.h"

namespace corvanth {

class ServerActivityData;
struct ActRankHolder;

// The role's standing in the day's race.
struct OpenServerRaceState {
  int oga_today_rush_type = 0;   // T, the RUSH_TYPE.
  int oga_today_rush_rank = -1;  // -1: not ranked.
  int64_t oga_today_rush_value = 0;
};

// A reward band of the day's race, as its row shows it.
struct CompetitionRewardRow {
  OpenServerRushRewardRow row;
  int cur_rush_type = 0;  // T.
  // 0 an ordinary band, 1 the last (taking part), 2 the one before it (that rank and below).
  int special_index = 0;
};

// A row of a random activity's list page: a rank band, or the recharge gift.
struct ActListRow {
  int act_id = 0;
  int min_rank = 1;
  int max_rank = 1;
  std::vector<ItemDataWrapper> item_list;
  int64_t limit_comsume = 0;
  int64_t chongzhi_edu = 0;
};

// The opening week's races and the random activities ranked by bands: the race calendar and
// rewards from the open-game table, the role's standing from the open-server record, and the
// marriage titles. A part of ServerActivityData.
class OpenServerRaceData {
 public:
  explicit OpenServerRaceData(const ServerActivityData& owner) : owner_(owner) {}

  OpenServerMarriageSeams marriage;

  // ---- The open-game table ----

  const OpenGameRaceTable& GetOpenGameActivityConfig() const { return *table_; }
  // Null for a race without a row.
  const OpenServerRushRow* GetOpenServerActivityRushConfig(int rush_type) const;
  // The race's bands in table order.
  std::vector<OpenServerRushRewardRow> GetOpenServerActivityRewardConfig(int rush_type) const;
  // The race that a client activity of the day's race shows (ACT_RUSH_TYPE); none for others.
  static std::optional<int> ActRushType(int act_id);
  // Whether the race runs on the current open-server day, by its calendar.
  bool IsRaceOn(int rush_type) const;

  // ---- The role's standing ----

  // The day's race as the server last told it, when it is the race named; nothing before the
  // server's record and on another day, so that a page never shows another day's race.
  std::optional<OpenServerRaceState> GetOpenServerListData(int rush_type) const;
  // The page of the day's race has been seen while that race ran.
  void SetOpenServerCompetitionClickRemind(int rush_type) { competitions_seen_.insert(rush_type); }
  bool IsCompetitionSeen(int rush_type) const { return competitions_seen_.contains(rush_type); }
  // The lovers' page is lit at each login until it is opened.
  void SetLoginLoversRemind(bool lit) { lovers_remind_ = lit; }
  bool GetLoginLoversRemind() const { return lovers_remind_; }
  // Whether the role has held a wedding of the kind, 1 to 3: bit kind - 1 of the record, at
  // position 33 - kind of its flags.
  bool IsMarryKindDone(int kind) const;

  // ---- The marriage titles ----

  // 0 while the title is unclaimed, and before the server's record.
  int GetMrrayFlag() const;
  // The role's kind of wedding, 0 to 2; none while unmarried or while marriage does not say.
  std::optional<int> GetMarryType() const { return marriage.marry_type(); }

  // ---- The ranked random activities ----

  // The bands of a ranked activity, or the gift of the recharge gift, by the row's big_type.
  std::vector<ActListRow> GetActivityItemDataListNew(int act_id) const;
  // The holders of the activity's ranking, by place from 1; a place nobody holds is absent.
  std::optional<ActRankHolder> GetRankListDataById(int act_id, int place) const;
  // The items that a reward shows: a gift opened into its contents when `open_gifts`.
  static std::vector<ItemDataWrapper> GetShowRewardListByCfg(
      const std::vector<ItemDataWrapper>& items, bool open_gifts);
  const RandRankSheets& RankSheets() const { return *sheets_; }

 private:
  const ServerActivityData& owner_;
  Table<OpenGameRaceTable> table_;
  Table<RandRankSheets> sheets_;
  std::set<int> competitions_seen_;
  bool lovers_remind_ = true;
};

}  // namespace corvanth
