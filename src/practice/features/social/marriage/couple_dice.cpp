// The couple's dice: presence in the game, throws for both partners (the friend bot throws with
// the player), the change-fate window, the cool-down, purchases and the reward of a throw, which
// fortune sometimes doubles. Every price is taken here, and a reward is given once per throw.

#include <algorithm>
#include <set>
#include <vector>

#include "base/random.h"
#include "framework/tables/marry_games_tables.h"
#include "practice/feature.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/social/society.h"
#include "protocol/common_struct.h"
#include "protocol/marry_dungeon.h"

namespace corvanth::practice {
namespace {

namespace Req = DIAN_CHUN_REQ_TYPE;
namespace Invite = INVITE_LOVER_TYPE;

constexpr int kDice = COMMON_CONSTS::COUPLE_DIANCUN_DICE_MAX;
constexpr int kFaces = 6;
// The window and the cool-down both start at the throw. After a throw at second 100, dice can
// change through 114, the reward can be claimed from 115, and the next throw is open from 160.
constexpr int64_t kChangeLifeSeconds = 15;
constexpr int64_t kCoolDownSeconds = 60;
constexpr double kDoubleChance = 0.3;
constexpr int kDoubled = 2;
constexpr int kReasonBought = 1;
constexpr int64_t kBotId = Society::kPenFriendId;

struct DiceRules : CoupleGamesTable {
  using Other = CoupleGamesOtherRow;
  using Cd = DiceCdRow;
  using Tier = DiceRewardRow;
};

struct DiceState {
  static constexpr std::string_view kSaveName = "couple_dice";
  SCCoupleDianChunInfo info;
  // One means that no reward waits, zero that one does. Starting at one lets a new player throw at
  // once and keeps Claim from paying before the first throw.
  SCCoupleDianChunGetRewardInfo reward{.get_reward_flage = 1};
  FIELDS(info, reward)
};

// Always returns kDice faces. Change relies on that size to tell a thrown row from one never
// filled.
std::vector<int> Throw(Random& random) {
  std::vector<int> row(kDice);
  for (int& face : row) face = random.Int(1, kFaces);
  return row;
}

int Sixes(const std::vector<int>& row) { return static_cast<int>(std::ranges::count(row, kFaces)); }

}  // namespace

class CoupleDice : public Feature {
 public:
  explicit CoupleDice(Server& server) : Feature(server), random_(1231) {
    On<CSInviteLoverReq>([this](Player& player, const CSInviteLoverReq& request) {
      OnInvite(player, request.type);
    });
    On<CSDianChunReq>(
        [this](Player& player, const CSDianChunReq& request) { OnDice(player, request); });
    On<CSCoupleDianChunGetRewardReq>([this](Player& player) { Claim(player); });
    On<CSCoupleDianChunCloseReq>([this](Player& player) { LeaveGame(player); });
    // "dicecd": the cool-down ends now. "diceinvite": the lover invites the player.
    // "dicedecline": the lover turns the player's invitation down. "diceleave": the lover leaves
    // the dice page.
    OnGm("dicecd", [this](Player& player, const GmArguments&) {
      player.State<DiceState>().info.couple_dianchun_cd_time_stamp = 0;
      Send(player, 0);
    });
    OnGm("diceinvite", [](Player& player, const GmArguments&) {
      player.Send(SCInviteLoverInfo{Invite::INVITE});
    });
    OnGm("dicedecline", [](Player& player, const GmArguments&) {
      player.Send(SCInviteLoverInfo{Invite::DECLINE});
    });
    OnGm("diceleave",
         [](Player& player, const GmArguments&) { player.Send(SCCoupleDianChunCloseInfo{}); });
  }

  void OnEnter(Player& player) override {
    DiceState& state = player.State<DiceState>();
    player.Send(state.info);
    player.Send(state.reward);
  }

  // Losing the connection counts as closing the dice page, so the lover hears of it too.
  void OnLeave(Player& player) override { LeaveGame(player); }

 private:
  int64_t Now() const { return static_cast<int64_t>(server_.Now()); }
  int64_t LoverOf(Player& player) { return Use<Roles>().Vo(player).lover_uid; }

