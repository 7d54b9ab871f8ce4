/*
 * Keeps a role's counts and progress for the daily dungeons and answers the client's operations on
 * them. The operation handlers fetch the record through State, which first starts a new day when
 * the calendar has moved on, then check the limits, take the price, change the counts and push the
 * record. Limits and most prices come from the tables declared at the top. Fights in the challenge
 * and wushuang dungeons go to chal_runs_, which is fed kills and ticks from here and works back on
 * the record through references and callbacks.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "practice/features/bag.h"
#include "practice/features/calendar.h"
#include "practice/features/combat/combat.h"
#include "practice/features/daily_chal_runs.h"
#include "practice/features/day_counters.h"
#include "practice/features/roles.h"
#include "protocol/daily_fb.h"
#include "protocol/scene_exit.h"

namespace corvanth::practice {
namespace {

constexpr int kEquipChapters = 10;
// Sizes challenge_chapters in Init; the handlers check a chapter against that vector's size, not
// against a table.
constexpr int kChallengeChapters = 6;
constexpr int kWeaponChapters = 3;
constexpr int kWeaponLevels = 10;
constexpr int kWeaponChests = 3;
constexpr int kWeaponDayTimes = 3;
// A new free weapon entry comes this long after the last one.
constexpr int64_t kWeaponRefillSeconds = 2 * 3600;
// A flat price for each bought welfare entry; the other purchases take theirs from the tables.
constexpr int64_t kWelfareBuyGold = 20;

// What the records read of the client's tables.
struct EquipTable {
  // OnEquip picks a row by its position, not by its level field, so the rows must lie in chapter
  // order starting at 0.
  struct Level {
    int level = 0;
    int day_times = 0;
    int auto_stuff_id = 0;
    int auto_stuff_num = 0;
    int64_t buy_count_cost = 0;
    FIELDS(level, day_times, auto_stuff_id, auto_stuff_num, buy_count_cost)
  };
  static constexpr TableName kTable{.name = "equipfbconfig_auto", .partial = true};
  std::vector<Level> level;
  FIELDS(level)
};

struct WelfareTable {
  struct Dungeon {
    int fb_index = 0;
    int day_times = 0;
    std::vector<ItemDataWrapper> fb_reward;
    int auto_stuff_id = 0;
    int auto_stuff_num = 0;
    int64_t double_cost_gold = 0;
    FIELDS(fb_index, day_times, fb_reward, auto_stuff_id, auto_stuff_num, double_cost_gold)
  };
  static constexpr TableName kTable{.name = "welfarefb_auto", .partial = true};
  std::vector<Dungeon> fb_list;
  FIELDS(fb_list)
};

struct ChallengeTable {
  struct Other {
    int canchallenge_num = 0;
    int64_t reset_cost = 0;
    int auto_item_id = 0;
    int auto_item_num = 0;
    FIELDS(canchallenge_num, reset_cost, auto_item_id, auto_item_num)
  };
  // The price of the purchase numbered buy_times. The rows also cap the purchases: with rows 1 to
  // 3, a fourth purchase finds no price and is refused.
  struct BuyCost {
    int buy_times = 0;
    int64_t gold_cost = 0;
    FIELDS(buy_times, gold_cost)
  };
  static constexpr TableName kTable{.name = "challengefbcfg_auto", .partial = true};
  Other other;
  std::vector<BuyCost> buy_cost;
  FIELDS(other, buy_cost)
};

struct WeaponTable {
  // One chest of a chapter. Its number is its place among the rows of the same chapter, so the
  // table's order decides which chest a request opens.
  struct StarReward {
    int chapter = 0;
    int star = 0;
    std::vector<ItemDataWrapper> reward_item;
    FIELDS(chapter, star, reward_item)
  };
  struct Other {
    int auto_stuff_id = 0;
    int auto_stuff_num = 0;
    int64_t buy_day_times_gold = 0;
    FIELDS(auto_stuff_id, auto_stuff_num, buy_day_times_gold)
  };
  static constexpr TableName kTable{.name = "weaponfbconfig_auto", .partial = true};
  std::vector<StarReward> star_reward;
  Other other;
  FIELDS(star_reward, other)
};

struct HighTable {
  struct Level {
    int level = 0;
    // A level without this item is passed over by the sweep.
    std::optional<ItemDataWrapper> daily_reward_item;
    FIELDS(level, daily_reward_item)
  };
  static constexpr TableName kTable{.name = "gaozhanfbcfg_auto", .partial = true};
  std::vector<Level> level_cfg;
  FIELDS(level_cfg)
};

struct WushuangTable {
  struct Floor {
    int fb_level = 0;
    std::vector<ItemDataWrapper> reward_item_list;
    FIELDS(fb_level, reward_item_list)
  };
  static constexpr TableName kTable{.name = "wushuangfbconfig_auto", .partial = true};
  std::vector<Floor> fb_level_cfg;
  FIELDS(fb_level_cfg)
};

// One role's daily dungeon records. The day's counts start again with the calendar's day.
struct DailyDungeonState {
  static constexpr std::string_view kSaveName = "daily_dungeons";
  // Negative until the first day is started; StartDayIfDue tells a role's first day by it.
  int open_day = -1;
  int equip_open_level = 0;
  std::vector<EquipFbChapter> equip_levels;
  // Entries bought today. They raise the limit that equip_levels is checked against and do not
  // lower the count of entries used.
  std::vector<EquipFbBuyTimes> equip_buys;
  std::vector<WelfareFbRecord> welfare;
  int challenge_join = 0;
  int challenge_buy = 0;
  std::vector<ChallengeFbChapter> challenge_chapters;
  // Counts down, unlike the equipment, welfare and challenge counts, which count up to a limit.
  int weapon_remain = kWeaponDayTimes;
  int weapon_buys = 0;
  int weapon_open_chapter = 0;
  int weapon_open_level = 0;
  int64_t weapon_next_refill = 0;
  // The outer index is the chapter, for the stars and the chests alike. Init gives both lists
  // their kWeaponChapters elements, and later code indexes them without growing them.
  std::vector<std::vector<WeaponFbLevel>> weapon_levels;
  std::vector<std::vector<WeaponFbChest>> weapon_chests;
  int high_level = 0;
  int high_auto_level = 0;
  int wushuang_level = 0;
  std::vector<TeamFbDayCount> team_counts;
  FIELDS(open_day, equip_open_level, equip_levels, equip_buys, welfare, challenge_join,
         challenge_buy, challenge_chapters, weapon_remain, weapon_buys, weapon_open_chapter,
         weapon_open_level, weapon_next_refill, weapon_levels, weapon_chests, high_level,
         high_auto_level, wushuang_level, team_counts)

  void Init(Role& role) {
    // Chapter 0 starts with open_type 1 and the other five with -1. The lists must have their full
    // size before InitVeteran, which writes to fixed positions in them.
    challenge_chapters.assign(kChallengeChapters, {.open_type = -1});
    challenge_chapters[0].open_type = 1;
    weapon_levels.assign(kWeaponChapters, {});
    weapon_chests.assign(kWeaponChapters, std::vector<WeaponFbChest>(kWeaponChests));
    if (role.is_veteran) InitVeteran();
  }

  // A role well into the dailies: an equipment chapter three, a challenge run half-way through
  // its second chapter, a weapon chapter with stars to show and a high dungeon at level five.
  void InitVeteran() {
    equip_open_level = 3;
    challenge_chapters[0] = {.open_type = 1, .is_pass = 1, .fight_layer = -1};
    challenge_chapters[1] = {.open_type = 1, .is_pass = 0, .fight_layer = 4};
    weapon_open_chapter = 1;
    weapon_open_level = 3;
    // Even levels get 3 stars and odd ones 2, so the ten levels add up to 25 for FetchWeaponChest
    // to compare with.
    for (int level = 0; level < kWeaponLevels; ++level) {
      weapon_levels[0].push_back({.chapter = 0, .level = level, .star = 3 - level % 2});
    }
    // Runs up to and including the open level: levels 0 to 3 with 2 stars each, 8 in all.
    for (int level = 0; level <= weapon_open_level; ++level) {
      weapon_levels[1].push_back({.chapter = 1, .level = level, .star = 2});
    }
    weapon_chests[0][0].is_fetched = 1;
    high_level = 5;
    high_auto_level = 1;
    wushuang_level = 3;
  }
};

// Returns the record whose field equals key, adding a default one with that key when there is
// none, so the counts need no rows prepared in advance. The reference points into the vector:
// another call that adds to the same vector may leave it dangling.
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
  explicit Daily(Server& server) : Feature(server), chal_runs_(server) {
    On(&Daily::OnEquip);
    On(&Daily::OnWelfare);
    On(&Daily::OnChallenge);
    On(&Daily::OnWeapon);
    On(&Daily::OnHigh);
    On(&Daily::OnWushuang);
    On(&Daily::OnEnterFB);
    On<CSLeaveFB>([this](Player& player) { chal_runs_.Leave(player); });
    // Combat reports kills here and they are handed on with the monster's id alone; chal_runs_
    // decides whether the kill belongs to a run.
    scope_ += Use<Combat>().monster_killed.Connect(
        [this](Player& player, MonsterKill kill) { chal_runs_.OnKill(player, kill.monster_id); });
    // Wins the challenge layer or wushuang floor that the player fights, as if its guardian fell.
    OnGm("chalclear", [this](Player& player, const GmArguments&) { chal_runs_.Win(player); });
  }

  void OnEnter(Player& player) override {
    StartDayIfDue(player);
    SendTeamCounts(player);
  }

  // Forget drops the run without calling its end callback, unlike Leave, which counts it as lost.
  // It also destroys the callbacks stored in the run, which hold a reference to this player.
  void OnLeave(Player& player) override { chal_runs_.Forget(player); }
  void OnTick(double) override { chal_runs_.Tick(); }

 private:
  // Handlers must take the record from here and not from player.State, so that the first message
  // after a change of day already sees fresh counts, even if the player stayed online.
  DailyDungeonState& State(Player& player) {
    StartDayIfDue(player);
    return player.State<DailyDungeonState>();
  }

  void StartDayIfDue(Player& player) {
    // Reads the state directly, since State calls this method and would recurse without end.
    DailyDungeonState& state = player.State<DailyDungeonState>();
    const int today = Use<Calendar>().OpenDay();
    if (state.open_day == today) return;
    // Must be read before open_day is overwritten on the next line.
    const bool first_day = state.open_day < 0;
    state.open_day = today;
    // Only the day's counts start again. Open chapters, challenge progress, stars, fetched chests
    // and the passed levels are left as they are.
    state.equip_buys.clear();
    state.welfare.clear();
    state.challenge_join = 0;
    state.challenge_buy = 0;
    state.weapon_remain = kWeaponDayTimes;
    state.weapon_buys = 0;
    state.team_counts.clear();
    state.equip_levels.clear();
    // Gives each open chapter a record with no entries used. An open level of 3 makes records 0 to
    // 3, and the cap stops the list at chapter 9.
    for (int level = 0; level <= std::min(state.equip_open_level, kEquipChapters - 1); ++level) {
      state.equip_levels.push_back({.level = level});
    }
    // Comes last, because it writes into the records just made and the clearing above would wipe
    // its counts.
    if (first_day && player.role.is_veteran) UseVeteransDay(player, state);
  }

  // What the veteran has already done today: one welfare dungeon used up, one weapon entry spent
  // with the next one on its way, a team altar run.
  void UseVeteransDay(Player& player, DailyDungeonState& state) {
    const std::vector<WelfareTable::Dungeon>& dungeons = Table<WelfareTable>().fb_list;
    for (const WelfareTable::Dungeon& dungeon : dungeons) {
      const bool first = &dungeon == &dungeons.front();
      // The first dungeon in the table gets its full day_times as used, which brings it to its
      // limit; the others start at 0.
      state.welfare.push_back(
          {.fb_index = dungeon.fb_index, .day_times = first ? dungeon.day_times : 0});
    }
    // Relies on InitVeteran having opened chapter three, so that the loop in StartDayIfDue has
    // made a record at index 1.
    state.equip_levels[1].day_times = 1;
    state.challenge_join = 1;
    state.weapon_remain = kWeaponDayTimes - 1;
    state.weapon_next_refill = static_cast<int64_t>(server_.Now()) + kWeaponRefillSeconds;
    state.team_counts.push_back(
        {.team_type = TEAM_TYPE::WUJINJITAN, .enter_times = 1, .assist_times = 1});
    // Zero means not yet taken, so the veteran can still fetch the wushuang day reward.
    Use<DayCounters>().Set(player, DAYCOUNT_ID_WUSHUANGFB_FETCH_REWARD, 0);
  }

  // ---- Equipment ----

  void OnEquip(Player& player, const CSEquipFbOperate& request) {
    // A refusal returns before the push at the end. An operate value that matches neither branch
    // changes nothing and falls through to it, so it works as a plain request for the record.
    DailyDungeonState& state = State(player);
    const std::vector<EquipTable::Level>& rows = Table<EquipTable>().level;
    const int chapter = request.param1;
    // The chapter comes from the client and indexes rows, so both bounds are checked before any
    // branch uses it.
    const bool known = chapter >= 0 && chapter < static_cast<int>(rows.size());
    if (request.operate == EQUIPFB_AUTO) {
      if (!known || chapter > state.equip_open_level) return player.Refuse("Chapter not open.");
      EquipFbChapter& record = Entry(state.equip_levels, chapter, &EquipFbChapter::level);
      // Copies the number instead of keeping a reference. It comes from equip_buys, so adding an
      // entry there does not disturb the reference into equip_levels.
      const int bought = Entry(state.equip_buys, chapter, &EquipFbBuyTimes::level).times;
      // With 2 daily entries and 1 bought the limit is 3: the third sweep passes, as 2 is below 3,
      // and the fourth is refused.
      if (record.day_times >= rows[chapter].day_times + bought) {
        return player.Refuse("No entries left today.");
      }
      // The items are taken after the other checks, so a sweep refused for its chapter or its
      // limit costs nothing.
      if (!Use<Bag>().Take(player, rows[chapter].auto_stuff_id, rows[chapter].auto_stuff_num)) {
        return player.Refuse("Not enough sweep items.");
      }
      ++record.day_times;
    } else if (request.operate == EQUIPFB_BUY_TIMES) {
      if (!known) return player.Refuse("Chapter not open.");
      if (!Use<Roles>().Spend(player, Money::kGold, rows[chapter].buy_count_cost)) {
        return player.Refuse("Not enough gold.");
      }
      ++Entry(state.equip_buys, chapter, &EquipFbBuyTimes::level).times;
    }
    player.Send(SCEquipFbInfo{.open_level = state.equip_open_level,
                              .level_list = state.equip_levels,
                              .buy_times_list = state.equip_buys});
  }

  // ---- Welfare ----

  void OnWelfare(Player& player, const CSWelfareFbOperate& request) {
    DailyDungeonState& state = State(player);
    // SweepWelfare returns here even when it refuses, so the record is pushed after a failed sweep
    // too. A refused purchase returns before the push.
    if (request.operate == WELFAREFB_AUTO) SweepWelfare(player, state, request);
    if (request.operate == WELFAREFB_REQ_BUY_TIMES) {
      // Checked before the gold is spent, so an unknown index neither costs anything nor adds a
      // record to the list.
      if (!FindWelfare(request.param1)) return player.Refuse("No such dungeon.");
      if (!Use<Roles>().Spend(player, Money::kGold, kWelfareBuyGold)) {
        return player.Refuse("Not enough gold.");
      }
      ++Entry(state.welfare, request.param1, &WelfareFbRecord::fb_index).vip_buy_times;
    }
    player.Send(SCWelfareFbInfo{.fb_list = state.welfare});
  }

  void SweepWelfare(Player& player, DailyDungeonState& state, const CSWelfareFbOperate& request) {
    const WelfareTable::Dungeon* dungeon = FindWelfare(request.param1);
    if (!dungeon) return player.Refuse("No such dungeon.");
    WelfareFbRecord& record = Entry(state.welfare, dungeon->fb_index, &WelfareFbRecord::fb_index);
    // Bought entries widen the limit: a dungeon with 1 daily entry and 2 bought ones can be swept
    // three times in a day.
    if (record.day_times >= dungeon->day_times + record.vip_buy_times) {
      return player.Refuse("No entries left today.");
    }
    const bool twice = request.param3 == 1;
    // Only looks at the balance. The gold is spent after the items are taken, and without this
    // look a player short of gold would lose the items for nothing.
    if (twice && Roles::Balance(player, Money::kGold) < dungeon->double_cost_gold) {
      return player.Refuse("Not enough gold.");
    }
    if (!Use<Bag>().Take(player, dungeon->auto_stuff_id, dungeon->auto_stuff_num)) {
      return player.Refuse("Not enough sweep items.");
    }
    if (twice && !Use<Roles>().Spend(player, Money::kGold, dungeon->double_cost_gold)) return;
    ++record.day_times;
    // A double sweep gives the reward twice but has used a single entry.
    for (int round = 0; round < (twice ? 2 : 1); ++round)
      Use<Bag>().Give(player, dungeon->fb_reward);
  }

  // Finds the table row for a client's index; null means there is no such dungeon. The pointer
  // leads into the table's own list and is not a copy.
  const WelfareTable::Dungeon* FindWelfare(int fb_index) {
    const std::vector<WelfareTable::Dungeon>& dungeons = Table<WelfareTable>().fb_list;
    const auto it = std::ranges::find(dungeons, fb_index, &WelfareTable::Dungeon::fb_index);
    return it == dungeons.end() ? nullptr : &*it;
  }

  // ---- Challenge ----

  void OnChallenge(Player& player, const CSChallengeFbOperate& request) {
    DailyDungeonState& state = State(player);
    const ChallengeTable& table = Table<ChallengeTable>();
    const int chapter = request.param1;
    const bool known = chapter >= 0 && chapter < static_cast<int>(state.challenge_chapters.size());
    if (request.operate == BUYJOINTIMES) {
      // Looks up the price of the next purchase: after two purchases today it wants the row with
      // buy_times 3.
      const auto cost = std::ranges::find(table.buy_cost, state.challenge_buy + 1,
                                          &ChallengeTable::BuyCost::buy_times);
      if (cost == table.buy_cost.end()) return player.Refuse("No more purchases today.");
      if (!Use<Roles>().Spend(player, Money::kGold, cost->gold_cost)) {
        return player.Refuse("Not enough gold.");
      }
      ++state.challenge_buy;
    } else if (request.operate == AUTO) {
      // The bounds test stands first, so the chapter's record is not read for an index outside the
      // list.
      if (!known || state.challenge_chapters[chapter].is_pass != 1) {
        return player.Refuse("Clear the chapter first.");
      }
      // All chapters share this one count. With 1 free entry and 2 bought, the day allows three,
      // whichever chapters they go to.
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
      // Puts the chapter's layer back to -1, the value InitVeteran gives a passed chapter. is_pass
      // stays, so a passed chapter can still be swept after a reset.
      state.challenge_chapters[chapter].fight_layer = -1;
    }
    SendChallenge(player);
  }

  void SendChallenge(Player& player) {
    // Takes the state afresh, because it also serves as the callback of a fight that may end on a
    // later day than it began.
    DailyDungeonState& state = State(player);
    player.Send(SCChallengeFbInfo{.join_times = state.challenge_join,
                                  .buy_join_times = state.challenge_buy,
                                  .level_t = state.challenge_chapters});
  }

  // ---- Weapon ----

  void OnWeapon(Player& player, const CSWeaponFbOperate& request) {
    DailyDungeonState& state = State(player);
    const WeaponTable& table = Table<WeaponTable>();
    if (request.operate == WEAPONFB_AUTO) {
      if (request.param1 > state.weapon_open_chapter) return player.Refuse("Chapter not open.");
      if (state.weapon_remain <= 0) return player.Refuse("No entries left today.");
      if (!Use<Bag>().Take(player, table.other.auto_stuff_id, table.other.auto_stuff_num)) {
        return player.Refuse("Not enough sweep items.");
      }
      --state.weapon_remain;
    } else if (request.operate == WEAPONFB_ADD_TIMES) {
      if (!Use<Roles>().Spend(player, Money::kGold, table.other.buy_day_times_gold)) {
        return player.Refuse("Not enough gold.");
      }
      // A bought entry goes straight into the remaining count, and weapon_buys just tells the
      // client how many were bought. From 0 left, one purchase makes 1. The next day sets the
      // count to 3 again, whatever was left over.
      ++state.weapon_remain;
      ++state.weapon_buys;
    } else if (request.operate == WEAPONFB_FETCH_REWARD) {
      FetchWeaponChest(player, state, request.param1, request.param2);
    }
    player.Send(SCWeaponFbInfo{.remain_day_times = state.weapon_remain,
                               .buy_times = state.weapon_buys,
                               .open_chapter = state.weapon_open_chapter,
                               .open_level = state.weapon_open_level,
                               .next_auto_add_times_timestamp = state.weapon_next_refill,
                               .level_list = state.weapon_levels,
                               .is_fetched_list = state.weapon_chests});
  }

  // Opens a chest once the chapter's stars reach the amount its row asks for. The caller pushes
  // the record after a refusal as well as after a success.
  void FetchWeaponChest(Player& player, DailyDungeonState& state, int chapter, int chest) {
    if (chapter < 0 || chapter >= kWeaponChapters || chest < 0 || chest >= kWeaponChests) {
      return player.Refuse("No such chest.");
    }
    std::vector<WeaponTable::StarReward> rows;
    for (const WeaponTable::StarReward& row : Table<WeaponTable>().star_reward) {
      if (row.chapter == chapter) rows.push_back(row);
    }
    int stars = 0;
    // Stars count over the whole chapter: four levels with 2 stars each make 8, enough for a row
    // asking 8 but not for one asking 9.
    for (const WeaponFbLevel& level : state.weapon_levels[chapter]) stars += level.star;
    WeaponFbChest& record = state.weapon_chests[chapter][chest];
    // The size test must stay first, as a chapter may have fewer rows than kWeaponChests and
    // rows[chest] would then read past the end.
    if (chest >= static_cast<int>(rows.size()) || rows[chest].star > stars || record.is_fetched) {
      return player.Refuse("The chest cannot be opened yet.");
    }
    record.is_fetched = 1;
    Use<Bag>().Give(player, rows[chest].reward_item);
  }

  // ---- High and wushuang ----

  void OnHigh(Player& player, const CSGaozhanFbOperate& request) {
    DailyDungeonState& state = State(player);
    if (request.operate == GAOZHANFB_AUTO) {
      // high_auto_level is the lowest level not yet swept. Once it has gone past high_level there
      // is nothing to give.
      if (state.high_auto_level > state.high_level) return player.Refuse("Nothing left to sweep.");
      for (const HighTable::Level& row : Table<HighTable>().level_cfg) {
        // Both ends count: from 1 to a high_level of 5, levels 1 to 5 pay out and the next sweep
        // starts at 6.
        const bool swept = row.level >= state.high_auto_level && row.level <= state.high_level;
        if (swept && row.daily_reward_item) Use<Bag>().Give(player, {*row.daily_reward_item});
      }
      state.high_auto_level = state.high_level + 1;
    }
    player.Send(SCGaozhanFbInfo{.level = state.high_level,
                                .auto_cur_level = state.high_auto_level,
                                .can_auto_max_level = state.high_level});
  }

  void OnWushuang(Player& player, const CSWushuangFbOperate& request) {
    DailyDungeonState& state = State(player);
    if (request.operate == WUSHUANGFB_FETCH_REWARD) {
      DayCounters& counters = Use<DayCounters>();
      // The reward needs at least one passed floor and a day counter still at 0. The counter lives
      // in DayCounters, not in this state, and is set to 1 below to block a second fetch.
      if (state.wushuang_level <= 0 ||
          counters.Get(player, DAYCOUNT_ID_WUSHUANGFB_FETCH_REWARD) != 0) {
        return player.Refuse("Nothing to take today.");
      }
      const std::vector<WushuangTable::Floor>& floors = Table<WushuangTable>().fb_level_cfg;
      // Pays for the floor equal to wushuang_level alone, not for the floors below it.
      const auto floor =
          std::ranges::find(floors, state.wushuang_level, &WushuangTable::Floor::fb_level);
      if (floor != floors.end()) Use<Bag>().Give(player, floor->reward_item_list);
      counters.Set(player, DAYCOUNT_ID_WUSHUANGFB_FETCH_REWARD, 1);
    }
    player.Send(SCWushuangFbInfo{.level = state.wushuang_level});
  }

  // ---- Entering the challenge and wushuang dungeons ----

  void OnEnterFB(Player& player, const CSEnterFB& request) {
    DailyDungeonState& state = State(player);
    if (request.fb_type == FBCT_LINGYUFB) {
      // The braces build a ChallengeRecord of references, so the run code changes this role's
      // state directly, and SendChallenge then shows the new values.
      chal_runs_.EnterChallenge(
          player, {state.challenge_join, state.challenge_buy, state.challenge_chapters}, request,
          [this, &player] { SendChallenge(player); });
    } else if (request.fb_type == WUSHUANGFB) {
      chal_runs_.EnterWushuang(player, state.wushuang_level, [this, &player](int floor) {
        // Runs when the floor is passed, long after this handler has returned, so it fetches the
        // state again.
        DailyDungeonState& now = State(player);
        // Keeps the highest floor: a report of floor 3 leaves a record of 5 untouched.
        now.wushuang_level = std::max(now.wushuang_level, floor);
        player.Send(SCWushuangFbInfo{.level = now.wushuang_level});
      });
    }
  }

  void SendTeamCounts(Player& player) {
    player.Send(SCTeamFbDayCount{.count_list = State(player).team_counts});
  }

  DailyChalRuns chal_runs_;
};

REGISTER_FEATURE(Daily);

}  // namespace corvanth::practice
