/*
 * Lets the player pick a floor, see its rewards and bosses, and spend or buy the day's boss value.
 * The floor number is the shared state: selecting a row sets it, and the info and enter requests,
 * the reward cells, the boss list and the layer picture read it. The boss rows run their own
 * count-downs, while the window only hands their list fresh records. The sample day bypasses the
 * requests and writes floor records straight into the model.
 */
#include "features/bosses/pages/feixian_boss_view.h"

#include "base/count_down_manager.h"
#include "base/format.h"
#include "features/bosses/boss_api.h"
#include "features/bosses/boss_data.h"
#include "features/common/items/base_cell.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "ui/controls/alert.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth {
namespace {

using namespace PERSONAL_BOSS_OPERA_TYPE;

constexpr float kFloorGap = 2;
constexpr float kBossGap = 5;
constexpr int kFirstFloor = 1;
// The sample day: a full boss value and every purchase left, with bosses returning at steps.
constexpr int kSampleBossValue = 10;
constexpr int kSamplePurchases = 4;
constexpr int64_t kSampleStepSeconds = 1500;

}  // namespace

void FillFeixianSampleDay(BossData& data) {
  const int64_t now = TimeCtrl::GetServerSeconds();
  for (const FeixianBossTable::Floor& floor : data.GetFeixianBossSceneCfg()) {
    SCFeixianBossInfo info{.day_boss_val = kSampleBossValue,
                           .left_buy_times = kSamplePurchases,
                           .boss_layer = floor.boss_layer};
    for (const FeixianBossTable::Refresh& row : data.GetFeixianBossRefreshCfg()) {
      if (row.boss_layer != floor.boss_layer) continue;
      // The bosses already added to this floor give the step, so it starts again at 0 on the next
      // floor. The first boss gets time 0 and counts as returned, the second comes 1500 seconds
      // from now and the third 3000.
      const int64_t step = static_cast<int64_t>(info.boss_info_list.size());
      info.boss_info_list.push_back(
          {.boss_id = row.boss_id,
           .next_flush_time = step == 0 ? 0 : now + step * kSampleStepSeconds});
    }
    data.SetFeixianBossInfo(info);
  }
}

// ---- A floor ------------------------------------------------------------------------------------

void FeixianInfoShowRender::OnFlush() {
  if (!HasData()) return;
  Text("lbl_floor_name").Set(GetData().scene_name);
  // The picture and the description go by the row's place in the list, not by the floor's own
  // layer number, so the scene table's order decides which ones a floor gets.
  Image("img_floor").SetPicture(ResPath::GetBoss(Format("feixianboss_%d", GetIndex())));
  Text("lbl_floor_desc").Set(LangAt("Boss", "Feixian_desc", GetIndex()));
  // New data can reach a row without a change of selection, so the redraw applies the chosen or
  // plain look again.
  ShowSelected(IsSelect());
}

void FeixianInfoShowRender::OnSelectChange(bool selected) { ShowSelected(selected); }

void FeixianInfoShowRender::ShowSelected(bool selected) {
  Image("img_floor_bg").SetPicture(ResPath::GetCommon(selected ? "img9_123" : "img9_122"));
  const Color color = selected ? COLOR3B::WHITE : COLOR3B::LIGHT_BROWN;
  Text("lbl_floor_name").SetColor(color);
  Text("lbl_floor_desc").SetColor(color);
}

// ---- A boss of the floor ------------------------------------------------------------------------

std::string BossInfoShowRender::CountDownKey(int position) {
  // The key names a place, not a boss: place 3 gives "feixian_boss_flush_time3" whichever boss
  // stands there. Two lists of these rows shown at once would share their keys.
  return Format("feixian_boss_flush_time%d", position);
}

void BossInfoShowRender::CreateChild() {
  for (const std::string_view name : {"lbl_boss_time", "lbl_boss_name", "lbl_boss_level"}) {
    Text(name).SetAlign(HAlign::kCenter);
  }
}

