#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/hall_records_table.h"
#include "protocol/common_struct.h"
#include "protocol/hall_records.h"

namespace corvanth {

// The hall's standings and rebates as the server last told them: the battlefields' winners, the
// boss hunters, the celebrity titles' owners, the seven-day and consumption rebates and the
// exchange frenzy. ServerActivityCtrl registers the mirrors; the pages read them.
class ActHallRecordsData {
 public:
  static constexpr int kRebateDays = 7;
  static constexpr int kClaimDay = 8;

  Mirror<SCZhanchangZhengbaInfo> zhengba;
  Mirror<SCOpenGameBossHunterInfo> boss_hunter;
  Mirror<SCTitleOwnerInfo> title_owners;
  Mirror<SCRAQitianXiaofeiInfo> qitian;
  Mirror<SCRAConvertCrazyInfo> convert_crazy;
  Mirror<SCRAConsumeGoldFanliInfo> consume_fanli;

  // ---- The battlefields' winners ----

  // Null until the server has said.
  const SCZhanchangZhengbaInfo* GetZhanchangzhenbaInfo() const;
  // The titles of the three battlefields, from the sheet's first row; 0 without one.
  std::array<int, 3> GetZhengbaTitles() const;

  // ---- The boss hunters ----

  // Null until the server has answered.
  const SCOpenGameBossHunterInfo* GetBossHunterInfo() const;
  // The rows shown while few guilds are ranked: one empty row for each place that pays. A copy,
  // which the page may overlay with the ranked guilds.
  std::vector<BossHunterGuild> GetBossHunterList() const;
  // The gold of a place, from 1; 0 for a place that pays nothing and for the unranked.
  int64_t GetBossHunterJiangLi(std::optional<int> place) const;

  // ---- The celebrity titles ----

  const std::vector<CelebrityTitleRow>& GetCelebrityTitleCfg() const {
    return table_->celebrity_title;
  }
  // The owners by title_name; none until the server has said.
  std::optional<std::map<std::string, TitleOwner>> GetTitleOwnerInfo() const;

  // ---- The rebates ----

  const SCRAConsumeGoldFanliInfo* GetRAConsumeGoldFanliData() const;
  // Null until the server has sent a day of the event.
  const SCRAQitianXiaofeiInfo* GetQitianXiaofeiInfo() const;
  // Gold spent on the day, from 1; 0 for a day without a record.
  int64_t DaySpent(int day) const;
  // 1 once the card of that index (0 to 6, the card of day index + 1) has been claimed.
  int GetFetchFlagByIndex(int index) const;
  // The gold spent from the first day up to that day, which the rebate pays a share of.
  int64_t GetTotalYuanbaoByIndex(int day) const;
  // The rebate of so much gold spent: a tenth, rounded down.
  static int64_t Rebate(int64_t spent);
  // Cards that may be claimed now: on the day of the claims, those with spending, unclaimed.
  int SevenDayRemindNum() const;

  // ---- The exchange frenzy ----

  const std::vector<ConvertCrazyRow>& GetConvertCrazyCfg() const { return table_->convert_crazy; }
  // Exchanges left of the offer with that seq: allowed less made; 0 before the server's count.
  int ConvertCrazyLeft(int seq) const;

 private:
  Table<HallRecordsTable> table_;
};

}  // namespace corvanth
