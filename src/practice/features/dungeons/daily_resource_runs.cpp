/*
 * Runs the daily resource dungeons from entry to payout. Enter checks level, entries and gold,
 * StartRun picks a tower or a field run by kind, and the entry is charged only after StartRun
 * reports success. guardians_ holds the fight and hands its result to the callback given at the
 * start, while Tick moves the waves recorded in towers_ and fields_. Those maps are keyed by the
 * player's address, so Forget has to drop a player before that object goes away. The day's counts
 * and the record times live in each player's ResourceState instead, which SendInfo reports.
 */
#include "practice/features/dungeons/daily_resource_runs.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/format.h"
#include "framework/tables/daily_fb_table.h"
#include "practice/features/character/roles.h"
#include "practice/features/commerce/vip_rights.h"
#include "practice/features/inventory/bag.h"
#include "protocol/scene_type.h"
#include "protocol/vip.h"

namespace corvanth::practice {
namespace {

// Holds at most one record per dungeon kind that ProgressOf adds, in no set order, so records are
// found by dailyfb_type and not by position. free_times and buy_times count entries used, not
// entries left.
struct ResourceState {
  static constexpr std::string_view kSaveName = "daily_resource";
  std::vector<DailyFbProgress> fb_list;
  FIELDS(fb_list)

