/*
 * Sells a once-a-day offer in two steps. Sell or TakeWithTier records the purchase and a debt in
 * the player's saved state; HandOver, called afterwards, pays the debt with the chest and tells
 * the client.
 */
#include "practice/features/commerce/baiyuan_gift.h"

#include <utility>

#include "framework/tables/recharge_table.h"
#include "practice/features/events/calendar.h"
#include "practice/features/inventory/bag.h"
#include "protocol/baiyuan_gift.h"
#include "protocol/common_struct.h"

namespace corvanth::practice {

struct BaiYuanGift::GiftState {
  static constexpr std::string_view kSaveName = "hundred_gift";
  int bought_day = 0;      // The calendar's day of the last purchase.
  bool owes_gift = false;  // Credited, and the chest not yet in the bag.
  FIELDS(bought_day, owes_gift)
};

BaiYuanGift::BaiYuanGift(Server& server) : Feature(server) {
  // Nothing is reset at the day's change: bought_day merely stops matching, and the clients have
  // to be told.
  scope_ += Use<Calendar>().day_passed.Connect([this] {
    for (Player* player : server_.Players()) SendInfo(*player);
  });
}

BaiYuanGift::GiftState& BaiYuanGift::StateOf(Player& player) { return player.State<GiftState>(); }

bool BaiYuanGift::IsOfferPrice(int money) {
  const auto& offers = Table<RechargeRewardTable>().other;
  if (offers.empty()) return false;
  const int64_t gold = offers.front().hundred_recharge;
  // The table holds gold, so it is scaled down to money first. Without the check for more than 0,
  // an unset offer would match a payment of 0.
  return gold > 0 && money == gold / COMMON_CONSTS::RECHARGE_SCALE;
}

std::optional<int64_t> BaiYuanGift::Sell(Player& player, int money) {
  if (!TakeWithTier(player, money)) return std::nullopt;
  // The list cannot be empty here, because IsOfferPrice has already found a price in it.
  return Table<RechargeRewardTable>().other.front().hundred_recharge;
}

bool BaiYuanGift::TakeWithTier(Player& player, int money) {
  if (!IsOfferPrice(money)) return false;
  GiftState& state = StateOf(player);
  const int today = Use<Calendar>().OpenDay();
  if (state.bought_day == today) return false;
  state.bought_day = today;
  state.owes_gift = true;
  return true;
}

void BaiYuanGift::HandOver(Player& player) {
  GiftState& state = StateOf(player);
  // Clears the debt as it reads it, so a second call gives no second chest.
  if (!std::exchange(state.owes_gift, false)) return;
  const auto& offers = Table<RechargeRewardTable>().other;
  if (!offers.empty()) Use<Bag>().GiveOrKeep(player, {offers.front().hundred_gift});
  SendInfo(player);
}

void BaiYuanGift::SendInfo(Player& player) {
  const bool bought = StateOf(player).bought_day == Use<Calendar>().OpenDay();
  player.Send(SCHundredGiftInfo{.today_has_buy = bought ? 1 : 0});
}

REGISTER_FEATURE(BaiYuanGift);

}  // namespace corvanth::practice
