/*
 * Draws the panel over the bathing scene: reward cells, the day's rewarded actions, the bonuses
 * and the experience gained. Cells are placed once on loading, and each flush rereads the model
 * and the main role.
 */
#include "features/events/hot_spring/hot_spring_info.h"

#include "base/format.h"
#include "base/maths.h"
#include "engine/stage/stage.h"
#include "features/common/items/base_cell.h"
#include "features/events/hot_spring/hot_spring_data.h"
#include "framework/language.h"
#include "framework/util/common_data_manager.h"
#include "player/role/role_data.h"
#include "player/vip/vip_data.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr float kAboveMiddle = 55;
constexpr int kRewardFontSize = 22;
constexpr float kCellScale = 0.8F;
constexpr int kCellZ = 3;  // Above the left panel's backing.

}  // namespace

HotSpringInfo::HotSpringInfo(const HotSpringData& data)
    : XuiBaseView({.name = "HotSpringInfo",
                   .config_tab = {{"hot_spring_ui_cfg", "layout_hot_spring_info"}},
                   .texture_path_list = {"res/xui/hotspring.png"},
                   .is_modal = false,
                   .can_penetrate = true,
                   .reports_close_btn = false}),
      data_(data) {}

// Later loads return at once, so the cells are not placed twice.
void HotSpringInfo::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  Node& root = *GetRootNode();
  const float height = Stage::Instance().ScreenSize().height;
  // On a screen 720 high this gives 360 + 55 = 415.
  root.SetPosition({root.ContentSize().width / 2, height / 2 + kAboveMiddle});
  // The rewards follow the role's level when the panel loads, not later.
  const std::vector<ItemDataWrapper>& rewards = data_.GetHotSpringRewardCfg();
  for (int key = 0; key < kRewardCells; ++key) {
    BaseCell& cell = Place<BaseCell>(Format("ph_item_%d", key));
    cell.SetScale(kCellScale);
    cell.SetZOrder(kCellZ);
    // A reward list shorter than the row leaves the remaining cells without an item.
    if (const ItemDataWrapper* reward = At(rewards, key)) cell.SetData(*reward);
    item_cell_list_[static_cast<size_t>(key)] = &cell;
  }
}

// The pointers only borrow the cells, so they are cleared on release; FlushRewards skips null
// ones.
void HotSpringInfo::ReleaseCallBack() { item_cell_list_ = {}; }

void HotSpringInfo::OnFlush(const FlushRequests&, int) {
  FlushRewards();
  FlushBonuses();
  Text("lbl_exp").Set(CommonDataManager::ConverExp(data_.GetHotspringTotalExp()));
}

void HotSpringInfo::FlushRewards() {
  const std::optional<int> most = data_.GetHotSpringOtherCfg().day_action_reward_max_count;
  // Without a limit in the table, the text and the cells stay as they are.
  if (!most) return;
  const HotSpringPlayerInfo& info = data_.GetHotspringPlayerInfo();
  // Widened before adding, so the sum cannot overflow an int.
  const int64_t used = int64_t{info.snow_times} + info.intimidation_times;
  Rich("rich_hudong_reward")
      .Set(HtmlTool::GetHtml(Lang("HotSpring", "HudongReward", used, *most), kWhite,
                             kRewardFontSize));
  // With a limit of 10, 6 snowballs and 4 splashes reach it; lower counters later undo the grey.
  const bool claimed = *most <= used;
  for (BaseCell* cell : item_cell_list_) {
    if (cell) cell->SetGray(claimed);
  }
  Show("img_yilingwan", claimed);
}

void HotSpringInfo::FlushBonuses() {
  const VipRightRow* row = HotSpringData::GetVipLevelCfg(VipPowerId::hot_spring_exp);
  if (!row) return;
  // The parameters are indexed by VIP level: {0, 10, 20} at level 2 shows +20%, and a level past
  // the end shows +0%.
  const int* percent = At(row->params, VipData::GetRoleVipLevel());
  Text("lbl_vip_score").Set(Format("+%d%%", percent ? *percent : 0));
  const bool paired = RoleData::Vo().shuangxiu_state == 1;
  Text("lbl_shuangxiu_txt").Set(Lang("HotSpring", paired ? "ShuangXiuJiaCheng" : "WeiShuangXiu"));
  Text("lbl_shuangxiu_score").Set(Format("+%d%%", paired ? HotSpringData::kPairBonusPercent : 0));
}

}  // namespace corvanth
