#include "protocol/exp_pool.h"
#include "framework/tables/exp_pool_table.h"
#include "practice/features/character/roles.h"
#include "practice/features/events/calendar.h"

namespace corvanth::practice {
namespace {

constexpr int kPoolDays = 3;

struct ExpPoolState {
  static constexpr std::string_view kSaveName = "exp_pool";
  bool claimed = false;
  FIELDS(claimed)
};

// The experience pool of the server's first three days: each day adds its row, and a VIP role of
// the row's level claims it all at once.
class ExpPool : public Feature {
 public:
  explicit ExpPool(Server& server) : Feature(server) {
    On<CSGetExpFromExpPool>([this](Player& player) { Claim(player); });
    scope_ += Use<Calendar>().day_passed.Connect([this] {
      for (Player* player : server_.Players()) SendInfo(*player);
    });
  }

  void OnEnter(Player& player) override { SendInfo(player); }

 private:
  // Below 0 once claimed, or outside the first days.
  int64_t Total(Player& player) {
    const int day = Use<Calendar>().OpenDay();
    if (player.State<ExpPoolState>().claimed || day < 1 || day > kPoolDays) return -1;
    int64_t total = 0;
    for (const ExpPoolRow& row : Table<OpenGameActivityTable>().exp_pool) {
      if (row.open_day <= day) total += row.exp;
    }
    return total;
  }

  void Claim(Player& player) {
    const int64_t total = Total(player);
    const auto& rows = Table<OpenGameActivityTable>().exp_pool;
    const int least_level = rows.empty() ? 0 : rows.front().reward_level;
    if (total < 0) return player.Refuse("The pool is empty.");
    if (Use<Roles>().Vo(player).vip_level <= 0) return player.Refuse("Only VIPs draw on the pool.");
    if (player.role.level < least_level) return player.Refuse("You are not yet strong enough.");
    player.State<ExpPoolState>().claimed = true;
    Use<Roles>().AddExp(player, total);
    SendInfo(player);
  }

  void SendInfo(Player& player) { player.Send(SCExpPoolInfo{.total_exp = Total(player)}); }
};

}  // namespace

REGISTER_FEATURE(ExpPool);

}  // namespace corvanth::practice
