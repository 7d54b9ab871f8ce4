/*
 * Registers the shop's controller, whose methods are defined inline in its header.
 */
#include "player/shop/shop_ctrl.h"

namespace corvanth {

REGISTER_CONTROLLER(ShopCtrl);

}  // namespace corvanth
