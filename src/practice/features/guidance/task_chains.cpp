/*
 * Runs two daily task chains on top of the Tasks feature, counting each hand-in up to the chain's
 * limit for the day. When Tasks emits `committed`, the chain raises its counter, sends its record
 * and grants the same task again while some are left. Paid requests move the same counters without
 * a hand-in. Both chains share one TaskChainState, reached through StateOf, so that a change of
 * day is noticed before a counter is read. Bonus rolls are earned from the ring counter alone.
 */
#include <algorithm>
#include <vector>

#include "framework/tables/task_chain_tables.h"
#include "framework/tables/task_table.h"
#include "practice/features/character/roles.h"
#include "practice/features/events/calendar.h"
#include "practice/features/guidance/tasks.h"
#include "practice/features/inventory/bag.h"
#include "protocol/daily_activity.h"
#include "protocol/game_enum.h"

namespace corvanth::practice {
namespace {

constexpr int kRings = 100;
constexpr int kDailyTasks = 20;
constexpr int kRingsPerRoll = 10;
constexpr int kMaxStar = 5;
constexpr int kRollCards = 4;
constexpr int kRollAnswer = 1;
// The one task of each chain, handed out again after every commit.
constexpr int kDailyTaskId = 9001;
constexpr int kRingTaskId = 9101;
// The chains' tasks are handed out from this level.
constexpr int kChainLevel = 30;

// A role's two chains of the day.
struct TaskChainState {
  static constexpr std::string_view kSaveName = "task_chains";
  // The calendar day the counters belong to; 0 until StateOf first looks at the role.
  int open_day = 0;
  int ring_commits = 0;
  int rolls_taken = 0;
  int daily_commits = 0;
  int daily_star = 1;
  int daily_reward_taken = 0;
  FIELDS(open_day, ring_commits, rolls_taken, daily_commits, daily_star, daily_reward_taken)

  void Init(Role& role) {
    if (!role.is_veteran) return;
    // Forty rings in with three rolls taken, so that a roll waits; seven daily quests at 3 stars.
    ring_commits = 40;
    rolls_taken = 3;
    daily_commits = 7;
    daily_star = 3;
  }
};

// The rings and the daily quests: their records, the commits of their tasks, skipping and finishing
// for gold, stars for coin, and the bonus roll of every ten rings.
class TaskChains : public Feature {
 public:
  explicit TaskChains(Server& server) : Feature(server) {
    On<CSGetTuMoTaskInfo>([this](Player& player) { SendDaily(player); });
    On<CSGetPaoHuanTaskInfo>([this](Player& player) { SendRings(player); });
    On(&TaskChains::OnTumoCommit);
    On<CSTumoResetStar>([this](Player& player) { OnResetStar(player); });
    On<CSTumoFetchCompleteAllReward>([this](Player& player) { OnFetchAll(player); });
    On(&TaskChains::OnSkip);
    On(&TaskChains::OnRoll);
    scope_ += Use<Tasks>().committed.Connect(
        [this](Player& player, const TaskConfig& task) { OnTaskCommitted(player, task); });
    scope_ += Use<Roles>().info_sent.Connect([this](Player& player) { GrantTasks(player); });
    scope_ += Use<Roles>().level_changed.Connect([this](Player& player) {
      if (player.role.level == kChainLevel) GrantTasks(player);
    });
  }

  void OnEnter(Player& player) override {
    SendDaily(player);
    SendRings(player);
    player.Send(Pool());
  }

 private:
  const TaskListOtherRow& Prices() const { return Table<TaskListTable>().other; }

  // Cleared on the first look of each day.
  TaskChainState& StateOf(Player& player) {
    TaskChainState& state = player.State<TaskChainState>();
    const int today = Use<Calendar>().OpenDay();
    if (state.open_day != today) {
      // On the very first look only the day is noted, which keeps the counters Init gave a
      // veteran. On a later day the whole state is replaced, so the counters fall to 0 and
      // daily_star to 1, their defaults.
      const bool first = state.open_day == 0;
      state.open_day = today;
      if (!first) state = {.open_day = today};
    }
    return state;
  }

