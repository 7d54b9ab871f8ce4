#pragma once

#include <array>
#include <optional>
#include <vector>

#include "base/handle.h"
#include "features/social/guild/war/guild_war_rules.h"
#include "framework/tables/config_manager.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class AnimateSprite;
class GuildData;
class GuildWars;

// The five territories that the guild war hands out: the guilds that hold them after it, a
// reward box for each, glowing where the player's guild has today's reward to take, and the way
// into the guild war.
class GuildTerritoryPage : public TabPage {
 public:
  GuildTerritoryPage(GuildData& data, GuildWars& wars) : data_(data), wars_(wars) {}

  GuildBattleRewardRecord GetOpenWindowData(int territory) const;
  void OnClickRewardBox(int territory);
  static void OnClickJoinActivity();

 private:
  void LoadCallBack() override { InitGBattleView(); }
  void OnFlush(const FlushRequests&) override { OnFlushGBattleView(); }
  void ReleaseCallBack() override;

  void InitGBattleView();
  void OnFlushGBattleView();
  void OnGuildWarRanking(const std::vector<GuildWarRankRow>& ranking);
  void ShowGlow(int territory);

  GuildData& data_;
  GuildWars& wars_;
  std::vector<GuildWarRankRow> guild_rank_list_;
  std::optional<int> cur_browse_rank_;
  std::array<Handle<AnimateSprite>, GuildWarRules::kTerritories> glows_;
  Table<LingyuShuishouTable> rewards_;
};

}  // namespace corvanth
