/*
 * Keeps a list of daily counts for each player and clears it lazily: entering, reading and writing
 * all first compare the stored day with the calendar's. The calendar's day_passed signal runs the
 * same check for the players the server lists and sends the emptied list to those it changed, so a
 * client need not ask for it.
 */
#include "practice/features/character/day_counters.h"

#include "practice/features/events/calendar.h"
#include "protocol/role.h"

namespace corvanth::practice {
namespace {

constexpr int kCounterCount = DAYCOUNT_ID_EQUIP_BAPTIZE_FREE_TIMES + 1;

struct DayCounterState {
  static constexpr std::string_view kSaveName = "day_counters";
  int open_day = 0;  // The calendar's day on which these were counted.
  std::vector<int> counts;
  FIELDS(open_day, counts)
};

bool IsCounter(int counter_id) { return counter_id >= 0 && counter_id < kCounterCount; }

}  // namespace

DayCounters::DayCounters(Server& server) : Feature(server) {
  scope_ += Use<Calendar>().day_passed.Connect([this] {
    for (Player* player : server_.Players()) {
      if (StartDayIfDue(*player)) SendAll(*player);
    }
  });
  OnGm("setdaycount", [this](Player& player, const GmArguments& words) {
    if (IsCounter(words.Int(0))) Set(player, DAY_COUNT{words.Int(0)}, words.Int(1));
  });
}

// The first entry of a day is the one that starts the day's counts.
void DayCounters::OnEnter(Player& player) {
  const bool is_first_today = StartDayIfDue(player);
  player.Send(SCRoleDayFirstLogin{is_first_today ? 1 : 0});
  SendAll(player);
}

int DayCounters::Get(Player& player, DAY_COUNT counter_id) {
  StartDayIfDue(player);
  const std::vector<int>& counts = player.State<DayCounterState>().counts;
  return IsCounter(counter_id) ? counts[counter_id] : 0;
}

void DayCounters::Set(Player& player, DAY_COUNT counter_id, int value) {
  if (!IsCounter(counter_id)) return;
  // The day must be started before the write; otherwise the next read on a new day would clear the
  // value just set.
  StartDayIfDue(player);
  player.State<DayCounterState>().counts[counter_id] = value;
  player.Send(SCDayCounterItemInfo{.day_counter_id = counter_id, .day_counter_value = value});
}

void DayCounters::Add(Player& player, DAY_COUNT counter_id, int amount) {
  Set(player, counter_id, Get(player, counter_id) + amount);
}

// Any difference of day clears, not only a later one. With day 3 stored and day 4 today, the
// counts become zeros and the result is true; a second call on day 4 returns false and leaves them
// alone.
bool DayCounters::StartDayIfDue(Player& player) {
  DayCounterState& state = player.State<DayCounterState>();
  const int today = Use<Calendar>().OpenDay();
  const bool is_new_day = state.open_day != today;
  if (is_new_day) state.counts.clear();
  state.open_day = today;
  // Runs on every call, so a list loaded with fewer entries also grows to full length, with zeros.
  // Get and Set index it without a check of its size.
  state.counts.resize(kCounterCount);
  return is_new_day;
}

void DayCounters::SendAll(Player& player) {
  player.Send(SCDayCounterInfo{.daycount_list = player.State<DayCounterState>().counts});
}

REGISTER_FEATURE(DayCounters);

}  // namespace corvanth::practice
