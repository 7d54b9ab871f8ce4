/*
 * Runs two dungeons, the armoury and the ancient hall, through the same steps, with `ancient` in
 * the run choosing between their tables, clocks and messages. An entry request is checked and
 * passes to Open, which moves the player into a private copy and records the run under that
 * player. Advance, handed to the tick, waits out the preparation, starts the first wave and
 * follows the stars or the grade, while the kill signal takes OnKill from wave to wave. A pass,
 * the time limit and a request to leave go through Finish, which sets the kick-out time and gives
 * any rewards. The day's entries live apart from the runs, in player state that Today brings up to
 * date.
 */
#include <algorithm>
#include <map>
#include <vector>

#include "framework/tables/team_equip_tables.h"
#include "practice/core/timed_runs.h"
#include "practice/features/character/day_counters.h"
#include "practice/features/character/roles.h"
#include "practice/features/combat/combat.h"
#include "practice/features/commerce/vip_rights.h"
#include "practice/features/events/calendar.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/world/inhabitants.h"
#include "practice/features/world/world.h"
#include "protocol/day_counter.h"
#include "protocol/fuben.h"
#include "protocol/role.h"
#include "protocol/scene_exit.h"
#include "protocol/team_equip_fb.h"
#include "protocol/vip.h"

namespace corvanth::practice {
namespace {

// Both constants are limits of the same field, Run::stars: the armoury counts down from 3 to 0,
// the hall up from 0 to 4.
constexpr int kFullStars = 3;
constexpr int kTopGrade = 4;
// Where the foes of a wave stand, around the middle of the hall.
constexpr TilePos kFoeTiles[] = {{40, 26}, {48, 26}, {40, 31}, {48, 31}, {36, 28},
                                 {52, 28}, {44, 24}, {44, 33}, {38, 29}, {50, 29}};
constexpr TilePos kWardenTile{44, 28};
// Two companions stand in for the party that the team finder would form.
constexpr int kCompanions = 2;
// The veteran has been in the armoury once today, and has had both rewards of the ancient hall.
constexpr int kVeteranArmouryEntries = 1;
constexpr int kVeteranHallRewards = 2;

// The day's entries of both dungeons; they start again with the server's day.
struct TeamEquipState {
  static constexpr std::string_view kSaveName = "team_equip";
  // -1 until Today first stamps it, which tells a new state from one left by an earlier day.
  int open_day = -1;
  // Counted on the way in, help entries included.
  int armoury_entries = 0;
  // Counted when a hall run is passed, so a lost run uses up no entry.
  int hall_rewards = 0;
  FIELDS(open_day, armoury_entries, hall_rewards)

  void Init(Role& role) {
    if (!role.is_veteran) return;
    // `open_day` stays at -1 here, so the first call of Today keeps these counts instead of
    // clearing them as another day's.
    armoury_entries = kVeteranArmouryEntries;
    hall_rewards = kVeteranHallRewards;
  }
};

// The settings row; all zeros when the sheet has none.
template <typename Table>
const typename Table::Other& SettingsOf(const Table& table) {
  return table.other;
}

// A run of either dungeon in a private copy, with the companions beside the player.
struct Run {
  bool ancient = false;
  int layer = 0;
  int key = 0;
  int scene_id = 0;
  int64_t start = 0;
  int wave = -1;  // -1 until the preparation ends.
  // Stays 1 for the hall; the armoury takes it from the layer's row.
  int wave_count = 1;
  int wave_size = 0;
  // Of the present wave only; StartWave sets it back to 0.
  int kills = 0;
  int stars = kFullStars;  // The armoury's stars, or the hall's warden's grade.
  bool rewarded = true;    // False for a help entry.
  int64_t kick_out = 0;    // Set when the run ends.
  bool passed = false;
  std::vector<int> foes;
};

}  // namespace

// Both team equipment dungeons: the armoury's layers, waves and falling stars with help entries
// past the day's number, and the ancient hall's warden whose grade rises with time, with entries
// bought by VIP level. Companions stand in for a party.
class TeamEquipRuns : public Feature {
 public:
  explicit TeamEquipRuns(Server& server) : Feature(server) {
    On<CSEnterFB>([this](Player& player, const CSEnterFB& request) {
      if (request.fb_type == TEAM_EQUIP) EnterArmoury(player, request.param_2);
      if (request.fb_type == HIGH_TEAM_EQUIP) EnterHall(player, request.param_2);
    });
    On<CSReqCommonOpreate>([this](Player& player, const CSReqCommonOpreate& request) {
      if (request.operate_type == COMMON_OPERATE_TYPE::COT_TEAM_EQUIP_INFO) SendArmouryRole(player);
      if (request.operate_type == COMMON_OPERATE_TYPE::COT_YUANGU_XIANDIAN_FB_INFO_REQ) {
        SendHallRole(player);
      }
    });
    On<CSYuanGuFBReq>([this](Player& player, const CSYuanGuFBReq& request) {
      if (request.req_type == FB_HIGH_REQ_TYPE_INFO) return SendHallRole(player);
      if (request.req_type == FB_HIGH_REQ_TYPE_BUY_TIMES) return BuyHallEntry(player);
      player.Refuse("That is no request of the ancient hall.");
    });
    On<CSLeaveFB>([this](Player& player) { Abandon(player); });
    scope_ += Use<Combat>().monster_killed.Connect(
        [this](Player& player, MonsterKill kill) { OnKill(player, kill.monster_id); });
    // Clears the run that the player stands in, as though its warden had fallen.
    OnGm("teclear", [this](Player& player, const GmArguments&) {
      // Takes the same way as a real pass, so it gives the rewards and uses up a hall entry.
      if (runs_.contains(&player)) Finish(player, runs_.at(&player), true);
    });
  }

