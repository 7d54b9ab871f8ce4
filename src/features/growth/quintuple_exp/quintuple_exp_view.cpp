/*
 * Draws the multiplied-experience panel and runs its three count-downs, one for the activity and
 * one for each potion. The controller opens it, sets the times and flushes it; the experience
 * comes from QuintupleExpData and the potions held from the bag. UpDataItemState decides for each
 * slot whether its button buys or uses, and OnPotion acts on that decision. Slot 0 is the left
 * potion and slot 1 the right throughout. Each count-down lives as long as its token, and
 * ReleaseCallBack drops them all.
 */
#include "features/growth/quintuple_exp/quintuple_exp_view.h"

#include <cmath>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "engine/nodes/label.h"
#include "features/common/items/base_cell.h"
#include "features/growth/quintuple_exp/quintuple_exp_ctrl.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "framework/util/english_sizes.h"
#include "framework/util/time_util.h"
#include "player/items/bag_ctrl.h"
#include "player/items/item_data.h"
#include "player/shop/shop_ctrl.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr std::string_view kNoTime = "00:00:00";
constexpr float kCellScale = 0.75F;
// The panel stands in the task panel's place, under the role's head.
constexpr Vec2 kOffset{0, -170};

// Rounding up keeps a started second on show: 0.2 seconds left still reads as one second, and zero
// appears only at the end.
std::string TimeLeft(double seconds) { return TimeUtil::FormatSecond(std::ceil(seconds)); }

}  // namespace

QuintupleExpView::QuintupleExpView(const QuintupleExpData& data)
    : XuiBaseView({.name = "QuintupleExpView",
                   .view_name = std::string(GuideModuleName::FuBenPanel),
                   .config_tab = {{"quintuple_exp_cfg", "layout_quintuple", {EXP}}},
                   .def_index = EXP,
                   .is_modal = false,
                   .zodaer = -10,
                   .align = {0, 1},
                   .offset = kOffset,
                   .is_async_load = false}),
      data_(data) {}

bool QuintupleExpView::IsPanelShown() const {
  const Node* root = GetRealRootNode();
  // The controller can hide the root of an open panel, so being open is not enough.
  return IsOpen() && root != nullptr && root->IsVisible();
}

void QuintupleExpView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  for (size_t slot = 0; slot < 2; ++slot) {
    BaseCell& cell = Place<BaseCell>(Format("ph_item%d", slot + 1));
    cell.SetScale(kCellScale);
    cells_[slot] = cell;
  }
  OnClick("btn_l_employ", [this] { OnPotion(0); });
  OnClick("btn_r_employ", [this] { OnPotion(1); });
  OnClick("btn_hang", [] { QuintupleExpCtrl::Instance().GoHangUp(); });
  // The potion labels start as spent and change once the controller passes on an effect's time.
  Text("label_timer1").Set(kNoTime);
  Text("label_timer2").Set(kNoTime);
  ChangeExpNum();
}

void QuintupleExpView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void QuintupleExpView::SetCountDown(int64_t end_time, std::function<void()> on_end) {
  end_time_ = end_time;
  on_end_ = std::move(on_end);
  // The end is a point in server time, so the length is taken against the server's clock and not
  // the device's.
  const double seconds = static_cast<double>(end_time) - TimeCtrl::GetServerTime();
  // Fills the label at once, without waiting for the first update.
  ShowActivityLeft(seconds);
  activity_count_down_ = CountDownManager::AddCountDown(
      kActivityKey,
      {.total_time = seconds,
       .on_update = [this](double elapsed, double total) { ShowActivityLeft(total - elapsed); },
       .on_complete =
           [this] {
             if (GetRootNode()) Text("label_out_timer").Set("");
             activity_count_down_.Reset();
             // Called last, after the label and the token are dealt with, because the controller's
             // callback closes this view.
             if (on_end_) on_end_();
           }});
}

void QuintupleExpView::ShowActivityLeft(double seconds) {
  // The time can be set or tick while the panel has no nodes; the text is then skipped.
  if (GetRootNode()) Text("label_out_timer").Set(TimeLeft(seconds));
}

