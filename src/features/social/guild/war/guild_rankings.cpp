#include "features/social/guild/war/guild_rankings.h"

#include <algorithm>
#include <utility>

#include "features/social/guild/model/guild_data.h"
#include "features/social/guild/war/guild_wars.h"
#include "features/social/rank/rank_api.h"
#include "player/day_counter/day_counter_ctrl.h"
#include "player/day_counter/day_counter_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"

namespace corvanth {
namespace {

// The guild-war ranking's places that count.
constexpr int kGuildWarRewardPlaces = 5;

}  // namespace

GuildRankings::GuildRankings(GuildWars& wars, std::function<void()> level_place_changed)
    : level_place_changed_(std::move(level_place_changed)) {
  scope_ += wars.guild_war_ranking_arrived.Connect([this](const auto& ranking) {
    std::vector<int> guild_ids;
    for (const GuildWarRankRow& guild : ranking) guild_ids.push_back(guild.guild_id);
    AckGuildRankList(guild_ids);
  });
  // A reward taken today changes whether the tax still waits: the ranking is asked again, and its
  // answer decides.
  scope_ +=
      DayCounterCtrl::WatchCounter(DAYCOUNT_ID_XIANMENGZHAN_RANK_REWARD_TIMES,
                                   [this](int value) { SetXianMengZhanRewardCounter(value); });
  // The guild's places on the level and war rankings, as each list arrives.
  for (const int rank_type : {GuildRankType::Level, GuildRankType::XianmengZhan}) {
    const RankKey key{RankKind::Guild, rank_type};
    scope_ += RankApi::OnList(
        key, [this, rank_type, key] { GuildInfoFlush(rank_type, RankApi::MyPlace(key)); });
  }
}

void GuildRankings::RequestGuildWarRanking() { GuildWars::SendGuildWarRankListReq(); }

void GuildRankings::GuildInfoFlush(int rank_type, std::optional<int> my_rank) {
  if (rank_type == GuildRankType::Level) {
    my_guild_lv_rank_ = my_rank;
    level_place_changed_();
  } else if (rank_type == GuildRankType::XianmengZhan) {
    // The territory page is no page of the guild window, so nothing redraws.
    my_guild_lingdi_lv_rank_ = my_rank;
  }
}

void GuildRankings::SetXianMengZhanRewardCounter(int /*counter_value*/) {
  RequestGuildWarRanking();
}

void GuildRankings::AckGuildRankList(const std::vector<int>& ranked_guild_ids) {
  const int reward_times =
      DayCounterData::Instance().GetDayCount(DAYCOUNT_ID_XIANMENGZHAN_RANK_REWARD_TIMES);
  const int guild_id = RoleData::Vo().guild_id;
  const auto places = std::min<size_t>(ranked_guild_ids.size(), kGuildWarRewardPlaces);
  const bool ranked = std::find(ranked_guild_ids.begin(), ranked_guild_ids.begin() + places,
                                guild_id) != ranked_guild_ids.begin() + places;
  guild_reward_ = ranked;
  is_can_get_tax_ = ranked && reward_times < 1;
  Remind::Instance().DoRemind(RemindId::guild_can_get_tax);
  Remind::Instance().DoRemind(RemindId::guild_battle);
}

}  // namespace corvanth
