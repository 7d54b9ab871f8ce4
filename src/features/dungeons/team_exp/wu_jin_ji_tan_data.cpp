/*
 * Derives the entries left, the damage bonus, the VIP allowance and the monsters' level from the
 * stored server records, the day counters, the table and the role, team and VIP data. Nothing is
 * cached, so each call follows the values last set. The extra experience builds on the monster
 * level.
 */
#include "features/dungeons/team_exp/wu_jin_ji_tan_data.h"

#include <algorithm>

#include "base/maths.h"
#include "player/role/role_data.h"
#include "player/society/society_data.h"
#include "player/vip/vip_data.h"

namespace corvanth {
namespace {

int AllowanceAt(int vip_level) {
  return VipData::GetVipSpecPermissions(VipPowerId::exp_fb_buy_times).AtLevel(vip_level);
}

// The average level of the team, or the role's own outside one. A team without members counts
// as no team, so the average never divides by zero.
int TeamLevel() {
  const SocietyData* society = SocietyData::TryInstance();
  if (society == nullptr || !society->GetIsInTeam()) return RoleData::Level();
  const std::vector<TeamMember>& members = society->GetTeamMemberList();
  if (members.empty()) return RoleData::Level();
  int64_t sum = 0;
  for (const TeamMember& member : members) sum += member.level;
  // Whole-number division drops the fraction: levels 100, 101 and 103 sum to 304 and average 101.
  return static_cast<int>(sum / static_cast<int64_t>(members.size()));
}

}  // namespace

TeamExpEntries WuJinJiTanData::Entries() const {
  return {.free = wujinjitan_cfg->other.everyday_times,
          .bought = buy_time_,
          .tickets = user_ticket_times_,
          .used = enter_time_};
}

int WuJinJiTanData::VipBuysLeft() const {
  return ClampToInt(int64_t{VipPower::GetParam(VipPowerId::exp_fb_buy_times)} - buy_time_);
}

int64_t WuJinJiTanData::DamageBonus() const {
  // Gold and coin inspirations weigh the same, and widening the first operand keeps the sum and
  // the product in 64 bits. At 10 percent each, 2 and 3 of them give 50.
  const int64_t inspired =
      int64_t{wujin_jitan_role_data.gold_guwu_count} + wujin_jitan_role_data.coin_guwu_count;
  return int64_t{wujinjitan_cfg->other.guwu_add_per} * inspired;
}

std::optional<VipLevelAllowance> WuJinJiTanData::GetTeamFbAllBuyTimes(int vip_level,
                                                                      bool want_level) {
  const int top = VipData::GetMaxVIPLevel();
  const int level = std::min(vip_level, top);
  const int allowance = AllowanceAt(level);
  // Without `want_level` the answer always holds a value, even with an allowance of 0.
  if (!want_level || allowance > 0) return VipLevelAllowance{level, allowance};
  // With allowances of 0, 0 and 2 for levels 1 to 3, a role at level 1 gets level 3 and 2.
  for (int v = 1; v <= top; ++v) {
    if (AllowanceAt(v) > 0) return VipLevelAllowance{v, AllowanceAt(v)};
  }
  return std::nullopt;
}

// The row of a level is the highest one that the level reaches; below the first there is none.
int WuJinJiTanData::GetTeamExpFbMonsterLevel() const {
  const int level = TeamLevel();
  const WuJinJiTanTable::RefreshLevel* found = nullptr;
  for (const WuJinJiTanTable::RefreshLevel& row : wujinjitan_cfg->refresh_level) {
    // The rows may come in any order. With rows for 1, 50 and 80, level 65 takes the row of 50.
    if (row.role_level <= level && (!found || row.role_level > found->role_level)) found = &row;
  }
  return found ? found->monster_level : 0;
}

int64_t WuJinJiTanData::GetTeamExpFbExtraExp() const {
  const int monster_level = GetTeamExpFbMonsterLevel();
  for (const WuJinJiTanTable::RefreshLevel& row : wujinjitan_cfg->refresh_level) {
    // Matches by monster level, not role level; if rows share one, the first in the table counts.
    if (row.monster_level == monster_level) return row.wave_2_exp;
  }
  return 0;
}

}  // namespace corvanth
