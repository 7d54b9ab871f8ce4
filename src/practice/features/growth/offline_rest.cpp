#include <algorithm>
#include <map>

#include "practice/core/database.h"
#include "practice/features/character/roles.h"
#include "practice/features/combat/combat.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/inventory/item_use.h"
#include "protocol/offline_rest.h"

namespace corvanth::practice {
namespace {

constexpr int64_t kMostRest = 72000;
constexpr int64_t kNewcomerRest = 36000;
// The veteran holds a little under seven hours: a three-hour absence leaves it short.
constexpr int64_t kVeteranRest = 25000;
// The leader account's role holds its rest nearly full: one more two-hour stone passes the cap.
constexpr int64_t kLeaderRest = 70000;
// Shorter absences, such as a dropped connection, gain nothing.
constexpr int64_t kLeastAbsence = 300;
// The hang-up rate grows with the role's level: 13,800 a minute at the veteran's 400.
constexpr int64_t kExpPerMinutePerTwoLevels = 69;
constexpr int64_t kPetShare = 4;  // The pet gains a quarter of the role's experience.
constexpr int64_t kCoinPerMinute = 320;
constexpr int64_t kSecondsPerMinute = 60;
// A six-hour absence's equipment by quality, from 0; the summary names the best two.
const std::vector<int> kGainedPerSixHours{0, 24, 18, 10, 6, 2};
const std::vector<int> kEatenPerSixHours{0, 24, 18, 10, 4, 0};
constexpr int64_t kSixHours = 21600;
// A hunting role hears its rate again well within the minute after which the client no longer
// shows a rate it heard.
constexpr double kRateRetoldAfter = 30;

struct OfflineRestState {
  static constexpr std::string_view kSaveName = "offline_rest";
  int64_t remain = kNewcomerRest;
  int64_t left_at = 0;   // Server time of the last leaving; 0 before the first.
  int64_t backdate = 0;  // Seconds that the next leaving counts as earlier than it is.
  FIELDS(remain, left_at, backdate)

  void Init(Role& role) {
    if (role.is_veteran) {
      remain = kVeteranRest;
    } else {
      remain = role.account == Database::kLeaderAccount ? kLeaderRest : kNewcomerRest;
    }
  }
};

std::vector<int> Share(const std::vector<int>& per_six_hours, int64_t seconds) {
  std::vector<int> counts;
  for (const int count : per_six_hours) {
    counts.push_back(static_cast<int>(count * seconds / kSixHours));
  }
  return counts;
}

// Offline rest: an absence spends the stored time and gains experience for it, reported at the
// next entry; the items add time, and a role that hunts hears its rate while it hunts.
// "restaway:SECONDS" backdates the next leaving.
class OfflineRest : public Feature {
 public:
  explicit OfflineRest(Server& server) : Feature(server) {
    Use<Bag>().AddVeteranKit({{22536, 3, 1}, {22537, 1, 1}});
    scope_ += Use<ItemUse>().effects.Register(
        ItemUseType::kOfflineRest, [this](Player& player, const ItemConfig& config, int64_t num) {
          return AddTime(player, config.param1 * num);
        });
    OnGm("restaway", [](Player& player, const GmArguments& words) {
      player.State<OfflineRestState>().backdate = std::max<int64_t>(words.Int64(0), 0);
    });
    // A new level brings a new rate, which the client hears at once.
    scope_ += Use<Roles>().level_changed.Connect([](Player& player) {
      player.Send(Info(
          player, OFFLINE_REST_INFO_NOTIFY_REASON::OFFLINE_REST_INFO_NOTIFY_REASON_GET_EXP_CHANGE));
    });
    scope_ += Use<Combat>().monster_killed.Connect(
        [this](Player& player, const MonsterKill&) { RetellRateWhileHunting(player); });
    // "setofflinerest:SECONDS"
    OnGm("setofflinerest", [](Player& player, const GmArguments& words) {
      player.State<OfflineRestState>().remain = std::clamp<int64_t>(words.Int64(0), 0, kMostRest);
      player.Send(
          Info(player, OFFLINE_REST_INFO_NOTIFY_REASON::OFFLINE_REST_INFO_NOTIFY_REASON_BUY_TIME));
    });
  }

