#include <algorithm>

#include "framework/tables/task_chain_tables.h"
#include "framework/tables/task_table.h"
#include "practice/features/character/roles.h"
#include "practice/features/events/calendar.h"
#include "practice/features/guidance/tasks.h"
#include "practice/features/social/guild/guild.h"
#include "protocol/guild_storage.h"

namespace corvanth::practice {
namespace {

constexpr int kWeekMost = 10;        // Guild tasks that a member may hand in in one week.
constexpr int kDaysAWeek = 7;        // The weeks are counted from the server's first day.
constexpr int kGuildTaskId = 9201;   // The one guild task, handed out again after every commit.
constexpr int kVeteransCommits = 3;  // So that the veteran's tab shows a week under way.

// A role's guild tasks of the week.
struct GuildTaskState {
  static constexpr std::string_view kSaveName = "guild_tasks";
  int week = 0;
  int commits = 0;
  FIELDS(week, commits)

  void Init(Role& role) {
    if (role.is_veteran) commits = kVeteransCommits;
  }
};

// A member's guild tasks: one at a time until the week's ten are handed in, and the rest of the
// week's finished at once for gold.
class GuildTasks : public Feature {
 public:
  explicit GuildTasks(Server& server) : Feature(server) {
    On<CSFinishAllGuildTask>([this](Player& player) { OnFinishAll(player); });
    scope_ += Use<Tasks>().committed.Connect(
        [this](Player& player, const TaskConfig& task) { OnCommitted(player, task); });
    scope_ += Use<Roles>().info_sent.Connect([this](Player& player) {
      SendWeek(player);
      GrantNext(player);
    });
  }

 private:
  GuildTaskState& StateOf(Player& player) {
    GuildTaskState& state = player.State<GuildTaskState>();
    const int week = std::max(0, Use<Calendar>().OpenDay() - 1) / kDaysAWeek + 1;
    if (state.week != week) {
      const bool first = state.week == 0;
      state.week = week;
      if (!first) state.commits = 0;
    }
    return state;
  }

  void SendWeek(Player& player) {
    player.Send(SCGuildTaskInfo{.commit_times = StateOf(player).commits});
  }

  bool InGuild(Player& player) { return Use<Guild>().GuildOf(player.role.role_id) != nullptr; }

  void GrantNext(Player& player) {
    if (!InGuild(player) || StateOf(player).commits >= kWeekMost) return;
    if (const TaskConfig* task = Find(Table<TaskTable>().task_list, kGuildTaskId)) {
      Use<Tasks>().Grant(player, *task);
    }
  }

  void OnCommitted(Player& player, const TaskConfig& task) {
    if (task.task_id != kGuildTaskId) return;
    GuildTaskState& state = StateOf(player);
    state.commits = std::min(kWeekMost, state.commits + 1);
    SendWeek(player);
    GrantNext(player);
  }

  // The price is the one of a task times those left; the task in hand goes with the rest.
  void OnFinishAll(Player& player) {
    if (!InGuild(player)) return player.Refuse("You have no guild.");
    GuildTaskState& state = StateOf(player);
    const int left = kWeekMost - state.commits;
    if (left <= 0) return player.Refuse("This week's guild tasks are done.");
    const int64_t price = Table<TaskListTable>().other.guild_task_gold * left;
    if (!Use<Roles>().Spend(player, Money::kGold, price)) return;
    state.commits = kWeekMost;
    SendWeek(player);
    Use<Tasks>().Withdraw(player, kGuildTaskId);
  }
};

}  // namespace

REGISTER_FEATURE(GuildTasks);

}  // namespace corvanth::practice