  void SendDaily(Player& player) {
    const TaskChainState& state = StateOf(player);
    const bool open = state.daily_commits < kDailyTasks;
    player.Send(SCTuMoTaskInfo{.commit_times = state.daily_commits,
                               .is_accept = open ? 1 : 0,
                               .task_id = open ? kDailyTaskId : 0,
                               .has_fetch_complete_all_reward = state.daily_reward_taken,
                               .star_level = state.daily_star});
  }

  void SendRings(Player& player) {
    const TaskChainState& state = StateOf(player);
    const bool open = state.ring_commits < kRings;
    // In this message has_fetch_complete_all_reward carries a count, the rolls taken so far, where
    // the daily message uses the same field as a 0 or 1 flag.
    player.Send(SCPaohuanTaskInfo{.commit_times = state.ring_commits,
                                  .is_accept = open ? 1 : 0,
                                  .task_id = open ? kRingTaskId : 0,
                                  .has_fetch_complete_all_reward = state.rolls_taken});
  }

  // The items of every bonus row, in order: what a roll may win.
  SCPaoHuanRollPool Pool() const {
    SCPaoHuanRollPool pool;
    for (const PaohuanRewardShowRow& row : Table<TaskListTable>().pahuan_reward_show) {
      // Empty item places are left out, so hit_seq in OnRoll counts filled entries only. OnEnter
      // sends the list built here and OnRoll draws by its index, so the order must stay the same
      // for both.
      for (const ItemDataWrapper& item : {row.item1, row.item2, row.item3}) {
        if (item.item_id != 0) pool.roll_item_list.push_back({item.item_id, 1, 1});
      }
    }
    return pool;
  }

  const TaskConfig* FindTask(int task_id) const {
    return Find(Table<TaskTable>().task_list, task_id);
  }

  void GrantTasks(Player& player) {
    if (player.role.level < kChainLevel) return;
    const TaskChainState& state = StateOf(player);
    if (state.daily_commits < kDailyTasks) Grant(player, kDailyTaskId);
    if (state.ring_commits < kRings) Grant(player, kRingTaskId);
  }

  // Tasks::Grant does not ask whether the task was completed before, which is what lets one id be
  // handed out again and again.
  void Grant(Player& player, int task_id) {
    if (const TaskConfig* task = FindTask(task_id)) Use<Tasks>().Grant(player, *task);
  }

  void OnTaskCommitted(Player& player, const TaskConfig& task) {
    TaskChainState& state = StateOf(player);
    // The limit is tested before and after the count: the 19th commit raises the counter to 19 and
    // grants again, the 20th raises it to 20 and grants nothing.
    if (task.task_id == kDailyTaskId && state.daily_commits < kDailyTasks) {
      ++state.daily_commits;
      // The stars belong to one quest, so the next starts from 1 even if OnResetStar had raised
      // them.
      state.daily_star = 1;
      SendDaily(player);
      if (state.daily_commits < kDailyTasks) Grant(player, kDailyTaskId);
    } else if (task.task_id == kRingTaskId && state.ring_commits < kRings) {
      ++state.ring_commits;
      SendRings(player);
      if (state.ring_commits < kRings) Grant(player, kRingTaskId);
    }
  }

  // All at once, or one doubled.
  void OnTumoCommit(Player& player, const CSTumoCommitTask& request) {
    TaskChainState& state = StateOf(player);
    if (state.daily_commits >= kDailyTasks) return player.Refuse("Today's daily quests are done.");
    // With 7 done, 13 are left, and finishing all costs 13 times daily_onekey_gold. The other
    // branch pays for one quest and counts one.
    const int left = kDailyTasks - state.daily_commits;
    const int64_t price =
        request.commit_all ? Prices().daily_onekey_gold * left : Prices().daily_double_gold;
    if (!Use<Roles>().Spend(player, Money::kGold, price)) return;
    state.daily_commits = request.commit_all ? kDailyTasks : state.daily_commits + 1;
    state.daily_star = 1;
    SendDaily(player);
  }

