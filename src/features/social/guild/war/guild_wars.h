#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/signal.h"
#include "base/token.h"
#include "features/social/guild/war/guild_war_rules.h"
#include "protocol/guild_war.h"

namespace corvanth {

class GuildActivities;
class GuildBattleEndRankView;
class GuildBattleRewardView;
class GuildData;
class GuildView;

// The guild's wars: the siege page and its rewards, the guild war tab, the territory page and the
// end ranking of a battle. It sends their requests, keeps the guild war's guild ranking for the
// territory page, and answers the activities' siege, ranking and battle-end signals. The guild
// controller owns it.
class GuildWars {
 public:
  GuildWars(GuildData& data, GuildActivities& activities, GuildView& view);
  ~GuildWars();

  // ---- Requests ----

  static void SendGongchengzhanOperate(int operate, int param1 = 0);
  static void SendCSGuildBattleRankInfoReq(int req_type);
  static void SendLingyuShuishouOperaReq(int opera_type, int param = 0);
  // Asks the ranking feature for the guild war's guild ranking, which comes to AckGuildWarRanking.
  static void SendGuildWarRankListReq();

  // ---- Answers ----

  // The guild war's final order: kept by the model, and the war tab redrawn.
  void BattleRanklist(const SCGuildBattleRankInfo& message);
  // The ranking feature's answer to the guild war's guild ranking.
  void AckGuildWarRanking(const std::vector<GuildWarRankRow>& ranking);
  Signal<const std::vector<GuildWarRankRow>&> guild_war_ranking_arrived;
  const std::vector<GuildWarRankRow>& GuildWarRanking() const { return guild_war_ranking_; }

  // The siege page's redraws while the guild window is open.
  void RefreshView();
  void RefreshChengZhuDisplayView();

  GuildBattleEndRankView& EndRankView() { return *end_rank_view_; }
  // The reward windows of a siege place and of a territory.
  GuildBattleRewardView& SiegeRewardView() { return *siege_reward_view_; }
  GuildBattleRewardView& TerritoryRewardView() { return *territory_reward_view_; }

 private:
  void RegisterPages();
  void RegisterWindows();
  void ListenToTheActivities(GuildActivities& activities);

  GuildData& data_;
  GuildView& view_;
  std::unique_ptr<GuildBattleEndRankView> end_rank_view_;
  std::unique_ptr<GuildBattleRewardView> siege_reward_view_;
  std::unique_ptr<GuildBattleRewardView> territory_reward_view_;
  std::vector<GuildWarRankRow> guild_war_ranking_;
  Scope scope_;
};

}  // namespace corvanth
