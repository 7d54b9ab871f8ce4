/*
 * Fills the reward window for the melee's damage ranking: a list with a row for each band of
 * places. The list is placed at the first load and refilled at every showing, so it follows
 * whatever the data object then returns.
 */
#include "features/growth/equip_shen/imperial_city_reward.h"

#include "base/format.h"
#include "features/common/items/base_cell.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"

namespace corvanth {

void HuizhanReWardItemRender::CreateChild() {
  for (int item = 0; item < kItemCount; ++item) {
    BaseCell& cell = Place<BaseCell>(Format("ph_show_%d", item));
    cell.SetZOrder(kCellZ);
    cells_[item] = cell;
  }
}

// Relies on CreateChild having filled cells_, since the handles are used here without a check.
void HuizhanReWardItemRender::OnFlush() {
  const HuiZhanRewardRow& row = GetData();
  for (int item = 0; item < kItemCount; ++item) {
    // A band with two items fills cells 0 and 1 and clears 2 and 3; items past kItemCount are not
    // drawn.
    if (item < std::ssize(row.reward_item)) {
      const HuiZhanRewardItem& reward = row.reward_item[item];
      cells_[item]->SetData(
          {.item_id = reward.item_id, .num = reward.num, .is_bind = reward.is_bind});
    } else {
      cells_[item]->ClearData();
    }
  }
  // Rows count from 0 and pictures from 1: seq 0 takes icon_rank_1, and the participation row, seq
  // 4, takes icon_rank_5.
  Image("img_rankbg").SetPicture(ResPath::GetAnswer(Format("icon_rank_%d", row.seq + 1)));
  Text("lbl_lscs")
      .Set(row.seq == ImperialCityReward::kParticipateSeq
               ? Lang("HuangChengHuiZhan", "ParticipateAwards")
               : Lang("HuangChengHuiZhan", "Frequency", row.RankText()));
}

ImperialCityReward::ImperialCityReward(const EquipmentShenData& data)
    : XuiBaseView({.config_tab = {{"equipmentshen_ui_cfg", "layout_huizhan_reward"}},
                   .texture_path_list = {"res/xui/zhuzaishendian.png"},
                   .is_modal = true,
                   .is_any_click_close = true}),
      data_(data) {}

void ImperialCityReward::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  list_ = Place<ListView<HuizhanReWardItemRender>>("ph_item_list");
  OnClick("btn_min_close", [this] {
    // The next showing sets the rows again, so emptying the list here loses nothing.
    list_->SetDataList({});
    Close();
  });
}

void ImperialCityReward::ShowIndexCallBack(int) {
  list_->SetDataList(data_.GetHuiZhanReWardAout());
  list_->JumpToIndex(1);
}

}  // namespace corvanth