  void OnResetStar(Player& player) {
    TaskChainState& state = StateOf(player);
    if (state.daily_star >= kMaxStar) return player.Refuse("The stars are full already.");
    if (!Use<Roles>().Spend(player, Money::kBindCoin, Prices().max_star_cost_coin)) return;
    state.daily_star = kMaxStar;
    SendDaily(player);
  }

  void OnFetchAll(Player& player) {
    TaskChainState& state = StateOf(player);
    if (state.daily_commits < kDailyTasks || state.daily_reward_taken) return;
    state.daily_reward_taken = 1;
    SendDaily(player);
  }

  // One ring, or ten at four fifths of their price.
  void OnSkip(Player& player, const CSPaoHuanSkipTask& request) {
    TaskChainState& state = StateOf(player);
    if (state.ring_commits >= kRings) return player.Refuse("All hundred rings are done.");
    // A single skip must name the ring task, while skip_all ignores task_id.
    if (!request.skip_all && request.task_id != kRingTaskId) {
      return player.Refuse("That ring has moved on.");
    }
    const TaskListOtherRow& prices = Prices();
    const int rings = request.skip_all ? prices.one_key_commit_task_count : 1;
    // The division comes last because this is integer arithmetic: 10 rings at 3 gold cost 10 * 3 *
    // 4 / 5 = 24, while 4 / 5 taken first would be 0.
    const int64_t price = request.skip_all
                              ? prices.one_key_commit_task_count * prices.one_task_need_gold * 4 / 5
                              : prices.one_task_need_gold;
    if (!Use<Roles>().Spend(player, Money::kGold, price)) return;
    // Capped at kRings, so from 95 rings a skip of ten ends at 100 and not at 105.
    state.ring_commits = std::min(kRings, state.ring_commits + rings);
    SendRings(player);
  }

  // The tapped card is echoed; the prize is drawn from the pool and given.
  void OnRoll(Player& player, const CSPaoHuanRollReq& request) {
    TaskChainState& state = StateOf(player);
    if (request.client_click_index < 1 || request.client_click_index > kRollCards) {
      return player.Refuse("There is no such card.");
    }
    // Each full ten rings earn one roll: 40 / 10 = 4 against 3 taken leaves one, and after it 4 <=
    // 4 refuses until ring 50. Skipped rings count too, as they raise the same counter.
    if (state.ring_commits / kRingsPerRoll <= state.rolls_taken) {
      return player.Refuse("Finish ten more rings first.");
    }
    const SCPaoHuanRollPool pool = Pool();
    // Also guards the draw below, whose upper bound would be -1 for an empty pool.
    if (pool.roll_item_list.empty()) return player.Refuse("The roll has nothing to give.");
    const int hit_seq = server_.Rng().Int(0, static_cast<int>(pool.roll_item_list.size()) - 1);
    const PaoHuanRollItem& prize = pool.roll_item_list[static_cast<size_t>(hit_seq)];
    if (!Use<Bag>().Give(player, {{.item_id = prize.item_id, .num = prize.num, .is_bind = 1}})) {
      return player.Refuse("Make room in your bag first.");
    }
    // Counted only after the bag took the prize, so a full bag does not use up the roll.
    ++state.rolls_taken;
    player.Send(SCPaoHuanRollInfo{.data = {.reason = kRollAnswer,
                                           .clint_click_index = request.client_click_index,
                                           .hit_seq = hit_seq}});
    SendRings(player);
  }
};

}  // namespace

REGISTER_FEATURE(TaskChains);

}  // namespace corvanth::practice
