/*
 * Ties the offer's data and window to the rest of the client: server mirror, reminder, route, top
 * icon and tour. The icon opens the window through the route, which ends in Open like the tour
 * does.
 */
#include "features/commerce/baiyuan_gift/baiyuan_gift_ctrl.h"

#include "features/commerce/baiyuan_gift/baiyuan_gift_view.h"
#include "features/commerce/recharge/recharge_api.h"
#include "features/hud/hud.h"
#include "framework/constants/guide_module_name.h"
#include "framework/global_config.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

// After the icons that were there before, so that theirs keep their places.
constexpr int kIconOrder = 302;

}  // namespace

// The window is handed data_, which is declared before view_ and so is built earlier and destroyed
// later. Keep that order.
BaiYuanGiftCtrl::BaiYuanGiftCtrl() : view_(std::make_unique<BaiYuanGiftView>(data_)) {
  RegisterMirror(data_.info);
  scope_ += Remind::Instance().RegisterOneRemind(RemindId::baiyuangift, &CheckBaiYuanGift);
  scope_ += FunOpen::Instance().RegisterRoute(GuideModuleName::BaiYuanGift,
                                              [this](auto&&...) { Open(); });
  // Only where top-ups can be made, as the offer is one.
  scope_ +=
      Hud::AddIcon({.name = MainuiIconName::BaiYuanGift,
                    .area = HudIconArea::kTop,
                    .order = kIconOrder,
                    .route = GuideModuleName::BaiYuanGift,
                    .remind_ids = {RemindId::baiyuangift},
                    .shown_if = [] { return !IS_FREE_VERSION() && recharge::IsOpenRecharge(); }});
  scope_ += Tour::Add(*view_, [this] { Open(); });
}

// Defined here because the header only declares BaiYuanGiftView, and unique_ptr needs the full
// type to delete it.
BaiYuanGiftCtrl::~BaiYuanGiftCtrl() = default;

void BaiYuanGiftCtrl::Open() { view_->Open(); }

REGISTER_CONTROLLER(BaiYuanGiftCtrl);

}  // namespace corvanth
