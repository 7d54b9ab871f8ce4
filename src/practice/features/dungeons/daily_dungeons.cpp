/*
 * Answers requests for the equipment, welfare, challenge, weapon, high and wushuang dungeons,
 * checking them against the role's saved record, its VIP rights and what it can pay. Sweeps and
 * purchases are settled on the spot. Fights are handed to run objects, which report back through
 * callbacks that record progress and pay rewards. The handlers share one DailyDungeonState,
 * fetched through State() so that the day's counts are reset before they are read. The run objects
 * depend on Daily to pass on ticks, leave requests and departures.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "framework/tables/daily_dungeon_tables.h"
#include "practice/features/character/day_counters.h"
#include "practice/features/character/roles.h"
#include "practice/features/combat/combat.h"
#include "practice/features/commerce/vip_rights.h"
#include "practice/features/dungeons/daily_boss_runs.h"
#include "practice/features/dungeons/daily_chal_runs.h"
#include "practice/features/dungeons/daily_dungeon_state.h"
#include "practice/features/dungeons/daily_resource_runs.h"
#include "practice/features/dungeons/daily_weapon_runs.h"
#include "practice/features/dungeons/team_fb_day_counts.h"
#include "practice/features/events/calendar.h"
#include "practice/features/inventory/bag.h"
#include "protocol/daily_fb.h"
#include "protocol/fuben.h"
#include "protocol/many_tower.h"
#include "protocol/scene_exit.h"
#include "protocol/scene_type.h"
#include "protocol/vip.h"

namespace corvanth::practice {
namespace {

using namespace daily_dungeons;

// The welfare dungeons' glades, one a dungeon from this scene on, and the keeper of each.
constexpr int kFirstWelfareScene = 2101;
constexpr int kWelfareKeeper = 1901;

// Finds the record whose `field` equals `key`, or appends a default one with that key. An append
// can reallocate the vector, so a reference from an earlier call on the same vector must not be
// used after a later one. A request refused afterwards still leaves its new record behind.
template <typename Record>
Record& Entry(std::vector<Record>& records, int key, int Record::*field) {
  const auto it = std::ranges::find(records, key, field);
  if (it != records.end()) return *it;
  Record& added = records.emplace_back();
  added.*field = key;
  return added;
}

}  // namespace

// The daily dungeons: the records asked for at start-up, sweeps that take their item, bought
// entries that take gold, the weapon chests and the wushuang day reward. Each change pushes the
// record again.
class Daily : public Feature {
 public:
  // Hooks the runs to the client's requests and to combat. CSEnterFB has three handlers: resource
  // dungeons here, weapon levels in PlugInWeaponRuns, the rest in OnEnterFB. Each filters on
  // fb_type, so a new type should be claimed by one of them alone, or one request would start two
  // runs.
  explicit Daily(Server& server)
      : Feature(server),
        resource_(server),
        boss_runs_(server, [this](Player& player, const DailyBossRuns::Spec& run, bool passed,
                                  int seconds) { OnRunEnd(player, run, passed, seconds); }),
        chal_runs_(server) {
    On<CSEnterFB>([this](Player& player, const CSEnterFB& request) {
      if (request.fb_type == FBCT_DAILY_FB) resource_.Enter(player, request);
    });
    On<CSTeamTowerDefendNextWave>([this](Player& player) { resource_.NextWave(player); });
    On(&Daily::OnEquip);
    On(&Daily::OnWelfare);
    On(&Daily::OnChallenge);
    On(&Daily::OnWeapon);
    On(&Daily::OnHigh);
    On(&Daily::OnWushuang);
    On(&Daily::OnEnterFB);
    // The leave is passed on without asking which run holds the player, so each run object must
    // accept a player it has no run for. Weapon runs hear of it through their own handler.
    On<CSLeaveFB>([this](Player& player) {
      boss_runs_.Leave(player);
      chal_runs_.Leave(player);
      resource_.Leave(player);
    });
    // Fells the warden of the equipment chapter or high challenge level where the player stands.
    PlugInWeaponRuns();
    OnGm("dailyclear",
         [this](Player& player, const GmArguments&) { boss_runs_.FellWarden(player); });
    scope_ += Use<Combat>().monster_killed.Connect([this](Player& player, MonsterKill kill) {
      chal_runs_.OnKill(player, kill.monster_id);
      resource_.OnKill(player, kill.monster_id);
    });
    // Fells the guardian of the resource dungeon that the player fights.
    OnGm("resourceclear", [this](Player& player, const GmArguments&) { resource_.Win(player); });
    // Wins the challenge layer or wushuang floor that the player fights, as if its guardian fell.
    OnGm("chalclear", [this](Player& player, const GmArguments&) { chal_runs_.Win(player); });
  }

  // A departing player has to be dropped from all four run objects. A fifth would need its line
  // here and in OnTick.
  void OnLeave(Player& player) override {
    boss_runs_.Forget(player);
    weapon_runs_.Forget(player);
    chal_runs_.Forget(player);
    resource_.Forget(player);
  }
  void OnTick(double) override {
    boss_runs_.Tick();
    weapon_runs_.Tick();
    chal_runs_.Tick();
    resource_.Tick();
  }

  // The day must be started before resource_.SendInfo, because it is the day's change that calls
  // resource_.StartDay.
  void OnEnter(Player& player) override {
    StartDayIfDue(player);
    SendTeamCounts(player);
    resource_.SendInfo(player);
    player.Send(SCActiveRewardTimes{.reward_times = State(player).active_reward_times});
  }

  // Counts one assist reward for the day and tells whether it was still allowed; nothing is given
  // here. With an allowance of 2, the first two calls return true and push the counts, and the
  // third returns false and changes nothing.
  bool TakeAssistReward(Player& player, int team_type) {
    const int allowed = team_type == TEAM_TYPE::WUJINJITAN
                            ? Table<TeamWujinJitanTable>().other.assist_reward_times
                            : 0;
    // Other team types have an allowance of 0 and stop here, before Entry would add a record for
    // them.
    if (allowed <= 0) return false;
    TeamFbDayCount& count = Entry(State(player).team_counts, team_type, &TeamFbDayCount::team_type);
    if (count.assist_times >= allowed) return false;
    ++count.assist_times;
    SendTeamCounts(player);
    return true;
  }

 private:
  // Handlers reach the record through here and not through player.State, which could still hold
  // yesterday's counts. A run that began before the day changed and ends after it is therefore
  // booked on the new day.
  DailyDungeonState& State(Player& player) {
    StartDayIfDue(player);
    return player.State<DailyDungeonState>();
  }

  // Does its work on the first access of a new calendar day. It clears what is counted by the day
  // and leaves progress alone: open chapters, stars, chests, challenge layers and passed levels
  // carry over, and so does a running weapon refill.
  void StartDayIfDue(Player& player) {
    DailyDungeonState& state = player.State<DailyDungeonState>();
    const int today = Use<Calendar>().OpenDay();
    if (state.open_day == today) return;
    // open_day starts at -1, so a negative value marks a record that has not had a day yet.
    const bool first_day = state.open_day < 0;
    // Written before the calls below, so that a nested State() finds the day already started and
    // does not recurse.
    state.open_day = today;
    if (!first_day) resource_.StartDay(player);
    state.equip_buys.clear();
    state.welfare.clear();
    state.challenge_join = 0;
    state.challenge_buy = 0;
    state.weapon_remain = kWeaponDayTimes;
    state.weapon_buys = 0;
    state.team_counts.clear();
    state.active_reward_times.clear();
    state.high_auto_level = 0;
    // With high_level 5 the ceiling becomes 5, and passing level 6 later today does not move it.
    state.high_sweep_max = state.high_level;
    // Rebuilt with one fresh record for each open chapter. An open level of 3 gives chapters 0 to
    // 3, and the min stops the list at chapter 9 however high the open level is.
    state.equip_levels.clear();
    for (int level = 0; level <= std::min(state.equip_open_level, kEquipChapters - 1); ++level) {
      state.equip_levels.push_back({.level = level});
    }
    // Has to come last: it writes over the counts just reset and needs the equipment list just
    // built.
    if (first_day && player.role.is_veteran) UseVeteransDay(player, state);
  }

  // What the veteran has already done today: one welfare dungeon used up, one weapon entry spent
  // with the next one on its way, a team altar run, and deeds towards the activeness rewards.
  void UseVeteransDay(Player& player, DailyDungeonState& state) {
    const std::vector<WelfareFbRow>& dungeons = Table<WelfareFbTable>().fb_list;
    for (const WelfareFbRow& dungeon : dungeons) {
      // Compares addresses, so it holds for the table's first row alone. With an empty table the
      // loop body, and with it front(), is not reached.
      const bool first = &dungeon == &dungeons.front();
      state.welfare.push_back(
          {.fb_index = dungeon.fb_index, .day_times = first ? dungeon.day_times : 0});
    }
    // Index 1 exists because InitVeteran opens equipment chapters up to 3 and the caller has just
    // built records 0 to 3. Opening fewer than chapter 1 there would put this write out of bounds.
    state.equip_levels[1].day_times = 1;
    state.challenge_join = 1;
    // One level counts as swept already. With high_level 5 the ceiling below becomes 3, so the
    // veteran's next sweep pays levels 2 and 3.
    state.high_auto_level = 1;
    // Two levels climbed today: passed, but out of a sweep's reach until tomorrow.
    state.high_sweep_max = std::max(0, state.high_level - 2);
    state.weapon_remain = kWeaponDayTimes - 1;
    // The timer has to go with the spent entry: 0 would mean that no refill is on its way.
    state.weapon_next_refill = static_cast<int64_t>(server_.Now()) + kWeaponRefillSeconds;
    state.team_counts.push_back(
        {.team_type = TEAM_TYPE::WUJINJITAN, .enter_times = 1, .assist_times = 1});
    // A counter of 0 means the day reward has not been taken, so the veteran can still fetch it.
    Use<DayCounters>().Set(player, DAYCOUNT_ID_WUSHUANGFB_FETCH_REWARD, 0);
    // A donation, the welfare dungeons and an escort done; six of the ten daily quests.
    state.active_reward_times = {{.type = 0, .times = 1},
                                 {.type = 2, .times = 4},
                                 {.type = 3, .times = 6},
                                 {.type = 5, .times = 1}};
  }

  // ---- Equipment ----

  void OnEquip(Player& player, const CSEquipFbOperate& request) {
    // A refusal returns before the record is pushed. An operate value other than sweep or buy
    // changes nothing and just gets the record sent.
    DailyDungeonState& state = State(player);
    const std::vector<EquipFbLevelRow>& rows = Table<EquipFbTable>().level;
    const int chapter = request.param1;
    const bool known = chapter >= 0 && chapter < static_cast<int>(rows.size());
    if (request.operate == EQUIPFB_AUTO) {
      if (!known || chapter > state.equip_open_level) return player.Refuse("Chapter not open.");
      EquipFbChapter& record = Entry(state.equip_levels, chapter, &EquipFbChapter::level);
      const int bought = Entry(state.equip_buys, chapter, &EquipFbBuyTimes::level).times;
      // The table's allowance and today's purchases add up: a row with 2 entries and 1 bought
      // allow three, and the fourth is refused.
      if (record.day_times >= rows[chapter].day_times + bought) {
        return player.Refuse("No entries left today.");
      }
      // The items must be taken before the entry is counted, so a player short of them keeps the
      // entry.
      if (!Use<Bag>().Take(player, rows[chapter].auto_stuff_id, rows[chapter].auto_stuff_num)) {
        return player.Refuse("Not enough sweep items.");
      }
      ++record.day_times;
    } else if (request.operate == EQUIPFB_BUY_TIMES) {
      if (!known) return player.Refuse("Chapter not open.");
      const int bought = Entry(state.equip_buys, chapter, &EquipFbBuyTimes::level).times;
      if (bought >= EquipBuysAllowed(player)) {
        return player.Refuse("Your VIP level allows no more entries today.");
      }
      if (!Use<Roles>().Spend(player, Money::kGold, rows[chapter].buy_count_cost)) {
        return player.Refuse("Not enough gold.");
      }
      // `bought` is a copy, so the purchase is counted on the record itself, after the gold is
      // paid.
      ++Entry(state.equip_buys, chapter, &EquipFbBuyTimes::level).times;
    }
    player.Send(SCEquipFbInfo{.open_level = state.equip_open_level,
                              .level_list = state.equip_levels,
                              .buy_times_list = state.equip_buys});
  }

  // The limit holds for each chapter by itself, since equip_buys counts purchases by chapter.
  int EquipBuysAllowed(Player& player) const {
    return VipRightAt(Table<VipTable>(), VipPowerId::eq_fb_buy_play_times,
                      Use<Roles>().Vo(player).vip_level);
  }

  // ---- Welfare ----

  void OnWelfare(Player& player, const CSWelfareFbOperate& request) {
    // SweepWelfare refuses on its own and returns nothing, so the list is pushed even after a
    // refused sweep. A refused purchase returns without it.
    DailyDungeonState& state = State(player);
    if (request.operate == WELFAREFB_AUTO) SweepWelfare(player, state, request);
    if (request.operate == WELFAREFB_REQ_BUY_TIMES) {
      // The index must belong to a table row before Entry sees it, or an unknown index would add a
      // record of its own.
      if (!FindWelfare(request.param1)) return player.Refuse("No such dungeon.");
      WelfareFbRecord& record = Entry(state.welfare, request.param1, &WelfareFbRecord::fb_index);
      // The VIP level's allowance a dungeon and day, however often the client asks.
      const int allowed =
          VipRightAt(Table<VipTable>(), VipPowerId::daily_fuli, Use<Roles>().Vo(player).vip_level);
      if (record.vip_buy_times >= allowed) return player.Refuse("No more entries can be bought.");
      if (!Use<Roles>().Spend(player, Money::kGold, kWelfareBuyGold)) {
        return player.Refuse("Not enough gold.");
      }
      ++record.vip_buy_times;
    }
    player.Send(SCWelfareFbInfo{.fb_list = state.welfare});
  }

  void SweepWelfare(Player& player, DailyDungeonState& state, const CSWelfareFbOperate& request) {
    const WelfareFbRow* dungeon = FindWelfare(request.param1);
    if (!dungeon) return player.Refuse("No such dungeon.");
    WelfareFbRecord& record = Entry(state.welfare, dungeon->fb_index, &WelfareFbRecord::fb_index);
    if (record.day_times >= dungeon->day_times + record.vip_buy_times) {
      return player.Refuse("No entries left today.");
    }
    const bool twice = request.param3 == 1;
    // Gold is checked before the sweep items are taken and spent after them. Without this check, a
    // player short of gold would lose the items and get no sweep.
    if (twice && Roles::Balance(player, Money::kGold) < dungeon->double_cost_gold) {
      return player.Refuse("Not enough gold.");
    }
    if (!Use<Bag>().Take(player, dungeon->auto_stuff_id, dungeon->auto_stuff_num)) {
      return player.Refuse("Not enough sweep items.");
    }
    if (twice && !Use<Roles>().Spend(player, Money::kGold, dungeon->double_cost_gold)) return;
    // A doubled sweep uses one entry and one set of sweep items, and pays the reward twice.
    ++record.day_times;
    for (int round = 0; round < (twice ? 2 : 1); ++round)
      Use<Bag>().GiveOrKeep(player, dungeon->fb_reward);
  }

  // Returns a pointer into the table, or null when no row has this index; callers test for null
  // before using it.
  const WelfareFbRow* FindWelfare(int fb_index) {
    const std::vector<WelfareFbRow>& dungeons = Table<WelfareFbTable>().fb_list;
    const auto it = std::ranges::find(dungeons, fb_index, &WelfareFbRow::fb_index);
    return it == dungeons.end() ? nullptr : &*it;
  }

  // ---- Challenge ----

  void OnChallenge(Player& player, const CSChallengeFbOperate& request) {
    DailyDungeonState& state = State(player);
    const ChallengeFbTable& table = Table<ChallengeFbTable>();
    const int chapter = request.param1;
    const bool known = chapter >= 0 && chapter < static_cast<int>(state.challenge_chapters.size());
    if (request.operate == BUYJOINTIMES) {
      // The price is looked up by the number of the purchase about to be made: after one purchase
      // today, the row for purchase 2. The day's limit is where the rows end.
      const auto cost = std::ranges::find(table.buy_cost, state.challenge_buy + 1,
                                          &ChallengeFbTable::BuyCost::buy_times);
      if (cost == table.buy_cost.end()) return player.Refuse("No more purchases today.");
      if (!Use<Roles>().Spend(player, Money::kGold, cost->gold_cost)) {
        return player.Refuse("Not enough gold.");
      }
      ++state.challenge_buy;
    } else if (request.operate == AUTO) {
      if (!known || state.challenge_chapters[chapter].is_pass != 1) {
        return player.Refuse("Clear the chapter first.");
      }
      // The count is shared by all chapters, so a sweep uses up an entry that another chapter
      // could have had.
      if (state.challenge_join >= table.other.canchallenge_num + state.challenge_buy) {
        return player.Refuse("No entries left today.");
      }
      if (!Use<Bag>().Take(player, table.other.auto_item_id, table.other.auto_item_num)) {
        return player.Refuse("Not enough sweep items.");
      }
      ++state.challenge_join;
    } else if (request.operate == RESETLEVEL) {
      if (!known) return player.Refuse("No such chapter.");
      if (!Use<Roles>().Spend(player, Money::kGold, table.other.reset_cost)) {
        return player.Refuse("Not enough gold.");
      }
      // The layer is put back but is_pass stays, so a chapter cleared earlier can still be swept
      // after a reset.
      state.challenge_chapters[chapter].fight_layer = -1;
    }
    SendChallenge(player);
  }

  // Also serves as the `changed` callback of a challenge run, so it fetches the state anew instead
  // of relying on a reference from the request.
  void SendChallenge(Player& player) {
    DailyDungeonState& state = State(player);
    player.Send(SCChallengeFbInfo{.join_times = state.challenge_join,
                                  .buy_join_times = state.challenge_buy,
                                  .level_t = state.challenge_chapters});
  }

  // ---- Weapon ----

  void OnWeapon(Player& player, const CSWeaponFbOperate& request) {
    DailyDungeonState& state = State(player);
    // A refill that has fallen due is credited first, so a sweep can use it at once.
    RefillWeaponIfDue(state);
    if (request.operate == WEAPONFB_AUTO) {
      // A failed sweep or purchase ends the request here without a push. FetchWeaponChest refuses
      // on its own, and the record is still sent after it.
      if (!SweepWeapon(player, state, request.param1, request.param2)) return;
    } else if (request.operate == WEAPONFB_ADD_TIMES) {
      if (!BuyWeaponEntry(player, state)) return;
    } else if (request.operate == WEAPONFB_FETCH_REWARD) {
      FetchWeaponChest(player, state, request.param1, request.param2);
    }
    SendWeapon(player, state);
  }

  void SendWeapon(Player& player, const DailyDungeonState& state) {
    player.Send(SCWeaponFbInfo{.remain_day_times = state.weapon_remain,
                               .buy_times = state.weapon_buys,
                               .open_chapter = state.weapon_open_chapter,
                               .open_level = state.weapon_open_level,
                               .next_auto_add_times_timestamp = state.weapon_next_refill,
                               .level_list = state.weapon_levels,
                               .is_fetched_list = state.weapon_chests});
  }

  // Gives the weapon runs their own handlers for entering, leaving and kills. on_passed must be
  // set, since through it a won level reaches PassWeaponLevel to be recorded and paid.
  void PlugInWeaponRuns() {
    On<CSEnterFB>([this](Player& player, const CSEnterFB& request) {
      if (request.fb_type == FBCT_WEAPONFB) EnterWeapon(player, request.param_1, request.param_2);
    });
    On<CSLeaveFB>([this](Player& player) { weapon_runs_.Leave(player); });
    scope_ += Use<Combat>().monster_killed.Connect(
        [this](Player& player, MonsterKill kill) { weapon_runs_.OnKill(player, kill.monster_id); });
    weapon_runs_.on_passed = [this](Player& player, const WeaponLevelRun& level, int stars) {
      PassWeaponLevel(player, level, stars);
    };
    // Fells the guardian of the weapon level the player is in.
    OnGm("weaponclear",
         [this](Player& player, const GmArguments&) { weapon_runs_.PassNow(player); });
  }

  // A level is open once the one before it was passed, and the role is of its level.
  const WeaponFbTable::Level* OpenWeaponLevel(Player& player, const DailyDungeonState& state,
                                              int chapter, int level) {
    // With chapter 1 and level 3 the furthest open, chapter 0 is open as a whole, chapter 1 up to
    // level 3, and chapter 2 not at all. Null also stands for a level without a row and for a role
    // below role_level.
    const WeaponFbTable::Level* row = Table<WeaponFbTable>().Find(chapter, level);
    if (row == nullptr || chapter > state.weapon_open_chapter) return nullptr;
    if (chapter == state.weapon_open_chapter && level > state.weapon_open_level) return nullptr;
    return Use<Roles>().Vo(player).level >= row->role_level ? row : nullptr;
  }

  void EnterWeapon(Player& player, int chapter, int level) {
    DailyDungeonState& state = State(player);
    RefillWeaponIfDue(state);
    const WeaponFbTable::Level* row = OpenWeaponLevel(player, state, chapter, level);
    if (row == nullptr) return player.Refuse("That level is not open to you yet.");
    if (state.weapon_remain <= 0) return player.Refuse("No entries left today.");
    const WeaponLevelRun run{.chapter = chapter,
                             .level = level,
                             .scene_id = row->scene_id,
                             .sec_3_star = row->sec_3_star,
                             .sec_2_star = row->sec_2_star,
                             .sec_1_star = row->sec_1_star,
                             .reward = row->reward_show};
    // The entry is spent after the run has begun, so a failed Enter costs nothing. The reward
    // travels in the run and comes back to PassWeaponLevel.
    if (!weapon_runs_.Enter(player, run)) return;
    SpendWeaponEntry(state);
    SendWeapon(player, state);
  }

  // The best stars stay; passing the furthest level opens the next, or the next chapter.
  void PassWeaponLevel(Player& player, const WeaponLevelRun& run, int stars) {
    DailyDungeonState& state = State(player);
    if (run.chapter < 0 || run.chapter >= kWeaponChapters) return;
    std::vector<WeaponFbLevel>& levels = state.weapon_levels[run.chapter];
    WeaponFbLevel& record = Entry(levels, run.level, &WeaponFbLevel::level);
    record.chapter = run.chapter;
    record.star = std::max(record.star, stars);
    record.is_daypass = 1;
    // Entry appends a new level at the end, so the order is restored here. `record` refers to a
    // position in the vector and may show another level after the sort, so it must not be used
    // below.
    std::ranges::sort(levels, {}, &WeaponFbLevel::level);
    const bool furthest =
        run.chapter == state.weapon_open_chapter && run.level == state.weapon_open_level;
    // Passing level 9 of chapter 0 as the furthest opens chapter 1 at level 0. After the last
    // level of the last chapter neither branch applies and progress stays. Replaying an earlier
    // level opens nothing, but the reward below is still paid.
    if (furthest && run.level + 1 < kWeaponLevels) {
      ++state.weapon_open_level;
    } else if (furthest && run.chapter + 1 < kWeaponChapters) {
      ++state.weapon_open_chapter;
      state.weapon_open_level = 0;
    }
    Use<Bag>().GiveOrKeep(player, run.reward);
    SendWeapon(player, state);
  }

  // Gives 0 for a chapter out of range and for a level without a record, which SweepWeapon treats
  // as not passed.
  static int WeaponStars(const DailyDungeonState& state, int chapter, int level) {
    if (chapter < 0 || chapter >= static_cast<int>(state.weapon_levels.size())) return 0;
    const std::vector<WeaponFbLevel>& levels = state.weapon_levels[chapter];
    const auto played = std::ranges::find(levels, level, &WeaponFbLevel::level);
    return played == levels.end() ? 0 : played->star;
  }

  // Only a level passed before can be swept; it takes the sweep items and an entry.
  bool SweepWeapon(Player& player, DailyDungeonState& state, int chapter, int level) {
    const WeaponFbTable& table = Table<WeaponFbTable>();
    const WeaponFbTable::Level* row = OpenWeaponLevel(player, state, chapter, level);
    // Being open is not enough: a level opens when the one before it is passed, and has no stars
    // at that point.
    if (row == nullptr || WeaponStars(state, chapter, level) <= 0) {
      player.Refuse("Pass that level before sweeping it.");
      return false;
    }
    if (state.weapon_remain <= 0) {
      player.Refuse("No entries left today.");
      return false;
    }
    // Taking the items is the last step that can fail, so a refusal above costs the player
    // nothing.
    if (!Use<Bag>().Take(player, table.other.auto_stuff_id, table.other.auto_stuff_num)) {
      player.Refuse("Not enough sweep items.");
      return false;
    }
    SpendWeaponEntry(state);
    Use<Bag>().GiveOrKeep(player, row->reward_show);
    return true;
  }

  // An entry item is used first; without one, the entry is bought for gold.
  bool BuyWeaponEntry(Player& player, DailyDungeonState& state) {
    const WeaponFbTable::Other& other = Table<WeaponFbTable>().other;
    // Take's result tells whether an entry item was used. weapon_buys counts gold purchases alone,
    // so entries from items do not show in buy_times.
    if (!Use<Bag>().Take(player, other.add_day_times_stuff_id, 1)) {
      if (!Use<Roles>().Spend(player, Money::kGold, other.buy_day_times_gold)) {
        player.Refuse("Not enough gold.");
        return false;
      }
      ++state.weapon_buys;
    }
    // The day's three are no ceiling for bought entries: 3 becomes 4.
    ++state.weapon_remain;
    return true;
  }

  // Spent entries come back one at a time, each some hours after the last.
  void SpendWeaponEntry(DailyDungeonState& state) {
    // A timer already running is left alone. Spending from 3 entries at time 1000 sets the refill
    // for 8200, and another spend at 2000 does not move it. Going from 4 to 3 starts no timer,
    // because the day's three are still held.
    --state.weapon_remain;
    if (state.weapon_next_refill == 0 && state.weapon_remain < kWeaponDayTimes) {
      state.weapon_next_refill = static_cast<int64_t>(server_.Now()) + kWeaponRefillSeconds;
    }
  }

  void RefillWeaponIfDue(DailyDungeonState& state) {
    // One call adds at most one entry. The next refill is counted from the last due time and not
    // from now, so time already waited is kept: with 1 entry, due at 8200 and called at 9000,
    // there are 2 entries and the next is due at 15400. On reaching 3 the timer goes to 0, meaning
    // none is running.
    const auto now = static_cast<int64_t>(server_.Now());
    if (state.weapon_next_refill == 0 || now < state.weapon_next_refill) return;
    ++state.weapon_remain;
    const bool more_due = state.weapon_remain < kWeaponDayTimes;
    state.weapon_next_refill = more_due ? state.weapon_next_refill + kWeaponRefillSeconds : 0;
  }

  void FetchWeaponChest(Player& player, DailyDungeonState& state, int chapter, int chest) {
    if (chapter < 0 || chapter >= kWeaponChapters || chest < 0 || chest >= kWeaponChests) {
      return player.Refuse("No such chest.");
    }
    // A chest's number is its position among the chapter's rows in table order, so reordering
    // those rows changes what each chest asks and pays.
    std::vector<WeaponFbTable::StarReward> rows;
    for (const WeaponFbTable::StarReward& row : Table<WeaponFbTable>().star_reward) {
      if (row.chapter == chapter) rows.push_back(row);
    }
    // The whole chapter's stars count towards each chest and are not used up. The veteran's
    // chapter 0 has five levels with 3 stars and five with 2, 25 together.
    int stars = 0;
    for (const WeaponFbLevel& level : state.weapon_levels[chapter]) stars += level.star;
    WeaponFbChest& record = state.weapon_chests[chapter][chest];
    if (chest >= static_cast<int>(rows.size()) || rows[chest].star > stars || record.is_fetched) {
      return player.Refuse("The chest cannot be opened yet.");
    }
    // The start of a day does not clear this mark, so a chest pays once and not daily.
    record.is_fetched = 1;
    Use<Bag>().GiveOrKeep(player, rows[chest].reward_item);
  }

  // ---- High and wushuang ----

  void OnHigh(Player& player, const CSGaozhanFbOperate& request) {
    DailyDungeonState& state = State(player);
    // The swept level is the highest swept today: a sweep takes the levels passed above it.
    if (request.operate == GAOZHANFB_AUTO) {
      // With level 1 swept and a ceiling of 3, rows 2 and 3 pay and the swept level becomes 3, so
      // a second sweep today is refused here.
      if (state.high_auto_level >= state.high_sweep_max) {
        return player.Refuse("Nothing left to sweep.");
      }
      for (const GaoZhanLevelRow& row : Table<GaoZhanTable>().level_cfg) {
        const bool swept = row.level > state.high_auto_level && row.level <= state.high_sweep_max;
        if (swept && row.daily_reward_item) Use<Bag>().GiveOrKeep(player, {*row.daily_reward_item});
      }
      state.high_auto_level = state.high_sweep_max;
    }
    player.Send(SCGaozhanFbInfo{.level = state.high_level,
                                .auto_cur_level = state.high_auto_level,
                                .can_auto_max_level = state.high_sweep_max});
  }

  void OnWushuang(Player& player, const CSWushuangFbOperate& request) {
    DailyDungeonState& state = State(player);
    if (request.operate == WUSHUANGFB_FETCH_REWARD) {
      DayCounters& counters = Use<DayCounters>();
      // The reward belongs to the highest floor passed and can be taken while the counter is 0.
      // The counter is set to 1 below, which turns later requests away.
      if (state.wushuang_level <= 0 ||
          counters.Get(player, DAYCOUNT_ID_WUSHUANGFB_FETCH_REWARD) != 0) {
        return player.Refuse("Nothing to take today.");
      }
      const std::vector<WushuangLevelRow>& floors = Table<WushuangTable>().fb_level_cfg;
      const auto floor =
          std::ranges::find(floors, state.wushuang_level, &WushuangLevelRow::fb_level);
      if (floor != floors.end() && floor->reward_item_list)
        Use<Bag>().GiveOrKeep(player, *floor->reward_item_list);
      counters.Set(player, DAYCOUNT_ID_WUSHUANGFB_FETCH_REWARD, 1);
    }
    player.Send(SCWushuangFbInfo{.level = state.wushuang_level});
  }

  // ---- The fought dungeons: an equipment chapter, a high challenge level ----

  void OnEnterFB(Player& player, const CSEnterFB& request) {
    if (request.fb_type == FBCT_LINGYUFB || request.fb_type == WUSHUANGFB) {
      return EnterChallengeOrWushuang(player, request);
    }
    // Resource and weapon entries reach this handler too and must pass in silence, since their own
    // handlers answer them.
    if (request.fb_type != FBCT_EQUIPFB && request.fb_type != GAOZHANFB &&
        request.fb_type != FBCT_WELFAREFB) {
      return;
    }
    if (boss_runs_.IsRunning(player)) return player.Refuse("You are in a dungeon already.");
    if (request.fb_type == FBCT_EQUIPFB) return EnterEquip(player, request.param_1);
    if (request.fb_type == FBCT_WELFAREFB) {
      return EnterWelfare(player, request.param_1, request.param_2 == 1);
    }
    // The level comes from the record and not from the request: with 5 passed, the fight is level
    // 6 whatever the client sends.
    const int level = State(player).high_level + 1;
    const std::vector<GaoZhanLevelRow>& levels = Table<GaoZhanTable>().level_cfg;
    const auto row = std::ranges::find(levels, level, &GaoZhanLevelRow::level);
    if (row == levels.end()) return player.Refuse("Every level of the challenge is passed.");
    boss_runs_.Enter(
        player,
        {.kind = GAOZHANFB, .level = level, .scene_id = row->scene_id, .boss_id = row->boss_id});
    player.Notify("Level " + std::to_string(level) + ": defeat its warden.");
  }

  // An entry is spent, with its material, as the chapter is entered.
  void EnterEquip(Player& player, int chapter) {
    DailyDungeonState& state = State(player);
    const std::vector<EquipFbLevelRow>& rows = Table<EquipFbTable>().level;
    if (chapter < 0 || chapter >= static_cast<int>(rows.size()) ||
        chapter > state.equip_open_level) {
      return player.Refuse("Chapter not open.");
    }
    const EquipFbLevelRow& row = rows[static_cast<size_t>(chapter)];
    if (Use<Roles>().Vo(player).level < row.role_level) {
      return player.Refuse("Your level is too low for that chapter.");
    }
    EquipFbChapter& record = Entry(state.equip_levels, chapter, &EquipFbChapter::level);
    const int bought = Entry(state.equip_buys, chapter, &EquipFbBuyTimes::level).times;
    if (record.day_times >= row.day_times + bought) return player.Refuse("No entries left today.");
    // The items are counted here but taken once the run has started, so a run that does not start
    // costs neither items nor an entry.
    if (row.stuff_num > 0 && Use<Bag>().Count(player, row.stuff_id) < row.stuff_num) {
      return player.Refuse("Not enough entry items.");
    }
    boss_runs_.Enter(
        player,
        {.kind = FBCT_EQUIPFB, .level = chapter, .scene_id = row.scene_id, .boss_id = row.boss_id});
    // IsRunning tells whether Enter succeeded. `record` is used again below, so nothing on the way
    // through Enter may add to equip_levels.
    if (!boss_runs_.IsRunning(player)) return;
    if (row.stuff_num > 0 && !Use<Bag>().Take(player, row.stuff_id, row.stuff_num)) {
      return player.Refuse("Not enough entry items.");
    }
    ++record.day_times;
    player.Send(SCEquipFbInfo{.open_level = state.equip_open_level,
                              .level_list = state.equip_levels,
                              .buy_times_list = state.equip_buys});
    SendEquipScene(player, {.time_out_stamp = boss_runs_.TimeOut(player)});
    player.Notify("Defeat the chapter's guardian.");
  }

  // The chapter's one guardian, and once the run is over, whether it fell and how fast.
  static void SendEquipScene(Player& player, const SCDailyFbSceneInfo& state) {
    // Copies the base part as a whole, then adds the counts. With a single guardian the kills
    // equal is_pass: 1 after a win, 0 after a loss.
    SCEquipFbSceneInfo info;
    static_cast<SCDailyFbSceneInfo&>(info) = state;
    info.total_boss_num = 1;
    info.total_monster_num = 1;
    info.kill_boss_num = info.is_pass;
    info.kill_allmonster_num = info.is_pass;
    player.Send(info);
  }

  // Won, lost to the clock or left: the chapter's result follows what its guardian dropped.
  // A welfare dungeon's entry is spent as it is entered, with the gold of a doubled reward.
  void EnterWelfare(Player& player, int fb_index, bool twice) {
    DailyDungeonState& state = State(player);
    const WelfareFbRow* dungeon = FindWelfare(fb_index);
    if (!dungeon) return player.Refuse("No such dungeon.");
    if (Use<Roles>().Vo(player).level < dungeon->role_level) {
      return player.Refuse("Your level is too low for that dungeon.");
    }
    WelfareFbRecord& record = Entry(state.welfare, dungeon->fb_index, &WelfareFbRecord::fb_index);
    if (record.day_times >= dungeon->day_times + record.vip_buy_times) {
      return player.Refuse("No entries left today.");
    }
    // The balance is checked before the run starts and the gold spent after it, so a run that does
    // not start takes no gold.
    if (twice && Roles::Balance(player, Money::kGold) < dungeon->double_cost_gold) {
      return player.Refuse("Not enough gold.");
    }
    // fb_index travels as `level`, and EndWelfare finds the dungeon by it again. The scene is
    // derived from it as well: index 2 leads to scene 2103, so the table's indexes must match the
    // order of the scenes.
    boss_runs_.Enter(player, {.kind = FBCT_WELFAREFB,
                              .level = dungeon->fb_index,
                              .scene_id = kFirstWelfareScene + dungeon->fb_index,
                              .boss_id = kWelfareKeeper,
                              .twice = twice});
    if (!boss_runs_.IsRunning(player)) return;
    if (twice)
      static_cast<void>(Use<Roles>().Spend(player, Money::kGold, dungeon->double_cost_gold));
    ++record.day_times;
    player.Send(SCWelfareFbInfo{.fb_list = state.welfare});
    player.Notify("Defeat the grove's keeper.");
  }

  // The keeper's gifts, twice over for a doubled entry, shown in the result.
  void EndWelfare(Player& player, const DailyBossRuns::Spec& run, bool passed, int seconds) {
    // After a loss the list stays empty, but both messages still go out and report the run as
    // finished. A doubled win lists the rewards twice as separate entries, not with doubled
    // amounts.
    std::vector<ItemDataWrapper> gifts;
    if (const WelfareFbRow* dungeon = FindWelfare(run.level); dungeon && passed) {
      for (int round = 0; round < (run.twice ? 2 : 1); ++round) {
        gifts.insert(gifts.end(), dungeon->fb_reward.begin(), dungeon->fb_reward.end());
      }
    }
    Use<Bag>().GiveOrKeep(player, gifts);
    player.Send(
        SCFbPickInfo{.scene_type = static_cast<int>(SceneType::WelfareFb), .item_list = gifts});
    SCWelfareFbSceneInfo info;
    info.is_finish = 1;
    info.is_pass = passed ? 1 : 0;
    info.total_boss_num = 1;
    info.kill_boss_num = info.is_pass;
    info.pass_time = seconds;
    player.Send(info);
  }

  void OnRunEnd(Player& player, const DailyBossRuns::Spec& run, bool passed, int seconds) {
    // Whatever is neither high nor welfare is treated as an equipment chapter, so a new kind needs
    // its own line here or it would be paid from the equipment table.
    if (run.kind == GAOZHANFB) return EndHigh(player, run.level, passed, seconds);
    if (run.kind == FBCT_WELFAREFB) return EndWelfare(player, run, passed, seconds);
    const std::vector<EquipFbLevelRow>& rows = Table<EquipFbTable>().level;
    std::vector<ItemDataWrapper> drops;
    if (passed && run.level >= 0 && run.level < static_cast<int>(rows.size())) {
      for (const int item_id : rows[static_cast<size_t>(run.level)].Drops()) {
        // Slots with an id of 0 or less give nothing; each of the others gives one item with
        // is_bind set.
        if (item_id > 0) drops.push_back({.item_id = item_id, .num = 1, .is_bind = 1});
      }
    }
    Use<Bag>().GiveOrKeep(player, drops);
    player.Send(
        SCFbPickInfo{.scene_type = static_cast<int>(SceneType::EquipFb), .item_list = drops});
    SendEquipScene(player, {.time_out_stamp = boss_runs_.TimeOut(player),
                            .is_finish = 1,
                            .is_pass = passed ? 1 : 0,
                            .pass_time = seconds});
  }

  void EndHigh(Player& player, int level, bool passed, int seconds) {
    player.Send(
        SCGaozhanSceneInfo{.is_finish = 1, .is_pass = passed ? 1 : 0, .pass_time_s = seconds});
    if (!passed) return;
    // State() may start a new day here. If 5 levels were passed and a run begun yesterday wins
    // level 6 today, the ceiling is fixed at 5 before level 6 is recorded, so it cannot be swept
    // until tomorrow.
    DailyDungeonState& state = State(player);
    const std::vector<GaoZhanLevelRow>& levels = Table<GaoZhanTable>().level_cfg;
    const auto row = std::ranges::find(levels, level, &GaoZhanLevelRow::level);
    // Compares with the old high_level, so it must stay before the max below. After that update
    // the test would fail and the first-pass reward would not be paid.
    if (level > state.high_level && row != levels.end() && row->pass_reward_item) {
      Use<Bag>().GiveOrKeep(player, {*row->pass_reward_item});
    }
    state.high_level = std::max(state.high_level, level);
    player.Send(SCGaozhanFbInfo{.level = state.high_level,
                                .auto_cur_level = state.high_auto_level,
                                .can_auto_max_level = state.high_sweep_max});
  }

  // ---- Entering the challenge and wushuang dungeons ----

  void EnterChallengeOrWushuang(Player& player, const CSEnterFB& request) {
    DailyDungeonState& state = State(player);
    if (request.fb_type == FBCT_LINGYUFB) {
      // The record is handed over as references into the state, so the run's changes land there
      // directly. The callback holds the player by reference and must not be called once that
      // player is gone.
      chal_runs_.EnterChallenge(
          player, {state.challenge_join, state.challenge_buy, state.challenge_chapters}, request,
          [this, &player] { SendChallenge(player); });
    } else if (request.fb_type == WUSHUANGFB) {
      chal_runs_.EnterWushuang(player, state.wushuang_level, [this, &player](int floor) {
        // Fetched again because the day may have changed since the floor was entered. The max
        // keeps a lower floor from undoing progress.
        DailyDungeonState& now = State(player);
        now.wushuang_level = std::max(now.wushuang_level, floor);
        player.Send(SCWushuangFbInfo{.level = now.wushuang_level});
      });
    }
  }

  void SendTeamCounts(Player& player) {
    player.Send(SCTeamFbDayCount{.count_list = State(player).team_counts});
  }

  DailyResourceRuns resource_;
  DailyBossRuns boss_runs_;
  DailyWeaponRuns weapon_runs_{server_};
  DailyChalRuns chal_runs_;
};

REGISTER_FEATURE(Daily);

// Daily is defined in this source alone, so other features ask TeamFbDayCounts, which hands the
// call on to it.
bool TeamFbDayCounts::TakeAssistReward(Player& player, int team_type) {
  return Use<Daily>().TakeAssistReward(player, team_type);
}

REGISTER_FEATURE(TeamFbDayCounts);

}  // namespace corvanth::practice