  void OnEnter(Player& player) override {
    SendArmouryRole(player);
    SendHallRole(player);
  }

  // The map is keyed by the player's address, so the entry must not outlive the player. The run is
  // dropped without Finish: no result is sent and no reward given.
  void OnLeave(Player& player) override { runs_.erase(&player); }

  void OnTick(double) override {
    TickTimedRuns<Run>(runs_, Now(),
                       {.advance = [this](Player& player, Run& run) { Advance(player, run); },
                        .put_out = Use<World>().PutOut()});
  }

 private:
  int64_t Now() const { return static_cast<int64_t>(server_.Now()); }

  // The counts are read and changed through here, because a new day is noticed only on access: 3
  // entries stored on day 7 become 0 when asked for on day 8. A state that has no day yet is kept
  // and just stamped.
  TeamEquipState& Today(Player& player) {
    TeamEquipState& state = player.State<TeamEquipState>();
    const int today = Use<Calendar>().OpenDay();
    if (state.open_day >= 0 && state.open_day != today) state = {};
    state.open_day = today;
    return state;
  }

  int RoleLevel(Player& player) { return Use<Roles>().Vo(player).level; }

  // ---- The armoury

  void SendArmouryRole(Player& player, const Run* finished = nullptr) {
    SCTeamEquipFBRoleInfo info{.day_enterfb_times = Today(player).armoury_entries};
    // Only Finish passes a run. Without one the message carries just the day's count; with one it
    // adds the result, and a passed help entry shows its stars but no rewards.
    if (finished != nullptr) {
      info.layer = finished->layer;
      info.is_fb_info = 1;
      info.is_pass = finished->passed ? 1 : 0;
      info.star_num = finished->stars;
      const TeamEquipFbTable::Layer* row = ArmouryLayer(finished->layer);
      if (finished->passed && finished->rewarded && row != nullptr) {
        info.get_exp = row->exp;
        info.get_coin = row->coin;
        info.reward_item_list = row->reward_item;
      }
    }
    player.Send(info);
  }

  const TeamEquipFbTable::Layer* ArmouryLayer(int layer) const {
    const std::vector<TeamEquipFbTable::Layer>& rows = Table<TeamEquipFbTable>().layer;
    // A layer is the row's position in the table, from 0, so the order of the rows matters here,
    // while HallLayer searches by the row's own number. The index comes from the player's request
    // and may be out of range.
    if (layer < 0 || layer >= static_cast<int>(rows.size())) return nullptr;
    return &rows[static_cast<size_t>(layer)];
  }

