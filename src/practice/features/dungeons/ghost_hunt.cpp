#include <array>
#include <map>

#include "practice/feature.h"
#include "practice/features/combat/combat.h"
#include "practice/features/dungeons/scene_runs.h"
#include "practice/features/events/calendar.h"
#include "practice/features/world/world.h"
#include "protocol/daily_activity.h"
#include "protocol/fuben.h"
#include "protocol/scene_exit.h"

namespace corvanth::practice {
namespace {

constexpr int kGhostScene = 6401;
constexpr int kShade = 9501;
// The fortune ghost walks with every other hunt, starting with the first.
constexpr int kFortuneGhost = 9502;
constexpr int kVigourPerShade = 20;
constexpr int kVigourForFortune = 120;
constexpr int64_t kAfterHunt = 10;
// A hunt not won by then is over, and the player is put out soon after.
constexpr int64_t kHuntSeconds = 300;
constexpr int64_t kAfterTimeUp = 3;
constexpr int kWithFortune = 0;
// The hollow's first word waits until the client has had time to load it: a word that comes
// while the scene still loads finds no hunt there to show it.
constexpr int64_t kFirstWordDelay = 2;

// The veteran has laid a few ghosts already today.
constexpr int kVeteranCatches = 5;
constexpr int kVeteranVigour = 200;

// The hunts so far, and the ghosts laid today with the vigour they paid.
struct GhostHuntState {
  static constexpr std::string_view kSaveName = "ghost_hunt";
  int hunts = 0;
  int open_day = 0;  // The calendar's day that the day's counts are of.
  int day_vigour = 0;
  int day_catches = 0;
  FIELDS(hunts, open_day, day_vigour, day_catches)

  void Init(Role& role, Server& server) {
    if (!role.is_veteran) return;
    open_day = server.Use<Calendar>().OpenDay();
    day_vigour = kVeteranVigour;
    day_catches = kVeteranCatches;
  }
};

Wave GhostsOf(int variant) {
  constexpr std::array<TilePos, 4> kSpots = {{{34, 27}, {38, 31}, {40, 24}, {44, 28}}};
  Wave ghosts;
  for (const TilePos spot : kSpots) ghosts.push_back({kShade, spot});
  if (variant == kWithFortune)
    ghosts.push_back({.monster_id = kFortuneGhost, .tile = {47, 26}, .boss = true});
  return ghosts;
}

}  // namespace

// The ghost hunt's dungeon: a hollow of shades, and on every other hunt a fortune ghost among
// them. Each ghost laid pays vigour, which the day's totals keep; the hunt ends when the last has
// fallen. Nothing in the game leads there yet, so "ghosthunt" enters it.
class GhostHunt : public Feature {
 public:
  explicit GhostHunt(Server& server) : Feature(server), runs_(server) {
    OnGm("ghosthunt", [this](Player& player, const GmArguments&) { Enter(player); });
    // A hunt left before its end is given up; the next one starts afresh.
    On<CSLeaveFB>([this](Player& player) { Forget(player); });
    scope_ += Use<Combat>().monster_killed.Connect(
        [this](Player& player, const MonsterKill& kill) { OnKill(player, kill); });
    scope_ += Use<Calendar>().day_passed.Connect([this] {
      for (Player* player : server_.Players()) SendDay(*player);
    });
  }

  void OnEnter(Player& player) override { SendDay(player); }
  void OnLeave(Player& player) override { Forget(player); }
  void OnTick(double) override {
    SendDueFirstWords();
    EndTimedOutHunts();
    runs_.PutOutDue();
  }

 private:
  void Forget(Player& player) {
    runs_.Forget(player);
    first_word_due_.erase(&player);
  }

  void Enter(Player& player) {
    // A hunt whose hollow the player has left some other way is over too.
    if (const WaveRun* run = runs_.Find(player)) {
      const Place& here = World::PlaceOf(player);
      if (here.Config().id == run->scene_id && here.Key() == run->key) {
        return player.Refuse("You are hunting already.");
      }
      Forget(player);
    }
    const int variant = player.State<GhostHuntState>().hunts % 2;
    WaveRun* run = runs_.Enter(player, kGhostScene, variant);
    if (run == nullptr) return player.Refuse("The hollow is shut.");
    runs_.Stand(*run, GhostsOf(variant));
    player.Send(SCSceneFbTimeOut{.time_out = run->start + kHuntSeconds});
    first_word_due_[&player] = run->start + kFirstWordDelay;
  }

  void EndTimedOutHunts() {
    for (Player* player : runs_.Players()) {
      WaveRun* run = runs_.Find(*player);
      if (run->kick_out != 0 || runs_.Now() < run->start + kHuntSeconds) continue;
      runs_.Finish(*run, false, kAfterTimeUp);
      Send(*player, *run, SCZhuaGuiFbInfo::kReasonFinished);
    }
  }

  void SendDueFirstWords() {
    for (auto it = first_word_due_.begin(); it != first_word_due_.end();) {
      WaveRun* run = runs_.Find(*it->first);
      if (run != nullptr && runs_.Now() < it->second) {
        ++it;
        continue;
      }
      if (run != nullptr) Send(*it->first, *run, 0);
      it = first_word_due_.erase(it);
    }
  }

  void OnKill(Player& player, const MonsterKill& kill) {
    WaveRun* run = runs_.Find(player);
    const int bosses_before = run != nullptr ? run->killed_bosses : 0;
    if (run == nullptr || !runs_.CountKill(player, kill, GhostsOf(run->variant))) return;
    GhostHuntState& today = Today(player);
    ++today.day_catches;
    today.day_vigour += run->killed_bosses > bosses_before ? kVigourForFortune : kVigourPerShade;
    SendDay(player);
    first_word_due_.erase(&player);
    if (run->left == 0) {
      runs_.Finish(*run, true, kAfterHunt);
      ++player.State<GhostHuntState>().hunts;
    }
    Send(player, *run, run->left == 0 ? SCZhuaGuiFbInfo::kReasonFinished : 0);
  }

  // The day's counts, begun again when the calendar turns.
  GhostHuntState& Today(Player& player) {
    GhostHuntState& state = player.State<GhostHuntState>();
    const int today = Use<Calendar>().OpenDay();
    if (state.open_day != today) {
      state.open_day = today;
      state.day_vigour = 0;
      state.day_catches = 0;
    }
    return state;
  }

  void SendDay(Player& player) {
    const GhostHuntState& today = Today(player);
    player.Send(SCZhuaGuiRoleInfo{.zhuagui_day_gethuoli = today.day_vigour,
                                  .zhuagui_day_catch_count = today.day_catches});
  }

  static void Send(Player& player, const WaveRun& run, int reason) {
    const int vigour =
        run.killed_monsters * kVigourPerShade + run.killed_bosses * kVigourForFortune;
    player.Send(
        SCZhuaGuiFbInfo{.reason = reason,
                        .monster_count = run.left,
                        .ishave_boss = run.variant == kWithFortune ? 1 : 0,
                        .boss_isdead = run.killed_bosses > 0 ? 1 : 0,
                        .zhuagui_info_list = {{.uid = player.role.role_id, .get_huoli = vigour}}});
  }

  WaveRuns runs_;
  std::map<Player*, int64_t> first_word_due_;
  Scope scope_;
};

REGISTER_FEATURE(GhostHunt);

}  // namespace corvanth::practice
