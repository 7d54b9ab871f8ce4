// The double periods of double experience and double drops, and the boss hunt's list of the
// dungeon kinds whose drops are doubled. While an event runs, its doubling waits until 08:00,
// runs until 23:00 and has ended for the rest of the day; each role hears a period when it enters
// and whenever it moves on. "/gm doubleperiod:TYPE STATUS SECONDS" sets a period (an
// ACTIVITY_STATUS) for that long, after which the day's hours rule again.

#include <algorithm>
#include <map>
#include <vector>

#include "base/local_time.h"
#include "practice/features/events/activities.h"
#include "protocol/activity_type.h"
#include "protocol/server_activity.h"

namespace corvanth::practice {
namespace {

constexpr int64_t kHour = 3600;
constexpr int64_t kPeriodStart = 8 * kHour;  // From midnight.
constexpr int64_t kPeriodEnd = 23 * kHour;
constexpr int kDoubleKinds[] = {ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_EXP_DOUBLE,
                                ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_FB_DOUBLE_DROP};
// By DOUBLE_DROP_FB_TYPE: the team armoury, the copper vaults, the fairy sanctum, the tower
// defence and the war-mount lairs all drop twice, so each hall tab can show its stamp.
const std::vector<int> kDoubledKinds = {1, 1, 1, 1, 1};

struct Period {
  ACTIVITY_STATUS status = ACTIVITY_STATUS::CLOSE;
  int64_t next_status_time = 0;
  bool operator==(const Period&) const = default;
};

}  // namespace

class DoubleGain : public Feature {
 public:
  explicit DoubleGain(Server& server) : Feature(server) {
    scope_ += Use<Activities>().rand_operations.Register(
        ACTIVITY_TYPE::RAND_KILL_BOSS, [this](Player& player, int opera_type, int) {
          if (opera_type != RandActOperaType::QUERY_INFO) return player.Refuse("Not here.");
          SendHunt(player);
        });
    OnGm("doubleperiod", [this](Player&, const GmArguments& words) {
      const int type = words.Int(0);
      if (std::ranges::find(kDoubleKinds, type) == std::end(kDoubleKinds)) return;
      const auto now = static_cast<int64_t>(server_.Now());
      const int64_t until = now + std::max<int64_t>(1, words.Int64(2, kHour));
      forced_[type] = {.status = static_cast<ACTIVITY_STATUS>(std::clamp(words.Int(1), 0, 2)),
                       .next_status_time = until};
      Tell();
    });
  }

  void OnEnter(Player& player) override {
    for (const int type : kDoubleKinds) SendPeriod(player, type, PeriodOf(type));
    SendHunt(player);
  }

  void OnTick(double) override {
    const auto now = static_cast<int64_t>(server_.Now());
    std::erase_if(forced_,
                  [now](const auto& entry) { return entry.second.next_status_time <= now; });
    Tell();
  }

 private:
  // Pushes each period that has moved on since it was last told.
  void Tell() {
    for (const int type : kDoubleKinds) {
      const Period period = PeriodOf(type);
      if (told_[type] == period) continue;
      told_[type] = period;
      for (Player* player : server_.Players()) SendPeriod(*player, type, period);
    }
  }

  Period PeriodOf(int type) const {
    if (const auto forced = forced_.find(type); forced != forced_.end()) return forced->second;
    if (!Use<Activities>().IsOpen(type)) return {};
    const double now = server_.Now();
    const int64_t midnight = LocalMidnight(now);
    const auto since = static_cast<int64_t>(now) - midnight;
    if (since < kPeriodStart) return {ACTIVITY_STATUS::STANDY, midnight + kPeriodStart};
    if (since < kPeriodEnd) return {ACTIVITY_STATUS::OPEN, midnight + kPeriodEnd};
    return {ACTIVITY_STATUS::CLOSE, LocalMidnight(now, 1) + kPeriodStart};
  }

  void SendPeriod(Player& player, int type, const Period& period) {
    player.Send(SCRandActivityVersionStatus{.rand_activity_type = type,
                                            .status = static_cast<int>(period.status),
                                            .next_status_time = period.next_status_time});
  }

  void SendHunt(Player& player) {
    player.Send(SCRandActivityRewardInfo{.rand_activity_type = ACTIVITY_TYPE::RAND_KILL_BOSS,
                                         .cur_value_t = {.fb_open_list = kDoubledKinds}});
  }

  std::map<int, Period> forced_;  // By double kind, until its next_status_time.
  std::map<int, Period> told_;    // By double kind: the period last pushed to everyone.
};

REGISTER_FEATURE(DoubleGain);

}  // namespace corvanth::practice
