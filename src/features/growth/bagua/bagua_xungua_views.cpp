/*
 * Runs two windows: the one that shows what a hunt or exchange gave, and the one that raises the
 * hunt level and buys luck score. The result window fills its grid on a flush and remembers the
 * kind of reward, which sets both the button's caption and what a tap on it does. The upgrade
 * window asks the server for the whole state when it opens and redraws from BaguaData on each
 * flush. Its buttons only send requests and change no numbers themselves.
 */
#include "features/growth/bagua/bagua_xungua_views.h"

#include "base/format.h"
#include "features/growth/bagua/bagua_ctrl.h"
#include "features/growth/bagua/bagua_hunts.h"
#include "framework/language.h"
#include "framework/util/time_util.h"
#include "ui/controls/alert.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "BAGUA";
// Enough for the largest hunt, which is ten at once.
constexpr int kResultCells = 10;

}  // namespace

// ---- The result ----

BaguaXunguaResultView::BaguaXunguaResultView(BaguaData& data)
    : XuiBaseView({.config_tab = {{"bagua_ui_cfg", "layout_xungua_result"}}, .is_modal = true}),
      data_(data) {}

BaguaXunguaResultView::~BaguaXunguaResultView() = default;

void BaguaXunguaResultView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  grid_ = Place<BaseGrid<BaguaCell>>("ph_xungua_list");
  grid_->CreateCells(kResultCells);
  grid_->SetSelectCallBack([](const BaguaPiece& piece, int) {
    // Cells without a piece carry item id zero and ignore the tap.
    if (piece.v_item_id != 0) BaguaCtrl::Instance().OpenGuaInfoView(BaguaInfoKind::COMMON, piece);
  });
  OnClick("btn_check", [this] { OnClickCheck(); });
}

void BaguaXunguaResultView::OnFlush(const FlushRequests&, int) {
  grid_->SetDataList(data_.GetXunGuaRewardInfo());
  kind_ = data_.GetBagXunGuaType();
  // The caption is picked by the number of the reward kind, so the RewardIncomeText entries must
  // keep the order of that enum.
  Button("btn_check").SetCaption(LangAt(kModule, "RewardIncomeText", static_cast<int>(kind_)));
}

// Emptying the grid keeps the last rewards from showing when the window opens again. The grid may
// not exist here, hence the check.
void BaguaXunguaResultView::CloseCallBack(CloseReason) {
  again_alert_.Reset();
  if (grid_) grid_->SetDataList({});
}

void BaguaXunguaResultView::ReleaseCallBack() { grid_ = nullptr; }

// Hunting again is asked as the first hunt was whenever it costs gold. The single hunt goes as
// the tab's button sends it (free when due, else paid or asked first): a plain free-hunt request
// from here would be refused whenever the free hunt is not due yet.
void BaguaXunguaResultView::OnClickCheck() {
  switch (kind_) {
    case BaguaRewardKind::DUIHUAN:
      Close();
      break;
    // Closing has to come first: CloseCallBack resets again_alert_, so a dialog asked before it
    // would vanish with the window.
    case BaguaRewardKind::XUN1:
      Close();
      again_alert_ = BaguaHunts::HuntOnce(data_);
      break;
    // Unlike the single hunt, this leaves the window open.
    case BaguaRewardKind::XUN10:
      // Hunting ten again with gold asks for the price, as the first ten did; a held charm pays
      // at once. Sent unasked, one tap would spend the whole ten-hunt price in gold.
      again_alert_ = BaguaHunts::HuntTen(data_, !BaguaHunts::HoldsTenHuntItem(data_));
      break;
  }
}

// ---- The hunt level ----

BaguaXunguaUpgradeView::BaguaXunguaUpgradeView(BaguaData& data)
    : XuiBaseView({.config_tab = {{"bagua_ui_cfg", "layout_xungua_upgrade"}},
                   .texture_path_list = {"res/xui/bagua.png"},
                   .is_modal = true,
                   .is_any_click_close = true}),
      data_(data) {}

BaguaXunguaUpgradeView::~BaguaXunguaUpgradeView() = default;