  // The day's entries reward; past them a few help entries are still allowed.
  void EnterArmoury(Player& player, int layer) {
    const TeamEquipFbTable::Other& settings = SettingsOf(Table<TeamEquipFbTable>());
    const TeamEquipFbTable::Layer* row = ArmouryLayer(layer);
    if (row == nullptr) return player.Refuse("There is no such layer.");
    if (RoleLevel(player) < row->need_role_level) return player.Refuse("Your level is too low.");
    TeamEquipState& state = Today(player);
    // With 2 daily and 3 help entries, for example, a count of 0 or 1 still earns rewards, 2 to 4
    // enter as help, and at 5 the door is closed.
    if (state.armoury_entries >= settings.everyday_times + settings.help_times) {
      return player.Refuse("No entries are left today.");
    }
    // Nothing is counted before this succeeds, so a refusal in Open costs no entry.
    Run* run = Open(player, row->scene_id, TEAM_EQUIP);
    if (run == nullptr) return;
    run->layer = layer;
    run->wave_count = std::max(1, row->wave_count);
    // Must be worked out before the count goes up. With 2 daily entries the second one comes in at
    // a count of 1 and is rewarded; read after the increment, it would pass for a help entry.
    run->rewarded = state.armoury_entries < settings.everyday_times;
    ++state.armoury_entries;
    SendArmouryRole(player);
    SendArmoury(player, *run);
  }

  int64_t ArmouryPrepareEnd(const Run& run) const {
    return run.start + SettingsOf(Table<TeamEquipFbTable>()).prepare_time_s;
  }

  // Three stars for a quick clear, one fewer after each span of the settings, down to none.
  int StarsAt(const Run& run) const {
    const TeamEquipFbTable::Other& settings = SettingsOf(Table<TeamEquipFbTable>());
    const int64_t fought = Now() - ArmouryPrepareEnd(run);
    // Each span starts where the one before it ended. With spans of 100, 60 and 40 seconds there
    // are three stars below 100, two below 160, one below 200 and then none. During the
    // preparation `fought` is negative, which leaves all three.
    int64_t until = settings.three_star_time_s;
    int stars = kFullStars;
    for (const int span : {settings.two_star_time_s, settings.one_star_time_s}) {
      if (fought < until) return stars;
      --stars;
      until += span;
    }
    return fought < until ? stars : 0;
  }

  int64_t NextStarFall(const Run& run) const {
    const TeamEquipFbTable::Other& settings = SettingsOf(Table<TeamEquipFbTable>());
    // Adds up the same limits as StarsAt and agrees with it on the very second of a fall: with
    // spans of 100, 60 and 40, at 100 seconds fought it already gives the limit at 160. The 0 at
    // the end means no star is left to lose.
    int64_t at = ArmouryPrepareEnd(run);
    for (const int span :
         {settings.three_star_time_s, settings.two_star_time_s, settings.one_star_time_s}) {
      at += span;
      if (at > Now()) return at;
    }
    return 0;
  }

  // Stamps that do not apply are sent as 0: the preparation's once it is over, the next star's
  // before the first wave and after the end. The finish is counted from the run's start, so the
  // preparation takes up part of that time.
  void SendArmoury(Player& player, const Run& run) {
    const TeamEquipFbTable::Other& settings = SettingsOf(Table<TeamEquipFbTable>());
    const int64_t prepare_end = ArmouryPrepareEnd(run);
    player.Send(SCTeamEquipFBInfo{
        .level = run.layer,
        .is_finish = run.kick_out != 0 ? 1 : 0,
        .is_pass = run.passed ? 1 : 0,
        .curr_wave_index = run.wave,
        .max_wave_count = run.wave_count,
        .cur_star_num = run.stars,
        .prepare_end_timestamp = Now() < prepare_end ? prepare_end : 0,
        .finish_timestamp = run.start + settings.fb_time_s,
        .next_star_timestamp = run.wave >= 0 && run.kick_out == 0 ? NextStarFall(run) : 0,
        .kick_out_timestamp = run.kick_out,
        .pass_time_s = static_cast<int>(std::max<int64_t>(0, Now() - prepare_end)),
        .kill_monster_num = run.kills,
        .cur_wave_monster_num = run.wave_size});
  }

  // ---- The ancient hall

  const HighTeamEquipFbTable::Layer* HallLayer(int layer) const {
    for (const HighTeamEquipFbTable::Layer& row : Table<HighTeamEquipFbTable>().layer) {
      if (row.layer == layer) return &row;
    }
    return nullptr;
  }

