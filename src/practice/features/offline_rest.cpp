/*
 * Keeps each player's balance of offline rest in seconds and reports it to the client. The balance
 * starts from the role's standing in Init, then changes through AddTime when an item is used, or
 * through the GM command. Both end in Send with the BUY_TIME reason, while OnEnter sends with
 * LOGIN. The absence a veteran is shown is made of the fixed figures below, not measured from a
 * clock.
 */
#include <algorithm>

#include "practice/features/bag.h"
#include "practice/features/item_use.h"
#include "protocol/offline_rest.h"

namespace corvanth::practice {
namespace {

// In seconds, so 20 hours; a newcomer starts with half of it.
constexpr int64_t kMostRest = 72000;
constexpr int64_t kNewcomerRest = 36000;
// The veteran was away three hours, and has a little over four hours of rest left.
constexpr int64_t kVeteranRest = 15000;
constexpr int64_t kVeteranAway = 10800;
constexpr int64_t kAwayExp = 2'480'000;
constexpr int64_t kAwayPetExp = 640'000;
constexpr int64_t kAwayCoin = 58'000;
constexpr int64_t kExpPerMinute = 13'800;
// Equipment counts by quality, from 0.
const std::vector<int> kGained{0, 12, 9, 5, 3, 1};
// Set against kGained, one piece of quality 4 (3 - 2) and the only one of quality 5 (1 - 0) are
// left uneaten.
const std::vector<int> kEaten{0, 12, 9, 5, 2, 0};
constexpr int kTwoHourItem = 22536;
constexpr int kFiveHourItem = 22537;

struct OfflineRestState {
  static constexpr std::string_view kSaveName = "offline_rest";
  int64_t remain = kNewcomerRest;
  bool is_veteran = false;
  bool kit_given = false;
  FIELDS(remain, is_veteran, kit_given)

  void Init(Role& role) {
    is_veteran = role.is_veteran;
    remain = role.is_veteran ? kVeteranRest : kNewcomerRest;
  }
};

// Offline rest: what an absence gained, shown at every entry (the veteran always comes back from
// one), and the items that add time.
class OfflineRest : public Feature {
 public:
  explicit OfflineRest(Server& server) : Feature(server) {
    scope_ += Use<ItemUse>().effects.Register(
        ItemUseType::kOfflineRest, [this](Player& player, const ItemConfig& config, int64_t num) {
          return AddTime(player, config.param1 * num);
        });
    // "setofflinerest:SECONDS"
    OnGm("setofflinerest", [this](Player& player, const GmArguments& words) {
      // Unlike AddTime this sets the balance and so can lower it: -5 becomes 0, and 90000 becomes
      // 72000.
      player.State<OfflineRestState>().remain = std::clamp<int64_t>(words.Int64(0), 0, kMostRest);
      Send(player, OFFLINE_REST_INFO_NOTIFY_REASON::OFFLINE_REST_INFO_NOTIFY_REASON_BUY_TIME);
    });
  }

  void OnEnter(Player& player) override {
    OfflineRestState& state = player.State<OfflineRestState>();
    // The exchange marks the kit as given in the same step as it asks. A newcomer stops at the
    // first test, so the flag stays false.
    if (state.is_veteran && !std::exchange(state.kit_given, true)) {
      Use<Bag>().Give(player, {{.item_id = kTwoHourItem, .num = 3, .is_bind = 1},
                               {.item_id = kFiveHourItem, .num = 1, .is_bind = 1}});
    }
    Send(player, OFFLINE_REST_INFO_NOTIFY_REASON::OFFLINE_REST_INFO_NOTIFY_REASON_LOGIN);
  }

 private:
  // What passes the cap is lost.
  bool AddTime(Player& player, int64_t seconds) {
    OfflineRestState& state = player.State<OfflineRestState>();
    // Only a balance that is already full refuses; one second below the cap is enough for an item
    // to count.
    if (state.remain >= kMostRest) {
      player.Refuse("Your offline rest is full.");
      return false;
    }
    // With 70000 left, 7200 more makes 77200, which is stored as 72000.
    state.remain = std::min(state.remain + seconds, kMostRest);
    Send(player, OFFLINE_REST_INFO_NOTIFY_REASON::OFFLINE_REST_INFO_NOTIFY_REASON_BUY_TIME);
    return true;
  }

  void Send(Player& player, OFFLINE_REST_INFO_NOTIFY_REASON reason) {
    const OfflineRestState& state = player.State<OfflineRestState>();
    // Both levels are the current one, so the message shows no level gained. The cap on the
    // balance keeps it well within an int.
    SCOfflineRestInfo info{.notify_reson = static_cast<int>(reason),
                           .get_exp_per_minute = kExpPerMinute,
                           .get_exp_per_minute_pank_value = kExpPerMinute,
                           .remain_offline_rest_time = static_cast<int>(state.remain),
                           .old_level = player.role.level,
                           .new_level = player.role.level};
    // A purchase sends the same message without the absence, so the gains are not shown again each
    // time rest is added. The figures are only put in the message; nothing here credits them to
    // the role.
    const bool returns_from_rest =
        state.is_veteran &&
        reason == OFFLINE_REST_INFO_NOTIFY_REASON::OFFLINE_REST_INFO_NOTIFY_REASON_LOGIN;
    if (returns_from_rest) {
      info.pass_offline_rest_time = static_cast<int>(kVeteranAway);
      info.add_exp = kAwayExp;
      info.add_coin = kAwayCoin;
      info.lingchong_exp = kAwayPetExp;
      info.add_equip_info = kGained;
      info.eat_equip_info = kEaten;
    }
    player.Send(info);
  }
};

}  // namespace

REGISTER_FEATURE(OfflineRest);

}  // namespace corvanth::practice