// The flush scope ends the last count-down before each redraw and when the row goes.
void BossInfoShowRender::OnFlush() {
  if (!HasData()) return;
  const FeixianBossTable::Refresh* row = BossData::Instance().GetFeixianBossCfg(GetData().boss_id);
  if (row == nullptr) return;
  // This runs before the two cases part, so a place that now shows a returned boss keeps no
  // count-down from the boss it showed before.
  CountDownManager::RemoveCountDown(CountDownKey(GetIndex()));
  // Both times are server seconds. A return at 5000 seen at 4400 leaves 600; a return time of 0
  // comes out negative and counts as already back.
  const double left = static_cast<double>(GetData().next_flush_time) - TimeCtrl::GetServerTime();
  if (left <= 0) {
    Text("lbl_boss_time").Set(Lang("Boss", "HasRefresh"), COLOR3B::DARK_GREEN);
    Text("lbl_boss_name").Set(row->boss_name, COLOR3B::GREY_BROWN);
    Text("lbl_boss_level").Set(row->boss_level, COLOR3B::DARK_GREEN);
    return;
  }
  // A boss still to come is named by its count-down alone. The row may have shown another boss
  // before, so its name and level are emptied rather than left as they were.
  Text("lbl_boss_name").Set("");
  Text("lbl_boss_level").Set("");
  Text("lbl_boss_time")
      .Set(TimeUtil::FormatSecond(left, TimeUtil::SecondStyle::kMinutes), COLOR3B::DARK_RED);
  // The callbacks write through this row, so the count-down is tied to the flush scope and cannot
  // outlast it. The time left is fixed at the redraw and the elapsed time taken from it: 600
  // seconds with 45 elapsed writes 555.
  FlushScope() += CountDownManager::AddCountDown(
      CountDownKey(GetIndex()),
      {.total_time = left,
       .on_update = [this, left](double elapsed, double) { WriteTimeLeft(left - elapsed); },
       .on_complete =
           [this] { Text("lbl_boss_time").Set(Lang("Boss", "HasRefresh"), COLOR3B::GREEN); }});
}

void BossInfoShowRender::WriteTimeLeft(double seconds_left) {
  Text("lbl_boss_time")
      .Set(TimeUtil::FormatSecond(seconds_left, TimeUtil::SecondStyle::kMinutes), COLOR3B::RED);
}

// ---- The window ---------------------------------------------------------------------------------

FeixianBossView::FeixianBossView(BossData& data)
    : XuiBaseView({.name = "FeixianBossView",
                   .title = Lang("Boss", "FeixianTitle"),
                   .config_tab = {{"boss_feixian_ui_cfg", "layout_feixian_boss"}},
                   .texture_path_list = {"res/xui/boss.png"}}),
      data_(data) {}

void FeixianBossView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  InitFeixianBossView();
}

void FeixianBossView::OnFlush(const FlushRequests&, int) { OnFlushFeixianView(); }

void FeixianBossView::InitFeixianBossView() {
  floor_ = kFirstFloor;
  floor_list_ = Place<ListView<FeixianInfoShowRender>>("ph_feixian_floor_list");
  floor_list_->SetItemsInterval(kFloorGap);
  floor_list_->SetSelectCallBack(
      [this](const FeixianBossTable::Floor&, int position) { SelectLevelItemCallBack(position); });
  boss_list_ = Place<ListView<BossInfoShowRender>>("ph_feixian_boss_list");
  boss_list_->SetItemsInterval(kBossGap);
  Text("lbl_feixian_tip1").Set(Lang("ZhuanshengEquip", "FeixianBossTxtTip1"));
  Text("lbl_feixian_tip2").Set(Lang("ZhuanshengEquip", "FeixianBossTxtTip2"));
  OnClick("btn_feixian_add", [this] { ClickBtnAddVal(); });
  OnClick("btn_feixian_go", [this] { GoToFeixian(); });
  // Filling the floor list also selects the first floor, so the select callback and the boss list
  // have to be in place by now.
  RefreshFeixianGridSenceList();
  boss::SendCSPersonalBossEnterReq(OPERA_TYPE__PERSONAL_BOSS_INFO_REQ, floor_);
}

void FeixianBossView::RefreshFeixianGridSenceList() {
  if (!floor_list_) return;
  floor_list_->SetDataList(data_.GetFeixianBossSceneCfg());
  floor_list_->JumpToIndex(kFirstFloor);
  // An empty scene table leaves no row to select, and the floor number then stays as it was.
  if (floor_list_->GetCount() > 0) floor_list_->SelectIndex(kFirstFloor);
}