  void Send(Player& player, int reason) {
    DiceState& state = player.State<DiceState>();
    // Reason and role are written into the stored info, so each call must pass its own reason;
    // otherwise the last one would go out again.
    state.info.reason = reason;
    state.info.role_id = player.role.role_id;
    player.Send(state.info);
  }

  // The friend bot joins at once and throws with the player; a lover who plays hears of it.
  void OnInvite(Player& player, int type) {
    const int64_t lover = LoverOf(player);
    if (lover == 0) return player.Refuse("You are not married.");
    Player* other = server_.FindPlayer(lover);
    if (type == Invite::PRESENT) {
      // Entering comes before the notices. The first partner in hears nothing back; when the
      // second enters, the first is told, and the second learns at once that the first is already
      // there.
      in_game_.insert(player.role.role_id);
      if (other) other->Send(SCInviteLoverInfo{Invite::PRESENT});
      if (lover == kBotId) player.Send(SCInviteLoverInfo{Invite::PRESENT});
      if (other && in_game_.contains(lover)) player.Send(SCInviteLoverInfo{Invite::PRESENT});
      return;
    }
    if (type != Invite::INVITE && type != Invite::DECLINE) return;
    // An online lover gets the invitation or refusal as it is. If the lover is offline, only the
    // bot answers, by being present; for anyone else nothing is sent.
    if (other) return other->Send(SCInviteLoverInfo{type});
    if (lover == kBotId && type == Invite::INVITE) {
      player.Send(SCInviteLoverInfo{Invite::PRESENT});
    }
  }

  void LeaveGame(Player& player) {
    // Closing the page and then disconnecting calls this twice. The second erase removes nothing,
    // so the lover gets a single notice.
    if (in_game_.erase(player.role.role_id) == 0) return;
    if (Player* other = server_.FindPlayer(LoverOf(player)))
      other->Send(SCCoupleDianChunCloseInfo{});
  }

  // Nothing here gives gold back, so callers finish every other check before paying and change the
  // dice only after it succeeds.
  bool Pay(Player& player, int price) {
    if (Use<Roles>().Spend(player, Money::kGold, price)) return true;
    player.Refuse("Not enough gold.");
    return false;
  }

  void OnDice(Player& player, const CSDianChunReq& request) {
    if (LoverOf(player) == 0) return player.Refuse("You are not married.");
    if (request.type == Req::THROW_OR_BUY) {
      // A param of 1 throws; any other value buys a throw.
      return request.param == 1 ? ThrowDice(player) : BuyThrow(player);
    }
    if (request.type == Req::CHANGE) return Change(player, request.param);
    if (request.type == Req::REMOVE_CD) return RemoveCd(player);
  }

  void ThrowDice(Player& player) {
    const DiceRules::Other& rules = Table<DiceRules>().other;
    DiceState& state = player.State<DiceState>();
    SCCoupleDianChunInfo& info = state.info;
    const int64_t now = Now();
    if (info.couple_dianchun_cd_time_stamp > now) return player.Refuse("The dice must rest.");
    if (state.reward.get_reward_flage == 0) return player.Refuse("Claim the last reward first.");
    // Throws left are the free ones plus those bought, minus those used. If the table gave 5 free,
    // a player with 2 bought and 6 used would have one left, and the next attempt after it would
    // be refused.
    if (rules.couple_dianchun_free_count + info.buy_couple_dianchun_count -
            info.couple_dianchun_count <=
        0) {
      return player.Refuse("No throws are left today.");
    }
    // This count also picks the price row in RemoveCd, so it must rise exactly once per throw.
    ++info.couple_dianchun_count;
    info.self_dice_data = Throw(random_);
    info.qingyuan_dice_data = Throw(random_);
    info.qingyuan_dianchun_flage = 1;
    info.couple_dianchun_changelife_time_stamp = now + kChangeLifeSeconds;
    info.couple_dianchun_cd_time_stamp = now + kCoolDownSeconds;
    // Opens the reward of this throw. ThrowDice refuses to run until Claim closes it, so an
    // unclaimed reward is never overwritten.
    state.reward = {.get_reward_flage = 0, .double_reward = 0};
    player.Send(state.reward);
    Send(player, 0);
  }

