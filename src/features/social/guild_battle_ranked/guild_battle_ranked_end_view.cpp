#include "features/social/guild_battle_ranked/guild_battle_ranked_end_view.h"

#include <cmath>
#include <vector>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "engine/nodes/sprite.h"
#include "features/common/items/base_cell.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/social/guild_battle_ranked/guild_battle_ranked_data.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "framework/time_ctrl.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "GuildBattleRanked";
constexpr float kCellStep = 90;
constexpr int kCellZ = 2;
// The first line reads one second less than the count-down, which starts a moment later.
constexpr int kFirstShownSeconds = 9;

}  // namespace

GuildBattleRankedEndView::GuildBattleRankedEndView(const GuildBattleRankedData& data)
    : XuiBaseView({.name = "GuildBattleRankedEndView",
                   .config_tab = {{"guild_battle_ranked_ui_cfg", 3}},
                   .texture_path_list = {"res/xui/guildbattle.png"},
                   .is_modal = true,
                   .background_opacity = 150,
                   .is_any_click_close = true,
                   .reports_close_btn = false,
                   .is_async_load = false}),
      data_(data) {}

GuildBattleRankedEndView::~GuildBattleRankedEndView() = default;

void GuildBattleRankedEndView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  for (size_t i = 0; i < cells_.size(); ++i) {
    BaseCell& cell = Place<BaseCell>("ph_battle_end_list");
    cell.SetPosition(
        {cell.Position().x + kCellStep * (static_cast<float>(i) - 1), cell.Position().y});
    cell.SetZOrder(kCellZ);
    cells_[i] = cell;
  }
  OnClick("btn_battle_end", [this] { Close(); });
}

// The plain rule fills the rewards, the contribution and the outcome once, at load. The view stays
// loaded for a while after it closes, so a second battle's result shown within that time would
// carry the first battle's figures; each opening fills them from the result at hand instead.
void GuildBattleRankedEndView::OpenCallBack() {
  const std::vector<ItemDataWrapper> rewards = data_.GetGuildBattleSceneRewardList();
  for (size_t i = 0; i < cells_.size(); ++i) {
    if (!cells_[i]) continue;
    if (i < rewards.size()) {
      cells_[i]->SetData(rewards[i]);
    } else {
      cells_[i]->ClearData();
    }
  }
  const GuildBattleRoleInfo* role = data_.GetGuildBattleSceneUserInfo();
  Text("lbl_battle_end_integral").Set(Format("%d", role ? role->gongxian : 0));
  const bool won = role != nullptr && role->side == data_.GetGuildBattleEndData().winner_side;
  Image("img_battle_end_win")
      .SetPicture(ResPath::GetBigPainting(won ? "fuben_finish_bg_3" : "fuben_finish_bg_4"));
  Image("img_battle_end_bg")
      .SetPicture(
          ResPath::GetGuildBattlePath(won ? "guild_battle_end_bg_1" : "guild_battle_end_bg_2"));
  StartCountDown();
}

void GuildBattleRankedEndView::StartCountDown() {
  Text("lbl_battle_end_exit").Set(Lang(kModule, "BattleRankedEndTime", kFirstShownSeconds));
  count_down_ = CountDownManager::AddCountDown(
      kCountDownKey,
      {.total_time = kCloseSeconds,
       .interval = 1,
       .on_update =
           [this](double elapsed, double total) {
             const int left = static_cast<int>(std::floor(total - elapsed));
             if (left > 0)
               Text("lbl_battle_end_exit").Set(Lang(kModule, "BattleRankedEndTime", left));
           },
       .on_complete = [this] { Close(); }});
}

// Every close by the player, a tap on the backing or the count-down's end sends the leave
// request. A close the game itself makes, on a change of scene, comes after the role has left the
// battle already, and a leave request then would put out a role that is no longer there: it sends
// none.
void GuildBattleRankedEndView::CloseCallBack(CloseReason reason) {
  count_down_ = {};
  CountDownManager::RemoveCountDown(kCountDownKey);
  if (reason == CloseReason::kPlayer) dungeon::SendLeaveFB();
}

void GuildBattleRankedEndView::ReleaseCallBack() {
  count_down_ = {};
  for (Handle<BaseCell>& cell : cells_) cell = {};
}

}  // namespace corvanth