  // Takes off the passes, not the visits: with 2 a day, 1 bought and 2 passed, 1 is left. Bought
  // entries are kept by DayCounters, outside the state that Today handles.
  int HallEntriesLeft(Player& player) {
    const int bought =
        Use<DayCounters>().Get(player, DAYCOUNT_ID_TEAM_YUANGU_XIANDIAN_VIP_BUY_TIME);
    return SettingsOf(Table<HighTeamEquipFbTable>()).everyday_times + bought -
           Today(player).hall_rewards;
  }

  void SendHallRole(Player& player, const Run* finished = nullptr) {
    SCYuanGuFBRoleInfo info{.have_got_reward_times = Today(player).hall_rewards};
    if (finished != nullptr) {
      info.is_fb_info = 1;
      info.is_pass = finished->passed ? 1 : 0;
      const HighTeamEquipFbTable::Layer* row = HallLayer(finished->layer);
      if (finished->passed && row != nullptr) {
        info.get_exp = row->exp;
        info.get_coin = row->coin;
        info.reward_item_list = row->reward_item;
      }
    }
    player.Send(info);
  }

  // The VIP limit is tested before any gold is spent, and the entry is counted only after the gold
  // is paid. HallEntriesLeft reads the same counter, so the new entry needs no further step.
  void BuyHallEntry(Player& player) {
    DayCounters& counters = Use<DayCounters>();
    const int allowed = VipRightAt(Table<VipTable>(), VipPowerId::HIGH_TEAM_EQUIP_BUY_TIMES,
                                   Use<Roles>().Vo(player).vip_level);
    if (counters.Get(player, DAYCOUNT_ID_TEAM_YUANGU_XIANDIAN_VIP_BUY_TIME) >= allowed) {
      return player.Refuse("Your VIP level buys no more entries today.");
    }
    const int64_t price = SettingsOf(Table<HighTeamEquipFbTable>()).buy_times_need_gold;
    if (!Use<Roles>().Spend(player, Money::kGold, price)) return player.Refuse("Not enough gold.");
    counters.Add(player, DAYCOUNT_ID_TEAM_YUANGU_XIANDIAN_VIP_BUY_TIME);
  }

  void EnterHall(Player& player, int layer) {
    const HighTeamEquipFbTable::Layer* row = HallLayer(layer);
    if (row == nullptr) return player.Refuse("There is no such warden.");
    if (RoleLevel(player) < row->need_role_level) return player.Refuse("Your level is too low.");
    // Only tested here; the entry is used up in Finish, and only by a pass.
    if (HallEntriesLeft(player) <= 0) return player.Refuse("No entries are left today.");
    Run* run = Open(player, row->scene_id, HIGH_TEAM_EQUIP);
    if (run == nullptr) return;
    run->ancient = true;
    run->layer = layer;
    // A new run begins with the armoury's three stars, but here the field holds the grade, which
    // starts from 0.
    run->stars = 0;
    // The hall's own record carries no clock for the way out: the dungeon's time-out does.
    player.Send(SCSceneFbTimeOut{.time_out = run->start +
                                             SettingsOf(Table<HighTeamEquipFbTable>()).fb_time_s});
    SendHall(player, *run);
  }

  int64_t HallPrepareEnd(const Run& run) const {
    return run.start + SettingsOf(Table<HighTeamEquipFbTable>()).prepare_time_s;
  }

  // The warden rises a grade each span after the preparation, up to the top.
  int GradeAt(const Run& run) const {
    // At least 1, since the time fought is divided by it and a table without a value would give 0.
    const int span = std::max(1, SettingsOf(Table<HighTeamEquipFbTable>()).grade_rise_s);
    const int64_t fought = Now() - HallPrepareEnd(run);
    if (fought < 0) return 0;
    // With a span of 30 seconds, 65 seconds fought make grade 2, and from 120 seconds on it stays
    // at 4.
    return static_cast<int>(std::min<int64_t>(kTopGrade, fought / span));
  }

  int64_t NextRise(const Run& run) const {
    // Goes by the grade stored in the run, which Advance keeps up to date. At grade 2 with a span
    // of 30, the next rise is 90 seconds after the preparation; 0 means that none is to come.
    if (run.stars >= kTopGrade || run.kick_out != 0) return 0;
    const int span = std::max(1, SettingsOf(Table<HighTeamEquipFbTable>()).grade_rise_s);
    return HallPrepareEnd(run) + int64_t{span} * (run.stars + 1);
  }