  void BuyThrow(Player& player) {
    const DiceRules::Other& rules = Table<DiceRules>().other;
    SCCoupleDianChunInfo& info = player.State<DiceState>().info;
    if (info.buy_couple_dianchun_count >= rules.couple_dianchun_free_count) {
      return player.Refuse("You may buy no more throws today.");
    }
    if (!Pay(player, rules.vip_dian_chun_count)) return;
    ++info.buy_couple_dianchun_count;
    Send(player, kReasonBought);
  }

  // Fate, or one die, changes only while the window after a throw is open.
  void Change(Player& player, int place) {
    const DiceRules::Other& rules = Table<DiceRules>().other;
    SCCoupleDianChunInfo& info = player.State<DiceState>().info;
    // The window is shut at the very second of the stamp, which is when Claim begins to accept.
    // The two never overlap, so dice can't change after their reward is paid.
    if (info.couple_dianchun_changelife_time_stamp <= Now()) {
      return player.Refuse("The time to change fate has passed.");
    }
    // Place 0 means the whole row and 1 to kDice a single die. The size check catches a row that
    // was never thrown, which the index below would overrun.
    if (place < 0 || place > kDice || info.self_dice_data.size() != kDice) {
      return player.Refuse("There is no such die.");
    }
    if (!Pay(player, place == 0 ? rules.change_life_use_gold : rules.dian_chun_use_gold)) return;
    if (place == 0) {
      info.self_dice_data = Throw(random_);
    } else {
      // Places count from one and the row from zero, so place 3 rerolls element 2. The partner's
      // row is never touched.
      info.self_dice_data[static_cast<size_t>(place - 1)] = random_.Int(1, kFaces);
    }
    Send(player, 0);
  }

  void RemoveCd(Player& player) {
    SCCoupleDianChunInfo& info = player.State<DiceState>().info;
    if (info.couple_dianchun_cd_time_stamp <= Now()) return player.Refuse("The dice are ready.");
    const auto& rows = Table<DiceRules>().cd_dianchun;
    // The price depends on how many throws are counted so far: after the second throw the row with
    // cd_count 2 applies. Without a matching row the wait can't be bought off.
    const auto row = std::ranges::find(rows, info.couple_dianchun_count, &DiceRules::Cd::cd_count);
    if (row == rows.end()) return player.Refuse("The wait cannot be bought off now.");
    if (!Pay(player, row->use_gold)) return;
    info.couple_dianchun_cd_time_stamp = 0;
    Send(player, 0);
  }

  // The tier of the most sixes reached by both rows together, once per throw.
  void Claim(Player& player) {
    DiceState& state = player.State<DiceState>();
    if (state.reward.get_reward_flage != 0) return player.Refuse("No reward waits.");
    if (state.info.couple_dianchun_changelife_time_stamp > Now()) {
      return player.Refuse("Fate may still change.");
    }
    const int sixes = Sixes(state.info.self_dice_data) + Sixes(state.info.qingyuan_dice_data);
    const DiceRules::Tier* best = nullptr;
    for (const DiceRules::Tier& tier : Table<DiceRules>().couple_dianchun) {
      // The rows may stand in any order, because the highest tier within reach wins. With tiers at
      // 0, 2 and 4, three sixes give the tier of 2. If even the lowest tier is out of reach, best
      // stays null and no items are given.
      if (tier.dianchun_count <= sixes && (!best || tier.dianchun_count > best->dianchun_count)) {
        best = &tier;
      }
    }
    const bool doubled = random_.Chance(kDoubleChance);
    // The throw is closed even when no tier is reached; otherwise ThrowDice would go on refusing.
    // The doubling is reported either way.
    state.reward = {.get_reward_flage = 1, .double_reward = doubled ? kDoubled : 0};
    if (best) {
      // A copy is doubled, because best points into the shared table and multiplying there would
      // raise the reward for everyone after. An item with 3 pieces becomes 6.
      std::vector<ItemDataWrapper> items = best->reward_item;
      if (doubled) {
        for (ItemDataWrapper& item : items) item.num *= kDoubled;
      }
      Use<Bag>().GiveOrKeep(player, items);
    }
    player.Send(state.reward);
  }

  Random random_;
  // Role ids of those with the dice page open. It isn't part of the saved state, so it starts
  // empty with the feature.
  std::set<int64_t> in_game_;
};

REGISTER_FEATURE(CoupleDice);

}  // namespace corvanth::practice
