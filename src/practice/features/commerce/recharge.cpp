// The role's top-up record. The practice server takes no payments: a GM command stands for one
// the channel has confirmed, and credits it once.

#include "protocol/recharge.h"
#include "practice/features/events/calendar.h"

namespace corvanth::practice {
namespace {

constexpr int64_t kVeteranHistory = 6480;
constexpr int kVeteranCount = 12;
constexpr int64_t kLargestPayment = 1'000'000;  // Keeps the totals far from overflowing.

struct RechargeState {
  static constexpr std::string_view kSaveName = "recharge";
  int64_t history = 0;
  int count = 0;
  int64_t today = 0;
  int today_open_day = 0;  // The calendar's day that `today` counts.
  FIELDS(history, count, today, today_open_day)

  void Init(Role& role) {
    if (!role.is_veteran) return;
    history = kVeteranHistory;
    count = kVeteranCount;
  }
};

class Recharge : public Feature {
 public:
  explicit Recharge(Server& server) : Feature(server) {
    scope_ += Use<Calendar>().day_passed.Connect([this] {
      for (Player* player : server_.Players()) SendInfo(*player);
    });
    // addchongzhi GOLD: a payment of that much gold arrived.
    OnGm("addchongzhi", [this](Player& player, const GmArguments& words) {
      const int64_t gold = words.Int64(0);
      if (gold > 0 && gold <= kLargestPayment) Credit(player, gold);
    });
  }

  void OnEnter(Player& player) override { SendInfo(player); }

 private:
  RechargeState& StateOf(Player& player) {
    RechargeState& state = player.State<RechargeState>();
    const int day = Use<Calendar>().OpenDay();
    if (state.today_open_day != day) state.today = 0;
    state.today_open_day = day;
    return state;
  }

  void Credit(Player& player, int64_t gold) {
    RechargeState& state = StateOf(player);
    state.history += gold;
    state.today += gold;
    ++state.count;
    SendInfo(player);
  }

  void SendInfo(Player& player) {
    const RechargeState& state = StateOf(player);
    player.Send(SCChongZhiInfo{.history_recharge = state.history,
                               .history_recharge_count = state.count,
                               .today_recharge = state.today});
  }
};

}  // namespace

REGISTER_FEATURE(Recharge);

}  // namespace corvanth::practice
