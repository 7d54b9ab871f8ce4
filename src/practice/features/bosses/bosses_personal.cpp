/*
 * Runs solo boss fights from entry to exit. Enter checks the request, takes the entry item,
 * teleports the player into a freshly keyed scene and records a PersonalRun. On later ticks the
 * boss is stood up, and the run ends through Finish, reached by the kill, the time limit or a GM
 * command. Finish marks the run with a kick-out time and leaves the record in place, so the tick
 * can still put the player out. The map of runs, keyed by player, is the state these steps share.
 */
#include <algorithm>
#include <map>
#include <vector>

#include "framework/tables/person_boss_table.h"
#include "practice/core/timed_runs.h"
#include "practice/features/character/day_counters.h"
#include "practice/features/character/roles.h"
#include "practice/features/combat/combat.h"
#include "practice/features/commerce/vip_rights.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/world/inhabitants.h"
#include "practice/features/world/world.h"
#include "protocol/boss_rows.h"
#include "protocol/day_counter.h"
#include "protocol/fuben.h"
#include "protocol/scene_exit.h"
#include "protocol/scene_type.h"
#include "protocol/vip.h"

namespace corvanth::practice {
namespace {

// The boss must fall within this time; either way the player is put out this long after.
constexpr int64_t kBossSeconds = 300;
constexpr int64_t kKickOutSeconds = 8;

// One player's stay in a lair. The run is open while kick_out is 0 and settled once it is set;
// lair points into the table's rows and is not owned here.
struct PersonalRun {
  const BossSheetRow* lair = nullptr;
  // Picks out this player's own copy of the scene: the same key goes to Teleport on entry and to
  // FindPlace when the boss is stood up.
  int key = 0;
  int64_t start = 0;
  int boss = 0;  // The boss's object id, once it stands.
  int64_t kick_out = 0;
  bool passed = false;
};

// Lairs where one player fights one boss alone: an entry of the day and its writs, a boss that
// must fall in time, the sure rewards of a kill, and the way out either way.
class BossPersonal : public Feature {
 public:
  explicit BossPersonal(Server& server) : Feature(server) {
    Use<Bag>().AddVeteranKit({{26943, 12}});
    On<CSEnterFB>([this](Player& player, const CSEnterFB& request) {
      if (request.fb_type == FBCT_PERSON_BOSS) Enter(player, request.param_1);
    });
    On<CSLeaveFB>([this](Player& player) { runs_.erase(&player); });
    scope_ += Use<Combat>().monster_killed.Connect(
        [this](Player& player, MonsterKill kill) { OnKill(player, kill.monster_id); });
    // Slays the boss of the lair the player stands in.
    OnGm("pbclear", [this](Player& player, const GmArguments&) { Finish(player, true); });
    // Ends the run there as lost, as if its time had run out.
    OnGm("pbfail", [this](Player& player, const GmArguments&) { Finish(player, false); });
  }

  void OnLeave(Player& player) override { runs_.erase(&player); }

  void OnTick(double) override {
    TickTimedRuns<PersonalRun>(
        runs_, Now(),
        {.advance =
             [this](Player&, PersonalRun& run) {
               // A boss id of 0 means none stands yet, so a spawn that fails is tried again the
               // next time this is called.
               if (run.boss == 0) StandBoss(run);
             },
         .is_late = [this](const PersonalRun& run) { return Now() >= run.start + kBossSeconds; },
         .time_up = [this](Player& player) { Finish(player, false); },
         .put_out = Use<World>().PutOut()});
  }

 private:
  int64_t Now() const { return static_cast<int64_t>(server_.Now()); }

  const BossSheetRow* LairOf(int layer) const {
    for (const BossSheetRow& row : Table<PersonBossTable>().boss_scene_cfg) {
      if (row.layer == layer) return &row;
    }
    return nullptr;
  }

  // Worked out anew at each entry from the current VIP level, so a level gained during the day
  // counts at once.
  int EntriesAllowed(Player& player) const {
    return VipRightAt(Table<VipTable>(), VipPowerId::PERSONAL_BOSS,
                      Use<Roles>().Vo(player).vip_level);
  }

