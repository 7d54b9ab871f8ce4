#include <algorithm>
#include <iterator>
#include <map>
#include <string_view>
#include <vector>

#include "base/local_time.h"
#include "framework/tables/plaza_tower_tables.h"
#include "practice/features/character/day_counters.h"
#include "practice/features/character/roles.h"
#include "practice/features/commerce/vip_rights.h"
#include "practice/features/events/plaza_waves.h"
#include "practice/features/events/scene_rewards.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/world/world.h"
#include "protocol/daily_activity.h"
#include "protocol/scene_exit.h"

namespace corvanth::practice {
namespace {

enum Status { kStandby = 1, kStart = 2 };

int FreeTimesOf(const std::vector<DailyEntryOtherRow>& rows) {
  return rows.empty() ? 0 : rows.front().free_join_times;
}

int BuyCostOf(const std::vector<DailyEntryOtherRow>& rows) {
  return rows.empty() ? 0 : rows.front().buy_times_cost;
}

// The tower's map, and its three halls' tasks: each band between two halls stays walled until the
// hall below it is cleared.
constexpr int kTowerScene = 7240;
constexpr int kTowerLevel = 1;
constexpr int kSlay = 1;
constexpr int kGather = 2;
const SuoYaoTaTaskEntry kTowerStages[] = {
    {.task_index = 1, .task_type = kSlay, .param_id = 1008, .param_max = 20},
    {.task_index = 2, .task_type = kSlay, .param_id = 1020, .param_max = 12},
    {.task_index = 3, .task_type = kGather, .param_id = 106, .param_max = 3},
    {.task_index = 4, .task_type = kSlay, .param_id = 1021, .param_max = 1},
};
constexpr int kVeteranTowerTickets = 2;
constexpr int kTowerStageCount = static_cast<int>(std::size(kTowerStages));

// A run of the tower: whether one is under way, the stage being played, from 1, and the score so
// far.
struct TowerRun {
  bool on = false;
  int stage = 1;
  int score = 0;
};

// What a run's score earns when it ends, in the plaza and in the tower.
constexpr int64_t kPlazaExpPerPoint = 80;
constexpr int64_t kPlazaCoinPerPoint = 5;
constexpr int64_t kTowerExpPerPoint = 60;
constexpr int64_t kTowerCoinPerPoint = 4;
constexpr int kTowerStageScore = 120;
// How long a cleared tower keeps its players, as the end panel's count-down shows.
constexpr int64_t kClearedTowerStaySeconds = 10;

// A run of the day, in seconds after local midnight.
struct Window {
  int64_t start = 0;
  int64_t end = 0;
};

constexpr int64_t kHour = 3600;
constexpr int64_t kMinute = 60;
constexpr int64_t kPlazaOpenSeconds = 20 * kMinute;

struct Kind {
  Window windows[2];
  DAY_COUNT counter;
  VipPowerId right;
};

const Kind kPlaza{
    {{11 * kHour, 11 * kHour + 20 * kMinute}, {18 * kHour, 18 * kHour + 20 * kMinute}},
    DAYCOUNT_ID_JOIN_YAOSHOUGUANGCHANG,
    VipPowerId::buy_enter_yaoshouplaza};
const Kind kTower{
    {{14 * kHour, 14 * kHour + 30 * kMinute}, {20 * kHour, 20 * kHour + 30 * kMinute}},
    DAYCOUNT_ID_JOIN_SUOYAOTA,
    VipPowerId::buy_enter_suoyaota};

// The server's best run of the plaza, which the whole server sees.
constexpr int64_t kBestHolderUid = 9001;
constexpr std::string_view kBestHolderName = "Lady Wen";
constexpr int kPlazaServerBest = 1860;

// A role's best runs.
struct ScoredBests {
  static constexpr std::string_view kSaveName = "scored_activities";
  int plaza = 0;
  int tower = 0;
  FIELDS(plaza, tower)

