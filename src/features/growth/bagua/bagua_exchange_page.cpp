/*
 * Draws the exchange tab from the last exchange message in BaguaData and turns its clicks into
 * pop-ups or a refresh request. LoadCallBack binds the widgets by position, and their handlers ask
 * OfferAt again at click time, so they follow whatever offers are current. OnFlush redraws the
 * cost, the countdown and the offers. The countdown runs under one fixed key, which both OnFlush
 * and ReleaseCallBack use to stop it.
 */
#include "features/growth/bagua/bagua_exchange_page.h"

#include "base/count_down_manager.h"
#include "base/format.h"
#include "base/maths.h"
#include "features/growth/bagua/bagua_ctrl.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "ui/controls/alert.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "BAGUA";
constexpr std::string_view kRefreshKey = "bagua_flush_exchange";

// Widget names count from 1: position 0 of "btn_exchange" is "btn_exchange1".
std::string Numbered(std::string_view name, int position) {
  return Format("%s%d", name, position + 1);
}

}  // namespace

// The countdown's update captures this page, so it must be stopped before the page is gone.
BaguaExchangePage::~BaguaExchangePage() { ReleaseCallBack(); }

void BaguaExchangePage::LoadCallBack() {
  OnClick("btn_flush", [this] { OnClickFlushPageBtn(); });
  for (int position = 0; position < BaguaData::kMaxOffers; ++position) {
    OnClick(Numbered("btn_exchange", position), [this, position] {
      // Looked up on the click, not captured: a pointer into the offers could dangle once a new
      // message replaces them.
      if (const BaguaOffer* offer = OfferAt(position)) {
        BaguaCtrl::Instance().OpenExchangeDetailView(*offer);
      }
    });
    BaguaCell& cell = Place<BaguaCell>(Numbered("ph_cell", position));
    cell.SetCellBg(ResPath::GetCommon("cell_100"));
    cell.AddClickEventListener([this, position] {
      if (const BaguaOffer* offer = OfferAt(position)) {
        BaguaCtrl::Instance().OpenGuaInfoView(BaguaInfoKind::COMMON, offer->piece);
      }
    });
    cell_list_[position] = cell;
  }
}

void BaguaExchangePage::ReleaseCallBack() {
  CountDownManager::RemoveCountDown(kRefreshKey);
  flush_exchange_alert_.Reset();
}

// Null before the first exchange message and for a position without an offer, so callers must test
// it.
const BaguaOffer* BaguaExchangePage::OfferAt(int position) const {
  const std::optional<BaguaExchangeState>& state = data_.GetExchangeItemInfo();
  return state ? At(state->offers, position) : nullptr;
}

void BaguaExchangePage::OnFlush(const FlushRequests&) {
  const std::optional<BaguaExchangeState>& state = data_.GetExchangeItemInfo();
  if (!state) return;
  // The price of the next refresh: after two today, the row for 3 is asked. With no price the
  // label is blank.
  const std::optional<int> price =
      data_.GetExchangeFlushCostByCount(state->today_exchang_flush_item_count + 1);
  Text("label_flush_cost").Set(price ? Format("%d", *price) : "");
  // Stopped before the time is tested, so a flush with no time left does not leave the old
  // countdown running.
  CountDownManager::RemoveCountDown(kRefreshKey);
  // In seconds: a timestamp of 1000 at server time 940 leaves 60, and on_update then shows the
  // total less what has elapsed.
  const double left =
      static_cast<double>(state->next_exchang_flush_item_timestamp) - TimeCtrl::GetServerTime();
  if (left > 0) {
    Text("lbl_flush_count_down").Set(TimeUtil::FormatSecond2HMS(left));
    UntilRelease() += CountDownManager::AddCountDown(
        kRefreshKey,
        {.total_time = left, .on_update = [this](double elapsed, double total) {
           Text("lbl_flush_count_down").Set(TimeUtil::FormatSecond2HMS(total - elapsed));
         }});
  }
  for (int position = 0; position < BaguaData::kMaxOffers; ++position) {
    const BaguaOffer* offer = OfferAt(position);
    Show(Numbered("layout_offer", position), offer != nullptr);
    if (!offer) continue;
    cell_list_[position]->SetData(offer->piece);
    const GuaQianRow* row =
        data_.GetGuaqianCFGBySlotAndQuality(offer->piece.gua_qian_slot, offer->piece.quality);
    Text(Numbered("lbl_name", position)).Set(row ? row->name : "");
    Text(Numbered("lbl_need", position))
        .Set(Lang(kModule, offer->row.need_num == 1 ? "NeedPiece" : "NeedPieces",
                  offer->row.need_num, LangAt(kModule, "Quality", offer->row.need_quality)));
    PushButton& button = Button(Numbered("btn_exchange", position));
    button.SetCaption(Lang(kModule, offer->exchanged ? "Yiduihuan" : "DuiHuan"));
    // An offer already taken keeps its place and its piece but cannot be opened for exchange
    // again.
    button.SetEnabled(!offer->exchanged);
  }
}

// The price asked is the one shown; the server decides whether the player can pay it.
void BaguaExchangePage::OnClickFlushPageBtn() {
  flush_exchange_alert_ = Alert::Ask(
      {.text = Lang(kModule, "AlertFlushExchange", Text("label_flush_cost").Text()),
       .on_ok = [] { BaguaCtrl::SendBaguaSystemReq(BAGUA_SYSTEM_REQ_TYPE::EXCHANGE_ITEM_FLUSH); }});
}

}  // namespace corvanth
