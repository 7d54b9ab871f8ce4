/*
 * Forwards the synthesis functions to ComposeData and ComposeCtrl, so that callers need neither
 * header. The lookups go through the ComposeData instance, which ComposeCtrl holds as a member,
 * while the request goes through a static method.
 */
#include "features/inventory/compose/compose_api.h"

#include "features/inventory/compose/compose_ctrl.h"
#include "features/inventory/compose/compose_data.h"

namespace corvanth::compose {

int GetComposeSeq(int product_id) { return ComposeData::Instance().GetComposeSeq(product_id); }

std::vector<ItemDataWrapper> GetMaterialCfgByID(int product_id) {
  return ComposeData::Instance().GetMaterialCfgByID(product_id);
}

int64_t ComposeMaxNum(int product_id) { return ComposeData::Instance().ComposeMaxNum(product_id); }

void SendComposeReq(int product_seq, int64_t num, int compose_type) {
  ComposeCtrl::SendComposeReq(product_seq, num, compose_type);
}

}  // namespace corvanth::compose
