#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/token.h"
#include "protocol/pay_order.h"

// What the recharge feature offers others: its window and the one way to pay.
namespace corvanth::recharge {

// The window's tabs.
enum class RechargeTab { CZ = 1, JBP = 2, VIP = 3, YC = 4, TZJH = 5 };

// Whether top-ups are switched on in this build's configuration; it holds before any window is
// made. While they are off, paid features refuse with the text NotOpenCloseBeta of OpenServer.
bool IsOpenRecharge();
// Opens the recharge window at that tab, or at the one it showed last.
void Open(std::optional<RechargeTab> tab = std::nullopt);
// Pays through the channel, unless the role is on a cross server, recharge is switched off or the
// role's record is not there yet; each refusal is told to the player, whatever the kind of
// payment. Nothing is credited here: what was paid shows when the server's next top-up record
// carries it.
void Pay(PayKind kind, int money, int param = 0);
// Every purchase with real money asks here, once and in the same words: the offer's own lines,
// then, on a channel that moves no real money, that none moves. OK pays as Pay does; the token
// ends the question with whoever asked it.
[[nodiscard]] Token AskToPay(std::string offer, PayKind kind, int money, int param = 0);
// The usual offer line of a purchase with real money: the price and what it buys.
std::string PayOffer(int money, std::string_view what);
// The shortcut panel of the tiers whose first bonus is still to be had, for a window that offers a
// top-up: just above that window's z-order, or above everything open. The recharge window closes
// it when it closes.
void OpenCheck(std::optional<int> above_z_order = std::nullopt);
// The shining title picture that stands for VIP levels 19 to 24 wherever a VIP level is shown;
// nothing for the other levels, which show their number.
std::optional<std::string> GetVipLevelRes(int vip_level);
// The player uses the item: a VIP card opens the window at its VIP tab; any other item nothing.
void UseVipCardOpenVip(int item_id);

// The month card as the server last told it: `buy_times` is 1 while a card runs, else 0;
// `reward_num` is 1 while the running card's reward of today waits to be fetched.
struct MonthCardInfo {
  int buy_times = 0;
  int reward_num = 0;
};
// Nothing before the server's first word of the card.
std::optional<MonthCardInfo> GetMonthCardInfo();
// Hears each record of the month card, after the recharge feature has read it.
[[nodiscard]] Token FollowMonthCard(std::function<void()> listener);
// Buys the month card: its top-up tier, asked and paid as AskToPay asks and pays any.
[[nodiscard]] Token BuyMonthCard();

}  // namespace corvanth::recharge