  void Enter(Player& player, int layer) {
    const BossSheetRow* lair = LairOf(layer);
    if (lair == nullptr) return player.Refuse("There is no such lair.");
    if (runs_.contains(&player)) return player.Refuse("You are already in a lair.");
    if (Use<Roles>().Vo(player).level < lair->need_level) {
      return player.Refuse("Your level is too low for that lair.");
    }
    DayCounters& counters = Use<DayCounters>();
    // The counter holds entries already made: with 2 allowed, counts 0 and 1 pass and 2 is
    // refused.
    if (counters.Get(player, DAYCOUNT_ID_PERSON_BOSS_ENTER_TIMES) >= EntriesAllowed(player)) {
      return player.Refuse("No personal boss entries are left today.");
    }
    if (!Use<Bag>().Take(player, lair->need_item_id, lair->need_item_num)) return;
    World& world = Use<World>();
    const int key = world.NewSceneKey();
    if (!world.Teleport(player, lair->scene_id, {}, key)) return player.Refuse("The lair is shut.");
    player.Send(SCFbCanEnterResult{.can_enter = 1, .fb_type = FBCT_PERSON_BOSS});
    // Counted after the teleport has succeeded, so a shut lair does not use up one of the day's
    // entries.
    counters.Add(player, DAYCOUNT_ID_PERSON_BOSS_ENTER_TIMES);
    PersonalRun& run = runs_[&player] = {.lair = lair, .key = key, .start = Now()};
    player.Send(SCSceneFbTimeOut{.time_out = run.start + kBossSeconds});
    SendScene(player, run);
  }

  void StandBoss(PersonalRun& run) {
    Place* place = Use<World>().FindPlace(run.lair->scene_id, run.key);
    if (place == nullptr) return;
    const TilePos tile{run.lair->x_pos, run.lair->y_pos};
    if (WorldObject* boss = Use<Inhabitants>().SpawnMonster(*place, run.lair->boss_id, tile)) {
      boss->wander_range = 0;
      run.boss = boss->obj_id;
    }
  }

  // Kills reach this from all over the world, so a player without an open run, or a monster other
  // than the lair's boss, is passed over.
  void OnKill(Player& player, int monster_id) {
    const auto found = runs_.find(&player);
    if (found == runs_.end() || found->second.kick_out != 0) return;
    if (found->second.lair->boss_id == monster_id) Finish(player, true);
  }

  // Settles a run once. The kick_out test makes the first outcome final: a boss killed after the
  // time ran out gives no reward, and a second kill gives no second one. A run settled at 1300
  // puts the player out at 1308.
  void Finish(Player& player, bool passed) {
    const auto found = runs_.find(&player);
    if (found == runs_.end() || found->second.kick_out != 0) return;
    PersonalRun& run = found->second;
    run.kick_out = Now() + kKickOutSeconds;
    run.passed = passed;
    if (passed) Use<Bag>().GiveOrKeep(player, run.lair->reward_item);
    SendScene(player, run);
  }

  void SendScene(Player& player, const PersonalRun& run) {
    SCFBSceneLogicInfo info;
    info.time_out_stamp = run.start + kBossSeconds;
    info.scene_type = static_cast<int>(SceneType::PERSON_BOSS);
    info.is_finish = run.kick_out != 0 ? 1 : 0;
    info.is_pass = run.passed ? 1 : 0;
    info.total_boss_num = 1;
    info.kill_boss_num = run.passed ? 1 : 0;
    // Seconds since entry at the moment of sending: a run begun at 1000 and won at 1045 reports
    // 45.
    info.pass_time_s = static_cast<int>(Now() - run.start);
    info.kick_timestamp = run.kick_out;
    player.Send(info);
  }

  std::map<Player*, PersonalRun> runs_;
};

}  // namespace

REGISTER_FEATURE(BossPersonal);

}  // namespace corvanth::practice
