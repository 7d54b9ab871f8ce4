#include <algorithm>
#include <optional>
#include <vector>

#include "base/random.h"
#include "practice/features/character/roles.h"
#include "practice/features/events/calendar.h"
#include "protocol/server_activity.h"

namespace corvanth::practice {
namespace {

constexpr int kOpenServerDays = 7;
constexpr int kCoinDigits = 7;       // Six digits and the multiplier, one revealed a day.
constexpr int kGoldDigits = 3;       // Two digits and the multiplier, rolled by the player.
constexpr int kGoldRollDegree = 60;  // The day's activeness that a gold roll needs.
constexpr int kVeteranDegree = 100;

// The role's lucky rolls: each digit -1 until revealed; the coin number is drawn when first seen.
struct OpeningRollsRole {
  static constexpr std::string_view kSaveName = "opening_rolls";
  std::vector<int> coin_digits;
  std::vector<int> gold_digits;
  int coin_gotten = 0;
  int gold_gotten = 0;
  int degree = 0;  // Today's activeness, for the gold roll.
  FIELDS(coin_digits, gold_digits, coin_gotten, gold_gotten, degree)

  void Init(Role& role) { degree = role.is_veteran ? kVeteranDegree : 0; }
};

constexpr int kCoinSalt = 1;
constexpr int kGoldSalt = 2;

// A role's own digits, which leave the server's shared draws to those who count on their order.
Random DigitsOf(const Player& player, int salt) {
  return Random(static_cast<uint64_t>(player.role.role_id) * 1'000'003ULL +
                static_cast<uint64_t>(salt));
}

bool Refused(Player& player, std::string_view why) {
  player.Refuse(why);
  return false;
}

// The number the digits make, times the multiplier; none while a digit is hidden.
std::optional<int64_t> RolledAmount(const std::vector<int>& digits) {
  if (digits.empty() || std::ranges::any_of(digits, [](int d) { return d < 0; })) return {};
  int64_t number = 0;
  for (size_t k = 0; k + 1 < digits.size(); ++k) number = number * 10 + digits[k];
  return number * digits.back();
}

}  // namespace

// The opening week's lucky rolls: the coin number shows a digit more each day of the week; the
// gold number's digits are rolled by a role active enough today (the veteran is; "/gm
// rolldegree:N" sets the day's activeness). Each number is paid once, in coin or bound gold.
class OpeningRolls : public Feature {
 public:
  explicit OpeningRolls(Server& server) : Feature(server) {
    On(&OpeningRolls::Operate);
    OnGm("rolldegree", [this](Player& player, const GmArguments& words) {
      player.State<OpeningRollsRole>().degree = words.Int(0);
      Send(player);
    });
    scope_ += Use<Calendar>().day_passed.Connect([this] {
      for (Player* player : server_.Players()) {
        player->State<OpeningRollsRole>().degree = player->role.is_veteran ? kVeteranDegree : 0;
        Send(*player);
      }
    });
  }

  void OnEnter(Player& player) override { Send(player); }

 private:
  bool InOpeningWeek() const {
    const int day = Use<Calendar>().OpenDay();
    return day >= 1 && day <= kOpenServerDays;
  }

  RollMoneyRecord CoinRecord(const Player& player, OpeningRollsRole& state) const {
    if (state.coin_digits.size() != kCoinDigits) {
      state.coin_digits.clear();
      Random digits = DigitsOf(player, kCoinSalt);
      for (int k = 0; k < kCoinDigits; ++k) {
        // No leading 0, and a multiplier of at least 1.
        const bool first_or_last = k == 0 || k == kCoinDigits - 1;
        state.coin_digits.push_back(digits.Int(first_or_last ? 1 : 0, 9));
      }
    }
    const int shown = std::clamp(Use<Calendar>().OpenDay(), 0, kCoinDigits);
    RollMoneyRecord record{.is_gotten = state.coin_gotten};
    for (int k = 0; k < kCoinDigits; ++k) {
      record.numbers.push_back(k < shown ? state.coin_digits[static_cast<size_t>(k)] : -1);
    }
    return record;
  }

  static RollMoneyRecord GoldRecord(const OpeningRollsRole& state) {
    std::vector<int> digits = state.gold_digits;
    digits.resize(kGoldDigits, -1);
    return {.numbers = digits,
            .is_gotten = state.gold_gotten,
            .today_degree = state.degree,
            .total_need_degree = kGoldRollDegree};
  }

  void Send(Player& player) {
    OpeningRollsRole& state = player.State<OpeningRollsRole>();
    player.Send(SCRollMoneyInfo{.coin = CoinRecord(player, state), .gold = GoldRecord(state)});
  }

  void Operate(Player& player, const CSRollMoneyOperaReq& request) {
    OpeningRollsRole& state = player.State<OpeningRollsRole>();
    bool done = true;
    switch (request.opera_type) {
      case RollMoneyEnum::ROLL_MONEY_OPERA_TYPE_QUERY:
        break;
      case RollMoneyEnum::ROLL_MONEY_OPERA_TYPE_ROLL_GOLD:
        done = RollGold(player, state);
        break;
      case RollMoneyEnum::ROLL_MONEY_OPERA_TYPE_FETCH_COIN_REWARD:
        done = Fetch(player, CoinRecord(player, state).numbers, state.coin_gotten, Money::kCoin);
        break;
      case RollMoneyEnum::ROLL_MONEY_OPERA_TYPE_FETCH_GOLD_REWARD:
        done = Fetch(player, GoldRecord(state).numbers, state.gold_gotten, Money::kBindGold);
        break;
      default:
        done = Refused(player, "Not here.");
    }
    if (done) Send(player);
  }

  bool RollGold(Player& player, OpeningRollsRole& state) {
    if (!InOpeningWeek()) return Refused(player, "The lucky roll has ended.");
    if (state.gold_gotten != 0 || state.gold_digits.size() >= kGoldDigits) {
      return Refused(player, "Every digit has been rolled.");
    }
    if (state.degree < kGoldRollDegree) return Refused(player, "Not active enough today.");
    // No leading 0, and a multiplier of at least 1.
    const bool multiplier = state.gold_digits.size() + 1 == kGoldDigits;
    Random digits = DigitsOf(player, kGoldSalt + static_cast<int>(state.gold_digits.size()));
    state.gold_digits.push_back(digits.Int(multiplier || state.gold_digits.empty() ? 1 : 0, 9));
    return true;
  }

  // Pays a revealed number once.
  bool Fetch(Player& player, const std::vector<int>& digits, int& gotten, int currency) {
    if (gotten != 0) return Refused(player, "That reward has been claimed.");
    const std::optional<int64_t> amount = RolledAmount(digits);
    if (!amount) return Refused(player, "Roll every digit first.");
    gotten = 1;
    Use<Roles>().Give(player, currency, *amount);
    return true;
  }
};

REGISTER_FEATURE(OpeningRolls);

}  // namespace corvanth::practice