void BaguaXunguaUpgradeView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  OnClick("btn_upgrade",
          [] { BaguaCtrl::SendBaguaSystemReq(BAGUA_SYSTEM_REQ_TYPE::UP_XUNGUA_LEVEL); });
  OnClick("btn_exchange", [this] { OnClickExchangeLuck(); });
}

// Asked at every opening, so the luck score and today's trades are brought up to date.
void BaguaXunguaUpgradeView::OpenCallBack() {
  BaguaCtrl::SendBaguaSystemReq(BAGUA_SYSTEM_REQ_TYPE::ALL_INFO);
}

// Serves both the current and the next level, told apart by the label names. A null row reads as
// no time and no chance. The chance is stored in ten-thousandths: 500 shows as 5%.
void BaguaXunguaUpgradeView::FlushLevel(std::string_view time, std::string_view prob,
                                        const XunGuaLevelRow* row) {
  Text(time).Set(TimeUtil::FormatSecond2HMS(row ? row->free_need_time_s : 0));
  Text(prob).Set(TenThousandthsText(row ? row->percent : 0));
}

void BaguaXunguaUpgradeView::OnFlush(const FlushRequests&, int) {
  if (!data_.other_info.Received()) return;
  const SCBaguaSystemOtherInfo& other = *data_.other_info;
  Text("lbl_have_luck").Set(Format("%d", other.lucky_score));
  // With 5 trades allowed and 3 made, 2 are left. A count above the limit gives 0 rather than a
  // negative number.
  const int left =
      std::max(data_.GetExchangeBlessMaxTimes() - other.today_exchang_lucky_score_count, 0);
  Button("btn_exchange").SetEnabled(left > 0);
  Text("lbl_lsft_times").Set(Format("%d", left));
  const XunGuaLevelRow* now = data_.GetXunGuaLevelCFGByLevel(other.xun_gau_level);
  Text("lbl_cur_level").Set(Lang(kModule, "XunGuaLevel", other.xun_gau_level));
  FlushLevel("lbl_cur_time", "lbl_cur_prob", now);
  Text("lbl_cost_luck").Set(Format("%d", now ? now->up_level_need_score : 0));
  // At the highest level there is no row for the one above, and the whole next-level block is
  // hidden.
  const XunGuaLevelRow* next = data_.GetXunGuaLevelCFGByLevel(other.xun_gau_level + 1);
  Show("layout_next", next != nullptr);
  if (next) FlushLevel("lbl_next_time", "lbl_next_prob", next);
  // Trades are priced by their number in the day, so after 3 trades the row of the fourth is
  // shown.
  const ScoreExchangeRow* trade =
      data_.GetExchangeBlessByTimes(other.today_exchang_lucky_score_count + 1);
  if (!trade) return;
  Text("lbl_add_luck").Set(Format("%d", trade->give_score));
  // A price in coin is shown ahead of one in gold when a row has both.
  if (trade->need_coin != 0) {
    Text("lbl_cost").Set(Lang(kModule, "NeedBindGold", trade->need_coin));
  } else if (trade->need_gold != 0) {
    Text("lbl_cost").Set(Lang(kModule, "NeedGold", trade->need_gold));
  }
}

// Looks up the same row as OnFlush, counting from the trades made today, so the price asked is
// that of the next trade.
void BaguaXunguaUpgradeView::OnClickExchangeLuck() {
  if (!data_.other_info.Received()) return;
  const ScoreExchangeRow* trade =
      data_.GetExchangeBlessByTimes(data_.other_info->today_exchang_lucky_score_count + 1);
  const auto send = [] {
    BaguaCtrl::SendBaguaSystemReq(BAGUA_SYSTEM_REQ_TYPE::EXCHANGE_LUCKY_SCORE);
  };
  // Only a gold price is worth a question; a trade without one, or without a row, goes straight to
  // the server.
  if (!trade || trade->need_gold == 0) return send();
  exchange_alert_ = Alert::Ask({.text = Lang(kModule, "AlertDuihuan", trade->need_gold),
                                .on_ok = send,
                                .has_check_box = true,
                                .is_checked = false});
}

}  // namespace corvanth