void FeixianBossView::SelectLevelItemCallBack(int position) {
  // The list position is used as the floor number in requests and model lookups alike, so the
  // scene table must list its floors in layer order, starting from 1.
  floor_ = position;
  boss::SendCSPersonalBossEnterReq(OPERA_TYPE__PERSONAL_BOSS_INFO_REQ, floor_);
  // The rewards and bosses are drawn at once from what the model holds, without waiting for an
  // answer to the request.
  UpdateFeixianShowItem();
  UpCurLayerBossList();
}

void FeixianBossView::OnFlushFeixianView() {
  UpCurLayerBossList();
  Image("img_feixian_layer").SetPicture(ResPath::GetBoss(Format("feixian_boss_layer_%d", floor_)));
  UpBossVal();
}

// A cell is made the first time a floor has a reward for it, and emptied when a floor has none.
// The preview would lay an item order's first three random-attribute rows into the item's
// parameters; this client holds no random-attribute rows for any order, so the cell shows the
// plain item with empty parameters rather than attributes made up here.
void FeixianBossView::UpdateFeixianShowItem() {
  const std::vector<ItemDataWrapper>* rewards = data_.GetLarerRewardCfg(floor_);
  for (size_t k = 0; k < reward_cells_.size(); ++k) {
    // Rewards past the last cell are not shown. Going from a floor with four rewards to one with
    // two, cells 3 and 4 already exist and are emptied; had they never been needed, they would not
    // be made.
    const bool has_reward = rewards != nullptr && k < rewards->size();
    if (!reward_cells_[k] && has_reward) {
      reward_cells_[k] = Place<BaseCell>(Format("ph_feixian_reward_%d", k + 1));
    }
    if (!reward_cells_[k]) continue;
    if (!has_reward) {
      reward_cells_[k]->ClearData();
      continue;
    }
    reward_cells_[k]->SetData({.item_id = (*rewards)[k].item_id, .has_param = 1, .param = {}});
  }
}

void FeixianBossView::UpCurLayerBossList() {
  if (boss_list_) boss_list_->SetDataList(data_.GetFeixianLayerBossInfo(floor_));
}

void FeixianBossView::UpBossVal() {
  Text("lbl_feixian_val").Set(Format("%d", data_.GetFeixianBossInfo().day_boss_val));
}

void FeixianBossView::GoToFeixian() {
  // The check reads the day's value without naming a floor, so one value gates entry to all of
  // them. At 0 or below no request goes out.
  if (data_.GetFeixianBossInfo().day_boss_val <= 0) {
    SysMsgCtrl::ErrorRemind(Lang("ZhuanshengEquip", "FeixianNotVal"));
    return;
  }
  boss::SendCSPersonalBossEnterReq(OPERA_TYPE_PERSONAL_BOSS_ENTER, floor_);
}

void FeixianBossView::ClickBtnAddVal() {
  // A null row is taken to mean that no purchase is left today, so the price and the gain are read
  // only after this check.
  const FeixianBossTable::ValueBuy* row = data_.GetKfBossValCfg();
  if (row == nullptr) {
    SysMsgCtrl::ErrorRemind(Lang("Common", "TodayFullBuyTimes"));
    return;
  }
  // The confirm callback captures nothing from the page and only sends the purchase request; the
  // new value shows once the model has it and the page redraws.
  confirm_ = Alert::Ask(
      {.text = Lang("ZhuanshengEquip", "FeixianBossAddValTip", row->need_gold, row->add_boss_val),
       .on_ok = [] { boss::SendCSPersonalBossEnterReq(OPERA_TYPE_FEIXIAN_BOSS_BUY_REQ); },
       .ok_text = Lang("Common", "Confirm"),
       .cancel_text = Lang("Common", "Cancel")});
}

// Emptied handles make the list guards above skip their work until the next load, and the floor
// goes back to 1 so that nothing reads a floor chosen in an earlier showing.
void FeixianBossView::DeleteFeixianView() {
  reward_cells_ = {};
  floor_list_ = {};
  boss_list_ = {};
  confirm_.Reset();
  floor_ = kFirstFloor;
}

}  // namespace corvanth
