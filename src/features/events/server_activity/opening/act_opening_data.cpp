/*
 * Answers the opening pages' questions by joining config tables with the latest server messages.
 * The investment getters return an empty optional when the data is missing, so a page can tell
 * unknown from no. The guild founding methods build on one another: the rows carry the guild's
 * progress, CanClaimGuildReward judges one row, and the remind number counts those that pass. The
 * group buy list joins each tier with its claim state in the same way.
 */
#include "features/events/server_activity/opening/act_opening_data.h"

#include "base/bit.h"
#include "base/maths.h"
#include "features/events/server_activity/server_activity_data.h"
#include "player/guild/guild_posts.h"
#include "player/role/role_data.h"

namespace corvanth {
namespace {

constexpr int kHallPlans = 2;  // The hall sells plans 0 and 1.

}  // namespace

std::optional<TouZiJiHuaInfo> ActOpeningData::GetTouZiJiHuaInfo() const {
  const Mirror<SCTouzijihuaInfo>& info = owner_.invest_plan;
  // A list with fewer than two entries counts as no information, which keeps the two indexes below
  // in range. Any value other than 1 is turned into 0.
  if (!info.Received() || info->plan_bought.size() < kHallPlans) return std::nullopt;
  return TouZiJiHuaInfo{.active_plan_0 = info->plan_bought[0] == 1 ? 1 : 0,
                        .active_plan_1 = info->plan_bought[1] == 1 ? 1 : 0};
}

std::optional<int> ActOpeningData::GetRewardFlag(int plan, int seq) const {
  const Mirror<SCTouzijihuaInfo>& info = owner_.invest_plan;
  if (!info.Received()) return std::nullopt;
  // The plan picks the flag word and seq the bit within it. A plan without a word gives empty, not
  // 0.
  const uint32_t* fetched = At(info->fetch_flags, plan);
  if (!fetched) return std::nullopt;
  return HasBit(*fetched, seq) ? 1 : 0;
}

std::optional<InvestPlanPrice> ActOpeningData::GetPlanPrice(int plan) const {
  // Both prices sit in the first row of the table; a plan other than 0 or 1 has none.
  if (plans_->other.empty()) return std::nullopt;
  const InvestPlanTable::Other& other = plans_->other.front();
  if (plan == 0) {
    return InvestPlanPrice{other.plan_0_price, other.plan_0_need_vip_lv, other.plan_0_need_role_lv};
  }
  if (plan == 1) {
    return InvestPlanPrice{other.plan_1_price, other.plan_1_need_vip_lv, other.plan_1_need_role_lv};
  }
  return std::nullopt;
}

std::vector<GuildFoundingRow> ActOpeningData::GetOpenInneglectableList() const {
  const SCOpenGameGuildFoundingInfo& guild = *guild_founding;
  std::vector<GuildFoundingRow> rows;
  for (const GuildFoundingRewardRow& row : guild_rows_->create_guild) {
    // The leader's creation reward goes on the first row alone, as rows is empty only before the
    // first push. CanClaimGuildReward reads it there, at position 1.
    rows.push_back({.reward_level = row.reward_level,
                    .reward_condition = row.reward_condition,
                    .guild_level = guild.guild_level,
                    .guild_member_count = guild.guild_member_count,
                    .create_guild_reward = rows.empty() ? guild.create_guild_reward : 0,
                    .reward_item = row.reward_item});
  }
  return rows;
}

int ActOpeningData::GetCreateGuildFlagList(int position) const {
  return bit::Flag(guild_founding->fetch_flag, position) ? 1 : 0;
}

int ActOpeningData::GetCreateGuildNumList(int entry) const {
  // Entries count from 1, so entry 2 reads reward_left[1]. A missing entry or a negative amount
  // comes out as 0, which means nothing left to claim.
  const int* left = At(guild_founding->reward_left, entry - 1);
  return left ? std::max(0, *left) : 0;
}

bool ActOpeningData::CanClaimGuildReward(int position, const GuildFoundingRow& row) const {
  // The flag is asked for by position but the amount by position + 1, so position 1 checks
  // reward_left[1]. Keep the two offsets apart when changing either.
  if (GetCreateGuildFlagList(position) != 0 || GetCreateGuildNumList(position + 1) < 1) {
    return false;
  }
  // The first row depends on the role's guild post and the creation reward, not on level or
  // members. The later rows need both: with a guild at level 3 and 20 members, a row asking for
  // level 3 and 30 members is refused.
  if (position == 1) {
    return RoleData::Vo().guild_post == GUILD_POST::TUANGZHANG && row.create_guild_reward == 1;
  }
  return row.guild_level >= row.reward_level && row.guild_member_count >= row.reward_condition;
}

int ActOpeningData::GetCreateGuildRemindNum() const {
  // Before the guild's message arrives nothing is counted, so the defaults can't light a remind.
  if (!guild_founding.Received()) return 0;
  const std::vector<GuildFoundingRow> rows = GetOpenInneglectableList();
  int count = 0;
  for (size_t k = 0; k < rows.size(); ++k) {
    // Rows count from 0 and positions from 1.
    count += CanClaimGuildReward(static_cast<int>(k) + 1, rows[k]) ? 1 : 0;
  }
  return count;
}

std::vector<ActRewardRecord> ActOpeningData::GetActivityItemDataList(int act_id,
                                                                     int need_person) const {
  const ClientActivityRow* row = owner_.GetClientActCfg(act_id);
  if (!row) return {};
  std::vector<ActRewardRecord> records;
  for (const GroupBuyRow& tier : GetGroupBuyRows()) {
    // The whole table is scanned, so tiers with the same count are gathered in table order even
    // when others stand between them. A count that no tier has gives an empty list.
    if (tier.groupbuy_active_need_person != need_person) continue;
    records.push_back({.act_id = act_id,
                       .reward_seq = tier.seq,
                       .is_geted = owner_.GetRewardIsGeted(act_id, tier.seq),
                       .is_can_get = owner_.GetRewardIsCanGet(act_id, tier.seq),
                       .reward_type = row->get_type,
                       .instruction = tier.des,
                       .btn_name = row->item_btn,
                       .item_list = tier.reward_item});
  }
  return records;
}

}  // namespace corvanth