// The plain rule runs one potion count-down at a time, the last one set, and puts the other label
// back to 00:00:00; with both potions in force that label would read as spent while its potion
// still works. So each potion keeps its own count-down.
void QuintupleExpView::SetItemCountDown(std::string_view key, double seconds) {
  // Any key other than kLeftKey counts as the right potion.
  const bool left = key == kLeftKey;
  // Refers to the member itself, so the completion callback can capture it and still reach the
  // token after this call returns.
  Token& count_down = left ? left_count_down_ : right_count_down_;
  const std::string label = left ? "label_timer1" : "label_timer2";
  // Stops the earlier count-down before anything else, so a renewed effect restarts its own potion
  // and leaves the other running. It stops even when there are no nodes to draw on.
  count_down.Reset();
  if (!GetRootNode()) return;
  Text(label).Set(seconds > 0 ? TimeLeft(seconds) : std::string(kNoTime));
  // A spent potion keeps the 00:00:00 just set and starts no count-down.
  if (seconds <= 0) return;
  count_down = CountDownManager::AddCountDown(
      key,
      {.total_time = seconds,
       .on_update = [this, label](double elapsed,
                                  double total) { Text(label).Set(TimeLeft(total - elapsed)); },
       .on_complete =
           [this, label, &count_down] {
             Text(label).Set(kNoTime);
             count_down.Reset();
           }});
}

void QuintupleExpView::ChangeExpNum() {
  if (!GetRootNode()) return;
  // The number is in ten thousands and the unit word follows it, so 25000 experience shows as 2
  // with that word.
  const std::string count = InEnglishSizes(Format("%d", data_.GetExpNum()), "wan");
  Text("label_exp").Set(count + Lang("Common", "Wan"));
}

void QuintupleExpView::OnFlush(const FlushRequests&, int index) {
  if (index != EXP) return;
  const ItemData& items = ItemData::Instance();
  for (size_t slot = 0; slot < 2; ++slot) {
    if (cells_[slot]) cells_[slot]->SetData({.item_id = kItemIds[slot], .num = 1});
    Text(Format("lbl_more_num%d", slot + 1))
        .Set(Lang("QuintupleExp", "More", items.GetItemNumInBagById(kItemIds[slot])));
  }
  // The controller flushes on item changes, so the buttons follow the bag.
  UpDataItemState();
  ChangeExpNum();
}

void QuintupleExpView::UpDataItemState() {
  const ItemData& items = ItemData::Instance();
  const std::string_view buttons[] = {"btn_l_employ", "btn_r_employ"};
  for (size_t slot = 0; slot < 2; ++slot) {
    const bool held = items.GetItemIndex(kItemIds[slot]) != -1;
    // Remembered for OnPotion, so a tap does what the caption last said.
    is_gold_buy_[slot] = !held;
    if (cells_[slot]) cells_[slot]->SetGray(!held);
    Button(buttons[slot]).SetCaption(Lang("QuintupleExp", held ? "Use" : "Buy"));
  }
}

// A tap buys one when none is held; the bought potion turns the button to use.
void QuintupleExpView::OnPotion(size_t slot) {
  const int item_id = kItemIds[slot];
  if (is_gold_buy_[slot]) ShopCtrl::SendShopBuy(item_id, 1, 0, 0);
  // Looked up again after the purchase request. If the bag still has no potion the tap ends here,
  // and using it takes another tap.
  const int index = ItemData::Instance().GetItemIndex(item_id);
  if (index == -1) return;
  const ItemConfig* config = ItemData::GetItemConfig(item_id);
  // The item's own gold price goes with the request, or 0 without a config.
  BagCtrl::Instance().SendUseItem(index, 1, 0, config ? config->need_gold : 0);
}

void QuintupleExpView::ReleaseCallBack() {
  // Handles and count-downs are dropped together with the nodes. The potions' updates write to
  // their labels without checking the root, so they must not run past this point.
  for (Handle<BaseCell>& cell : cells_) cell = {};
  activity_count_down_.Reset();
  left_count_down_.Reset();
  right_count_down_.Reset();
}

}  // namespace corvanth
