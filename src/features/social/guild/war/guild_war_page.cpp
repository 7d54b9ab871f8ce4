/*
 * Shows the guild war tab in one of two halves: the final order of the tiers, or the pairings with
 * their winners. ShowGuildWarCallBack picks the half from the war's state, and OnFlushWar fills
 * just the half that is visible, so the choice has to come before the flush. The cells accept
 * short or missing data and draw blanks or a placeholder text in its place.
 */
#include "features/social/guild/war/guild_war_page.h"

#include "base/format.h"
#include "features/social/guild/guild_api.h"
#include "features/social/guild/model/guild_data.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/activity/activity_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity_type.h"
#include "ui/controls/desc_tip.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

constexpr int kMatches = 2;
constexpr int kSides = 2;
// The winner_side value of a match without a winner; a missing pairing is given the same value.
constexpr int kUndecided = -1;
// The win mark stands this far beside the box of the winner's name.
constexpr float kWinMarkGap = 14;

// Counts from 0 and gives null past the end, so a tier with too few guilds or matches can be drawn
// without reading outside the list.
template <typename T>
const T* At(const std::vector<T>& list, size_t position) {
  return position < list.size() ? &list[position] : nullptr;
}

}  // namespace

// ---- The final order ----------------------------------------------------------------------------

void RanListItemRender::OnFlush() {
  Text("lbl_tier").Set(Lang("Guild", Format("WarTier%d", GetIndex())));
  for (int place = 1; place <= kPlaces; ++place) {
    // The rows are created before any order has arrived, so a cell can be drawn without data.
    const GuildBattleRankEntry* guild =
        HasData() ? At(GetData(), static_cast<size_t>(place - 1)) : nullptr;
    const bool named = guild && !guild->guild_name.empty();
    // A space is written for an empty place, so a name from an earlier draw does not stay.
    Text(Format("lbl_guildname%d", place)).Set(named ? guild->guild_name : " ");
  }
}

// ---- The pairings -------------------------------------------------------------------------------

void GuildWarProgressItemRender::OnFlush() {
  Image("img_guild_war_duanwei_bg")
      .SetPicture(ResPath::GetGuild(Format("guild_war_bg_item_bg_%d", GetIndex())));
  for (int match = 1; match <= kMatches; ++match) {
    // Both matches are drawn even when the data has fewer, which clears the names and the win mark
    // of a match that is gone.
    ShowMatch(match, HasData() ? At(GetData(), static_cast<size_t>(match - 1)) : nullptr);
  }
}

void GuildWarProgressItemRender::ShowMatch(int match, const GuildBattleMatch* pairing) {
  for (int side = 1; side <= kSides; ++side) {
    // Sides count from 1 in the node names and from 0 in match_info.
    const GuildBattleRankEntry* guild =
        pairing ? At(pairing->match_info, static_cast<size_t>(side - 1)) : nullptr;
    const bool named = guild && !guild->guild_name.empty();
    Text(Format("lbl_guild_name_%d_%d", match, side))
        .Set(named ? guild->guild_name : Lang("Guild", "GuideWarProgressWuDuiShou"));
  }
  Node& mark = GetNode(Format("img_guild_win_%d", match));
  const int winner = pairing ? pairing->winner_side : kUndecided;
  mark.SetVisible(winner != kUndecided);
  // Without a winner there is no name to stand beside, so the hidden mark keeps its old position.
  // Past this point 0 is the first side and any other value the second.
  if (winner == kUndecided) return;
  // On the outer side of the winner's name: left of the first side, right of the second.
  const int side = winner == 0 ? 1 : 2;
  const Node& name = GetNode(Format("lbl_guild_name_%d_%d", match, side));
  // Measured from the middle of the name's box: with a width of 200 the mark stands 114 to the
  // left of the first side's name or 114 to the right of the second's, at the same height.
  const float away = name.ContentSize().width / 2 + kWinMarkGap;
  mark.SetPosition(name.Position() + Vec2{side == 1 ? -away : away, 0});
}

// ---- The tab ------------------------------------------------------------------------------------

void GuildWarPage::InitWARattleView() {
  auto& rows = Place<ListView<RanListItemRender>>("ph_ran_item_list");
  // The final order has a fixed five rows made up front, while the pairing list gets its rows with
  // its data.
  rows.CreateCells(kRankRows);
  rank_rows_ = rows;
  progress_list_ = Place<ListView<GuildWarProgressItemRender>>("ph_guild_war_progress_list");
  OnClick("btn_zhanchang", [] { OnclickZhanChang(); });
  OnClick("btn_shendian", [] { OnClickSHENDIan(); });
  OnClick("btn_tip", [] { TipsWar(); });
  Rich("rich_lbl_xmzb").Set(Lang("Guild", "GuildAWarTip"));
}

void GuildWarPage::DeleteGuildWar() {
  rank_rows_ = {};
  progress_list_ = {};
}

// A state that changes while the tab shows changes what the shown half holds, not the half.
void GuildWarPage::ShowGuildWarCallBack() {
  // The two halves are exact opposites, and any state other than the end of the activity counts as
  // progress.
  const bool ended = data_.GetGuildBattleFightState() == GUILD_BATTLE_STATE_TYPE_ACTIVITY_END;
  Show("layout_guild_war_rank", ended);
  Show("layout_guild_war_progress", !ended);
}

void GuildWarPage::OnFlushWar() {
  const auto& rank_list = data_.GetGuildBattleRanklist();
  auto* rows = rank_rows_.Get();
  // The order is filled in when the list exists, its half is showing and the order itself is
  // present.
  if (rows && GetNode("layout_guild_war_rank").IsVisible() && rank_list) {
    std::vector<std::vector<GuildBattleRankEntry>> tiers = *rank_list;
    // Works on a copy to fit the fixed rows: three tiers gain two empty ones, which blank the
    // names in their rows, and tiers beyond the fifth are cut off.
    tiers.resize(kRankRows);
    rows->SetDataList(std::move(tiers));
  }
  if (!GetNode("layout_guild_war_progress").IsVisible()) return;
  const int state = data_.GetGuildBattleFightState();
  Text("lbl_guild_war_progress_text")
      .Set(Lang("Guild", "GuideWarProgressText", LangAt("Guild", "GuideWarProgressState", state)));
  const auto& pairings = data_.GetGuildBattleMatchInfoList();
  // An empty pairing list is not passed on, so rows already drawn stay as they are.
  if (auto* list = progress_list_.Get(); list && !pairings.empty()) list->SetDataList(pairings);
}

void GuildWarPage::OnclickZhanChang() {
  const ActivityData* registry = ActivityData::TryInstance();
  // Missing activity data is treated like an activity that is not open: the player gets the
  // notice, no request goes out and the guild window stays.
  if (registry == nullptr || !registry->GetActivityIsOpen(ACTIVITY_TYPE::XIANMENGZHAN)) {
    return SysMsgCtrl::ErrorRemind(Lang("Activity", "HuoDongWeiKaiQi"));
  }
  ActivityData::SendActivityEnterReq(ACTIVITY_TYPE::XIANMENGZHAN);
  guild::Close();
}

void GuildWarPage::OnClickSHENDIan() {
  FunOpen::Instance().OpenViewNameByCfg(GuideModuleName::ZhuZaiShenDian);
}

void GuildWarPage::TipsWar() {
  DescTip::SetContent(Lang("Guild", "BattleTipContent"), Lang("Guild", "BattleTips"));
}

}  // namespace corvanth
