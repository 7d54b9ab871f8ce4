/*
 * Draws the pool's amount, runs the countdown to its end and sends the button's click to a claim
 * or to the VIP window. A full flush sets the texts and the button and restarts the countdown; a
 * flush by another key redraws the amount alone. When time runs out, by countdown or already at
 * the flush, the same ending step disables the button and has the controller update the icon.
 */
#include "features/growth/exp_pool/exp_pool_view.h"

#include "base/count_down_manager.h"
#include "engine/nodes/sprite.h"
#include "features/growth/exp_pool/exp_pool_ctrl.h"
#include "features/growth/exp_pool/pool_number_bar.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/role/role_data.h"
#include "player/vip/vip_data.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr std::string_view kDigits = "res/xui/common/num_136_";

struct AmountUnit {
  int64_t size;
  std::string_view glyph;
};
// Largest first; below the last the amount shows whole.
constexpr AmountUnit kUnits[] = {
    {1'000'000'000'000, "wanyi"}, {100'000'000, "yi"}, {10'000, "wan"}};

std::string Word(std::string_view name) { return ResPath::GetExpPool(std::string(name)); }

}  // namespace

ExpPoolView::ExpPoolView(const ExpPoolData& data)
    : XuiBaseView({.name = "ExpPoolView",
                   .config_tab = {{"exp_pool_ui_cfg", "layout_exp_pool"}},
                   .texture_path_list = {"res/xui/exppool.png"},
                   .is_modal = true}),
      data_(data) {}

void ExpPoolView::LoadCallBack(int, int loaded_times) {
  // Later loads stop here, so the number bar is placed and the click bound once.
  if (loaded_times > 1) return;
  amount_ = Place<PoolNumberBar>("ph_num", kDigits);
  OnClick("btn_pick", [this] { OnPick(); });
}

void ExpPoolView::OnFlush(const FlushRequests& requests, int) {
  if (!requests.Has(kFlushAll)) return ShowAmount();
  const int64_t total = data_.getTotalExp();
  const bool has_pool = total >= 0;
  Show("layout_des", has_pool);
  Button("btn_pick").SetCaption(Lang("ExpPool", VipData::IsVip() ? "BtnText.1" : "BtnText.2"));
  Image("img_word_2").SetPicture(Word(has_pool ? "word_des1" : "word_des4"));
  // The level limit binds VIP players alone. Without VIP the button leads to the VIP window and
  // must stay usable at a low level.
  const bool too_low = VipData::GetRoleVipLevel() > 0 && RoleData::Level() < data_.GetRewardLevel();
  Button("btn_pick").SetEnabled(has_pool && !too_low);
  ShowAmount();
  if (!has_pool) return;
  const double seconds = ExpPoolData::GetExppoolEndTime() - TimeCtrl::GetServerTime();
  // The old countdown is dropped first, because the new one is registered under the same key.
  count_down_.Reset();
  if (seconds < 1) return OnEnd();
  ShowTimeLeft(seconds);
  count_down_ = CountDownManager::AddCountDown(
      kCountDownKey,
      {.total_time = seconds,
       .on_update = [this](double elapsed, double total) { ShowTimeLeft(total - elapsed); },
       .on_complete = [this] { OnEnd(); }});
}

void ExpPoolView::ShowAmount() {
  if (!amount_) return;
  const int64_t total = data_.getTotalExp();
  // The first unit not above the total wins: 123,456,789 skips the largest and is divided by
  // 100,000,000, while 9,999 fits none and shows whole. A total of -1 also falls through to the
  // last lines.
  for (const AmountUnit& unit : kUnits) {
    if (total < unit.size) continue;
    amount_->SetNumUnit(unit.glyph);
    return amount_->SetAmount(total, unit.size);
  }
  amount_->SetNumUnit("");
  amount_->SetAmount(total, 1);
}

void ExpPoolView::ShowTimeLeft(double seconds) {
  const TimeSpan left = TimeUtil::Format2TableDHMS(seconds);
  Rich("rich_act_time").Set(Lang("ExpPool", "ActTime", left.day, left.hour, left.min));
}

void ExpPoolView::OnEnd() {
  count_down_.Reset();
  Button("btn_pick").SetEnabled(false);
  Show("layout_des", false);
  Image("img_word_2").SetPicture(Word("word_des5"));
  ExpPoolCtrl::Instance().UpdateExpPoolIcon();
}

// The title says which way the button leads.
void ExpPoolView::OnPick() {
  // The shown caption decides, not the current VIP state, so the click does what the player read.
  // This text key must stay the one the flush sets for VIP players.
  if (Button("btn_pick").ShownText() == Lang("ExpPool", "BtnText.1")) {
    ExpPoolCtrl::SendPickReq();
  } else {
    ExpPoolCtrl::OpenVip();
  }
}

void ExpPoolView::ReleaseCallBack() {
  amount_ = {};
  // The countdown's callbacks touch this window's nodes, so it must not outlive them.
  count_down_.Reset();
}

}  // namespace corvanth
