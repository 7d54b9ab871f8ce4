#include "features/commerce/exchange/exchange_ctrl.h"

#include "base/event_bus.h"
#include "base/text.h"
#include "features/commerce/exchange/exchange_view.h"
#include "features/hud/hud.h"
#include "framework/constants/guide_module_name.h"
#include "framework/scene_events.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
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
  scope_ += GlobalEventSystem::Bind(MainUIEventType::MAINUI_OPEN_COMLETE,
                                    [] { SendGetConvertRecordInfoReq(); });
  scope_ += FunOpen::Instance().RegisterRoute(
      GuideModuleName::Exchange, [this](std::optional<int> tab, const RouteParams& params) {
        const std::optional<int> page =
            tab ? std::optional(std::max(*tab / kTabsPerPage, 1)) : std::nullopt;
        Open(page, ParseInt(params.open_param));
      });
  scope_ += Hud::AddIcon({.name = kIconName, .route = GuideModuleName::Exchange});
  scope_ += Tour::Add(*view_, [this] { Open(1, 2); });
}

ExchangeCtrl::~ExchangeCtrl() = default;

void ExchangeCtrl::Open(std::optional<int> page, std::optional<int> title) {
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

void ExchangeCtrl::FlushViewAndRemind() {
  for (const std::string_view id : {RemindId::shop_shengwang, RemindId::shop_honor,
                                    RemindId::shop_cross_honor, RemindId::shop_gongxun})
    Remind::Instance().DoRemind(id);
  view_->Flush({0}, ExchangeView::kRecordKey);
}

REGISTER_CONTROLLER(ExchangeCtrl);

}  // namespace corvanth
