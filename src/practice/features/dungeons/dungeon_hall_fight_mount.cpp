/*
 * Runs the war-mount lairs for FuBenPanel, from entry to way out. EnterLair moves the player to a
 * private copy of the scene and opens a LairRun; OnTick then stands the boss and watches the
 * clock, and a kill or the time limit leads to FinishLair. In lair_runs_ a player has at most one
 * run, and a kick_out of 0 marks it as undecided. Conquests are kept as bits in LairState and
 * entries in DayCounters, which sweeps use too, without opening a run.
 */
#include <utility>
#include <vector>

#include "framework/tables/fight_mount_tables.h"
#include "practice/core/timed_runs.h"
#include "practice/features/character/day_counters.h"
#include "practice/features/character/roles.h"
#include "practice/features/combat/combat.h"
#include "practice/features/commerce/vip_rights.h"
#include "practice/features/dungeons/dungeon_hall.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/world/inhabitants.h"
#include "practice/features/world/world.h"
#include "protocol/day_counter.h"
#include "protocol/fuben.h"
#include "protocol/fuben_panel.h"
#include "protocol/scene_exit.h"
#include "protocol/vip.h"

namespace corvanth::practice {
namespace {

// A lair's boss must fall within this time, and the player is put out this long after the end.
constexpr int64_t kBossSeconds = 180;
constexpr int64_t kKickOutSeconds = 5;
constexpr TilePos kBossTile{44, 28};
// Two of the boss's riders hold the road from the gate, each of the kind just below the boss.
constexpr TilePos kGuardTiles[] = {{24, 27}, {24, 31}};
constexpr int kFlagBits = 32;
// The veteran has conquered the first three lairs.
constexpr uint32_t kVeteranPasses = 0b111;

struct LairState {
  static constexpr std::string_view kSaveName = "fight_mount_lairs";
  uint32_t pass_flag = 0;  // Bit n: lair n is conquered.
  FIELDS(pass_flag)