  void SendHall(Player& player, const Run& run) {
    const HighTeamEquipFbTable::Other& settings = SettingsOf(Table<HighTeamEquipFbTable>());
    const int64_t prepare_end = HallPrepareEnd(run);
    player.Send(SCYuanGuFBInfo{.level = run.layer,
                               .is_finish = run.kick_out != 0 ? 1 : 0,
                               .is_pass = run.passed ? 1 : 0,
                               .curr_wave_index = std::max(0, run.wave),
                               .max_wave_count = 1,
                               .cur_level_num = run.stars,
                               .prepare_end_timestamp = Now() < prepare_end ? prepare_end : 0,
                               .finish_timestamp = run.start + settings.fb_time_s,
                               .next_level_timestamp = run.wave >= 0 ? NextRise(run) : 0,
                               .kick_out_timestamp = run.kick_out,
                               .kill_monster_num = run.kills,
                               .cur_wave_monster_num = run.wave_size});
  }

  // ---- Runs of both

  Run* Open(Player& player, int scene_id, int fb_type) {
    // Null from this method means that the player has been told why and no run was recorded, so
    // the callers simply return.
    if (runs_.contains(&player)) {
      player.Refuse("You are already in a dungeon.");
      return nullptr;
    }
    World& world = Use<World>();
    const int key = world.NewSceneKey();
    // Done before the run is recorded, so a scene that cannot be entered leaves nothing behind in
    // the map.
    if (!world.Teleport(player, scene_id, {}, key)) {
      player.Refuse("The dungeon is shut.");
      return nullptr;
    }
    player.Send(SCFbCanEnterResult{.can_enter = 1, .fb_type = fb_type});
    Run& run = runs_[&player] = {.key = key, .scene_id = scene_id, .start = Now()};
    if (Place* place = world.FindPlace(scene_id, key)) {
      // Read after the teleport, so it is the player's tile inside the copy. From (40, 30) the
      // companions get (42, 31) and (44, 30).
      const TilePos at = World::ObjectOf(player).Tile();
      for (int n = 1; n <= kCompanions; ++n) {
        Use<Inhabitants>().SpawnCompanion(*place, {at.x + 2 * n, at.y + n % 2}, player);
      }
    }
    return &run;
  }

  void Advance(Player& player, Run& run) {
    const int64_t prepare_end = run.ancient ? HallPrepareEnd(run) : ArmouryPrepareEnd(run);
    const int fb_time = run.ancient ? SettingsOf(Table<HighTeamEquipFbTable>()).fb_time_s
                                    : SettingsOf(Table<TeamEquipFbTable>()).fb_time_s;
    // Tested before anything else, so the limit holds during the preparation too.
    if (Now() >= run.start + fb_time) return Finish(player, run, false);
    if (Now() < prepare_end) return;
    // The tick that starts the first wave ends here; the stars or the grade are compared from the
    // next one on.
    if (run.wave < 0) return StartWave(player, run, 0);
    const int now_stars = run.ancient ? GradeAt(run) : StarsAt(run);
    // A message goes out only when the number changes, not on every tick.
    if (now_stars != run.stars) {
      run.stars = now_stars;
      Send(player, run);
    }
  }

  void Send(Player& player, const Run& run) {
    run.ancient ? SendHall(player, run) : SendArmoury(player, run);
  }

