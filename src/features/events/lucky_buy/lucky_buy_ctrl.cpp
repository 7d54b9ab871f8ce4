/*
 * Owns the lucky buy's two windows and its data, and connects them to the client's routes, tours
 * and messages. Requests leave through server_activity, while a purchase result arrives as a
 * protocol message and goes on to the main window.
 */
#include "features/events/lucky_buy/lucky_buy_ctrl.h"

#include "features/events/lucky_buy/lucky_buy_data.h"
#include "features/events/lucky_buy/lucky_buy_last_view.h"
#include "features/events/lucky_buy/lucky_buy_view.h"
#include "player/items/item_data.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"

namespace corvanth {

LuckyBuyCtrl::LuckyBuyCtrl() {
  // The view is built while data_ is still null, so its constructor must not call Data().
  view_ = std::make_unique<LuckyBuyView>(*this);
  data_ = std::make_unique<LuckyBuyData>();
  last_view_ = std::make_unique<LuckyBuyLastView>(*this);
  RegisterProtocol(&LuckyBuyCtrl::OnCSACloudBuyResult);
  // The flag already starts as false; this call also writes that setting into ItemData.
  SetIsHide(false);
  // Only the celebration's page opens these; the console reaches them by the windows' names.
  scope_ += FunOpen::Instance().RegisterRoute("LuckyBuyView", [this] { Open(); });
  scope_ += FunOpen::Instance().RegisterRoute("LuckyBuyLastView", [this] { OpenLastInfo(); });
  scope_ += Tour::Add(*view_);
  scope_ += Tour::Add(*last_view_);
}

// In the order they were made.
LuckyBuyCtrl::~LuckyBuyCtrl() {
  view_.reset();
  data_.reset();
  last_view_.reset();
}

void LuckyBuyCtrl::Open() { view_->Open(); }

void LuckyBuyCtrl::OpenLastInfo() { last_view_->Open(); }

void LuckyBuyCtrl::SetIsHide(bool hides) {
  is_hide_ = hides;
  // With no ItemData instance, only the local flag changes.
  if (ItemData* items = ItemData::TryInstance()) {
    items->SetSkipsAnimation(PUT_REASON_TYPE::PUT_REASON_CAS_CLOUD_BUY, hides);
  }
}

void LuckyBuyCtrl::SendCSARoleOperaReq(int sub_type, int param_1) const {
  server_activity::SendCSARoleOperaReq(sub_type, param_1);
}

void LuckyBuyCtrl::SendCSAQueryActivityInfo() const { server_activity::SendCSAQueryActivityInfo(); }

void LuckyBuyCtrl::OnCSACloudBuyResult(const SCCSACloudBuyResult& result) {
  view_->CheckRewardInfo(result.reward_seq);
}

REGISTER_CONTROLLER(LuckyBuyCtrl);

}  // namespace corvanth