  void Init(Role& role) {
    if (role.is_veteran) pass_flag = kVeteranPasses;
  }
};

const FightMountFbTable::Other& SettingsOf(const FightMountFbTable& table) { return table.other; }

// Gives a pointer to the table's own row, or null for a level it does not list. Levels come from
// client requests, so callers check for null.
const FightMountFbTable::Level* LairOf(const FightMountFbTable& table, int level) {
  for (const FightMountFbTable::Level& row : table.level) {
    if (row.level == level) return &row;
  }
  return nullptr;
}

}  // namespace

void FuBenPanel::ServeFightMountLairs() {
  On<CSNewFightMountFbReq>([this](Player& player, const CSNewFightMountFbReq& request) {
    switch (request.req_type) {
      case FIGHT_MOUNT_FB_REQ_TYPE_INFO:
        return SendLairInfo(player, false, {});
      case FIGHT_MOUNT_FB_REQ_TYPE_BUY_ONCE:
        return BuyLairEntry(player);
      case FIGHT_MOUNT_FB_REQ_TYPE_SWEEP:
        return SweepLair(player, request.level);
      default:
        return player.Refuse("That is no war-mount request.");
    }
  });
  On<CSEnterFB>([this](Player& player, const CSEnterFB& request) {
    // Other dungeon kinds come in the same message, so they are passed over without a refusal;
    // FuBen handles it as well and refuses the kinds it does not know.
    if (request.fb_type == FIGHT_MOUNT_FB) EnterLair(player, request.param_1);
  });
  // This message also ends other dungeons; AbandonLair does nothing for a player without a lair
  // run.
  On<CSLeaveFB>([this](Player& player) { AbandonLair(player); });
  scope_ += Use<Combat>().monster_killed.Connect(
      [this](Player& player, MonsterKill kill) { OnLairKill(player, kill.monster_id); });
  // Slays the boss of the lair the player stands in.
  OnGm("fmclear", [this](Player& player, const GmArguments&) { FinishLair(player, true); });
}

int64_t FuBenPanel::Now() const { return static_cast<int64_t>(server_.Now()); }

void FuBenPanel::OnEnter(Player& player) { SendLairInfo(player, false, {}); }

// A new run has no boss until a tick stands it here. A run started at second 1000 is late from
// 1180 on, and time_up then closes it as lost, which starts the way-out clock.
void FuBenPanel::OnTick(double) {
  TickTimedRuns<LairRun>(
      lair_runs_, Now(),
      {.advance =
           [this](Player&, LairRun& run) {
             if (run.boss == 0) StandLairBoss(run);
           },
       .is_late = [this](const LairRun& run) { return Now() >= run.start + kBossSeconds; },
       .time_up = [this](Player& player) { FinishLair(player, false); },
       .put_out = Use<World>().PutOut()});
}

int FuBenPanel::LairBuysAllowed(Player& player) const {
  return VipRightAt(Table<VipTable>(), VipPowerId::FMFB_ENTER_TIMES,
                    Use<Roles>().Vo(player).vip_level);
}

bool FuBenPanel::IsLairPassed(Player& player, int level) const {
  // Shifting a 32-bit flag by a negative count or by 32 and more is undefined, so such levels
  // count as unpassed. With a flag of 0b111, level 2 is passed and level 3 is not.
  if (level < 0 || level >= kFlagBits) return false;
  return ((player.State<LairState>().pass_flag >> level) & 1U) != 0;
}

// The first lair opens by role level alone, each later one once the one before is conquered.
bool FuBenPanel::IsLairOpen(Player& player, int level) const {
  const FightMountFbTable::Level* lair = LairOf(Table<FightMountFbTable>(), level);
  if (lair == nullptr || Use<Roles>().Vo(player).level < lair->role_level) return false;
  // Level 0 has none before it. With lairs 0 to 2 conquered, level 3 opens but level 4 does not.
  return level == 0 || IsLairPassed(player, level - 1);
}

bool FuBenPanel::LairEntryLeft(Player& player) {
  DayCounters& counters = Use<DayCounters>();
  // Bought entries widen the day's limit rather than lower the used count: 2 free and 1 bought
  // allow 3, and a third use leaves none.
  const int of_the_day = SettingsOf(Table<FightMountFbTable>()).free_times +
                         counters.Get(player, DAYCOUNT_ID_FIGHTMOUNT_FB_BUY_TIMES);
  return counters.Get(player, DAYCOUNT_ID_FIGHTMOUNT_FB_ENTER_TIMES) < of_the_day;
}

void FuBenPanel::SendLairInfo(Player& player, bool sweep, std::vector<ItemDataWrapper> rewards) {
  player.Send(SCNewFightMountFbInfo{.pass_fightmountfb_flag = player.State<LairState>().pass_flag,
                                    .is_sweep = sweep ? 1 : 0,
                                    .reward_item_list = std::move(rewards)});
}

void FuBenPanel::BuyLairEntry(Player& player) {
  DayCounters& counters = Use<DayCounters>();
  if (counters.Get(player, DAYCOUNT_ID_FIGHTMOUNT_FB_BUY_TIMES) >= LairBuysAllowed(player)) {
    return player.Refuse("Your VIP level buys no more entries today.");
  }
  // The purchase is counted only once the gold is paid.
  if (!Use<Roles>().Spend(player, Money::kGold, SettingsOf(Table<FightMountFbTable>()).gold))
    return;
  counters.Add(player, DAYCOUNT_ID_FIGHTMOUNT_FB_BUY_TIMES);
}

// A sweep clears a conquered lair at once, for an entry of the day and the sweep writs.
void FuBenPanel::SweepLair(Player& player, int level) {
  const FightMountFbTable& table = Table<FightMountFbTable>();
  const FightMountFbTable::Other& settings = SettingsOf(table);
  const FightMountFbTable::Level* lair = LairOf(table, level);
  if (lair == nullptr || !IsLairPassed(player, level)) {
    return player.Refuse("Only a conquered lair can be swept.");
  }
  if (Use<Roles>().Vo(player).level < settings.sweep_role_level) {
    return player.Refuse("Your level is too low to sweep.");
  }
  if (!LairEntryLeft(player)) return player.Refuse("No entries are left today.");
  Bag& bag = Use<Bag>();
  // Room is checked before anything is taken, so a full bag costs neither writs nor an entry.
  if (!bag.HasRoomFor(player, lair->reward_item)) return player.Refuse("Your bag is full.");
  // The entry is counted after this, so a player short of writs keeps it.
  if (!bag.Take(player, settings.sweep_mark_id, settings.sweep_mark_num)) return;
  Use<DayCounters>().Add(player, DAYCOUNT_ID_FIGHTMOUNT_FB_ENTER_TIMES);
  bag.GiveOrKeep(player, lair->reward_item);
  SendLairInfo(player, true, lair->reward_item);
}

void FuBenPanel::EnterLair(Player& player, int level) {
  const FightMountFbTable::Level* lair = LairOf(Table<FightMountFbTable>(), level);
  if (lair == nullptr || !IsLairOpen(player, level)) return player.Refuse("That lair is not open.");
  // The map holds one run per player, and a second entry would overwrite the first. A finished run
  // still blocks entry until it is removed, so the pause before the way out counts as well.
  if (lair_runs_.contains(&player)) return player.Refuse("You are already in a lair.");
  if (!LairEntryLeft(player)) return player.Refuse("No entries are left today.");
  World& world = Use<World>();
  const int key = world.NewSceneKey();
  // The entry is counted only after the move succeeds, so a lair that cannot be reached costs
  // nothing.
  if (!world.Teleport(player, lair->scene_id, {}, key)) return player.Refuse("The lair is shut.");
  player.Send(SCFbCanEnterResult{.can_enter = 1, .fb_type = FIGHT_MOUNT_FB});
  Use<DayCounters>().Add(player, DAYCOUNT_ID_FIGHTMOUNT_FB_ENTER_TIMES);
  // The reference is to the map's own element, and the scene record below is built from it.
  LairRun& run = lair_runs_[&player] = {.level = level, .key = key, .start = Now()};
  player.Send(SCSceneFbTimeOut{.time_out = run.start + kBossSeconds});
  SendLairScene(player, run);
}

void FuBenPanel::StandLairBoss(LairRun& run) {
  const FightMountFbTable::Level* lair = LairOf(Table<FightMountFbTable>(), run.level);
  // The key picks this run's own copy of the scene among those that share its scene_id.
  Place* place = lair != nullptr ? Use<World>().FindPlace(lair->scene_id, run.key) : nullptr;
  // The boss id stays 0 here, so OnTick can try again.
  if (place == nullptr) return;
  Inhabitants& inhabitants = Use<Inhabitants>();
  if (WorldObject* boss = inhabitants.SpawnMonster(*place, lair->boss_id, kBossTile)) {
    boss->wander_range = 0;
    run.boss = boss->obj_id;
  }
  for (int rank = 1; const TilePos tile : kGuardTiles) {
    // The ids count down from the boss: a boss of 50 would have guards 49 and 48. Since they
    // differ from boss_id, OnLairKill does not take a guard's fall for the win.
    if (WorldObject* guard = inhabitants.SpawnMonster(*place, lair->boss_id - rank++, tile)) {
      guard->wander_range = 0;
    }
  }
}

void FuBenPanel::OnLairKill(Player& player, int monster_id) {
  const auto found = lair_runs_.find(&player);
  // Kills made outside a lair, or after the run is decided, change nothing.
  if (found == lair_runs_.end() || found->second.kick_out != 0) return;
  const FightMountFbTable::Level* lair = LairOf(Table<FightMountFbTable>(), found->second.level);
  if (lair != nullptr && lair->boss_id == monster_id) FinishLair(player, true);
}

void FuBenPanel::FinishLair(Player& player, bool passed) {
  const auto found = lair_runs_.find(&player);
  // A run is decided once. A kill, the time limit and the fmclear command all end here, and
  // without the kick_out test a second call could pay the reward again or turn a win into a loss.
  if (found == lair_runs_.end() || found->second.kick_out != 0) return;
  LairRun& run = found->second;
  // A run decided at second 1100 has its way out at 1105; from here on the run counts as finished.
  run.kick_out = Now() + kKickOutSeconds;
  run.passed = passed;
  if (passed) {
    // Winning lair 3 sets bit 3, adding 8 to the flag. A lair won again leaves the flag as it is,
    // but the reward below is paid for each win.
    player.State<LairState>().pass_flag |= 1U << run.level;
    if (const FightMountFbTable::Level* lair = LairOf(Table<FightMountFbTable>(), run.level)) {
      Use<Bag>().GiveOrKeep(player, lair->reward_item);
    }
  }
  SendLairScene(player, run);
  // Only a win changes the conquest flag, so a lost run needs no new lair record.
  if (passed) SendLairInfo(player, false, {});
}

// A lair left before its end is lost, and its record says so as the player goes: finished and
// unpassed, with no way-out clock to count since he is already out.
void FuBenPanel::AbandonLair(Player& player) {
  const auto found = lair_runs_.find(&player);
  if (found == lair_runs_.end()) return;
  // Copied before the erase, which would leave a reference to the run dangling.
  const LairRun run = found->second;
  lair_runs_.erase(found);
  // FinishLair has already sent the closing record of a decided run, so leaving during the pause
  // must not report it as lost.
  if (run.kick_out != 0) return;
  SCNewFightMountFbSceneInfo info;
  info.level = run.level;
  info.boss_count = 1;
  info.is_finish = 1;
  player.Send(info);
}

void FuBenPanel::SendLairScene(Player& player, const LairRun& run) {
  SCNewFightMountFbSceneInfo info;
  info.level = run.level;
  info.fb_time_stamp = run.start + kBossSeconds;
  info.kill_boss_time_stamp = run.start + kBossSeconds;
  // Still 0 while the boss is being fought; the same field decides is_finish below.
  info.kick_out_time_stamp = run.kick_out;
  info.boss_count = 1;
  info.kill_boss_count = run.passed ? 1 : 0;
  info.is_finish = run.kick_out != 0 ? 1 : 0;
  info.is_pass = run.passed ? 1 : 0;
  // The reward is listed only for a win, from the same row that FinishLair pays.
  if (run.passed) {
    if (const FightMountFbTable::Level* lair = LairOf(Table<FightMountFbTable>(), run.level)) {
      info.reward_item_list = lair->reward_item;
    }
  }
  player.Send(info);
}

}  // namespace corvanth::practice
