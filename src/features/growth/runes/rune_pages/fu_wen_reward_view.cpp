/*
 * Lists the runes of the last draw and shows what the next one costs. The first load builds the
 * grid and hooks up the button; each flush then reads the rewards, the draw count and the held
 * items afresh from the data. The button hands that same draw count back to the controller.
 */
#include "features/growth/runes/rune_pages/fu_wen_reward_view.h"

#include "base/format.h"
#include "features/common/items/base_cell.h"
#include "features/growth/runes/rune_pages/fu_wen_g_ctrl.h"
#include "features/growth/runes/rune_pages/fu_wen_g_text.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/items/item_catalogue.h"
#include "player/items/item_data.h"

namespace corvanth {
namespace {

using fuwen_g_text::kModule;

constexpr int kTenDraws = 10;

}  // namespace

FuWenRewardView::FuWenRewardView(FuWenGData& data)
    : XuiBaseView({.name = "FuWenRewardView",
                   .title = Lang(kModule, "RewardTitle"),
                   .config_tab = {{"fuwen_g_ui_cfg", "layout_reward"}},
                   .texture_path_list = {"res/xui/fuwen_t38.png"},
                   .is_modal = true}),
      data_(data) {}

FuWenRewardView::~FuWenRewardView() = default;

void FuWenRewardView::LoadCallBack(int, int loaded_times) {
  // Later loads stop here, so the cells and the click handler are set up only on the first.
  if (loaded_times > 1) return;
  grid_ = Place<GridScroll<BaseCell>>("ph_reward_list");
  grid_->CreateCells(kCells);
  OnClick("btn_again", [this] { OnClickAgain(); });
}

void FuWenRewardView::OnFlush(const FlushRequests&, int) {
  // The handle is empty before the first load and again after a release.
  if (grid_) {
    std::vector<ItemDataWrapper> items;
    for (const FuWenGReward& reward : data_.GetRewardList()) {
      // Each reward gets an entry of its own with a count of 1, so a rune drawn twice fills two
      // cells.
      items.push_back({.item_id = reward.item_id, .num = 1});
    }
    grid_->SetDataList(std::move(items));
  }
  const int times = data_.GetFuwenGChouTimes();
  const RuneGOtherRow other = data_.GetOtherCfg();
  // A count of 1 takes the single price, 10 takes the ten-draw price, and another count gives 0.
  const int64_t gold = times == 1           ? other.one_chou_need_gold
                       : times == kTenDraws ? other.ten_chou_need_gold
                                            : 0;
  const int64_t held = ItemData::Instance().GetItemNumInBagById(other.ten_chou_stuff_id);
  // The label tells how many are held, not how many a draw takes: 3 held reads as the item's name
  // followed by x3.
  if (held > 0) {
    Text("lbl_chou_desc")
        .Set(Format("%sx%d", ItemCatalogue::GetItemName(other.ten_chou_stuff_id), held),
             COLOR3B::YELLOW);
  } else {
    Text("lbl_chou_desc").Set(Lang(kModule, "UseGold", gold), COLOR3B::WHITE);
  }
}

void FuWenRewardView::OnClickAgain() { FuWenGCtrl::Instance().Draw(data_.GetFuwenGChouTimes()); }

}  // namespace corvanth