  void StartWave(Player& player, Run& run, int wave) {
    // Kills and foes belong to one wave, so both start empty before the new foes come in.
    run.wave = wave;
    run.kills = 0;
    run.foes.clear();
    Place* place = Use<World>().FindPlace(run.scene_id, run.key);
    if (place == nullptr) return;
    const auto spawn = [&](int monster_id, TilePos tile) {
      if (WorldObject* foe = Use<Inhabitants>().SpawnMonster(*place, monster_id, tile)) {
        run.foes.push_back(foe->obj_id);
      }
    };
    if (run.ancient) {
      if (const HighTeamEquipFbTable::Layer* row = HallLayer(run.layer)) {
        spawn(row->boss_id, kWardenTile);
        for (size_t n = 0; n < 4; ++n) spawn(row->minion_id, kFoeTiles[n]);
      }
    } else if (const TeamEquipFbTable::Layer* row = ArmouryLayer(run.layer)) {
      // With 3 waves, 0 and 1 bring the layer's common monsters and 2 the boss alone. A layer of
      // one wave starts with the boss.
      const bool last = wave + 1 >= run.wave_count;
      if (last) {
        spawn(row->boss_id, kWardenTile);
      } else {
        for (int n = 0; n < row->monster_num; ++n) {
          // Ten tiles serve any number of monsters: the eleventh stands on the first tile again.
          spawn(row->monster_id, kFoeTiles[static_cast<size_t>(n) % std::size(kFoeTiles)]);
        }
      }
    }
    // Taken from the foes that really appeared, not from the table, so a spawn that failed does
    // not leave the wave waiting for one more kill.
    run.wave_size = static_cast<int>(run.foes.size());
    Send(player, run);
  }

  void OnKill(Player& player, int monster_id) {
    const auto found = runs_.find(&player);
    // Kills during the preparation or after the end do not touch the run.
    if (found == runs_.end() || found->second.kick_out != 0 || found->second.wave < 0) return;
    Run& run = found->second;
    if (run.ancient) {
      const HighTeamEquipFbTable::Layer* row = HallLayer(run.layer);
      // The boss's fall ends the hall even while its minions stand; Finish removes those. Any
      // other kill only raises the number shown.
      if (row != nullptr && row->boss_id == monster_id) return Finish(player, run, true);
      ++run.kills;
      return SendHall(player, run);
    }
    ++run.kills;
    // In a wave of 10, the first nine kills only update the display; the tenth starts the next
    // wave or, in the last one, passes the run.
    if (run.kills < run.wave_size) return SendArmoury(player, run);
    if (run.wave + 1 >= run.wave_count) return Finish(player, run, true);
    StartWave(player, run, run.wave + 1);
  }

  void ClearFoes(const Run& run) {
    Place* place = Use<World>().FindPlace(run.scene_id, run.key);
    if (place == nullptr) return;
    for (const int obj_id : run.foes) {
      // Fallen foes are still on the list but may already be gone from the place, so each is
      // looked up first.
      if (place->Find(obj_id) != nullptr) place->Remove(obj_id);
    }
  }

  void Finish(Player& player, Run& run, bool passed) {
    // A run ends once. Leaving after a pass therefore neither turns it into a loss nor gives the
    // rewards again.
    if (run.kick_out != 0) return;
    const int kick = run.ancient ? SettingsOf(Table<HighTeamEquipFbTable>()).kick_time_s
                                 : SettingsOf(Table<TeamEquipFbTable>()).kick_time_s;
    // Set before the foes are removed: from here on OnKill ignores the run, whatever the removal
    // sets off.
    run.kick_out = Now() + kick;
    run.passed = passed;
    ClearFoes(run);
    // Raised before SendHallRole below, so that its message carries the new count. It falls on the
    // day of the pass, even if the run began the day before.
    if (run.ancient && passed) ++Today(player).hall_rewards;
    // Stays null for a loss and for a help entry, and then nothing is given.
    const std::vector<ItemDataWrapper>* rewards = nullptr;
    if (passed && run.ancient) {
      if (const HighTeamEquipFbTable::Layer* row = HallLayer(run.layer))
        rewards = &row->reward_item;
    } else if (passed && run.rewarded) {
      if (const TeamEquipFbTable::Layer* row = ArmouryLayer(run.layer)) rewards = &row->reward_item;
    }
    if (rewards != nullptr) Use<Bag>().GiveOrKeep(player, *rewards);
    Send(player, run);
    run.ancient ? SendHallRole(player, &run) : SendArmouryRole(player, &run);
  }

  // Leaving before the end loses the run.
  void Abandon(Player& player) {
    const auto found = runs_.find(&player);
    if (found == runs_.end()) return;
    // Must come before the erase, since it works on the record itself. It takes nothing out of the
    // map, so `found` still holds afterwards.
    Finish(player, found->second, false);
    runs_.erase(found);
  }

  // At most one run for each player, as Open refuses a second.
  std::map<Player*, Run> runs_;
};

REGISTER_FEATURE(TeamEquipRuns);

}  // namespace corvanth::practice
