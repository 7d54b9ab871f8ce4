/*
 * Fills a modal result window from battle data held by reference. The painting is chosen when the
 * window shows, and the three labels are read afresh at each flush, so no result is copied here.
 */
#include "features/social/guild/war/battle/guild_battle_finish.h"

#include "features/social/guild/war/battle/guild_battle_data.h"
#include "framework/language.h"

namespace corvanth {
namespace {

constexpr int kPaintingZ = 99;

}  // namespace

GuildBattleFinish::GuildBattleFinish(const GuildBattleData& data, std::function<int()> profession)
    : XuiBaseView({.name = "GuildBattleFinish",
                   .config_tab = {{"guildbattle_ui_cfg", "layout_activity_finish"}},
                   .texture_path_list = {"res/xui/guildbattle.png"},
                   .is_modal = true,
                   .is_async_load = false}),
      data_(data),
      profession_(std::move(profession)) {}

void GuildBattleFinish::LoadCallBack(int, int loaded_times) {
  // Only the first load adds the painting; repeating this would add it twice.
  if (loaded_times > 1) return;
  painting_.Add(GetNode("layout_activity_finish"), kPaintingZ);
  Flush();
}

void GuildBattleFinish::ShowIndexCallBack(int) { painting_.Show(profession_()); }

void GuildBattleFinish::OnFlush(const FlushRequests&, int) {
  const std::optional<SCXianMengZhanResult>& finish = data_.GetFinishInfo();
  // Until a result has arrived the labels are left as they are.
  if (!finish) return;
  Text("label_txt1_cont").Set(Lang("Guild", "GuildBattleRank", finish->guild_rank));
  Text("label_txt2_cont").Set(std::to_string(finish->guild_score));
  Text("label_txt3_cont").Set(std::to_string(finish->total_score));
}

}  // namespace corvanth
