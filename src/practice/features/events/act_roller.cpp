// The lucky roll: a wheel of prizes and a gold pool shared by the whole server. A roll takes its
// gold once, adds part of it to the pool and lands on a cell at random: an item cell gives its
// item, a gold cell pays its share of the pool. The ten latest wins are kept, stamped, for
// everyone. It runs while the operator opens it: "/gm randact:2048 SECONDS" (0 closes).

#include <algorithm>
#include <deque>

#include "framework/tables/lucky_roll_table.h"
#include "practice/features/character/roles.h"
#include "practice/features/events/activities.h"
#include "practice/features/inventory/bag.h"
#include "protocol/act_roller.h"
#include "protocol/activity_type.h"
#include "protocol/knapsack.h"

namespace corvanth::practice {
namespace {

constexpr int kTenRolls = 10;
constexpr size_t kWinnersKept = 10;
constexpr int64_t kStartingPool = 8'000;
constexpr int kPoolSharePercent = 50;  // Of each roll's gold, what goes into the pool.
constexpr int kPercent = 100;

// The role's own count of rolls.
struct ActRollerRole {
  static constexpr std::string_view kSaveName = "act_roller";
  int roll_times = 0;
  FIELDS(roll_times)
};

// Who won before anyone played here.
const LuckyRollWinner kEarlierWinners[] = {
    {.user_name = "Mirela Thorn", .reward_type = 1, .item_id = 28003, .num = 1},
    {.user_name = "Oskar Brand", .reward_type = 2, .gold = 1'200},
    {.user_name = "Ysolde Fen", .reward_type = 1, .item_id = 26102, .num = 2},
};

}  // namespace

class ActRoller : public Feature {
 public:
  explicit ActRoller(Server& server) : Feature(server) {
    On(&ActRoller::Operate);
    const auto now = static_cast<int64_t>(server_.Now());
    int64_t age = static_cast<int64_t>(std::size(kEarlierWinners)) * 600;
    for (LuckyRollWinner winner : kEarlierWinners) {
      winner.time_stamp = now - age;
      age -= 600;
      winners_.push_front(winner);
    }
  }

 private:
  void Operate(Player& player, const CSLuckyRollActivityOperaReq& request) {
    if (request.opera_type == LuckyRollOperaType::INFO) return SendInfo(player);
    if (request.opera_type != LuckyRollOperaType::ROLL) return player.Refuse("Not here.");
    Roll(player, request.is_tan_roll == 1 ? kTenRolls : 1);
  }

  // The gold is taken once for the whole request, before anything is drawn.
  void Roll(Player& player, int times) {
    if (!Use<Activities>().IsOpen(ACTIVITY_TYPE::Act_Roller)) {
      return player.Refuse("The lucky roll is not running.");
    }
    const LuckyRollTable& table = Table<LuckyRollTable>();
    const int64_t unit =
        table.other.empty() ? 0 : table.other.front().lucky_roll_unit_roll_consume_gold;
    if (table.lucky_roll.empty() || unit < 1) return player.Refuse("The wheel has no prizes.");
    const int64_t cost = unit * times;
    if (!Use<Roles>().Spend(player, Money::kGold, cost)) {
      return player.Refuse("You have too little gold for that.");
    }
    pool_ += cost * kPoolSharePercent / kPercent;
    player.State<ActRollerRole>().roll_times += times;
    int last_seq = 0;
    for (int roll = 0; roll < times; ++roll) {
      const LuckyRollCellRow& cell = server_.Rng().Pick(table.lucky_roll);
      Pay(player, cell);
      last_seq = cell.seq;
    }
    if (times == 1) player.Send(SCLuckyRollActivityRollResult{.reward_index = last_seq});
    for (Player* each : server_.Players()) SendInfo(*each);
  }

  void Pay(Player& player, const LuckyRollCellRow& cell) {
    LuckyRollWinner win{.user_name = player.role.role_name,
                        .reward_type = cell.reward_type,
                        .time_stamp = static_cast<int64_t>(server_.Now())};
    if (cell.reward_type == static_cast<int>(LuckyRollRewardType::kGold)) {
      win.gold = pool_ * std::clamp(cell.gold_percent, 0, kPercent) / kPercent;
      pool_ -= win.gold;
      Use<Roles>().Give(player, Money::kGold, win.gold);
    } else {
      win.item_id = cell.reward_item.item_id;
      win.num = static_cast<int>(cell.reward_item.num);
      Use<Bag>().GiveOrKeep(player, {cell.reward_item}, PUT_REASON_TYPE::PUT_REASON_LUCKYROLL);
    }
    winners_.push_front(win);
    if (winners_.size() > kWinnersKept) winners_.pop_back();
  }

  void SendInfo(Player& player) {
    player.Send(SCLuckyRollActivityInfo{.roll_times = player.State<ActRollerRole>().roll_times,
                                        .gold_poll = pool_,
                                        .winner_list = {winners_.begin(), winners_.end()}});
  }

  int64_t pool_ = kStartingPool;
  std::deque<LuckyRollWinner> winners_;
};

REGISTER_FEATURE(ActRoller);

}  // namespace corvanth::practice
