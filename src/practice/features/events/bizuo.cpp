#include <algorithm>
#include <ctime>

#include "base/maths.h"
#include "base/text.h"
#include "framework/tables/daily_work_table.h"
#include "practice/features/character/roles.h"
#include "practice/features/dungeons/dungeon_hall.h"
#include "practice/features/events/calendar.h"
#include "practice/features/guidance/tasks.h"
#include "practice/features/inventory/bag.h"
#include "protocol/bizuo.h"
#include "protocol/game_enum.h"

namespace corvanth::practice {
namespace {

// The work kinds that the server counts from committed tasks; the rest rise by GM command.
constexpr int kDailyTaskWork = 1;
constexpr int kGuildTaskWork = 4;
constexpr int kCopperWork = 3;
constexpr int kEscortWork = 5;
constexpr int kSkyPavilionWork = 6;
constexpr int kHallWork = 11;  // Joined, not done again: never found back.
constexpr int kVeteranLevel = 3;
constexpr int kVeteranExp = 300;
// On his first day the veteran takes part in three of the hall's activities, each once it has
// begun: the act_seq of each and the minute of the day it opens at.
struct HallJoin {
  int seq = 0;
  int opens_at = 0;
};
constexpr HallJoin kVeteranJoins[] = {{1, 12 * 60}, {2, 10 * 60}, {6, 19 * 60}};
constexpr uint32_t kVeteranJoinBits = (1u << 1) | (1u << 2) | (1u << 6);
constexpr int kMinutesADay = 24 * 60;
constexpr int kGameDayStartMinute = 6 * 60;

struct BiZuoState {
  static constexpr std::string_view kSaveName = "bizuo";
  int open_day = 0;  // The calendar's day that `times` counts.
  int level = 0;
  int exp = 0;
  int sword = 0;
  uint32_t joins = 0;
  std::vector<DailyWorkTimes> times;
  std::vector<int> rewarded_levels;  // Each level's reward is fetched once.
  FIELDS(open_day, level, exp, sword, joins, times, rewarded_levels)

  void Init(Role& role) {
    if (!role.is_veteran) return;
    level = kVeteranLevel;
    exp = kVeteranExp;
    sword = 1;
    joins = kVeteranJoinBits;
  }
};

// The game day turns at 06:00; weekdays count 0 for Sunday.
constexpr double kGameDayShift = 21600;

bool ListsWeekday(const std::string& show_day, double now) {
  const std::time_t shifted = static_cast<std::time_t>(std::max(0.0, now - kGameDayShift));
  std::tm local{};
  localtime_r(&shifted, &local);
  return std::ranges::any_of(Split(show_day, "|"), [&](const std::string& day) {
    return ParseInt(Trim(day)) == local.tm_wday;
  });
}

// Minutes since the game day began, which is at 06:00.
int MinuteOfGameDay(double now) {
  const auto at = static_cast<std::time_t>(std::max(0.0, now));
  std::tm local{};
  localtime_r(&at, &local);
  const int minute = local.tm_hour * 60 + local.tm_min;
  return (minute - kGameDayStartMinute + kMinutesADay) % kMinutesADay;
}

// The joins of the day without those of activities that have not opened yet today: nobody has
// taken part in the evening's event in the morning.
uint32_t JoinsBegun(uint32_t joins, double now) {
  const int since = MinuteOfGameDay(now);
  for (const HallJoin join : kVeteranJoins) {
    const int opens = (join.opens_at - kGameDayStartMinute + kMinutesADay) % kMinutesADay;
    if (opens > since) joins &= ~(1u << join.seq);
  }
  return joins;
}

DailyWorkTimes* Times(BiZuoState& state, int type) {
  const auto found = std::ranges::find(state.times, type, &DailyWorkTimes::index);
  return found == state.times.end() ? nullptr : &*found;
}

}  // namespace

// Daily work: counts of the day's tasks and kills, activeness, the level, and gold taken for
// yesterday's missed work.
class BiZuo : public Feature {
 public:
  explicit BiZuo(Server& server) : Feature(server) {
    On(&BiZuo::OnOperate);
    scope_ += Use<Tasks>().committed.Connect([this](Player& player, const TaskConfig& task) {
      if (task.task_type == GameEnum::TASK_TYPE_RI) Add(player, kDailyTaskWork, 1);
      if (task.task_type == GameEnum::TASK_TYPE_MENG) Add(player, kGuildTaskWork, 1);
      if (task.task_type == GameEnum::TASK_TYPE_HU) Add(player, kEscortWork, 1);
    });
    scope_ += Use<FuBenPanel>().run_done.Connect([this](Player& player, FuBenPanel::HallRun run) {
      Add(player, run == FuBenPanel::HallRun::kCopperVault ? kCopperWork : kSkyPavilionWork, 1);
    });
    scope_ += Use<Roles>().AddPowerBonus(CapabilityType::kOther, [this](Player& player) {
      const DailyWorkLevelRow* row = At(Sheets().level, player.State<BiZuoState>().level);
      return row ? Attribute{.max_hp = row->maxhp, .gong_ji = row->gongji, .fang_yu = row->fangyu}
                 : Attribute{};
    });
    scope_ += Use<Calendar>().day_passed.Connect([this] {
      for (Player* player : server_.Players()) SendAll(*player);
    });
    OnGm("bizuoadd", [this](Player& player, const GmArguments& words) {
      Add(player, words.Int(0), words.Int(1, 1));
    });
  }

  void OnEnter(Player& player) override { SendAll(player); }

 private:
  const DailyWorkSheets& Sheets() const { return Table<DailyWorkTable>(); }

