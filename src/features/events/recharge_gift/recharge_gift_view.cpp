/*
 * Draws the recharge gift windows: a list of tiers with up to four rewards each, and the time
 * left. The window takes its tiers from the callback in its spec and hands them to the rows on
 * every flush. The shared row base fills in the rewards and the amount, then leaves the marks and
 * the button to FlushState, where the two gifts differ. A row's button either asks the server for
 * the reward or opens the recharge window.
 */
#include "features/events/recharge_gift/recharge_gift_view.h"

#include <algorithm>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "features/common/items/base_cell.h"
#include "features/events/server_activity/server_activity_api.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/activity/activity_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity_type.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr size_t kCells = 4;
const std::vector<std::string> kAtlases = {"res/xui/total_recharge.png",
                                           "res/xui/open_server_competition.png"};

void OpenRecharge() { FunOpen::Instance().OpenViewByName(GuideModuleName::Recharge); }

// Each activity has its own set of operation numbers, so the fetch operation is chosen by
// activity. Any type other than the recharge gift gets the rebate's.
void SendFetch(int activity_type, int seq) {
  const int fetch = activity_type == ACTIVITY_TYPE::RAND_ACTIVITY_RECHARGE_GIFT
                        ? RA_CHONGZHI_HAOLI_OPERA_TYPE::RA_CHONGZHI_HAOLI_OPERA_TYPE_GET_REWARD_ITEM
                        : RA_DANBI_CHONGZHI2_OPERA_TYPE::RA_DANBI_CHONGZHI2_OPERA_TYPE_FETCH_REWARD;
  server_activity::SendRandActivityOperaReq(activity_type, fetch, seq);
}

}  // namespace

void RechargeGiftRowBase::CreateChild() {
  for (size_t cell = 0; cell < kCells; ++cell) {
    // The layout numbers its places from 1, so cells_[0] takes "ph_cell_1" and cells_[3] takes
    // "ph_cell_4".
    cells_[cell] = &Place<BaseCell>(Format("ph_cell_%d", cell + 1));
  }
}

void RechargeGiftRowBase::OnFlush() {
  const RechargeGiftTier& tier = GetData();
  const std::vector<ItemDataWrapper> rewards = tier.row.RewardItems();
  for (size_t cell = 0; cell < kCells; ++cell) {
    // Cells without a reward are hidden so that they show nothing left from earlier data. Two
    // rewards fill cells 0 and 1 and hide 2 and 3; a fifth reward would not be shown.
    cells_[cell]->SetVisible(cell < rewards.size());
    if (cell < rewards.size()) cells_[cell]->SetData(rewards[cell]);
  }
  Text("lbl_money_num").Set(Lang("Activity", "RechargeGiftTips", tier.amount));
  FlushState(tier);
}

void RechargeGiftItemRender::FlushState(const RechargeGiftTier& tier) {
  // A fetched tier keeps its may-fetch mark, so the button has to be hidden by the fetched mark;
  // the caption alone would still offer the reward.
  Show("btn_lingqu", !tier.temp_flag2);
  Show("img_yes_reward", tier.temp_flag2);
  const bool fetch = tier.item_flag;
  Button("btn_lingqu").SetCaption(Lang("Common", fetch ? "LingQu" : "ChongZhi"));
  // The click handler holds copies of the flag and seq, so it does not depend on the tier
  // reference after this call.
  const int seq = tier.row.seq;
  OnClick("btn_lingqu", [fetch, seq] {
    if (!fetch) return OpenRecharge();
    SendFetch(ACTIVITY_TYPE::RAND_ACTIVITY_RECHARGE_GIFT, seq);
  });
}

void RechargeGiftItemTwoRender::FlushState(const RechargeGiftTier& tier) {
  // Here the button stays after a fetch and turns back into a way to recharge: with both marks
  // set, fetch is false and the caption is "ChongZhi".
  const bool fetch = tier.item_flag && !tier.temp_flag2;
  Show("img_remind", fetch);
  Button("btn_lingqu").SetCaption(Lang("Common", fetch ? "LingQu" : "ChongZhi"));
  const int seq = tier.row.seq;
  OnClick("btn_lingqu", [fetch, seq] {
    if (!fetch) return OpenRecharge();
    SendFetch(ACTIVITY_TYPE::RAND_ACTIVITY_SINGLE_REBATE, seq);
  });
}

// The shared activity frame that would sit below and above the page is this window's own modal
// frame, so only the activity's page layout is loaded.
template <typename Row>
RechargeGiftWindow<Row>::RechargeGiftWindow(RechargeGiftWindowSpec spec)
    : XuiBaseView({.name = spec.name,
                   .title = spec.title,
                   .config_tab = {{spec.layout, 1}},
                   .texture_path_list = kAtlases,
                   .is_modal = true}),
      spec_(std::move(spec)) {}

template <typename Row>
void RechargeGiftWindow<Row>::LoadCallBack(int, int loaded_times) {
  // The title and list are made on the first load only; later loads keep them.
  if (loaded_times > 1) return;
  CreateTopTitle(ResPath::GetWord(spec_.title_picture));
  list_ = Place<ListView<Row>>("ph_total_recharge_list");
  list_->JumpToIndex(1);
}

template <typename Row>
void RechargeGiftWindow<Row>::OpenCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
}

template <typename Row>
void RechargeGiftWindow<Row>::ShowIndexCallBack(int) {
  Flush();
}

template <typename Row>
void RechargeGiftWindow<Row>::OnFlush(const FlushRequests&, int) {
  // A redraw after a fetch keeps the list where the player scrolled it.
  list_->SetDataList(spec_.tiers());
  FlushCountDown();
}

template <typename Row>
void RechargeGiftWindow<Row>::ReleaseCallBack() {
  // The count-down's callbacks write to this window's label, so it must end when the window is
  // released.
  count_down_.Reset();
}

// Counts down to the event's next switch while it runs; "0" otherwise and at the end.
template <typename Row>
void RechargeGiftWindow<Row>::FlushCountDown() {
  // Dropped before the checks below, so that an old count-down cannot write over the "0" of an
  // event that has closed.
  count_down_.Reset();
  const std::optional<ActivityStatus> status =
      ActivityData::Instance().GetActivityStatuByType(spec_.activity_type);
  const int64_t end = status ? status->next_time.value_or(0) : 0;
  // With next_time 1000 and server time 940, left is 60: the label starts at 59 seconds and each
  // update then writes 60 less the time elapsed. A missing status or next_time makes end 0, which
  // leads to "0".
  const int64_t left = end - TimeCtrl::GetServerSeconds();
  if (!status || status->status != ACTIVITY_STATUS::OPEN || left <= 0) {
    return Text("lbl_leave_tips").Set("0");
  }
  Text("lbl_leave_tips").Set(TimeUtil::FormatSecond2Str(static_cast<double>(left - 1)));
  count_down_ = CountDownManager::AddCountDown(
      spec_.count_down_key,
      {.total_time = static_cast<double>(left),
       .on_update =
           [this](double elapsed, double total) {
             // Once nothing is left, the text is on_complete's to write.
             if (total - elapsed > 0) {
               Text("lbl_leave_tips").Set(TimeUtil::FormatSecond2Str(total - elapsed));
             }
           },
       .on_complete = [this] { Text("lbl_leave_tips").Set("0"); }});
}

// The template's members are defined in this source file, so a window with another row type needs
// its own line here.
template class RechargeGiftWindow<RechargeGiftItemRender>;
template class RechargeGiftWindow<RechargeGiftItemTwoRender>;

}  // namespace corvanth
