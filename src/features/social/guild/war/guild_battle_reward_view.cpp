/*
 * Keeps the last reward record and draws it at each flush: the state text, the item cells, and the
 * claim button with its glow. The record survives a release of the window while the node handles
 * do not, so a reopened window draws the same record on new nodes.
 */
#include "features/social/guild/war/guild_battle_reward_view.h"

#include "base/format.h"
#include "engine/nodes/animate_sprite.h"
#include "features/common/items/base_cell.h"
#include "framework/resources/res_path.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr int kCells = 3;
constexpr int kClaimEffect = 3042;
constexpr double kClaimEffectFrame = 0.1;
constexpr Vec2 kClaimEffectAt{84, 30};

}  // namespace

GuildBattleRewardView::GuildBattleRewardView(std::string name, std::function<void()> claim)
    : XuiBaseView({.name = std::move(name),
                   .config_tab = {{"guild_war_ui_cfg", "layout_guild_battle_reward"}},
                   .texture_path_list = {"res/xui/guild.png"},
                   .is_modal = true,
                   .is_any_click_close = true}),
      claim_(std::move(claim)) {}

void GuildBattleRewardView::SetData(GuildBattleRewardRecord record) {
  record_ = std::move(record);
  Flush();
}

void GuildBattleRewardView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  cells_.clear();
  // Placeholders count from 1 and cells_ from 0, so ph_cell_1 shows item_list[0].
  for (int i = 1; i <= kCells; ++i) cells_.emplace_back(Place<BaseCell>(Format("ph_cell_%d", i)));
  OnClick("btn_get_reward", [this] { OnClickGetReward(); });
}

void GuildBattleRewardView::ReleaseCallBack() {
  cells_.clear();
  // An empty handle makes ShowClaimEffect build a new glow on the next load's button.
  claim_effect_ = {};
}

void GuildBattleRewardView::OnFlush(const FlushRequests&, int) {
  if (!record_) return;
  Rich("rich_cur_state").Set(record_->cur_state_str);
  for (size_t i = 0; i < cells_.size(); ++i) {
    BaseCell* cell = cells_[i].Get();
    if (cell == nullptr) continue;
    // With two items, the third cell is cleared, so nothing of an earlier record stays in it.
    // Items past the third are not shown.
    if (i < record_->item_list.size()) {
      cell->SetData(record_->item_list[i]);
    } else {
      cell->ClearData();
    }
  }
  Button("btn_get_reward").SetEnabled(record_->is_can_get);
  ShowClaimEffect(record_->is_can_get);
}

// The glow is made the first time the reward can be taken, and then only shown or hidden.
void GuildBattleRewardView::ShowClaimEffect(bool shown) {
  AnimateSprite* effect = claim_effect_.Get();
  if (effect == nullptr && shown) {
    effect = &Button("btn_get_reward")
                  .Add<AnimateSprite>(ResPath::GetEffectAnimPath(kClaimEffect),
                                      AnimOptions{.frame_interval = kClaimEffectFrame});
    effect->SetName("img_claim_effect");
    effect->SetPosition(kClaimEffectAt);
    claim_effect_ = *effect;
  }
  if (effect) effect->SetVisible(shown);
}

void GuildBattleRewardView::OnClickGetReward() {
  // Calling an empty std::function throws, so a window made without one just closes.
  if (claim_) claim_();
  Close();
}

}  // namespace corvanth
