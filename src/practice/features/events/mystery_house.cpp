/*
 * Hands each role short timed tasks, either a discounted purchase or a test of capability, and
 * pays the task's item when it is met. Today renews the role's CabinState on a new calendar day,
 * and the tick, the answers and the info message all go through it. The tick adds notices and ends
 * tasks whose time is up, NextTask makes a task from a waiting notice, and Answer settles it
 * through Take. A task stands only while at least one notice is held.
 */
#include <algorithm>

#include "framework/tables/mystery_house_table.h"
#include "practice/features/character/roles.h"
#include "practice/features/events/calendar.h"
#include "practice/features/inventory/bag.h"
#include "protocol/mystery_cabin.h"

namespace corvanth::practice {
namespace {

constexpr int kBuyTask = 1;
constexpr int kPowerTask = 2;
constexpr int64_t kTaskSeconds = 180;
constexpr int64_t kNoticeSeconds = 420;
constexpr int kVeteranNotices = 3;
constexpr int kTaskNumbers = 13;
// The cabin sells at this share of the list price.
constexpr int64_t kDiscountPercent = 60;
// A power challenge asks a little more, or a little less, than the role has.
constexpr int64_t kTargetPercents[] = {95, 105, 110};

// The day's notices and tasks, kept with the role; a new calendar day starts them anew.
struct CabinState {
  static constexpr std::string_view kSaveName = "mystery_cabin";
  int open_day = 0;
  // Counts the notice behind the standing task too: NextTask leaves the number alone, and Answer
  // takes one off.
  int notices = 0;
  int finished = 0;
  int task_type = 0;  // 0 while no task stands.
  int task_number = 0;
  // The gold price of a purchase or the capability a challenge asks, fixed when the task is made,
  // so Take holds to what SendInfo showed.
  int64_t price_or_target = 0;
  int64_t task_ends = 0;
  int64_t next_notice = 0;
  FIELDS(open_day, notices, finished, task_type, task_number, price_or_target, task_ends,
         next_notice)
};

// The mystery cabin: task notices pile up over time, and each one becomes a timed task, a purchase
// or a combat-power challenge, in turn. Taking or giving up a task brings the next.
class MysteryHouse : public Feature {
 public:
  explicit MysteryHouse(Server& server) : Feature(server) {
    On<CSMysteryCabinGetTaskReq>([this](Player& player) { SendInfo(player); });
    On(&MysteryHouse::Answer);
  }

  void OnEnter(Player& player) override {
    Today(player);
    SendInfo(player);
  }

  void OnTick(double) override {
    for (Player* player : server_.Players()) Tick(*player);
  }

 private:
  int64_t Now() const { return static_cast<int64_t>(server_.Now()); }

  CabinState& Today(Player& player) {
    CabinState& cabin = player.State<CabinState>();
    const int today = Use<Calendar>().OpenDay();
    if (cabin.open_day == today) return cabin;
    // Fields not named here go back to their defaults. A veteran gets a task at once from NextTask
    // below; another role waits 420 / 2 = 210 seconds for its first notice.
    cabin = {.open_day = today,
             .notices = player.role.is_veteran ? kVeteranNotices : 0,
             .next_notice = Now() + (player.role.is_veteran ? kNoticeSeconds : kNoticeSeconds / 2)};
    NextTask(player);
    return cabin;
  }

  void Tick(Player& player) {
    CabinState& cabin = Today(player);
    bool changed = false;
    // One notice comes at most per call, and the next is timed from now, so a long absence does
    // not pile up several.
    if (Now() >= cabin.next_notice) {
      ++cabin.notices;
      cabin.next_notice = Now() + kNoticeSeconds;
      changed = true;
    }
    if (cabin.task_type > 0 && Now() >= cabin.task_ends) {
      cabin.task_type = 0;  // Let slip: the notice is spent.
      changed = true;
    }
    // NextTask stands first because || would skip it when changed is already true.
    if (cabin.task_type == 0 && cabin.notices > 0) changed = NextTask(player) || changed;
    if (changed) SendInfo(player);
  }

