/*
 * Shows the showcase and prices, and keeps the free-draw label, its mark and a count-down in step
 * with server time. FuwenShopFlush drops the running count-down, reads the free draws and their
 * due time, and chooses what to show. A finished count-down leads back to it through
 * CompleteFuWenChouCd, so the page can go from waiting to free without being flushed from outside.
 */
#include "features/growth/runes/rune_pages/fu_wen_g_shop_page.h"

#include <algorithm>
#include <cmath>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "features/common/items/base_cell.h"
#include "features/growth/runes/rune_pages/fu_wen_g_ctrl.h"
#include "features/growth/runes/rune_pages/fu_wen_g_text.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/items/item_catalogue.h"
#include "player/items/item_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"

namespace corvanth {
namespace {

using fuwen_g_text::kModule;

constexpr double kTick = 0.05;
// The server counts whole seconds: a count-down that ends on the due second looks again a
// second later, when the free draw is due.
constexpr double kRecheck = 1;

}  // namespace

FuWenGShopPage::~FuWenGShopPage() = default;

void FuWenGShopPage::LoadCallBack() {
  const std::vector<RuneGShowRow>& show = data_.GetShowItemList();
  for (int i = 0; i < kShowcase; ++i) {
    // A table with fewer than six rows leaves the remaining places unfilled.
    if (i >= static_cast<int>(show.size())) break;
    const int item_id = show[i].item_id;
    Place<BaseCell>(Format("ph_cell_%d", i)).SetData({.item_id = item_id, .num = 1});
    Text(Format("lbl_show_cell_name_%d", i))
        .Set(ItemCatalogue::GetItemName(item_id), ItemCatalogue::GetItemColor(item_id));
  }
  const RuneGOtherRow other = data_.GetOtherCfg();
  Text("lbl_once_cost").Set(Lang(kModule, "UseGold", other.one_chou_need_gold));
  Text("lbl_ten_cost").Set(Lang(kModule, "UseGold", other.ten_chou_need_gold));
  OnClick("btn_once", [this] { OnClickChou(1); });
  OnClick("btn_ten", [this] { OnClickChou(10); });
  Show("img_freechou_remind", false);
}

// The count-down's callbacks capture this page, so its token must not outlast the page's nodes.
void FuWenGShopPage::ReleaseCallBack() { chou_cd_ = {}; }

void FuWenGShopPage::OnFlush(const FlushRequests&) { FuwenShopFlush(); }

void FuWenGShopPage::OnClickChou(int times) { FuWenGCtrl::Instance().Draw(times); }

void FuWenGShopPage::StartCountDown(double seconds, bool shows_time) {
  CountDownOptions options{
      .total_time = seconds, .interval = kTick, .on_complete = [this] { CompleteFuWenChouCd(); }};
  // The recheck passes false, which leaves the label blank during the extra second.
  if (shows_time) options.on_update = [this](double, double) { UpdateFuWenChouCD(); };
  chou_cd_ = CountDownManager::AddCountDown(kChouCd, std::move(options));
}

void FuWenGShopPage::FuwenShopFlush() {
  chou_cd_ = {};
  const auto [left, next] = data_.GetFreeInfo();
  // With next at 1000 and now at 999.4, remain is 1 but the count-down runs 0.6 seconds. At 1000.0
  // remain is 0 and the recheck starts; at 1001 it is -1 and the free draw shows.
  const double now = TimeCtrl::GetServerTime();
  // Whole server seconds, as the server counts them.
  const double remain = static_cast<double>(next) - std::floor(now);
  if (remain > 0) {
    StartCountDown(static_cast<double>(next) - now, true);
    Show("img_freechou_remind", false);
  } else if (remain < 0 && left >= 1) {
    Text("lbl_free_info").Set(Lang(kModule, "HasFree"));
    Show("img_freechou_remind", true);
  } else {
    Text("lbl_free_info").Set("");
    Show("img_freechou_remind", false);
    // Both operands of remain are whole numbers, so comparing with exactly 0 is sound.
    if (remain == 0 && left >= 1) StartCountDown(kRecheck, false);
  }
  const RuneGOtherRow other = data_.GetOtherCfg();
  const int64_t held = ItemData::Instance().GetItemNumInBagById(other.ten_chou_stuff_id);
  if (held > 0) {
    Text("lbl_ten_card")
        .Set(Format("%sx%d", ItemCatalogue::GetItemName(other.ten_chou_stuff_id), held));
  }
  Show("lbl_ten_card", held > 0);
}

void FuWenGShopPage::UpdateFuWenChouCD() {
  const auto [left, next] = data_.GetFreeInfo();
  // Rounded up, so 0.6 seconds left reads as 1; the clamp stops a late tick from showing a
  // negative time.
  const double remain = std::max(0.0, static_cast<double>(next) - TimeCtrl::GetServerTime());
  Text("lbl_free_info")
      .Set(Lang(kModule, "NextFreeTime", TimeUtil::FormatSecond(std::ceil(remain))));
}

void FuWenGShopPage::CompleteFuWenChouCd() {
  // Runs after the recheck too, so the reminder is raised again once the draw is due.
  chou_cd_ = {};
  Remind::Instance().DoRemind(RemindId::fuwen_shop);
  FuwenShopFlush();
}

}  // namespace corvanth
