/*
 * Connects the suit data to the server, the looks window, the reminders and the exchange window.
 * The constructor makes all the registrations; after that a server report lands in the data's
 * mirror, whose signal flushes the suit tab. The tab page and the exchange window work on the
 * controller's one data object, so both see the same state.
 */
#include "features/growth/fashion_suit/fashion_suit_ctrl.h"

#include "features/growth/appearance/appearance_ctrl.h"
#include "features/growth/appearance/appearance_tabs.h"
#include "features/growth/fashion_suit/fashion_suit_page.h"
#include "features/growth/fashion_suit/suit_exchange_view.h"
#include "framework/constants/fun_name.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tabbed_view.h"
#include "ui/windows/tour.h"

namespace corvanth {

// The window keeps to data_, which is declared before exchange_view_ and so is built earlier and
// destroyed later.
FashionSuitCtrl::FashionSuitCtrl() : exchange_view_(std::make_unique<SuitExchangeView>(data_)) {
  RegisterProtocol<CSShiZhuangSuitOperaReq>();
  RegisterMirror(data_.info);
  scope_ += data_.info.Connect([this] { OnShiZhuangSuitAllInfo(); });
  scope_ += Remind::Instance().RegisterOneRemind(RemindId::appearance_fashion_tz,
                                                 [] { return CheckFashionRemind(); });
  scope_ += TabRegistry::AddPage(
      std::string(GuideModuleName::Appearance),
      AppearanceTabs::Tab(APPEARANCE_TAB_TYPE::FHTZ, PageOf<FashionSuitPage>(std::ref(data_)),
                          {{"fashion_suit_ui_cfg", "layout_fashion_suit"}}));
  scope_ += FunOpen::Instance().RegisterRoute(GuideModuleName::ExchangeSuit, *exchange_view_);
  scope_ += Tour::Add(*exchange_view_);
}

// Defined here because the header only declares SuitExchangeView, and unique_ptr needs the
// complete type to delete it.
FashionSuitCtrl::~FashionSuitCtrl() = default;

void FashionSuitCtrl::OnShiZhuangSuitAllInfo() {
  // Without a looks controller there is no tab to flush; the report is already in the mirror for
  // later reads.
  if (AppearanceCtrl* appearance = AppearanceCtrl::TryInstance()) {
    appearance->FlushView(APPEARANCE_TAB_TYPE::FHTZ);
  }
}

void FashionSuitCtrl::OpenSuitExchange() { exchange_view_->Open(); }

void FashionSuitCtrl::OpenFashionShop() {
  // The route opens the tab that the value names, the value divided by 1000.
  FunOpen::Instance().OpenViewByName(GuideModuleName::Shop, TabIndex::shop_fashion);
}

int FashionSuitCtrl::CheckGoodsRemNumIsOk() const {
  // The data does not know whether suits are unlocked, so the answer is passed in.
  return data_.CheckGoodsRemNumIsOk(
      FunOpen::Instance().GetFunIsOpened(FunName::FashionSuit).is_open);
}

void FashionSuitCtrl::SendShiZhuangSuitOperaReq(int opera_type, int param_1, int param_2) {
  Send(CSShiZhuangSuitOperaReq{.opera_type = opera_type, .param_1 = param_1, .param_2 = param_2});
}

REGISTER_CONTROLLER(FashionSuitCtrl);

}  // namespace corvanth
