/*
 * Shows one resource dungeon and sends the request to enter it. The caller hands over the
 * dungeon's row first; a flush then joins it with the role's progress from the daily model to fill
 * the texts, picture and rewards. The enter button uses a free entry while one is left, otherwise
 * it checks the VIP allowance and asks before buying. Release forgets the row, so it must be set
 * again before the next showing.
 */
#include "features/dungeons/daily/pop/daily_daily_fb_view.h"

#include "base/format.h"
#include "engine/nodes/sprite.h"
#include "features/common/items/base_cell.h"
#include "features/dungeons/daily/daily_data.h"
#include "features/dungeons/daily/pop/best_time_text.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "player/role/role_data.h"
#include "player/vip/vip_data.h"
#include "ui/controls/alert.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth {
namespace {

// The entry with param_2 set buys it first.
constexpr int kFreeEntry = 0;
constexpr int kBoughtEntry = 1;

// Builds the picture's path from its number: 2 gives the big painting dailyfb_bg_2.
std::string BackgroundOf(int bg_res) {
  return ResPath::GetBigPainting(Format("dailyfb_bg_%d", bg_res));
}

}  // namespace

DailyDailyFbView::DailyDailyFbView(const DailyData& data)
    : XuiBaseView({.name = "DailyDailyFbView",
                   .title = Lang("Daily", "Title"),
                   .config_tab = {{"daily_pop_ui_cfg", "layout_dailyfb"}},
                   .is_modal = true,
                   .background_opacity = 0}),
      data_(data) {}

// Defined here, where Alert is a complete type; the header only declares it, and the unique_ptr
// needs the full type to delete it.
DailyDailyFbView::~DailyDailyFbView() = default;

// This is the whole allowance of the VIP level; what was already bought is not taken off here.
int DailyDailyFbView::VipBuyTimes(int dailyfb_type) {
  switch (dailyfb_type) {
    case kDailyFbExp:
      return VipPower::GetParam(VipPowerId::exp_fb_buy_times);
    case kDailyFbCoin:
      return VipPower::GetParam(VipPowerId::coin_fb_buy_times);
    case kDailyFbItem:
      return VipPower::GetParam(VipPowerId::daoju_fb_buy_times);
    default:
      return 0;
  }
}

void DailyDailyFbView::LoadCallBack(int, int loaded_times) {
  // Widgets are placed and clicks wired on the first load only; a repeat would add them a second
  // time.
  if (loaded_times > 1) return;
  CreateTopTitle(ResPath::GetDaily("title"));
  for (size_t i = 0; i < cells_.size(); ++i) {
    cells_[i] = Place<BaseCell>(Format("ph_cell_%d", i + 1));
  }
  // The layout puts the picture's place just under the frame.
  background_ =
      Place<Sprite>("ph_dailyfb_bg", BackgroundOf(1), GetNode("ph_dailyfb_bg").ContentSize());
  OnClick("btn_enter_fb", [this] { OnClickEnter(); });
  OnClick("btn_return", [this] { Close(); });
}

void DailyDailyFbView::OnFlush(const FlushRequests&, int) {
  // Without a row there is nothing to show or to look progress up by.
  if (!record_) return;
  const DailyFbRow& record = *record_;
  Text("lbl_level").Set(RoleData::GetLevelString(record.role_level));
  Text("lbl_capability").Set(Format("%d", record.capability));
  Text("lbl_fb_name").Set(record.fb_name);
  Text("lbl_fb_desc").Set(record.fb_desc);
  FlushProgress(record);
}

void DailyDailyFbView::FlushProgress(const DailyFbRow& record) {
  const DailyFbProgress* progress = data_.GetDailyFbProgress(record.dailyfb_type);
  if (!progress) return;
  Text("lbl_best_name").Set(progress->role_name);
  Text("lbl_best_time").Set(BestTimeText(progress->global_pass_min_time));
  Text("lbl_self_time").Set(BestTimeText(progress->self_pass_min_time));
  // Both sides include the bought entries. With 2 free entries a day, one used reads 1/2; both
  // used and one bought reads 3/3. Widening to 64 bits keeps the sums from overflowing.
  Text("lbl_enter_times")
      .Set(Format("%d/%d", int64_t{progress->free_times} + progress->buy_times,
                  int64_t{progress->buy_times} + record.day_times));
  // What is left of the allowance: 3 allowed and 1 bought shows 2.
  Text("lbl_vip_left")
      .Set(Format("%d", int64_t{VipBuyTimes(record.dailyfb_type)} - progress->buy_times));
  SetBackground(record.bg_res);
  const std::array<int, kRewardCells> drops = record.Drops();
  for (size_t i = 0; i < cells_.size(); ++i) {
    if (drops[i] > 0) {
      cells_[i]->SetData({.item_id = drops[i], .num = 1, .is_bind = 0});
    } else {
      // Cells are reused between dungeons, so an empty slot must be cleared or it would keep the
      // last reward shown.
      cells_[i]->ClearData();
    }
  }
}

void DailyDailyFbView::SetBackground(int bg_res) {
  if (background_) background_->SetPicture(BackgroundOf(bg_res));
}

// The handles go with the window's nodes, and the alert goes too, as its callback holds this
// window and its row.
void DailyDailyFbView::ReleaseCallBack() {
  cells_ = {};
  background_ = {};
  buy_alert_.reset();
  record_.reset();
}

void DailyDailyFbView::OnClickEnter() {
  if (!record_) return;
  const DailyFbProgress* progress = data_.GetDailyFbProgress(record_->dailyfb_type);
  if (!progress) return;
  // Despite its name, free_times counts the free entries already used: with 2 a day, 0 and 1 enter
  // free and 2 goes on to the purchase.
  if (progress->free_times < record_->day_times) {
    dungeon::SendEnterDailyFb(record_->dailyfb_type, kFreeEntry);
    return;
  }
  if (VipBuyTimes(record_->dailyfb_type) < 1) {
    SysMsgCtrl::ErrorRemind(Lang("Daily", "VipCanBuyTimes"));
    return;
  }
  AskToBuy(*record_);
}

void DailyDailyFbView::AskToBuy(const DailyFbRow& record) {
  // The alert is made on first need and then reused, so the price and the callback are set anew
  // each time.
  if (!buy_alert_) buy_alert_ = std::make_unique<Alert>();
  buy_alert_->SetLableString(Lang("Daily", "BuyTimesCostAddGold", record.cost_gold));
  // The purchase is for the dungeon shown when the player agrees.
  buy_alert_->SetOkFunc([this] {
    // The row may have been dropped since the question was asked, so it is tested again.
    if (record_) dungeon::SendEnterDailyFb(record_->dailyfb_type, kBoughtEntry);
  });
  buy_alert_->Open();
}

}  // namespace corvanth
