/*
 * Draws the coin and experience prayer cells from QiFuData and turns a tap on either into a prayer
 * request. Each flush redraws both cells from the data, and a coin cell that is not yet free also
 * starts a one-second countdown that writes only its own label. A tap reads the data afresh: a
 * free coin prayer goes out at once, a paid one only after the player confirms its price. The
 * reward effects come in separately through OnFlushEffect, which does nothing until the layout is
 * loaded.
 */
#include "features/commerce/qifu/qifu_view.h"

#include <cmath>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "features/commerce/qifu/qifu_ctrl.h"
#include "features/common/items/base_cell.h"
#include "framework/audio/audio_manager.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "framework/time_ctrl.h"
#include "framework/util/english_sizes.h"
#include "framework/util/time_util.h"
#include "player/vip/vip_data.h"
#include "ui/controls/alert.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/render_unit.h"

namespace corvanth {
namespace {

// These numbers are also the suffix of the cell's node and picture names, and one more than its
// position in the data list, so they cannot be changed here alone.
constexpr int kCoinCell = 1;
constexpr int kExpCell = 2;
constexpr char kRootLayout[] = "layout_qifu";
// Any prayer that was multiplied plays the first; a multiple of n also plays its own, base + n.
constexpr int kPrayedEffect = 95;
// A multiple of 3 plays effect 29, which is 26 + 3.
constexpr int kMultipleEffectBase = 26;
constexpr float kMultipleScale = 1.5F;
constexpr int kEffectDepth = 100;
// The looping light over the experience prayer, narrowed to the cell.
constexpr int kTipHighlightEffect = 31001;
constexpr float kTipHighlightWidth = 0.82F;
constexpr int kTipHighlightDepth = -1;  // Behind the cell's words, so they stay readable.

// The layout names the nodes of both cells alike but for the suffix: "btn_qifu_receive" of cell 2
// is "btn_qifu_receive_2".
std::string CellPath(int index, std::string_view node) {
  return Format("%s_%d", std::string(node), index);
}

// An amount and its unit's word: the words are English, so a space stands between them.
std::string Amount(int64_t amount, std::string_view unit) {
  return AmountWithUnit(amount, Lang("Common", unit));
}

// How many prayers of this kind the VIP level allows. Any index other than the coin cell's is
// taken as experience.
int Allowed(int index) {
  return VipPower::GetParam(index == kCoinCell ? VipPowerId::pray_coin_times
                                               : VipPowerId::pray_exp_times);
}

}  // namespace

QiFuView::QiFuView(QiFuData& data)
    : XuiBaseView({.name = "QiFuView",
                   .title = Lang("Welfare", "QiFuTitle"),
                   .config_tab = {{"qifu_ui_cfg", "layout_qifu"}},
                   .texture_path_list = {"res/xui/qifu.png", "res/xui/welfare.png"},
                   .is_modal = true,
                   .align = {1, 0.5},
                   .is_async_load = false}),
      data_(data) {}

// Click handlers and item icons do not depend on the prayer data, so they are set at the first
// load only; all that changes is drawn in DrawCell.
void QiFuView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  for (const int index : {kCoinCell, kExpCell}) {
    OnClick(CellPath(index, "btn_qifu_receive"), [this, index] { Pray(index); });
    const int icon =
        index == kCoinCell ? COMMON_CONSTS::VIRTUAL_ITEM_COIN : COMMON_CONSTS::VIRTUAL_ITEM_EXP;
    Place<BaseCell>(CellPath(index, "ph_icon")).SetData({.item_id = icon, .num = 1});
  }
}

void QiFuView::OpenCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  Flush();
}

// With no prayer data the list gives no cells to draw, and the layout stays as it is.
void QiFuView::OnFlush(const FlushRequests&, int) {
  for (const QiFuCell& cell : data_.GetWelfareQiFuDataList()) DrawCell(cell);
  if (data_.IsOpenFromExpTipView()) ShowTipHighlight();
}

// The sprite is made the first time it is needed and afterwards only shown or hidden, so repeated
// flushes do not stack one light on another. It goes dark once RemainQifuTime reaches 0.
void QiFuView::ShowTipHighlight() {
  if (!tip_highlight_) {
    AnimateSprite& effect =
        RenderUnit::CreateEffect(kTipHighlightEffect, GetNode(CellPath(kExpCell, "layout_cell")),
                                 {.z_order = kTipHighlightDepth});
    effect.SetName(Format("effect_%d", kTipHighlightEffect));
    effect.SetScale(Vec2{kTipHighlightWidth, 1});
    tip_highlight_ = Handle(&effect);
  }
  tip_highlight_->SetVisible(data_.RemainQifuTime() > 0);
}

// Both the light and the flag are cleared, so that a later opening from elsewhere does not light
// the experience prayer.
void QiFuView::CloseCallBack(CloseReason) {
  if (tip_highlight_) tip_highlight_->SetVisible(false);
  data_.SetOpenFromExpTipView(false);
}

