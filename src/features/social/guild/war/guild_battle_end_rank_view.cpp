#include "features/social/guild/war/guild_battle_end_rank_view.h"

#include <cmath>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/role/role_data.h"

namespace corvanth {
namespace {

constexpr std::string_view kCountDownKey = "guild_battle_end_rank";
constexpr int kMedalPlaces = 3;
constexpr int kWon = 1;

std::string_view LineBackground(int index) {
  if (index == GuildBattleEndRankRender::kOwnLine) return "guild_battleend_rank_bg_4";
  return index % 2 == 1 ? "guild_battleend_rank_bg_2" : "guild_battleend_rank_bg_3";
}

}  // namespace

// ---- One line -----------------------------------------------------------------------------------

// A line without data draws nothing: no background, no medal and no words. The own line is
// emptied so when the role is missing from a battle's list.
void GuildBattleEndRankRender::OnFlush() {
  constexpr int kColumns = 6;
  const bool has_line = HasData();
  Show("img_battle_end_bg", has_line);
  if (!has_line) {
    for (int column = 1; column <= kColumns; ++column) {
      Text(Format("lbl_battle_end_%d", column)).Set("");
    }
    Show("img_battle_end_1", false);
    return;
  }
  Image("img_battle_end_bg").SetPicture(ResPath::GetGuild(LineBackground(GetIndex())));
  const GuildBattleEndRankEntry& line = GetData();
  const bool medal = line.rank >= 1 && line.rank <= kMedalPlaces;
  Text("lbl_battle_end_1").Set(Format("%d", line.rank));
  Show("lbl_battle_end_1", line.rank > kMedalPlaces);
  Show("img_battle_end_1", medal);
  if (medal) {
    Image("img_battle_end_1")
        .SetPicture(ResPath::GetGuild(Format("guild_battleend_rank_%d", line.rank)));
  }
  Text("lbl_battle_end_2").Set(line.user_name);
  Text("lbl_battle_end_3").Set(Format("%d", line.kill_role_num));
  Text("lbl_battle_end_4").Set(Format("%d", line.be_kill_times));
  Text("lbl_battle_end_5").Set(Format("%d", line.destroy_tower_num));
  Text("lbl_battle_end_6").Set(Format("%d", line.total_score));
}

// ---- The window ---------------------------------------------------------------------------------

GuildBattleEndRankView::GuildBattleEndRankView()
    : XuiBaseView({.name = "GuildBattleEndRankView",
                   .config_tab = {{"guild_war_ui_cfg", "layout_guild_battle_end_rank"}},
                   .texture_path_list = {"res/xui/guild.png"},
                   .is_modal = true,
                   .is_any_click_close = true}) {}

void GuildBattleEndRankView::SetDataList(std::vector<GuildBattleEndRankEntry> rank_list,
                                         int is_win) {
  data_list_ = std::move(rank_list);
  is_win_ = is_win;
}

void GuildBattleEndRankView::OpenForTour() {
  if (!IsOpen()) {
    const RoleVo& me = RoleData::Vo();
    SetDataList({{.user_id = 90001,
                  .rank = 1,
                  .user_name = "Ironwood",
                  .kill_role_num = 14,
                  .be_kill_times = 2,
                  .destroy_tower_num = 3,
                  .total_score = 4820},
                 {.user_id = me.role_id,
                  .rank = 2,
                  .user_name = me.role_name,
                  .kill_role_num = 11,
                  .be_kill_times = 4,
                  .destroy_tower_num = 2,
                  .total_score = 3975},
                 {.user_id = 90003,
                  .rank = 3,
                  .user_name = "Mira Vell",
                  .kill_role_num = 8,
                  .be_kill_times = 5,
                  .destroy_tower_num = 1,
                  .total_score = 2710},
                 {.user_id = 90004,
                  .rank = 4,
                  .user_name = "Tobin Ash",
                  .kill_role_num = 5,
                  .be_kill_times = 7,
                  .destroy_tower_num = 0,
                  .total_score = 1650}},
                1);
  }
  Open();
}

void GuildBattleEndRankView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  list_ = Place<ListView<GuildBattleEndRankRender>>("ph_battle_end_list");
  GuildBattleEndRankRender& own = Place<GuildBattleEndRankRender>("ph_battle_end_bot");
  own.SetIndex(GuildBattleEndRankRender::kOwnLine);
  own.ClearData();
  own_line_ = own;
}

// The plain rule would leave the bottom line as it was for a role missing from the list, so that a
// second battle would show the own line of the first: a wrong place under this battle's title. It
// shows only this battle's line, and a role missing from it gets an empty one.
void GuildBattleEndRankView::OnFlush(const FlushRequests&, int) {
  if (data_list_) {
    if (auto* list = list_.Get()) list->SetDataList(*data_list_);
    const int64_t me = RoleData::Vo().role_id;
    const auto own = std::ranges::find(*data_list_, me, &GuildBattleEndRankEntry::user_id);
    if (GuildBattleEndRankRender* line = own_line_.Get()) {
      if (own != data_list_->end()) {
        line->SetData(*own);
      } else {
        line->ClearData();
      }
    }
    StartCountDown();
  }
  Image("img_top_is_win")
      .SetPicture(ResPath::GetGuild(is_win_ == kWon ? "guild_battleend_rank_top"
                                                    : "guild_battleend_rank_top_2"));
}

void GuildBattleEndRankView::StartCountDown() {
  count_down_ = CountDownManager::AddCountDown(
      kCountDownKey, {.total_time = kShowSeconds,
                      .interval = 1,
                      .on_update =
                          [this](double elapsed, double total) {
                            const auto left = static_cast<int>(std::ceil(total - elapsed));
                            Text("lbl_exit_time").Set(Lang("Guild", "GuideWarExitTime", left));
                          },
                      .on_complete = [this] { Close(); }});
  Text("lbl_exit_time").Set(Lang("Guild", "GuideWarExitTime", static_cast<int>(kShowSeconds)));
}

// The count-down is meant to end only with the window's release; left running after an early
// close by a tap, it would only call Close on a window already shut. It ends at close instead, so
// that no callback outlives the labels it writes to, and the next ranking starts it afresh.
void GuildBattleEndRankView::CloseCallBack(CloseReason) { count_down_.Reset(); }

void GuildBattleEndRankView::ReleaseCallBack() {
  count_down_.Reset();
  list_ = {};
  own_line_ = {};
  data_list_.reset();
  is_win_ = 0;
}

}  // namespace corvanth
