/*
 * Runs a timed solo race for each player on the course scene, with the clock deciding everything.
 * Arriving there stores a take-off time twenty seconds ahead in the player's temporary state.
 * Every tick then derives the phase from that time alone and tells the client when it changes. The
 * senders read the stored state, so it has to be updated before they are called.
 */
#include <algorithm>
#include <map>

#include "practice/features/events/activities.h"
#include "practice/features/world/world.h"
#include "protocol/sword_race.h"

namespace corvanth::practice {
namespace {

// The Cloudsea Sword Course, where the race is flown.
constexpr int kCourseScene = 6301;
constexpr int64_t kReadySeconds = 20;
constexpr int64_t kRaceSeconds = 120;
constexpr int kSkills = 7;
constexpr int kLaps = 3;
enum Phase { kReady = 0, kRunning = 1, kOver = 2 };
// The own-race status while the swords fly.
constexpr int kFlying = 2;
constexpr const char* kRivals[] = {"Cloud Swallow", "Jade Kite", "Thunder Reed", "Pale Heron"};

struct RaceState {
  int64_t start_run_time = 0;
  int phase = kReady;
  int64_t score = 0;
};

// The flying-sword race: entering puts the racer on the course; it waits for take-off, flies its
// laps with skills lit in turn, and ends with the ranking.
class PaoKu : public Feature {
 public:
  explicit PaoKu(Server& server) : Feature(server) {
    // The entry only teleports. The race starts from the arrival handler below, so reaching the
    // course by another way starts one too.
    scope_ += Use<Activities>().entries.Register(
        ACTIVITY_TYPE::ACTIVITY_PAOKU,
        [this](Player& player, int) { Use<World>().Teleport(player, kCourseScene); });
    scope_ += Use<World>().arrived.Connect([this](Player& player) {
      if (IsOnCourse(player)) StartRace(player);
    });
    On<CSYujianQiumingshanReportRankScore>(
        [this](Player& player, const CSYujianQiumingshanReportRankScore& report) {
          player.Temporary<RaceState>().score = std::max(0, report.rank_score);
          SendRanks(player);
        });
  }

  void OnTick(double) override {
    for (Player* player : server_.Players()) {
      if (IsOnCourse(*player)) Fly(*player);
    }
  }

 private:
  // Whole seconds, which the modulo test in Fly relies on.
  int64_t Now() const { return static_cast<int64_t>(server_.Now()); }
  static bool IsOnCourse(Player& player) {
    return World::PlaceOf(player).SceneId() == kCourseScene;
  }

  void StartRace(Player& player) {
    RaceState& race = player.Temporary<RaceState>();
    // A second arrival starts over: the score, left out here, goes back to 0. This must come
    // before the first Fly, since a start time of 0 would count the whole server clock as time
    // flown.
    race = {.start_run_time = Now() + kReadySeconds, .phase = kReady};
    SendPhase(player);
    SendInfo(player);
    SendRanks(player);
  }

  void Fly(Player& player) {
    RaceState& race = player.Temporary<RaceState>();
    const int64_t flown = Now() - race.start_run_time;
    // Negative until take-off: -20 to -1 is ready, 0 to 119 running, 120 and later over.
    const int phase = flown < 0 ? kReady : flown < kRaceSeconds ? kRunning : kOver;
    if (phase == race.phase) {
      // Between phase changes, progress is sent only in seconds divisible by ten.
      if (phase == kRunning && flown % 10 == 0) SendInfo(player);
      return;
    }
    // Storing the phase first also makes the closing messages below go out once, as later ticks
    // find it unchanged.
    race.phase = phase;
    SendPhase(player);
    SendInfo(player);
    if (phase == kOver) {
      player.Send(SCYujianQiumingshanArriveEnd{});
      player.Send(SCYujianQiumingshanEndInfo{});
      SendRanks(player);
    }
  }

  void SendPhase(Player& player) {
    const RaceState& race = player.Temporary<RaceState>();
    player.Send(SCYujianQiumingshanPhase{.activity_phase = race.phase,
                                         .start_run_time = race.start_run_time});
  }

  // While flying, the skills light one after another.
  void SendInfo(Player& player) {
    const RaceState& race = player.Temporary<RaceState>();
    const int64_t flown = std::max<int64_t>(0, Now() - race.start_run_time);
    std::vector<int> flags(kSkills, 0);
    if (race.phase == kRunning) {
      // One skill is lit at take-off and another every 15 seconds: at 40 seconds 40 / 15 = 2, so
      // three are lit, and all seven from 90.
      for (int i = 0; i <= static_cast<int>(flown / 15) && i < kSkills; ++i) flags[i] = 1;
    }
    // Multiplied before dividing, or integer division would give 0 until the end: 40 * 3 / 120 = 1
    // lap. The cap holds it at 3 afterwards.
    const int circle = static_cast<int>(std::min<int64_t>(kLaps, flown * kLaps / kRaceSeconds));
    player.Send(SCYujianQiumingshanInfo{.status = race.phase == kRunning ? kFlying : 0,
                                        .have_skill_flag = flags,
                                        .effect_left_s_list = {},
                                        .rank = 2,
                                        .skill_speedup_percent = 20,
                                        .circle = circle,
                                        .rank_score = static_cast<int>(flown)});
  }

  void SendRanks(Player& player) {
    SCYujianQiumingshanRankInfo ranks;
    int score = 400;
    for (const char* rival : kRivals) {
      ranks.rank_list.push_back(
          {.uid = score, .user_name = rival, .circle = 2, .rank_score = score});
      score -= 90;
    }
    // The rivals score 400, 310, 220 and 130, so 350 at index 1 keeps the list descending and
    // agrees with the rank of 2 in SendInfo.
    ranks.rank_list.insert(ranks.rank_list.begin() + 1, {.uid = player.role.role_id,
                                                         .user_name = player.role.role_name,
                                                         .circle = 2,
                                                         .rank_score = 350});
    player.Send(ranks);
  }
};

}  // namespace

REGISTER_FEATURE(PaoKu);

}  // namespace corvanth::practice