void QiFuView::DrawCell(const QiFuCell& cell) {
  const int index = cell.index;
  const auto path = [index](std::string_view node) { return CellPath(index, node); };
  const bool is_coin = index == kCoinCell;
  Image(path("img_title")).SetPicture(ResPath::GetQiFuPath(Format("title%d", index)));
  Image(path("img_qifu_bg")).SetPicture(ResPath::GetQiFuPath(Format("qifu_bg%d", index)));
  Text(path("lbl_reward"))
      .Set(is_coin ? Amount(data_.GetWelfareQiFuCoinReward(), "Coin")
                   : Amount(data_.GetWelfareQiFuExpReward(), "Exp"));
  // Only coin has a free prayer; for the experience cell this is false whatever the clock says.
  const bool is_free = is_coin && data_.IsFreeNow();
  Image(path("img_free")).SetVisible(is_free);
  Image(path("img_red_dot")).SetVisible(is_free);
  // Rows are looked up by the number of the prayer about to be made: after 2 bought prayers the
  // third one's row gives the price.
  const std::optional<QiFuCostRow> cost = data_.GetWelfareQiFuBuyCost(cell.gold_buy_times + 1);
  // A free prayer hides both price and count. A missing row hides the price but leaves the count,
  // which then tells the player why nothing can be bought.
  GetNode(path("layout_price")).SetVisible(!is_free && cost.has_value());
  const int allowed = Allowed(index);
  GetNode(path("layout_count")).SetVisible(!is_free);
  // Left over allowed: 2 bought out of 5 reads "3/5".
  Text(path("lbl_count")).Set(Format("%d/%d", allowed - cell.gold_buy_times, allowed));
  if (cost) {
    Text(path("lbl_price")).Set(std::to_string(is_coin ? cost->buy_coin_cost : cost->buy_exp_cost));
  }
  if (!is_coin) return;
  // The old countdown is dropped before the label is emptied, so that one started by an earlier
  // redraw cannot write into it again. The experience cell has returned by now and never touches
  // the coin cell's timer.
  free_count_down_.Reset();
  Text(path("lbl_free")).Set("");
  if (!is_free) StartFreeCountDown(cell.free_buycoin_time);
}

// Only the label follows the clock; the free state shows at the next redraw.
void QiFuView::StartFreeCountDown(int64_t free_time) {
  // The server's clock is cut to whole seconds so that the label counts in whole seconds. At
  // exactly free_time nothing is left to count, though IsFreeNow still waits for the clock to pass
  // it.
  const double left = static_cast<double>(free_time) - std::floor(TimeCtrl::GetServerTime());
  if (left <= 0) return;
  const std::string label = CellPath(kCoinCell, "lbl_free");
  const auto show = [this, label](double seconds) {
    Text(label).Set(TimeUtil::FormatSecond2HMS(seconds) + Lang("MiJingTaoBao", "HouMianFei"));
  };
  // Shown once by hand, so the label does not wait for the first tick to appear.
  show(left);
  free_count_down_ = CountDownManager::AddCountDown(
      kFreeCountDown, {.total_time = left,
                       .interval = 1,
                       .on_update =
                           [show](double elapsed, double total) {
                             // The tick that reaches zero writes nothing; on_complete empties the
                             // label instead.
                             if (total - elapsed > 0) show(total - elapsed);
                           },
                       .on_complete = [this, label] { Text(label).Set(""); }});
}

// The tap is judged on the data as it is now, not as it was last drawn: the free time may have
// passed since then, and a tap then prays free even while the cell still shows a price.
void QiFuView::Pray(int index) {
  const std::vector<QiFuCell> cells = data_.GetWelfareQiFuDataList();
  if (cells.empty()) return;
  const bool is_coin = index == kCoinCell;
  if (is_coin && data_.IsFreeNow())
    return QiFuCtrl::SendQiFuReq(WELFARE_QIFU_TYPE::QIFU_TYPE_BUYCOIN);
  // Taken by position, so the list must hold coin first and experience second.
  const QiFuCell& cell = cells[index - 1];
  const std::optional<QiFuCostRow> cost = data_.GetWelfareQiFuBuyCost(cell.gold_buy_times + 1);
  // No price for the next prayer: it cannot be bought, as when the allowance is spent.
  if (Allowed(index) <= cell.gold_buy_times || !cost)
    return SysMsgCtrl::ErrorRemind(Lang("Welfare", is_coin ? "TBVipTips" : "EXPVipTips"));
  const int64_t price = is_coin ? cost->buy_coin_cost : cost->buy_exp_cost;
  const int64_t reward =
      is_coin ? data_.GetWelfareQiFuCoinReward() : data_.GetWelfareQiFuExpReward();
  const std::string question = Lang("Welfare", "Huafei") + Amount(price, "Gold") +
                               Lang("Common", "Huode") + Amount(reward, is_coin ? "Coin" : "Exp") +
                               "?";
  // The free and the paid coin prayer send the same type. The request carries no price; the one in
  // the question is only what the player was shown.
  const WELFARE_QIFU_TYPE type =
      is_coin ? WELFARE_QIFU_TYPE::QIFU_TYPE_BUYCOIN : WELFARE_QIFU_TYPE::QIFU_TYPE_BUYEXP;
  // The question is tied to this window and goes when it closes. Its handler keeps only the type,
  // so it does not reach back into the view.
  UntilClose() += Alert::Ask({.text = question, .on_ok = [type] { QiFuCtrl::SendQiFuReq(type); }});
}

// A multiple of 1 plays only the common effect. A multiple of 2 also plays effect 28, half as
// large again and one depth below the common one.
void QiFuView::OnFlushEffect(int multiple) {
  if (multiple == 0 || !IsLoaded()) return;
  PlayOnce(kPrayedEffect, kEffectDepth, 1);
  if (multiple >= 2) PlayOnce(kMultipleEffectBase + multiple, kEffectDepth - 1, kMultipleScale);
}

// Each is named after its effect, and leaves when it has played.
void QiFuView::PlayOnce(int effect_id, int z_order, float scale) {
  AnimateSprite& effect =
      RenderUnit::CreateEffect(effect_id, GetNode(kRootLayout), {.z_order = z_order, .loops = 1});
  effect.SetName(Format("effect_%d", effect_id));
  effect.SetScale(scale);
  // The callback holds a handle rather than a pointer, because the layout may be gone before the
  // effect has played out.
  RenderUnit::SetAnimateCallback(effect, [made = Handle(&effect)] {
    if (made) made->RemoveFromParent();
  });
}

}  // namespace corvanth
