#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "base/singleton.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/wu_jin_ji_tan_table.h"
#include "protocol/team_exp.h"

namespace corvanth {

// What `req_type` of CSWuJinJiTanReq asks; only the first is ever sent.
enum WUJINJITAN_REQ_TYPE : int {
  WUJINJITAN_REQ_TYPE_BUY_ONCE = TEAM_EXP_TYPE::BUY_ENTER_COUNT,
  WUJINJITAN_REQ_TYPE_ALL_INFO = 1,
  WUJINJITAN_REQ_TYPE_ROLE_INFO = 2,
};

// The entries of a day as the three day counters and the table give them.
struct TeamExpEntries {
  int free = 0;     // E: a day's free entries.
  int bought = 0;   // B: bought today.
  int tickets = 0;  // T: ticket uses today.
  int used = 0;     // U: entries used today.

  // May be 0 or below, when the server let more runs through than the counts allow.
  int Left() const { return InRange(int64_t{free} + bought + tickets - used); }
  // What the tab shows beside the left count: ticket uses add to the left count only.
  int Total() const { return InRange(int64_t{free} + bought); }

 private:
  // Counts come from the server: a sum past what an int holds stops at its edge.
  static int InRange(int64_t count) {
    return static_cast<int>(std::clamp<int64_t>(count, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
  }
};

// A VIP level and what one of its rights allows.
struct VipLevelAllowance {
  int vip_level = 0;
  int allowance = 0;
  bool operator==(const VipLevelAllowance&) const = default;
};

// The team experience dungeon: the two records of a running copy, the three day counters that
// decide the entries left, and the table. The records stay after the run, until the next ones.
class WuJinJiTanData : public Singleton<WuJinJiTanData> {
 public:
  void SetWuJinJiTanAllInfo(const SCWuJinJiTanAllInfo& info) { wujin_jitan_all_data = info.data; }
  const WuJinJiTanAllData& GetWuJinJiTanAllInfo() const { return wujin_jitan_all_data; }
  void SetWuJinJiTanRoleInfo(const SCWuJinJiTanRoleInfo& info) {
    wujin_jitan_role_data = info.data;
  }
  const WuJinJiTanRoleData& GetWuJinJiTanRoleInfo() const { return wujin_jitan_role_data; }
  const WuJinJiTanTable& GetWuJinJiCfg() const { return *wujinjitan_cfg; }

  void SetTeamExpFbEnterTimes(int times) { enter_time_ = times; }
  int GetTeamExpFbEnterTimes() const { return enter_time_; }
  void SetTeamFbBuyTimes(int times) { buy_time_ = times; }
  int GetTeamFbBuyTimes() const { return buy_time_; }
  void SetTeamExpUseTicketTimes(int times) { user_ticket_times_ = times; }
  int GetTeamExpUseTicketTimes() const { return user_ticket_times_; }

  TeamExpEntries Entries() const;
  // The entries that the role's VIP level may still buy today.
  int VipBuysLeft() const;
  // The damage bonus of the inspirations bought, in percent.
  int64_t DamageBonus() const;

  // The VIP allowance of a level, clamped to the highest. With `want_level`, the level that
  // allows some: that one when it does, else the lowest from 1 up; nothing when none does.
  static std::optional<VipLevelAllowance> GetTeamFbAllBuyTimes(int vip_level, bool want_level);
  // The monsters' level for the team: of the role's level alone, or of the members' average.
  int GetTeamExpFbMonsterLevel() const;
  // What a wave of the team's monster level pays more; 0 without a row.
  int64_t GetTeamExpFbExtraExp() const;

 private:
  WuJinJiTanAllData wujin_jitan_all_data;
  WuJinJiTanRoleData wujin_jitan_role_data;
  int enter_time_ = 0;
  int buy_time_ = 0;
  int user_ticket_times_ = 0;
  Table<WuJinJiTanTable> wujinjitan_cfg;
};

}  // namespace corvanth
