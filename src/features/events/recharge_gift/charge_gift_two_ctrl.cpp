/*
 * Describes the single-recharge rebate to the shared recharge gift controller, which holds all the
 * behaviour.
 */
#include "features/events/recharge_gift/charge_gift_two_ctrl.h"

#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "player/remind/remind_id.h"
#include "protocol/activity_type.h"

namespace corvanth {

// The icon, red dot, route and count-down key must differ from those of ChargeGiftCtrl, because
// both controllers register with the same shared managers.
ChargeGiftTwoCtrl::ChargeGiftTwoCtrl()
    : RechargeGiftCtrlOf(
          {.activity_type = ACTIVITY_TYPE::RAND_ACTIVITY_SINGLE_REBATE,
           .icon_name = "btn_recharge_gift2",
           .icon_order = 43,
           .remind_id = RemindId::RechargeGift2,
           .route = GuideModuleName::RechargeGift2,
           .query_opera = RA_DANBI_CHONGZHI2_OPERA_TYPE::RA_DANBI_CHONGZHI2_OPERA_TYPE_QUERY_INFO},
          {.name = "RechargeGiftTwoView",
           .title = Lang("RechargeGift", "TitleTwo"),
           .title_picture = "t_recharge_gift2",
           .layout = "recharge_gifttwo_ui_cfg",
           .count_down_key = "recharge_gift2"}) {}

REGISTER_CONTROLLER(ChargeGiftTwoCtrl);

}  // namespace corvanth
