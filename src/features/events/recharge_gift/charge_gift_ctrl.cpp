/*
 * Describes the gift for the total topped up to the shared recharge gift controller, which holds
 * all the behaviour.
 */
#include "features/events/recharge_gift/charge_gift_ctrl.h"

#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "player/remind/remind_id.h"
#include "protocol/activity_type.h"

namespace corvanth {

// The window's description omits the activity type and the source of tiers, since the base
// constructor fills in both before it makes the window.
ChargeGiftCtrl::ChargeGiftCtrl()
    : RechargeGiftCtrlOf(
          {.activity_type = ACTIVITY_TYPE::RAND_ACTIVITY_RECHARGE_GIFT,
           .icon_name = "btn_recharge_gift",
           .icon_order = 42,
           .remind_id = RemindId::RechargeGift,
           .route = GuideModuleName::RechargeGift,
           .query_opera = RA_CHONGZHI_HAOLI_OPERA_TYPE::RA_CHONGZHI_HAOLI_OPERA_TYPE_QUERY_INFO},
          {.name = "RechargeGiftView",
           .title = Lang("RechargeGift", "Title"),
           .title_picture = "t_recharge_gift",
           .layout = "recharge_gift_ui_cfg",
           .count_down_key = "recharge_gift"}) {}

REGISTER_CONTROLLER(ChargeGiftCtrl);

}  // namespace corvanth
