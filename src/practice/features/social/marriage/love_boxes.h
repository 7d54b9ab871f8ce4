#pragma once

#include "practice/server.h"
#include "protocol/marry_love_box.h"

namespace corvanth::practice {

struct LoveBoxState {
  static constexpr std::string_view kSaveName = "love_boxes";
  SCLoveboxBuyInfo boxes;
  SCLoveboxFetchReward claims;
  int64_t claimed_day = -1;  // The server day of the last daily claim.
  FIELDS(boxes, claims, claimed_day)
};

// The love boxes on the server's side. A box bought for a spouse who plays is set in the spouse's
// record, online or not; one bought for the friend bot is answered in kind, so both flags are
// set; a box asked of the bot she buys once the asker's has run out, at its price, which the asker
// pays; one asked of a player is relayed.
class LoveBoxes {
 public:
  explicit LoveBoxes(Server& server) : server_(server) {}

  void Send(Player& player);
  void OnBuy(Player& player, const CSLoveboxBuyReq& request, int64_t lover_uid, bool lover_is_bot);
  void OnFetch(Player& player, const CSLoveboxFetchReward& request);

 private:
  static bool Runs(const LoveBoxState& state, int64_t now);
  // The owner's box starts its days now, with nothing claimed, unless one still runs.
  static void Open(LoveBoxState& state, int64_t now);
  // Takes the box's price; a refusal tells why.
  bool Pay(Player& player);
  void BotBuys(Player& player);
  // A new day lets the daily reward be claimed again.
  void RollDay(Player& player);

  Server& server_;
};

}  // namespace corvanth::practice
