#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/token.h"
#include "protocol/pay_order.h"

// What the login feature offers others: the operator's signed web endpoints.
namespace corvanth::login {

// What the store-review gift endpoint is asked: the gift's state, or to hand it over.
enum class RoleGiftAsk { kClaim = 0, kStatus = 1 };

// The endpoint's `ret`, or nothing for no reply, one that is not a JSON object, one without `msg`
// and one whose `ret` is no integer.
using OnRoleGift = std::function<void(std::optional<int64_t> ret)>;

// Sends the signed GET for the main role to the store-review gift endpoint. `on_reply` is called
// exactly once, unless the token ends first. Without an endpoint, or with one that is neither
// https nor on this machine, nothing is sent and it hears nothing at once.
[[nodiscard]] Token AskRoleGift(RoleGiftAsk ask, OnRoleGift on_reply);
// The channel's word on whether its players may claim the store-review gift; nothing where the
// channel does not say.
std::optional<bool> IsCanGetGift();
// Sends the player to the store's review page, where the channel has one.
void GoToStoreReview();
// Where no store exists, the desktop's stand-in tells the operator's site, as a store would, that
// the main role has reviewed the game.
[[nodiscard]] Token StandInStoreReview();

// The active channel's id, as its rows of the channel table name it ("dev" on the desktop).
std::string GetSpid();

// ---- Payment, through the active channel, in the channel's money units ----

// Whether the channel takes payments at all.
bool CanPay();
// False for the desktop channel's stand-in, which moves no real money; the confirmation says so.
bool PaysRealMoney();
// Hands the payment to the channel and reports the pay event. Nothing is credited here: what was
// paid shows when the game server's next top-up record carries it, and a refusal of the channel
// is told to the player. The caller has checked the refusals of the recharge switch and the cross
// server.
void Pay(PayKind kind, int money, int param = 0);

// Asks the operator whether the super-VIP gift waits, where the operator offers one.
void InquireSuperVipGift();
// The operator's last word on that gift, for a super VIP only; false until it has answered.
bool IsSuperVipGiftOpen();
// Heard after each answer of the super-VIP gift query has set its flags.
[[nodiscard]] Token OnSuperVipGiftAnswered(std::function<void()> listener);

}  // namespace corvanth::login