  void Init(Role& role) {
    // Other roles start with an empty list, which SendInfo and Enter fill through ProgressOf.
    if (!role.is_veteran) return;
    // The veteran has used the experience trial's free entries and holds the coin vault's record.
    fb_list.push_back({.dailyfb_type = 0,
                       .role_name = "Mirelle",
                       .global_pass_min_time = 148,
                       .self_pass_min_time = 203,
                       .free_times = 3});
    fb_list.push_back({.dailyfb_type = 1,
                       .role_name = role.role_name,
                       .global_pass_min_time = 96,
                       .self_pass_min_time = 96,
                       .free_times = 1});
  }
};

// The item dungeon is a tower held against five waves in a cavern of its own, while its warden
// waits at the back; each wave brings the defenders energy for their two skills.
constexpr int kItemKind = 2;
constexpr int kCavernScene = 3201;
constexpr int kCavernWarden = 2103;
constexpr TilePos kWardenTile{40, 28};
// Shared by the tower and both fields. Waves left to their timer are done after about 80 seconds,
// so some 220 remain to fell the guardian.
constexpr int64_t kRunSeconds = 300;
constexpr int64_t kWaveSeconds = 20;
constexpr int kLastWave = 4;  // From 0: the fifth.
constexpr int kEnergyPerWave = 25;
constexpr int kFullEnergy = 100;
constexpr int64_t kTowerHp = 50000;
// Four steps take the tower from 50000 to 26000, so the waves of one run can't bring it down.
constexpr int64_t kHpLostPerWave = 6000;

// The experience trial and the coin vault are fields of their own where the waves come every
// twenty seconds until the guardian falls: the trial counts its monsters slain and the vault its
// waves, each gaining its currency as they go.
constexpr int kExpKind = 0;
constexpr int kCoinKind = 1;
using FieldKind = DailyResourceRuns::FieldKind;
// The scene type does more than label the run: StartField and AdvanceField read it to choose
// between vault and trial rules.
constexpr FieldKind kTrial{3202, SceneType::ExpFb, 2101};
constexpr FieldKind kVault{3203, SceneType::CoinFb, 2102};
constexpr int kTrialMonsters = 20;
// 20 monsters at 5 a wave make four waves, worth up to 180000 experience.
constexpr int kSlainPerWave = 5;
constexpr int64_t kExpPerWave = 45000;
// The vault counts from 1, so reaching 5 takes four advances, worth up to 24000 coin.
constexpr int kVaultWaves = 5;
constexpr int64_t kCoinPerWave = 6000;

// Finds the kind's record or appends an empty one. The reference points into the vector, so a
// later call that appends can leave it dangling; don't hold it across code that may add records.
DailyFbProgress& ProgressOf(ResourceState& state, int kind) {
  const auto it = std::ranges::find(state.fb_list, kind, &DailyFbProgress::dailyfb_type);
  if (it != state.fb_list.end()) return *it;
  return state.fb_list.emplace_back(DailyFbProgress{.dailyfb_type = kind});
}

// Kinds other than 0 and 1 share the item dungeon's allowance.
VipPowerId BuyRightOf(int kind) {
  switch (kind) {
    case 0:
      return VipPowerId::exp_fb_buy_times;
    case 1:
      return VipPowerId::coin_fb_buy_times;
    default:
      return VipPowerId::daoju_fb_buy_times;
  }
}

}  // namespace

// Every dungeon of the table has a record, used or not.
void DailyResourceRuns::SendInfo(Player& player) {
  ResourceState& state = player.State<ResourceState>();
  for (const DailyFbRow& dungeon : server_.Table<DailyFbConfigTable>().dailyfb) {
    // Called only for its side effect of adding a missing record.
    ProgressOf(state, dungeon.dailyfb_type);
  }
  player.Send(SCDailyFbRoleInfo{.fb_list = state.fb_list});
}

void DailyResourceRuns::StartDay(Player& player) {
  // Only the two counts are reset; the names and pass times stay.
  for (DailyFbProgress& progress : player.State<ResourceState>().fb_list) {
    progress.free_times = 0;
    progress.buy_times = 0;
  }
}

void DailyResourceRuns::Enter(Player& player, const CSEnterFB& request) {
  const std::vector<DailyFbRow>& dungeons = server_.Table<DailyFbConfigTable>().dailyfb;
  const auto row = std::ranges::find(dungeons, request.param_1, &DailyFbRow::dailyfb_type);
  if (row == dungeons.end()) return player.Refuse("There is no such dungeon.");
  Roles& roles = server_.Use<Roles>();
  if (roles.Vo(player).level < row->role_level) {
    return player.Refuse(Format("This dungeon opens at level %d.", row->role_level));
  }
  const int kind = row->dailyfb_type;
  const int64_t price = row->cost_gold;
  const int day_times = row->day_times;
  DailyFbProgress* progress = &ProgressOf(player.State<ResourceState>(), kind);
  // Any value but 1 asks for a free entry. A bought one skips the free-entry check, so it can be
  // taken while free entries remain.
  const bool buying = request.param_2 == 1;
  if (!buying && progress->free_times >= day_times) {
    return player.Refuse("No free entries are left today.");
  }
  if (buying) {
    const int allowed =
        VipRightAt(server_.Table<VipTable>(), BuyRightOf(kind), roles.Vo(player).vip_level);
    if (progress->buy_times >= allowed) {
      return player.Refuse("Your VIP level allows no more entries.");
    }
    // Only a check: the gold is taken after the run has started, so a failed start costs nothing.
    if (Roles::Balance(player, Money::kGold) < price) return player.Refuse("Not enough gold.");
  }
  if (!StartRun(player, kind)) return;
  // Looked up again: the state may have moved while the player changed scenes.
  progress = &ProgressOf(player.State<ResourceState>(), kind);
  if (buying && roles.Spend(player, Money::kGold, price)) {
    ++progress->buy_times;
  } else if (!buying) {
    ++progress->free_times;
  }
  SendInfo(player);
}

bool DailyResourceRuns::StartRun(Player& player, int kind) {
  const std::vector<DailyFbRow>& dungeons = server_.Table<DailyFbConfigTable>().dailyfb;
  const auto row = std::ranges::find(dungeons, kind, &DailyFbRow::dailyfb_type);
  std::vector<ItemDataWrapper> drops;
  // A kind without a row still starts, with no drops.
  if (row != dungeons.end()) {
    for (const int item : row->Drops()) {
      // Zero or negative ids are skipped as empty slots.
      if (item > 0) drops.push_back({.item_id = item, .num = 1, .is_bind = 1});
    }
  }
  if (kind == kItemKind) return StartTower(player, drops);
  if (kind == kExpKind) return StartField(player, kTrial, drops);
  if (kind == kCoinKind) return StartField(player, kVault, drops);
  // A kind with no run of its own still returns true, so Enter charges the entry.
  player.Notify("The dungeon's guardians are not awake yet; your entry is counted for today.");
  return true;
}

bool DailyResourceRuns::StartField(Player& player, const FieldKind& kind,
                                   const std::vector<ItemDataWrapper>& drops) {
  // The callback keeps its own copy of drops, since it runs after the caller's list is gone, and
  // looks the run up by player when the fight ends.
  const bool started = guardians_.Start(player,
                                        {.scene_id = kind.scene_id,
                                         .monster_id = kind.guardian,
                                         .spot = kWardenTile,
                                         .seconds = kRunSeconds},
                                        [this, drops](Player& who, bool passed, int seconds) {
                                          FieldRun& run = fields_[&who];
                                          // Stops the waves; Tick skips a run whose next_wave is
                                          // 0.
                                          run.next_wave = 0;
                                          SCFBSceneLogicInfo& info = run.info;
                                          info.is_finish = 1;
                                          info.is_pass = passed ? 1 : 0;
                                          info.pass_time_s = seconds;
                                          info.param2 = 0;
                                          // What the waves gathered is paid once, with the win.
                                          if (passed) {
                                            info.kill_boss_num = info.total_boss_num;
                                            info.kill_allmonster_num = info.total_allmonster_num;
                                            Roles& roles = server_.Use<Roles>();
                                            // Pays what has gathered so far, not the full amount:
                                            // a vault won after two waves gives 12000 coin. A loss
                                            // pays nothing.
                                            if (info.coin > 0)
                                              roles.Give(who, Money::kBindCoin, info.coin);
                                            if (info.exp > 0) roles.AddExp(who, info.exp);
                                            server_.Use<Bag>().GiveOrKeep(who, drops);
                                          }
                                          who.Send(info);
                                        });
  if (!started) return false;
  const bool vault = kind.scene_type == SceneType::CoinFb;
  // Replaces any earlier run's record, so old gains don't carry over. The vault's param1 is its
  // current wave, starting at 1, and param2 the seconds between waves, unlike next_wave, which is
  // a point in time.
  FieldRun& run =
      fields_[&player] = {.info = {.time_out_stamp = guardians_.TimeOut(player),
                                   .scene_type = static_cast<int>(kind.scene_type),
                                   .total_boss_num = 1,
                                   .total_allmonster_num = vault ? 0 : kTrialMonsters,
                                   .param1 = vault ? 1 : 0,
                                   .param2 = vault ? static_cast<int>(kWaveSeconds) : 0},
                          .next_wave = static_cast<int64_t>(server_.Now()) + kWaveSeconds};
  player.Send(SCFbCanEnterResult{.can_enter = 1, .fb_type = FBCT_DAILY_FB});
  player.Send(run.info);
  return true;
}

bool DailyResourceRuns::StartTower(Player& player, const std::vector<ItemDataWrapper>& drops) {
  const bool started = guardians_.Start(player,
                                        {.scene_id = kCavernScene,
                                         .monster_id = kCavernWarden,
                                         .spot = kWardenTile,
                                         .seconds = kRunSeconds},
                                        [this, drops](Player& who, bool passed, int seconds) {
                                          SCTowerDefendInfo& tower = towers_[&who];
                                          tower.is_finish = 1;
                                          tower.is_pass = passed ? 1 : 0;
                                          tower.pass_time_s = seconds;
                                          // Zero marks that no wave is due, which stops both Tick
                                          // and NextWave for this tower.
                                          tower.next_wave_refresh_time = 0;
                                          if (passed) {
                                            tower.pick_drop_list = drops;
                                            server_.Use<Bag>().GiveOrKeep(who, drops);
                                          }
                                          who.Send(tower);
                                        });
  if (!started) return false;
  const auto now = static_cast<int64_t>(server_.Now());
  // Unlike the vault's param2, next_wave_refresh_time is a moment and not a length. The first wave
  // change falls 20 seconds after the start.
  SCTowerDefendInfo& tower = towers_[&player] = {
      .time_out_stamp = guardians_.TimeOut(player),
      .life_tower_left_hp = kTowerHp,
      .life_tower_left_maxhp = kTowerHp,
      .next_wave_refresh_time = now + kWaveSeconds,
  };
  player.Send(SCFbCanEnterResult{.can_enter = 1, .fb_type = FBCT_DAILY_FB});
  player.Send(tower);
  return true;
}

// Each wave that comes clears the one before, lets the tower take its blows and fills the
// defenders' energy; the last wave holds until the warden falls or the time runs out.
void DailyResourceRuns::Tick() {
  // Goes first, so a run whose end callback fires here gets no further wave in the same tick.
  guardians_.Tick();
  const auto now = static_cast<int64_t>(server_.Now());
  for (auto& [player, tower] : towers_) {
    // The zero test matters: without it, now would be past a due time of 0 and a tower on its last
    // wave would gain another at each tick.
    if (tower.is_finish == 1 || tower.next_wave_refresh_time == 0) continue;
    if (now < tower.next_wave_refresh_time) continue;
    ++tower.curr_wave;
    tower.clear_wave_count = tower.curr_wave;
    tower.energy = std::min(tower.energy + kEnergyPerWave, kFullEnergy);
    // Held at 1 or more, so waves alone never show the tower as fallen.
    tower.life_tower_left_hp = std::max<int64_t>(tower.life_tower_left_hp - kHpLostPerWave, 1);
    // Timed from now and not from the missed due time, so a late tick delays later waves instead
    // of bringing several at once.
    tower.next_wave_refresh_time = tower.curr_wave < kLastWave ? now + kWaveSeconds : 0;
    player->Send(tower);
  }
  for (auto& [player, run] : fields_) {
    if (run.next_wave == 0 || now < run.next_wave) continue;
    AdvanceField(run, now);
    player->Send(run.info);
  }
}

// Changes the record only; Tick sends it. Gains add up in info and are paid by the end callback on
// a win.
void DailyResourceRuns::AdvanceField(FieldRun& run, int64_t now) {
  SCFBSceneLogicInfo& info = run.info;
  if (info.scene_type == static_cast<int>(SceneType::CoinFb)) {
    info.coin += kCoinPerWave;
    ++info.param1;
    // Tested after the increment: param1 going from 4 to 5 is the last advance, and both timers
    // drop to 0.
    const bool last = info.param1 >= kVaultWaves;
    info.param2 = last ? 0 : static_cast<int>(kWaveSeconds);
    run.next_wave = last ? 0 : now + kWaveSeconds;
    return;
  }
  info.exp += kExpPerWave;
  info.kill_allmonster_num = std::min(info.kill_allmonster_num + kSlainPerWave, kTrialMonsters);
  run.next_wave = info.kill_allmonster_num < kTrialMonsters ? now + kWaveSeconds : 0;
}

void DailyResourceRuns::NextWave(Player& player) {
  const auto found = towers_.find(&player);
  if (found == towers_.end() || found->second.next_wave_refresh_time == 0) return;
  // Makes the wave due now and lets Tick apply the usual rules, so the following one comes 20
  // seconds after this call. Tick also serves the other players' runs.
  found->second.next_wave_refresh_time = static_cast<int64_t>(server_.Now());
  Tick();
}

// The records are erased after guardians_ lets go, because an end callback looks them up with
// operator[] and would create them again.
void DailyResourceRuns::Forget(Player& player) {
  guardians_.Forget(player);
  towers_.erase(&player);
  fields_.erase(&player);
}

}  // namespace corvanth::practice
