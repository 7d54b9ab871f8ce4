/*
 * Shows one star chest with its rewards and star requirement, and sends the claim. OpenReward
 * stores which chest is meant, and OnFlush reads the rest from DailyData each time, so no status
 * is kept here that could grow old. The claim button and its effect follow that status, and a
 * claim closes the window without waiting for the answer.
 */
#include "features/dungeons/daily/pop/peteq_reward_view.h"

#include "base/format.h"
#include "engine/nodes/animate_sprite.h"
#include "features/common/items/base_cell.h"
#include "features/dungeons/daily/daily_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/constants/frame_time.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/items/item_catalogue.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr int kClaimEffect = 3042;
constexpr double kClaimEffectFrame = 0.17;
constexpr int kStarTextSize = 24;

// The name of a configured item; nothing for one the catalogue lacks.
std::string NameOf(const ItemDataWrapper* item) {
  if (!item || !ItemCatalogue::GetItemConfig(item->item_id)) return {};
  return ItemCatalogue::GetItemName(item->item_id);
}

}  // namespace

PeteqRewardView::PeteqRewardView(const DailyData& data)
    : XuiBaseView({.name = "PeteqRewardView",
                   .config_tab = {{"daily_pop_ui_cfg", "layout_peteq_reward"}},
                   .is_modal = true,
                   .is_any_click_close = true}),
      data_(data) {}

// Both numbers are stored before Open and Flush, as OnFlush finds the chest by them. The flush
// also redraws a window that is already open for another chest.
void PeteqRewardView::OpenReward(int chapter, int chest) {
  chapter_ = chapter;
  chest_ = chest;
  Open();
  Flush();
}

void PeteqRewardView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  OnClick("btn_get_reward", [this] { OnClickGetReward(); });
  cell1_ = Place<BaseCell>("ph_cell1");
  cell2_ = Place<BaseCell>("ph_cell2");
}

void PeteqRewardView::OnFlush(const FlushRequests&, int) {
  const std::vector<WeaponFbTable::StarReward> chests = data_.GetPeteqStarRewardCfg(chapter_);
  // A chest without a row leaves what was shown.
  if (chest_ < 1 || chest_ > static_cast<int>(chests.size())) return;
  // Chest 1 is row 0. The row and the reward pointers below lead into the local list, so they must
  // not be kept after this method.
  const WeaponFbTable::StarReward& row = chests[chest_ - 1];
  const COMPLETE_STATUS status = data_.GetPeteqRewardStatus(chapter_, chest_);
  PushButton& button = Button("btn_get_reward");
  // Only WEILINGQU enables the button and shows the effect. YILINGQU changes the caption; any
  // other status keeps the claim caption on a disabled button.
  button.SetEnabled(status == WEILINGQU);
  button.SetCaption(status == YILINGQU ? Lang("Common", "YiLingQu") : Lang("Dungeon", "GetReward"));
  ShowClaimEffect(status == WEILINGQU);

  // A row may hold fewer than two rewards. A missing one clears its cell and name, or the last
  // chest's reward would stay on show. Rewards after the second are not shown.
  const ItemDataWrapper* first = row.reward_item.size() > 0 ? &row.reward_item[0] : nullptr;
  const ItemDataWrapper* second = row.reward_item.size() > 1 ? &row.reward_item[1] : nullptr;
  first ? cell1_->SetData(*first) : cell1_->ClearData();
  second ? cell2_->SetData(*second) : cell2_->ClearData();
  Text("label_item1").Set(NameOf(first));
  Text("label_item2").Set(NameOf(second));
  Rich("rich_star_num")
      .Set(HtmlTool::GetHtml(Lang("Dungeon", "BoxStarTip", row.star), COLOR3B::WHITE,
                             kStarTextSize));
}

// Clearing effect_ also makes ShowClaimEffect build a new sprite when the window is next loaded
// and needs it.
void PeteqRewardView::ReleaseCallBack() {
  cell1_ = {};
  cell2_ = {};
  effect_ = {};
}

void PeteqRewardView::ShowClaimEffect(bool shown) {
  // The sprite is made the first time a claim is due and then only shown or hidden, so repeated
  // flushes do not stack effects on the button.
  if (shown && !effect_) {
    Node& button = GetNode("btn_get_reward");
    effect_ = button.Add<AnimateSprite>(ResPath::GetEffectAnimPath(kClaimEffect),
                                        AnimOptions{.frame_interval = kClaimEffectFrame});
    effect_->SetName("eff_claim");
    effect_->SetPosition(kEffectOffset);
  }
  if (effect_) effect_->SetVisible(shown);
}

void PeteqRewardView::OnClickGetReward() {
  // The chest counts from 0 on the wire; the server decides on the claim.
  DailyCtrl::SendWeaponFbReward(chapter_, chest_ - 1);
  Close();
}

}  // namespace corvanth