  const DailyWorkRow* Work(int type) const {
    const auto found = std::ranges::find(Sheets().work, type, &DailyWorkRow::type);
    return found == Sheets().work.end() ? nullptr : &*found;
  }

  static int Target(const DailyWorkRow& row) { return row.complete_max_times - row.buy_times; }

  // A new day moves today's counts to yesterday; the first day has no yesterday to find back.
  BiZuoState& Today(Player& player) {
    BiZuoState& state = player.State<BiZuoState>();
    const int today = Use<Calendar>().OpenDay();
    const bool veteran = player.role.is_veteran;
    if (state.open_day != today) {
      const bool first = state.open_day == 0;
      for (DailyWorkTimes& times : state.times) {
        times.yesterday_complete_times = first ? -1 : times.complete_times;
        times.complete_times = 0;
      }
      if (!first) state.joins = 0;
      state.open_day = today;
    }
    for (const DailyWorkRow& row : Sheets().work) {
      if (Times(state, row.type)) continue;
      // The veteran has done a little of everything, today and yesterday.
      const int done = veteran ? row.type % 3 : 0;
      state.times.push_back({.index = row.type,
                             .complete_times = veteran ? std::min(done, Target(row)) : 0,
                             .yesterday_complete_times = veteran ? done / 2 : -1});
    }
    return state;
  }

  void Add(Player& player, int type, int count) {
    const DailyWorkRow* row = Work(type);
    BiZuoState& state = Today(player);
    DailyWorkTimes* times = Times(state, type);
    if (!row || !times || count <= 0) return;
    const int before = times->complete_times;
    times->complete_times = std::min(Target(*row), before + count);
    state.exp += (times->complete_times - before) * row->exp_per_times;
    SendAll(player);
  }

  void SendAll(Player& player) {
    BiZuoState& state = Today(player);
    player.Send(
        SCDailyWorkAllInfo{.level = state.level,
                           .exp = state.exp,
                           .is_can_findback = 1,
                           .old_charge_sword_flag = state.sword,
                           .activity_hall_join_flag = JoinsBegun(state.joins, server_.Now()),
                           .complete_times_list = state.times});
  }

  void OnOperate(Player& player, const CSDailyWorkOperaReq& request) {
    using enum DAILY_WORK_OPERA_REQ_TYPE;
    switch (request.opera_type) {
      case DW_OPERA_REQ_TYPE_UPLEVEL:
        return LevelUp(player);
      case DW_OPERA_REQ_TYPE_FIND_BACK:
        return FindBack(
            player, request.find_all == 1 ? std::nullopt : std::optional<int>(request.find_type));
      case DW_OPERA_REQ_TYPE_FETCH_REWARD:
        return FetchReward(player, request.level);
      case DW_OPERA_REQ_TYPE_CHARGE_SWORD:
        player.State<BiZuoState>().sword = request.sword_type;
        return SendAll(player);
      case DW_OPERA_REQ_TYPE_IS_CHARGE:
        return;
    }
  }

  void LevelUp(Player& player) {
    BiZuoState& state = Today(player);
    const std::vector<DailyWorkLevelRow>& levels = Sheets().level;
    const int top = static_cast<int>(levels.size()) - 1;
    const bool can = state.level >= 0 && state.level < top &&
                     state.exp >= levels[static_cast<size_t>(state.level)].need_exp;
    if (can) {
      state.exp -= levels[static_cast<size_t>(state.level)].need_exp;
      ++state.level;
    }
    player.Send(SCDailyWorkLevelInfo{.level = state.level, .exp = state.exp, .is_success = can});
    if (!can) return player.Refuse("Not enough activeness for the next level.");
    // The level's sword counts in the power.
    Use<Roles>().Recalculate(player);
  }

  // One kind, or every kind; the gold is taken first, for all of it.
  void FindBack(Player& player, std::optional<int> only) {
    BiZuoState& state = Today(player);
    const int role_level = Use<Roles>().Vo(player).level;
    const int gold_per_exp = Sheets().other.empty() ? 0 : Sheets().other.front().gold_per_exp;
    int64_t gold = 0;
    int64_t missed_total = 0;
    std::vector<std::pair<DailyWorkTimes*, int>> found;
    for (DailyWorkTimes& times : state.times) {
      const DailyWorkRow* row = Work(times.index);
      // Only today's kinds are listed, so only they are found back.
      if (!row || (only && *only != times.index)) continue;
      if (!ListsWeekday(row->show_day, server_.Now())) continue;
      const int missed = Target(*row) - times.yesterday_complete_times;
      const bool can = times.yesterday_complete_times >= 0 && missed > 0 &&
                       times.index != kHallWork && row->open_level <= role_level;
      if (!can) continue;
      const int64_t exp = int64_t{missed} * row->exp_per_times;
      gold += (exp * gold_per_exp + 99) / 100;
      missed_total += exp;
      found.emplace_back(&times, Target(*row));
    }
    if (found.empty()) return player.Refuse("There is nothing to find back.");
    if (!Use<Roles>().Spend(player, Money::kGold, gold)) return;
    for (auto& [times, target] : found) times->yesterday_complete_times = target;
    state.exp += static_cast<int>(missed_total);
    SendAll(player);
  }

  void FetchReward(Player& player, int level) {
    const auto row = std::ranges::find(Sheets().level, level, &DailyWorkLevelRow::level);
    if (row == Sheets().level.end() || level > Today(player).level) {
      return player.Refuse("That level is not reached.");
    }
    std::vector<int>& rewarded = Today(player).rewarded_levels;
    if (Contains(rewarded, level)) return player.Refuse("That reward is taken.");
    if (Use<Bag>().Give(player, row->reward_item)) rewarded.push_back(level);
  }
};

REGISTER_FEATURE(BiZuo);

}  // namespace corvanth::practice
