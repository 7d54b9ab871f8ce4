/*
 * Decides how a single or a tenfold hunt is paid and sends the request, at once or after the
 * player confirms. Both hunts return a token: empty when the request has already gone out,
 * otherwise the one that keeps the dialog open, so a caller must store it. Nothing is remembered
 * here between calls; times, prices and charms are read afresh from BaguaData, the clock and the
 * item bag.
 */
#include "features/growth/bagua/bagua_hunts.h"

#include "base/maths.h"
#include "features/growth/bagua/bagua_ctrl.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/items/item_data.h"
#include "ui/controls/alert.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "BAGUA";
constexpr double kSecondsPerMinute = 60;
constexpr int kTenHunts = 10;

Token Confirm(std::string text, std::function<void()> on_ok) {
  return Alert::Ask({.text = std::move(text),
                     .on_ok = std::move(on_ok),
                     .has_check_box = true,
                     .is_checked = false});
}

}  // namespace

bool BaguaHunts::HoldsTenHuntItem(const BaguaData& data) {
  return ItemData::Instance().GetItemNumInBagById(data.GetOtherCFG().xungua_ten_need_item_id) > 0;
}

// Started minutes count whole: with 61 seconds left, 61 / 60 rounds up to 2, so the price is twice
// the per-minute gold. A wait already over would give a negative count, which is held at zero.
int64_t BaguaHunts::EarlyHuntGold(const BaguaData& data, double server_time) {
  const double left =
      static_cast<double>(data.other_info->next_xun_gua_free_fetch_timestamp) - server_time;
  // Widened to 64 bits before the multiplication, so a long wait can't overflow an int.
  return int64_t{data.GetOtherCFG().clear_times_need_gold_per_min} *
         std::max<int64_t>(CeilToInt(left / kSecondsPerMinute), 0);
}

Token BaguaHunts::HuntOnce(const BaguaData& data) {
  const int64_t due = data.other_info->next_xun_gua_free_fetch_timestamp;
  // A timestamp of zero or less means no wait is set, and the hunt goes out under the free request
  // type.
  if (due <= 0) {
    BaguaCtrl::SendBaguaSystemReq(BAGUA_SYSTEM_REQ_TYPE::XUNGUA_FREE, 1);
    return {};
  }
  const double now = TimeCtrl::GetServerTime();
  if (now >= static_cast<double>(due)) {
    BaguaCtrl::SendBaguaSystemReq(BAGUA_SYSTEM_REQ_TYPE::XUANGUA, 1);
    return {};
  }
  return Confirm(Lang(kModule, "AlertXun1", EarlyHuntGold(data, now)),
                 [] { BaguaCtrl::SendBaguaSystemReq(BAGUA_SYSTEM_REQ_TYPE::XUANGUA, 1, 0); });
}

Token BaguaHunts::HuntTen(const BaguaData& data, bool asks) {
  if (!asks) {
    BaguaCtrl::SendBaguaSystemReq(BAGUA_SYSTEM_REQ_TYPE::XUANGUA, kTenHunts,
                                  HoldsTenHuntItem(data) ? 1 : 0);
    return {};
  }
  const std::string text = HoldsTenHuntItem(data) ? Lang(kModule, "ConSumeXunGuaFu")
                                                  : Lang(kModule, "AlertXun10", data.TenHuntCost());
  // The charm is looked up again when OK is pressed, so the flag sent follows the bag at that
  // moment. The lambda holds data by reference, so data must outlive the dialog.
  return Confirm(text, [&data] {
    BaguaCtrl::SendBaguaSystemReq(BAGUA_SYSTEM_REQ_TYPE::XUANGUA, kTenHunts,
                                  HoldsTenHuntItem(data) ? 1 : 0);
  });
}

}  // namespace corvanth
