/*
 * Shows the challenge chapters in a modal pop-up and sends the player's enter, sweep, buy and
 * reset requests. Changes in the day's record or the held items flush the view, and picking a cell
 * redraws it directly; either way OnFlushLingyuFbView rewrites the texts and buttons from the
 * record, the table and cur_index_. That index is the state the grid, the details and the requests
 * share. SetDailyFbData must have been called before the view can draw or offer entries, sweeps
 * and purchases. Requests change nothing locally: new counts show when the record arrives.
 */
#include "features/dungeons/daily/challenge/daily_lingyu_view.h"

#include <algorithm>

#include "base/format.h"
#include "base/maths.h"
#include "features/common/items/base_cell.h"
#include "features/common/items/held_items.h"
#include "features/dungeons/daily/challenge/challenge_rules.h"
#include "features/dungeons/daily/daily_ctrl.h"
#include "features/dungeons/daily/daily_data.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "player/role/role_data.h"
#include "player/shop/operate_results.h"
#include "player/vip/vip_data.h"
#include "protocol/vip.h"
#include "ui/controls/alert.h"

namespace corvanth {
namespace {

using ChallengeRules::IsRunInProgress;

// The values of open_type that matter here: anything but kOpen locks the cell, and kShowsCondition
// also shows what opens it.
constexpr int kOpen = 1;
constexpr int kShowsCondition = -1;
// One cell for each of the four drop columns that Drops() lists.
constexpr int kRewardCells = 4;
constexpr std::string_view kLayouts = "daily_chal_ui_cfg";
// The lock stands above the painting, and the condition above the lock.
constexpr int kLockDepth = 5;
constexpr int kConditionDepth = 6;

// Empty columns stay in the list, so a drop's position still matches its reward cell.
std::vector<int> Drops(const ChallengeFbTable::Chapter& row) {
  return {row.drop_item_1, row.drop_item_2, row.drop_item_3, row.drop_item_4};
}

}  // namespace

// ---- Cell ----

void LingyuFbRender::OnFlush() {
  // A grid cell can be flushed before the record has filled it.
  if (!HasData()) return;
  const ChallengeFbChapter& chapter = GetData();
  // Pictures are numbered from 1 and cells from 0, so the first cell shows lingyu_bg1.
  Image("lingyu_bg").SetPicture(ResPath::GetBigPainting(Format("lingyu_bg%d", GetIndex() + 1)));
  const ChallengeFbTable::Chapter* row = data_.GetChaptercfg(GetIndex());
  // A chapter the table does not know is locked without a condition, as there is no row to take a
  // name from.
  if (!row) return SetLocked(true, false);
  if (chapter.open_type != kOpen) return SetLocked(true, chapter.open_type == kShowsCondition);
  SetLocked(false, false);
  Text("lbl_name").Set(row->fbname);
  if (chapter.is_pass == 1) {
    Text("lbl_count").Set(Lang("Daily", "TiaoZhanLevelMax"));
  } else {
    // With no run the layer is -1, which is shown as 0 of the maximum.
    Text("lbl_count")
        .Set(Format("%d/%d", std::max(chapter.fight_layer, 0), ChallengeFb::MAX_LAYER));
  }
}

// Sets every part that differs between the two states, because a cell is flushed again and may
// change from locked to open or back. Locking also empties the texts, which OnFlush fills only for
// open chapters.
void LingyuFbRender::SetLocked(bool locked, bool shows_condition) {
  Image("lingyu_bg").SetGray(locked);
  SetTouchEnabled(!locked);
  if (locked) {
    Text("lbl_name").Set("");
    Text("lbl_count").Set("");
    // The lock is made the first time the cell is locked and afterwards only shown or hidden, so a
    // chapter that was never locked has none.
    if (!lock_) lock_ = Place<Sprite>("ph_lock", ResPath::GetFuBen("lingyu_lock"));
  }
  if (lock_) {
    lock_->SetVisible(locked);
    lock_->SetZOrder(kLockDepth);
  }
  Node& condition = GetNode("layout_quality_condition");
  condition.SetZOrder(kConditionDepth);
  condition.SetVisible(locked && shows_condition);
  Show("img_bg_top", !locked);
}

// ---- Pop-up ----

DailyLingyuView::DailyLingyuView(DailyData& data)
    : XuiBaseView({.name = "DailyLingyuView",
                   .title = Lang("Daily", "LingyuTitle"),
                   .config_tab = {{std::string(kLayouts), "layout_lingyufb"}},
                   .texture_path_list = {"res/xui/fuben.png"},
                   .is_modal = true,
                   .background_opacity = 0}),
      data_(data) {}

// Defined here, where Alert is a complete type; the header only declares it, and the unique_ptr
// needs the full type to delete it.
DailyLingyuView::~DailyLingyuView() = default;

void DailyLingyuView::LoadCallBack(int, int loaded_times) {
  // Building runs on the first load only; a second pass would add four more reward cells and
  // connect the watchers twice.
  if (loaded_times > 1) return;
  CreateTopTitle(ResPath::GetDaily("title"));
  for (int i = 1; i <= kRewardCells; ++i) {
    reward_cells_.emplace_back(Place<BaseCell>(Format("ph_cell_%d", i)));
  }
  lingyu_grid_ = Place<BaseGrid<LingyuFbRender>>("ph_lingyu_grid");
  // Each cell is handed the table data, which it needs beyond its own chapter record to find the
  // name.
  lingyu_grid_->SetRowFactory([this] { return std::make_unique<LingyuFbRender>(data_); });
  lingyu_grid_->SetSelectCallBack(
      [this](const ChallengeFbChapter&, int index) { OnSelect(index); });
  // The cells are made before any record arrives, so the grid has its full size at once.
  lingyu_grid_->CreateCells(ChallengeFb::MAX_LEVEL);
  lingyu_grid_->SetSelected(cur_index_);
  OnClick("btn_enter_fb", [this] { OnClickEnter(); });
  OnClick("btn_reset", [this] { OnClickReset(); });
  OnClick("btn_saodang", [this] { OnClickSweep(); });
  OnClick("btn_buy_lingyu", [this] { OnClickBuy(); });
  // Sweep items come and go while it is open, and a purchase or a sweep changes the day's entries.
  UntilRelease() += HeldItems::Watch([this] { Flush(); });
  UntilRelease() += data_.lingyufb_info.Connect([this] { Flush(); });
}

// OnClickSweep sends this flag along, so clearing it keeps an auto-buy choice from carrying over
// to the next opening.
void DailyLingyuView::CloseCallBack(CloseReason) { QuickBuy::SetAutoBuyFlag(false); }

void DailyLingyuView::ShowIndexCallBack(int) { OnFlushLingyuFbView(); }

void DailyLingyuView::OnFlush(const FlushRequests&, int) { OnFlushLingyuFbView(); }

// Drops what LoadCallBack and OfferPurchase made. The dialog's OK callback holds this view, so it
// goes too.
void DailyLingyuView::ReleaseCallBack() {
  reward_cells_.clear();
  lingyu_grid_ = {};
  alert_.reset();
}

// Null until the server's record has come; callers test this instead of reading an empty record as
// real counts.
const SCChallengeFbInfo* DailyLingyuView::Info() const {
  return data_.lingyufb_info.Received() ? &data_.GetLingyuFbInfo() : nullptr;
}

// Null both before the record comes and when the record holds no chapter at the selected index.
const ChallengeFbChapter* DailyLingyuView::Selected() const {
  const SCChallengeFbInfo* info = Info();
  return info ? ChallengeRules::ChapterAt(*info, cur_index_) : nullptr;
}

void DailyLingyuView::OnFlushLingyuFbView() {
  // A flush may come before the entry is set or after the grid is released.
  if (!daily_fb_data_ || !lingyu_grid_) return;
  Text("text_open_level").Set(RoleData::GetLevelString(daily_fb_data_->role_level));
  // The details come from the table alone, so they are drawn even while the record is still
  // awaited.
  FlushChapterDetails();
  const SCChallengeFbInfo* info = Info();
  if (!info) return;
  lingyu_grid_->SetDataList(info->level_t);
  // The selection is set again after the new list, but only if the chosen cell holds data.
  if (lingyu_grid_->GetData(cur_index_)) lingyu_grid_->SetSelected(cur_index_);
  Text("text_enter_times").Set(ChallengeRules::EntryText(*info, daily_fb_data_->day_times));
  // Purchases left are the VIP limit less those bought: a limit of 5 with 2 bought shows 3.
  const int buys_left = ClampToInt(int64_t{VipPower::GetParam(VipPowerId::lingyu_fb_buy_times)} -
                                   info->buy_join_times);
  Text("text_vip_buy_time").Set(Format("%d", buys_left));
  const ChallengeFbChapter* chapter = Selected();
  if (!chapter) return;
  // Only a cleared chapter can be swept.
  Button("btn_saodang").SetEnabled(chapter->is_pass == 1);
  Button("btn_enter_fb").SetCaption(ChallengeRules::EnterTitle(*chapter));
  Rich("rich_saodang_txt").Set(ChallengeRules::SweepText(data_, *info, *chapter));
  Rich("rich_continue_txt").Set(IsRunInProgress(*chapter) ? Lang("Dungeon", "QualityTip1") : "");
}

void DailyLingyuView::FlushChapterDetails() {
  const ChallengeFbTable::Chapter* row = data_.GetChaptercfg(cur_index_);
  if (!row) return;
  Text("text_capacity").Set(Format("%d", row->zhanli));
  const std::vector<int> drops = Drops(*row);
  // Bounded by both lists, so neither is read past its end if their sizes come to differ.
  for (size_t i = 0; i < reward_cells_.size() && i < drops.size(); ++i) {
    BaseCell* cell = reward_cells_[i].Get();
    if (!cell) continue;
    // An item id of zero or less means no drop, and the cell is cleared of the last chapter's
    // item.
    if (drops[i] > 0) {
      cell->SetData({.item_id = drops[i], .num = 1, .is_bind = 0});
    } else {
      cell->ClearData();
    }
  }
}

// The index is stored first, as the redraw reads the chapter from it.
void DailyLingyuView::OnSelect(int index) {
  cur_index_ = index;
  OnFlushLingyuFbView();
}

void DailyLingyuView::OnClickEnter() {
  const SCChallengeFbInfo* info = Info();
  if (!daily_fb_data_ || !info) return;
  const ChallengeFbChapter* chapter = Selected();
  // This comes before the count of entries: continuing a run must work even at 3/3, where a new
  // run would lead to the purchase dialog.
  if (chapter && IsRunInProgress(*chapter)) return dungeon::SendEnterLingyuFb(cur_index_, 0);
  if (ChallengeRules::IsOutOfEntries(*info, daily_fb_data_->day_times)) return OfferPurchase(true);
  dungeon::SendEnterLingyuFb(cur_index_, 0);
}

void DailyLingyuView::OnClickSweep() {
  const SCChallengeFbInfo* info = Info();
  if (!daily_fb_data_ || !info) return;
  // With no entry left a sweep offers a plain purchase; the player has to press sweep again
  // afterwards.
  if (ChallengeRules::IsOutOfEntries(*info, daily_fb_data_->day_times)) return OfferPurchase(false);
  DailyCtrl::SendChallengeFbSao(cur_index_, QuickBuy::GetAutoBuyFlag());
}

void DailyLingyuView::OnClickBuy() {
  if (daily_fb_data_ && Info()) OfferPurchase(false);
}

void DailyLingyuView::OnClickReset() { DailyCtrl::SendChallengeFbReset(cur_index_); }

// Info() must not be null here, as it is dereferenced at once; each caller checks it first.
void DailyLingyuView::OfferPurchase(bool enter_after) {
  const std::optional<int> purchase = ChallengeRules::NextPurchase(*Info());
  if (!purchase) return;
  // The dialog is kept and reused, with its text and its OK action replaced for every question.
  if (!alert_) alert_ = std::make_unique<Alert>();
  alert_->SetLableString(ChallengeRules::BuyQuestion(data_, *purchase));
  alert_->SetOkFunc([this, enter_after] {
    // Here OK sends one enter request with 1 as its last argument, where plain entries send 0, and
    // no separate buy request. The chapter is read when OK is pressed, not when the question was
    // put.
    if (enter_after) return dungeon::SendEnterLingyuFb(cur_index_, 1);
    DailyCtrl::SendChallengeFbBuy();
  });
  alert_->Open();
}

}  // namespace corvanth