  void Init(Role& role) {
    if (!role.is_veteran) return;
    plaza = 1240;
    tower = 960;
  }
};

// Waiting for the next run of today or tomorrow, or running one; `opened` is a run opened out of
// its hours, which runs first.
DailyActState StateAt(const Kind& kind, int64_t now, Window opened = {}) {
  if (now >= opened.start && now < opened.end) {
    return {.status = kStart,
            .next_status_time = opened.end,
            .next_standby_time = opened.end,
            .next_stop_time = opened.end};
  }
  for (int day = 0; day <= 1; ++day) {
    const int64_t midnight = LocalMidnight(static_cast<double>(now), day);
    for (const Window& window : kind.windows) {
      const int64_t start = midnight + window.start;
      const int64_t end = midnight + window.end;
      if (now >= end) continue;
      const bool running = now >= start;
      return {.status = running ? kStart : kStandby,
              .next_status_time = running ? end : start,
              .next_standby_time = end,
              .next_stop_time = end};
    }
  }
  return {};
}

}  // namespace

// The beast plaza and the tower of demons: their day's runs and best scores, and their entries,
// free or bought within the VIP allowance. Either is entered, the entry counted and a bought one
// paid for. The plaza's waves are fought in a square of the player's own; a GM command clears a
// stage of the tower. A run's end with a score offers its reward.
class ScoredActivities : public Feature {
 public:
  explicit ScoredActivities(Server& server)
      : Feature(server),
        plaza_waves_(server, [this](Player& player, int score) { EndPlazaRun(player, score); }) {
    // The veteran holds the tower's ticket and not the plaza's.
    const std::vector<DailyEntryOtherRow> tower = Table<SuoYaoTaTable>().other_cfg;
    if (!tower.empty() && tower.front().juanzhou_itemid > 0) {
      Use<Bag>().AddVeteranKit({{tower.front().juanzhou_itemid, kVeteranTowerTickets}});
    }
    On<CSGetYaoShouGuangChangState>([this](Player& player) { SendPlaza(player); });
    On<CSGetSuoYaoTaState>([this](Player& player) { SendTower(player); });
    On<CSEnterYaoShouGuangChang>([this](Player& player, const CSEnterYaoShouGuangChang& request) {
      Enter(player, kPlaza, request.is_buy_times);
    });
    On<CSEnterSuoYaoTa>([this](Player& player, const CSEnterSuoYaoTa& request) {
      Enter(player, kTower, request.is_buy_times);
    });
    OnGm("towerstage", [this](Player& player, const GmArguments& words) {
      if (World::PlaceOf(player).SceneId() != kTowerScene)
        return player.Refuse("You are not in the tower.");
      TowerRun& run = player.Temporary<TowerRun>();
      if (!run.on) return player.Refuse("Your run of the tower is over.");
      // One past the last stage clears the top hall.
      run.stage = std::clamp(words.Int(0, run.stage + 1), 1, kTowerStageCount + 1);
      run.score = kTowerStageScore * (run.stage - 1);
      SendTowerRun(player);
      if (run.stage > kTowerStageCount) ClearTower(player);
    });
    // "plazaopen:SECONDS" opens a run of the plaza now, for that long or 20 minutes.
    OnGm("plazaopen", [this](Player&, const GmArguments& words) {
      plaza_opened_ = {.start = Now(), .end = Now() + words.Int64(0, kPlazaOpenSeconds)};
    });
    // Leaving the tower ends the run; a score earns its reward, which the end panel offers.
    On<CSLeaveFB>([this](Player& player) { EndTowerRun(player); });
  }

  void OnEnter(Player& player) override {
    SendPlaza(player);
    SendTower(player);
  }

  void OnLeave(Player& player) override {
    leaving_.erase(&player);
    plaza_waves_.Forget(player);
  }

  // A cleared tower's players are led out once its end panel has had its time.
  void OnTick(double) override {
    TickPlaza();
    const int64_t now = Now();
    for (auto it = leaving_.begin(); it != leaving_.end();) {
      if (now < it->second) {
        ++it;
        continue;
      }
      Player& player = *it->first;
      it = leaving_.erase(it);
      if (World::PlaceOf(player).SceneId() == kTowerScene) Use<World>().ReturnToOpenWorld(player);
    }
  }

 private:
  DailyActState StateOf(const Kind& kind, int best) const {
    const bool plaza = &kind == &kPlaza;
    DailyActState state = StateAt(kind, Now(), plaza ? plaza_opened_ : Window{});
    state.datais_valid = 1;
    state.syt_max_score = best;
    if (plaza) {
      state.quanfu_topscore = kPlazaServerBest;
      state.quanfu_topscore_uid = kBestHolderUid;
      state.quanfu_topscore_name = std::string(kBestHolderName);
    }
    return state;
  }

  void SendPlaza(Player& player) {
    player.Send(SCYaoShouGuangChangState{StateOf(kPlaza, player.State<ScoredBests>().plaza)});
  }

  // Nobody else climbs this tower: its record is the player's own best, and stands empty until
  // the player has one.
  void SendTower(Player& player) {
    const int best = player.State<ScoredBests>().tower;
    DailyActState state = StateOf(kTower, best);
    if (best > 0) {
      const RoleVo& role = Use<Roles>().Vo(player);
      state.quanfu_topscore = best;
      state.quanfu_topscore_uid = role.role_id;
      state.quanfu_topscore_name = role.role_name;
    }
    player.Send(SCSuoYaoTaState{state});
  }