  void OnEnter(Player& player) override {
    OfflineRestState& state = player.State<OfflineRestState>();
    const int64_t away = state.left_at > 0 ? Now() - state.left_at : 0;
    SCOfflineRestInfo info =
        Info(player, OFFLINE_REST_INFO_NOTIFY_REASON::OFFLINE_REST_INFO_NOTIFY_REASON_LOGIN);
    if (away >= kLeastAbsence) {
      const int64_t spent = std::min(away, state.remain);
      state.remain -= spent;
      const int64_t minutes = spent / kSecondsPerMinute;
      info.remain_offline_rest_time = static_cast<int>(state.remain);
      info.pass_offline_rest_time = static_cast<int>(spent);
      info.add_exp = minutes * info.get_exp_per_minute;
      // The experience is the role's for real, and may raise its level.
      Use<Roles>().AddExp(player, info.add_exp);
      info.new_level = player.role.level;
      info.get_exp_per_minute = info.get_exp_per_minute_pank_value = RateAt(player.role.level);
      info.lingchong_exp = info.add_exp / kPetShare;
      info.add_coin = minutes * kCoinPerMinute;
      info.add_equip_info = Share(kGainedPerSixHours, spent);
      info.eat_equip_info = Share(kEatenPerSixHours, spent);
    }
    state.left_at = 0;
    player.Send(info);
    rate_told_at_[&player] = server_.Now();
  }

  void OnLeave(Player& player) override {
    OfflineRestState& state = player.State<OfflineRestState>();
    state.left_at = Now() - std::exchange(state.backdate, 0);
    rate_told_at_.erase(&player);
  }

 private:
  int64_t Now() const { return static_cast<int64_t>(server_.Now()); }

  // What passes the cap is lost.
  bool AddTime(Player& player, int64_t seconds) {
    OfflineRestState& state = player.State<OfflineRestState>();
    if (state.remain >= kMostRest) {
      player.Refuse("Your offline rest is full.");
      return false;
    }
    state.remain = std::min(state.remain + seconds, kMostRest);
    player.Send(
        Info(player, OFFLINE_REST_INFO_NOTIFY_REASON::OFFLINE_REST_INFO_NOTIFY_REASON_BUY_TIME));
    return true;
  }

  void RetellRateWhileHunting(Player& player) {
    const double now = server_.Now();
    const auto told = rate_told_at_.find(&player);
    if (told != rate_told_at_.end() && now < told->second + kRateRetoldAfter) return;
    rate_told_at_[&player] = now;
    player.Send(Info(
        player, OFFLINE_REST_INFO_NOTIFY_REASON::OFFLINE_REST_INFO_NOTIFY_REASON_GET_EXP_CHANGE));
  }

  static int64_t RateAt(int level) { return kExpPerMinutePerTwoLevels * level / 2; }

  static SCOfflineRestInfo Info(Player& player, OFFLINE_REST_INFO_NOTIFY_REASON reason) {
    const int64_t rate = RateAt(player.role.level);
    return {.notify_reson = static_cast<int>(reason),
            .get_exp_per_minute = rate,
            .get_exp_per_minute_pank_value = rate,
            .remain_offline_rest_time = static_cast<int>(player.State<OfflineRestState>().remain),
            .old_level = player.role.level,
            .new_level = player.role.level};
  }

  // When each role in the game last heard its rate, in the server's seconds.
  std::map<Player*, double> rate_told_at_;
};

}  // namespace

REGISTER_FEATURE(OfflineRest);

}  // namespace corvanth::practice
