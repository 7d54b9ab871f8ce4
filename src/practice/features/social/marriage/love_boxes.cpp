#include "practice/features/social/marriage/love_boxes.h"

#include <algorithm>
#include <vector>

#include "framework/tables/love_box_table.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "protocol/common_struct.h"
#include "protocol/marry.h"

namespace corvanth::practice {
namespace {

constexpr int64_t kDaySeconds = 86400;
constexpr int64_t kBoxSeconds = 30 * kDaySeconds;

struct LoveBoxRules : LoveBoxTable {
  using Row = LoveBoxRow;

  const Row* Find(int type) const {
    const auto found = std::find_if(love_box.begin(), love_box.end(),
                                    [&](const Row& row) { return row.type == type; });
    return found == love_box.end() ? nullptr : &*found;
  }
};

}  // namespace

bool LoveBoxes::Runs(const LoveBoxState& state, int64_t now) {
  return state.boxes.lovebox_buy_flag == 1 && now - state.boxes.lovebox_buytime < kBoxSeconds;
}

void LoveBoxes::Open(LoveBoxState& state, int64_t now) {
  // A box that still runs keeps its days and its claims.
  if (Runs(state, now)) return;
  state.boxes.lovebox_buy_flag = 1;
  state.boxes.lovebox_buytime = now;
  state.claims = {};
}

void LoveBoxes::RollDay(Player& player) {
  LoveBoxState& state = player.State<LoveBoxState>();
  const int64_t today = static_cast<int64_t>(server_.Now()) / kDaySeconds;
  if (state.claimed_day != today) state.claims.fetch_lovebox_day_reward_flag = 0;
  // A box that has run out is gone, with its claims.
  const int64_t now = static_cast<int64_t>(server_.Now());
  if (state.boxes.lovebox_buy_flag == 1 && !Runs(state, now)) {
    state.boxes.lovebox_buy_flag = 0;
    state.claims = {};
  }
}

void LoveBoxes::Send(Player& player) {
  RollDay(player);
  const LoveBoxState& state = player.State<LoveBoxState>();
  player.Send(state.boxes);
  player.Send(state.claims);
}

void LoveBoxes::OnBuy(Player& player, const CSLoveboxBuyReq& request, int64_t lover_uid,
                      bool lover_is_bot) {
  if (lover_uid == 0) return player.Refuse("Marry first.");
  LoveBoxState& state = player.State<LoveBoxState>();
  const int64_t now = static_cast<int64_t>(server_.Now());
  if (request.opera_type == 1) {
    if (Player* lover = server_.FindPlayer(lover_uid); lover && !lover_is_bot) {
      return lover->Send(SCQingYuanAllInfo{
          .info_type = QINGYUAN_INFO_TYPE::QINGYUAN_INFO_TYPE_REQ_LOVER_BUY_LOVE_BOX});
    }
    if (!lover_is_bot) return player.Refuse("Your spouse is not online.");
    return BotBuys(player);
  }
  Role* lover = lover_is_bot ? nullptr : server_.Db().FindRole(lover_uid);
  if (!lover_is_bot && !lover) return player.Refuse("Your spouse is not here.");
  // The box is the spouse's, so its time is the spouse's own box's.
  const SCLoveboxBuyInfo& theirs =
      lover ? StateOf<LoveBoxState>(*lover, server_).boxes : state.boxes;
  const bool lasts =
      lover ? theirs.lovebox_buy_flag == 1 && now - theirs.lovebox_buytime < kBoxSeconds
            : theirs.lovebox_buy_loverflag == 1 && now - theirs.lovebox_lover_buytime < kBoxSeconds;
  if (lasts) return player.Refuse("Your spouse's box still lasts.");
  if (!Pay(player)) return;
  state.boxes.lovebox_buy_loverflag = 1;
  state.boxes.lovebox_lover_buytime = now;
  // The bot answers in kind: the buyer's own box is hers.
  LoveBoxState& owner = lover ? StateOf<LoveBoxState>(*lover, server_) : state;
  Open(owner, now);
  server_.Db().Save();  // A box that the buyer is told of outlives a crash.
  if (Player* online = lover ? server_.FindPlayer(lover_uid) : nullptr) Send(*online);
  Send(player);
}

bool LoveBoxes::Pay(Player& player) {
  const LoveBoxRules::Row* price = server_.Table<LoveBoxRules>().Find(BAOXIA_TYPE::BUY_BAOXIA);
  if (!price) {
    player.Refuse("Love boxes are not sold.");
    return false;
  }
  return server_.Use<Roles>().Spend(player, Money::kGold, price->need_gold);
}

// The bot buys as a spouse who plays does: once the asker's box has run out, at the box's price,
// which the asker pays her since she holds no purse.
void LoveBoxes::BotBuys(Player& player) {
  RollDay(player);
  LoveBoxState& state = player.State<LoveBoxState>();
  const int64_t now = static_cast<int64_t>(server_.Now());
  if (Runs(state, now)) return player.Refuse("Your love box still lasts.");
  if (!Pay(player)) return;
  Open(state, now);
  server_.Db().Save();  // A box that the buyer is told of outlives a crash.
  Send(player);
}

void LoveBoxes::OnFetch(Player& player, const CSLoveboxFetchReward& request) {
  RollDay(player);
  LoveBoxState& state = player.State<LoveBoxState>();
  if (state.boxes.lovebox_buy_flag != 1) return player.Refuse("You own no love box.");
  int* claimed = request.fetch_reward_type == BAOXIA_TYPE::BUY_GET
                     ? &state.claims.fetch_lovebox_buy_reward_flag
                 : request.fetch_reward_type == BAOXIA_TYPE::EVERYDAY_GET
                     ? &state.claims.fetch_lovebox_day_reward_flag
                     : nullptr;
  const LoveBoxRules::Row* row = server_.Table<LoveBoxRules>().Find(request.fetch_reward_type);
  if (!claimed || !row) return player.Refuse("There is no such reward.");
  if (*claimed == 1) return player.Refuse("It is claimed already.");
  if (!server_.Use<Bag>().Give(player, row->reward_item)) return;
  *claimed = 1;
  if (request.fetch_reward_type == BAOXIA_TYPE::EVERYDAY_GET) {
    state.claimed_day = static_cast<int64_t>(server_.Now()) / kDaySeconds;
  }
  server_.Db().Save();  // A reward that the owner is told of is not lost to a crash.
  player.Send(state.claims);
}

}  // namespace corvanth::practice
