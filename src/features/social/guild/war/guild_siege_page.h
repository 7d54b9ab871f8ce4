#pragma once

#include <optional>
#include <vector>

#include "base/handle.h"
#include "base/token.h"
#include "features/social/guild/model/guild_data.h"
#include "features/social/guild/war/guild_war_rules.h"
#include "framework/tables/guild_tables.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class GuildWars;
class RoleDisplay;

// One town of the siege: its name and picture, the guild that holds it, and whether the player's
// guild has today's reward to take there or has taken it.
class GuildBattleItemRender : public UnmarkedRender<GuildRankClientRow> {
 protected:
  void OnFlush() override;
};

// The siege: the city lord and the lord's spouse, the guild that holds the city, the towns and
// their holders with the rewards of each place, and the way into the battle.
class GuildSiegePage : public TabPage {
 public:
  // What the controller asks of an open page besides a full redraw.
  static constexpr std::string_view kChengZhuDisplay = "chengzhu_display";
  // The place that holds the city; the towns are the places after it.
  static constexpr int kCityPlace = 1;

  GuildSiegePage(GuildData& data, GuildWars& wars) : data_(data), wars_(wars) {}

  // The reward record of a place, the holder being the owner list's entry at that position.
  GuildBattleRewardRecord GetOpenWindowData(int rank) const;
  void OnClickRewardBox(int rank);
  void OnClickJoinActivity();
  void OnClickFirstReward() { OnClickRewardBox(kCityPlace); }
  void OnClickRight();
  void OnClickListView(const GuildRankClientRow& row) { OnClickRewardBox(row.need_rank); }

 private:
  void LoadCallBack() override { InitGBattleView(); }
  void OnFlush(const FlushRequests& requests) override;
  void ReleaseCallBack() override { DeleteBattleView(); }

  void InitGBattleView();
  void OnFlushGBattleView();
  void OnFlushGBattleChengZhu();
  void OnFlushGBattleChengZhuAiRen(int64_t role_id);
  void OnFlushChengZhuDisplay();
  void UpdataBattleListView();
  void UpdataFirstState();
  void DeleteBattleView();

  GuildData& data_;
  GuildWars& wars_;
  std::optional<int> cur_browse_rank_;
  std::vector<GuildSiegeEntry> guild_rank_list_;
  Handle<ListView<GuildBattleItemRender>> list_;
  Handle<RoleDisplay> lord_display_;
  Handle<RoleDisplay> spouse_display_;
  Token lord_lookup_;
  Token spouse_lookup_;
};

}  // namespace corvanth