  // Turns the oldest notice into a task. False when none waits.
  bool NextTask(Player& player) {
    CabinState& cabin = player.State<CabinState>();
    cabin.task_type = 0;
    // Only task_type is cleared here; the number, price and end time keep old values, so task_type
    // has to be read first.
    if (cabin.notices <= 0) return false;
    // A veteran's first serial of the day is 0 + 3 = 3: odd, so a challenge, with task number 3
    // and, as 3 % 3 is 0, 95 percent.
    const int serial = cabin.finished + cabin.notices;
    cabin.task_type = serial % 2 == 0 ? kBuyTask : kPowerTask;
    cabin.task_number = serial % kTaskNumbers;
    cabin.task_ends = Now() + kTaskSeconds;
    if (cabin.task_type == kBuyTask) {
      const MysteryBuyItemRow* row = RowOf(Table<MysteryCabinTable>().buy_item, cabin.task_number);
      cabin.price_or_target = (row ? row->item_price : 0) * kDiscountPercent / 100;
    } else {
      const int64_t own = Use<Roles>().Vo(player).capability;
      const int64_t percent = kTargetPercents[serial % std::size(kTargetPercents)];
      // Dividing first drops the last two digits: 12345 at 95 percent gives 123 * 95 = 11685.
      // Below 100 the quotient is 0, so max lifts the target to 1.
      cabin.price_or_target = std::max<int64_t>(1, own / 100 * percent);
    }
    return true;
  }

  template <typename Row>
  static const Row* RowOf(const std::vector<Row>& rows, int task_number) {
    const auto found = std::ranges::find(rows, task_number, &Row::task_count);
    return found == rows.end() ? nullptr : &*found;
  }

  // Any is_get_task but 1 gives the task up, which costs the notice without raising finished. When
  // Take fails, the task and its notice stay as they were.
  void Answer(Player& player, const CSMysteryCabinReq& request) {
    CabinState& cabin = Today(player);
    if (cabin.task_type <= 0 || request.task_type != cabin.task_type) {
      return player.Refuse("That task is no longer at the cabin.");
    }
    if (request.is_get_task == 1 && !Take(player, cabin)) return;
    if (request.is_get_task == 1) ++cabin.finished;
    --cabin.notices;
    NextTask(player);
    SendInfo(player);
  }

  bool Take(Player& player, const CabinState& cabin) {
    const MysteryCabinTable& table = Table<MysteryCabinTable>();
    if (cabin.task_type == kBuyTask) {
      const MysteryBuyItemRow* row = RowOf(table.buy_item, cabin.task_number);
      if (!row) return false;
      // Room is checked before the gold is spent, so a full bag costs nothing.
      if (!Use<Bag>().HasRoomFor(player, {row->reward_item})) {
        player.Refuse("There is not enough room in your bag.");
        return false;
      }
      if (!Use<Roles>().Spend(player, Money::kGold, cabin.price_or_target)) return false;
      return Use<Bag>().Give(player, {row->reward_item});
    }
    const MysteryCapRewardRow* row = RowOf(table.capability_reward, cabin.task_number);
    if (!row) return false;
    if (Use<Roles>().Vo(player).capability < cabin.price_or_target) {
      player.Refuse("Your power falls short of what the cabin asks.");
      return false;
    }
    return Use<Bag>().Give(player, {row->reward_item});
  }

  void SendInfo(Player& player) {
    const CabinState& cabin = Today(player);
    player.Send(SCMysteryCabinInfo{.notice_task_count = cabin.notices,
                                   .finish_task_count = cabin.finished,
                                   .next_task_notice_timestamp = cabin.next_notice,
                                   .next_task_continue_timestamp = cabin.task_ends,
                                   .task_type = cabin.task_type,
                                   .is_task_finish = 0,
                                   .mystery_cabin_is_open = 1,
                                   .param1 = cabin.price_or_target,
                                   .param2 = cabin.task_number});
  }
};

}  // namespace

REGISTER_FEATURE(MysteryHouse);

}  // namespace corvanth::practice