  void Enter(Player& player, const Kind& kind, int is_buy_times) {
    const int used = Use<DayCounters>().Get(player, kind.counter);
    const int free_times = &kind == &kPlaza ? FreeTimesOf(Table<YaoShouGuangChangTable>().other_cfg)
                                            : FreeTimesOf(Table<SuoYaoTaTable>().other_cfg);
    if (is_buy_times == 0 && used >= free_times) {
      return player.Refuse("No free entries are left today.");
    }
    if (is_buy_times != 0) {
      const int bought = std::max(used - free_times, 0);
      const int allowed =
          VipRightAt(Table<VipTable>(), kind.right, Use<Roles>().Vo(player).vip_level);
      if (bought >= allowed) return player.Refuse("Your VIP level allows no more entries today.");
    }
    const bool plaza = &kind == &kPlaza;
    const int cost = plaza ? BuyCostOf(Table<YaoShouGuangChangTable>().other_cfg)
                           : BuyCostOf(Table<SuoYaoTaTable>().other_cfg);
    if (is_buy_times != 0 && cost > 0 && !Use<Roles>().Spend(player, Money::kGold, cost)) return;
    if (plaza) {
      if (!plaza_waves_.Enter(player, PlazaOpen())) return player.Refuse("The plaza is shut.");
    } else if (!Use<World>().Teleport(player, kTowerScene)) {
      return;
    }
    Use<DayCounters>().Add(player, kind.counter);
    if (plaza) return;
    player.Temporary<TowerRun>() = {.on = true};
    SendTowerRun(player);
  }

  int64_t Now() const { return static_cast<int64_t>(server_.Now()); }

  // The top hall cleared: the run ends inside the tower, whose end panel counts down to the way
  // out.
  void ClearTower(Player& player) {
    EndTowerRun(player);
    leaving_[&player] = Now() + kClearedTowerStaySeconds;
  }

  // A run's end with a score: a new best is kept, and the reward is offered.
  void EndTowerRun(Player& player) {
    TowerRun& run = player.Temporary<TowerRun>();
    if (!run.on) return;
    run.on = false;
    if (run.score <= 0) return;
    int& best = player.State<ScoredBests>().tower;
    best = std::max(best, run.score);
    SendTower(player);
    SceneActivityReward& reward = player.Temporary<PendingSceneReward>().tower;
    reward = {.score = run.score,
              .exp = run.score * kTowerExpPerPoint,
              .bind_coin = run.score * kTowerCoinPerPoint};
    player.Send(SCNotifySuoYaoTaReward{reward});
  }

  bool PlazaOpen() const { return StateOf(kPlaza, 0).status == kStart; }

  // The plaza's opening and close reach every player, and start and end the runs in its squares.
  void TickPlaza() {
    const bool open = PlazaOpen();
    if (open != plaza_was_open_) {
      for (Player* player : server_.Players()) SendPlaza(*player);
      plaza_was_open_ = open;
    }
    plaza_waves_.Tick(open);
  }

  // A plaza run's end: a new best is kept, and a score earns its reward, which the end panel
  // offers.
  void EndPlazaRun(Player& player, int score) {
    if (score <= 0) return;
    int& best = player.State<ScoredBests>().plaza;
    best = std::max(best, score);
    SceneActivityReward& reward = player.Temporary<PendingSceneReward>().plaza;
    reward = {
        .score = score, .exp = score * kPlazaExpPerPoint, .bind_coin = score * kPlazaCoinPerPoint};
    player.Send(SCNotifyYaoShouGuangChangReward{reward});
    SendPlaza(player);
  }

  // The stages before the run's are done, the run's has begun.
  void SendTowerRun(Player& player) {
    const TowerRun& run = player.Temporary<TowerRun>();
    SCSuoYaoTaFBInfo info{.fb_lv = kTowerLevel};
    for (SuoYaoTaTaskEntry task : kTowerStages) {
      if (task.task_index < run.stage) task.param_num = task.param_max;
      info.task_list.push_back(task);
    }
    info.user_list.push_back({.uid = Use<Roles>().Vo(player).role_id, .score = run.score});
    player.Send(info);
  }

  // When each player of a cleared tower is led out.
  std::map<Player*, int64_t> leaving_;
  PlazaWaves plaza_waves_;
  Window plaza_opened_;
  bool plaza_was_open_ = false;
};

REGISTER_FEATURE(ScoredActivities);

}  // namespace corvanth::practice
