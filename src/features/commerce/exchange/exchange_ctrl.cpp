/*
 * Connects the exchange to the server, the window, the shared purchase dialog and the reminder
 * dots. Day and week records are requested once the main interface is open, and each arrival
 * redraws the window and the shop and re-counts the dots. For the dialog, Sells describes an offer
 * and supplies two callbacks: one asks the server for the price of a count, whose answer comes
 * back through the price mirror, and the other sends the purchase.
 */
#include "features/commerce/exchange/exchange_ctrl.h"

#include "base/event_bus.h"
#include "base/text.h"
#include "features/commerce/exchange/exchange_view.h"
#include "features/common/tips/shop_tip.h"
#include "features/common/tips/tips_api.h"
#include "features/hud/hud.h"
#include "framework/constants/guide_module_name.h"
#include "framework/resources/res_path.h"
#include "framework/scene_events.h"
#include "player/items/item_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/shop/shop_ctrl.h"
#include "player/unlock/fun_open.h"
#include "player/unlock/route.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

constexpr std::string_view kIconName = "btn_exchange";
constexpr int kTabsPerPage = 1000;

}  // namespace

ExchangeCtrl::ExchangeCtrl() : view_(std::make_unique<ExchangeView>(data_)) {
  RegisterProtocol<CSScoreToItemConvert>();
  RegisterProtocol<CSGetConvertRecordInfo>();
  RegisterProtocol<CSConvertItemPriceInfo>();
  RegisterMirror(data_.day_records);
  RegisterMirror(data_.week_records);
  scope_ += data_.day_records.Connect([this] { FlushViewAndRemind(); });
  scope_ += data_.week_records.Connect([this] { FlushViewAndRemind(); });
  RegisterMirror(data_.price_info);
  // The answer to the ask_price callback built in Sells lands here and is passed on to the dialog.
  scope_ += data_.price_info.Connect(
      [this] { tips::Shop().ComputedValueExchangeShop(data_.GetConvertItemPriceInfo()); });
  // The dialog reaches guild exchange offers through this entry; Sells returns nothing for an item
  // the kind does not offer.
  scope_ += tips::Shop().kinds.Register(
      GameEnum::EXCHANGE_GUILD,
      [this](int item_id, int convert_type) { return Sells(item_id, convert_type); });
  scope_ += GlobalEventSystem::Bind(MainUIEventType::MAINUI_OPEN_COMLETE,
                                    [] { SendGetConvertRecordInfoReq(); });
  scope_ += FunOpen::Instance().RegisterRoute(
      GuideModuleName::Exchange, [this](std::optional<int> tab, const RouteParams& params) {
        // The tab number carries the page in its thousands: 2003 gives page 2, while 5 divides to
        // 0 and is raised to 1. Without a tab the page stays empty and Open falls back to the
        // first.
        const std::optional<int> page =
            tab ? std::optional(std::max(*tab / kTabsPerPage, 1)) : std::nullopt;
        Open(page, ParseInt(params.open_param));
      });
  scope_ += Hud::AddIcon({.name = kIconName, .route = GuideModuleName::Exchange});
  scope_ += Tour::Add(*view_, [this] { Open(1, 2); });
}

ExchangeCtrl::~ExchangeCtrl() = default;

void ExchangeCtrl::Open(std::optional<int> page, std::optional<int> title) {
  // The page is opened first and the title selected on it afterwards; without a title the window's
  // own choice stands.
  view_->Open(page.value_or(ExchangeView::kFirstPage));
  if (title) view_->SelectTitle(*title);
}

void ExchangeCtrl::Flush() { view_->Flush({0}, ExchangeView::kScoreKey); }

void ExchangeCtrl::SendScoreToItemConvertReq(int convert_type, int seq, int num) {
  Send(CSScoreToItemConvert{.scoretoitem_type = convert_type, .index = seq, .num = num});
}

void ExchangeCtrl::SendGetConvertRecordInfoReq() { Send(CSGetConvertRecordInfo{}); }

void ExchangeCtrl::SendConvertItemPriceInfo(int convert_type, int seq, int num) {
  Send(CSConvertItemPriceInfo{.scoretoitem_type = convert_type, .index = seq, .num = num});
}

// Both record mirrors end here, as what has been exchanged affects the dots, the exchange window
// and the shop alike.
void ExchangeCtrl::FlushViewAndRemind() {
  for (const std::string_view id : {RemindId::shop_shengwang, RemindId::shop_honor,
                                    RemindId::shop_cross_honor, RemindId::shop_gongxun})
    Remind::Instance().DoRemind(id);
  // Sent under another key than the one Flush uses, which keeps a change of records apart from a
  // change of score.
  view_->Flush({0}, ExchangeView::kRecordKey);
  ShopCtrl::FlushView();
}

// An exchange offer in the purchase dialog: the count goes up to what the role owns allows,
// within the week's allowance, and the server prices each count across the price bands.
std::optional<ShopTipOffer> ExchangeCtrl::Sells(int item_id, int convert_type) const {
  const ConvertOfferRow* row = data_.GetExchangeItemConfig(convert_type, item_id);
  if (!row) return std::nullopt;
  // The band is looked up for the next exchange, not the last one: with 4 already made, the price
  // is that of the 5th.
  const PriceBand band = data_.GetCurMultipleAndNextDoubleTime(
      data_.GetExchangeRecord(convert_type, item_id) + 1, row->multiple_cost_id);
  const ExchangeClientRow* client = data_.ClientRow(convert_type);
  // Null when the kind has no client row or its score item has no config; the picture below then
  // falls back to the common one.
  const ItemConfig* score = client ? ItemData::GetItemConfig(client->vir_item_id) : nullptr;
  // Copied out of the row so that the callbacks, which run after this call has returned, hold
  // plain numbers instead of a pointer into the table.
  const int seq = row->seq;
  // The guild's exchange item is paid in its warehouse's score, not in the gold of the fallback.
  const bool in_warehouse_score = convert_type == SCORE_TO_ITEM_TYPE::CS_GUILD_STORAGE;
  // The unit price is the row's price times the band's multiple: 100 in a band of 2 shows 200. The
  // picture is left empty for the guild warehouse, is the score item's icon when it has one, and
  // the common picture otherwise. The allowed count is capped at the dialog's limit before it is
  // narrowed to int, so a very large allowance cannot wrap.
  return ShopTipOffer{
      .item_id = item_id,
      .is_bind = row->is_bind,
      .unit_price = ExchangeData::PriceOf(row->price) * band.multiple,
      .price_picture = in_warehouse_score            ? std::string()
                       : score && score->icon_id > 0 ? ResPath::GetItem(score->icon_id)
                                                     : ResPath::GetCommon("glod"),
      .most = static_cast<int>(std::min<int64_t>(data_.GetMaxExchangeTimes(item_id, convert_type),
                                                 ShopTip::kMostPerBuy)),
      .ask_price = [convert_type,
                    seq](int count) { SendConvertItemPriceInfo(convert_type, seq, count); },
      .buy = [convert_type,
              seq](int count) { SendScoreToItemConvertReq(convert_type, seq, count); }};
}

REGISTER_CONTROLLER(ExchangeCtrl);

}  // namespace corvanth
