/*
 * Shows five territory boxes with the guilds that hold them, taken from the guild war's ranking. A
 * flush asks the server for that ranking, and the answer comes back through the
 * guild_war_ranking_arrived signal to OnGuildWarRanking, which stores it, writes the names and
 * lights the own guild's box. Clicking a box builds its reward record from the ranking last
 * stored.
 */
#include "features/social/guild/war/guild_territory_page.h"

#include "base/format.h"
#include "base/timers.h"
#include "engine/actions/actions.h"
#include "engine/nodes/animate_sprite.h"
#include "features/social/guild/guild_api.h"
#include "features/social/guild/war/guild_battle_reward_view.h"
#include "features/social/guild/war/guild_wars.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/day_counter/day_counter_data.h"
#include "player/role/role_data.h"
#include "protocol/activity_type.h"
#include "protocol/day_counter.h"
#include "ui/controls/desc_tip.h"

namespace corvanth {
namespace {

constexpr double kBoxDelayStep = 0.3;
constexpr double kBoxHopSeconds = 0.8;
constexpr float kFirstBoxHop = 8;
constexpr float kBoxHop = 6;
constexpr int kGlowEffect = 3113;
constexpr double kGlowFrame = 0.06;
constexpr Vec2 kGlowOffset{-3, 5};

// Without counter data this is 0, so a territory of the own guild counts as having its reward
// still to take.
int ClaimedToday() {
  const DayCounterData* counters = DayCounterData::TryInstance();
  return counters ? counters->GetDayCount(DAYCOUNT_ID_XIANMENGZHAN_RANK_REWARD_TIMES) : 0;
}

std::string Box(int territory) { return Format("layout_town_%d", territory); }

}  // namespace

void GuildTerritoryPage::InitGBattleView() {
  // Until a ranking arrives the list is empty, and a clicked box yields a record that reads as
  // unclaimed.
  guild_rank_list_.clear();
  cur_browse_rank_.reset();
  OnClick("layout_howtoplay", [] {
    DescTip::SetContent(Lang("Guild", "BattleTipContent"), Lang("Guild", "BattleTips"));
  });
  OnClick("btn_join_activity", [] { OnClickJoinActivity(); });
  for (int k = 1; k <= GuildWarRules::kTerritories; ++k) {
    const float hop = k == 1 ? kFirstBoxHop : kBoxHop;
    // The delay grows with the box number, so the boxes start hopping one after another: box 1
    // after 0.3 seconds, box 5 after 1.5. The callback reaches into the page's nodes, so the timer
    // is tied to the page's release.
    UntilRelease() += GlobalTimerQuest::AddDelayTimer(
        [this, k, hop] {
          // The jump has no displacement, so a box lands where it started and endless repeats
          // don't make it drift.
          GetNode(Box(k)).RunAction(
              actions::RepeatForever(actions::JumpBy(kBoxHopSeconds, {}, hop)));
        },
        kBoxDelayStep * k);
    // The number is captured by value; a reference to the loop variable would dangle by the time
    // of the click.
    OnClick(Box(k), [this, k] { OnClickRewardBox(k); });
    // Unclaimed until the guild war's ranking tells who holds it.
    Text(Format("label_guild_name%d", k)).Set(Lang("Guild", "AreaNotBeTaken"));
  }
  Text("lable_open_time").Set(Lang("Guild", "BattleOpenTime"));
  // Connected at load, ahead of the request that OnFlushGBattleView sends, so the answer finds a
  // listener.
  UntilRelease() += wars_.guild_war_ranking_arrived.Connect(
      [this](const std::vector<GuildWarRankRow>& ranking) { OnGuildWarRanking(ranking); });
}

void GuildTerritoryPage::ReleaseCallBack() {
  // With the handles emptied, ShowGlow makes new sprites in the boxes of a page that is loaded
  // again.
  glows_ = {};
  cur_browse_rank_.reset();
}

void GuildTerritoryPage::OnFlushGBattleView() {
  GuildBattleRewardView& reward = wars_.TerritoryRewardView();
  // An open window is refilled from the ranking already held; the request at the end asks for a
  // newer one.
  if (reward.IsOpen() && cur_browse_rank_) reward.SetData(GetOpenWindowData(*cur_browse_rank_));
  for (int k = 1; k <= GuildWarRules::kTerritories; ++k) {
    Text(Format("label_guild_name%d", k)).SetColor(CAMP_COLOR3B[0]);
  }
  GuildWars::SendGuildWarRankListReq();
}

void GuildTerritoryPage::OnGuildWarRanking(const std::vector<GuildWarRankRow>& ranking) {
  guild_rank_list_ = ranking;
  int filled = 0;
  for (const GuildWarRankRow& guild : guild_rank_list_) {
    // Rank order is territory order. A ranking of three guilds fills labels 1 to 3 and leaves 4
    // and 5 to the loop below; of seven guilds, the last two get no label.
    if (filled == GuildWarRules::kTerritories) break;
    ++filled;
    Label& name = Text(Format("label_guild_name%d", filled));
    name.Set(guild.guild_name);
    name.SetColor(CAMP_COLOR3B[guild.camp]);
  }
  for (int k = filled + 1; k <= GuildWarRules::kTerritories; ++k) {
    Label& name = Text(Format("label_guild_name%d", k));
    name.Set(Lang("Guild", "AreaNotBeTaken"));
    name.SetColor(COLOR3B::WHITE);
  }
  // Glows are hidden first, since the own guild may have changed place or taken its reward since
  // the last ranking. An empty handle belongs to a box that has not been lit yet.
  for (auto& glow : glows_) {
    if (AnimateSprite* sprite = glow.Get()) sprite->SetVisible(false);
  }
  const std::optional<int> own =
      GuildWarRules::GlowingTerritory(guild_rank_list_, RoleData::Vo().guild_id, ClaimedToday());
  if (own) ShowGlow(*own);
}

// Made once per box, above the box's other children, just off its picture.
void GuildTerritoryPage::ShowGlow(int territory) {
  // Territories count from 1 and the array from 0, so territory 3 uses slot 2. The number must lie
  // within 1 to 5, which GlowingTerritory ensures.
  Handle<AnimateSprite>& glow = glows_[static_cast<size_t>(territory - 1)];
  if (glow.Get() == nullptr) {
    Node& box = GetNode(Box(territory));
    const Node& picture = GetNode(Format("img_reward_box%d", territory));
    auto& sprite = box.Add<AnimateSprite>(ResPath::GetEffectAnimPath(kGlowEffect),
                                          AnimOptions{.frame_interval = kGlowFrame});
    sprite.SetName(Format("img_reward_glow%d", territory));
    sprite.SetPosition(picture.Position() + kGlowOffset);
    sprite.SetZOrder(1);
    glow = sprite;
  }
  glow->SetVisible(true);
}

GuildBattleRewardRecord GuildTerritoryPage::GetOpenWindowData(int territory) const {
  // The claim count is read anew at each call, so a refilled window follows a reward taken in
  // between.
  return GuildWarRules::TerritoryRewardRecord(*rewards_, guild_rank_list_, territory,
                                              RoleData::Vo().guild_id, ClaimedToday());
}

void GuildTerritoryPage::OnClickRewardBox(int territory) {
  cur_browse_rank_ = territory;
  GuildBattleRewardView& reward = wars_.TerritoryRewardView();
  reward.SetData(GetOpenWindowData(territory));
  reward.Open();
}

void GuildTerritoryPage::OnClickJoinActivity() {
  GuildWarRules::JoinActivity(ACTIVITY_TYPE::XIANMENGZHAN, RoleData::Vo().level,
                              [] { guild::Close(); });
}

}  // namespace corvanth
