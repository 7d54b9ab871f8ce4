/*
 * Keeps each role's five tasks and answers the zone's requests. The tasks live in a NeutralState
 * per role, filled once by Seed on entering, while the area and the boss news are built anew for
 * each request from constants and the asker's own role and guild. A hand-in runs along one path:
 * Carry marks the task COMMIT, Commit checks that mark and the day's limit and counts it, and
 * Reward pays and reports. The GM command neutralreward goes straight to Reward, past those
 * checks.
 */
#include <algorithm>
#include <map>

#include "framework/tables/neutral_task_table.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/social/guild/guild.h"
#include "practice/features/world/world.h"
#include "protocol/fuben.h"
#include "protocol/neutral_zone.h"

namespace corvanth::practice {
namespace {

constexpr int kTaskTypes = 5;
constexpr int kBrickGathered = 1;
constexpr int kPigStolen = 2;
constexpr int kCarriedColor = 3;
// SendArea gives the second boss this whole span and the third a third of it, 500 seconds.
constexpr int64_t kBossRespawnSeconds = 1500;
// What the zone's inspiration costs, as its window says.
constexpr int64_t kCheerCoin = 500'000;
constexpr int64_t kCheerGold = 20;
constexpr int kNeutralScene = 130;
constexpr int64_t kFlagRespawnSeconds = 2400;
// The flag task alone pays prestige.
constexpr int kFlagPrestige = 120;

// What another guild and a stranger did in the zone before anyone logged in.
constexpr int kRivalGuildId = 901;
constexpr const char* kRivalGuildName = "Iron Wolves";
constexpr const char* kFlagCutter = "Mad{Jack};";

struct NeutralState {
  // Keyed by task type; Seed fills the keys 1 to kTaskTypes.
  std::map<int, NeutralTaskItem> tasks;
  bool buff_taken = false;
  // Set by the first Seed, so that entering again does not put the day counts back to their
  // starting values.
  bool seeded = false;
};

// The neutral zone: each role's five daily tasks, and the zone that all share: three bosses on
// their refresh clocks, the flag and who cut it down, and the buildings the guilds fill with
// bricks. Handing in a carried pig or brick counts the task and pays its reward.
class NeutralZone : public Feature {
 public:
  explicit NeutralZone(Server& server) : Feature(server) {
    On<CSNeutralAreaInfoReq>([this](Player& player) { SendArea(player); });
    On<CSNeutralKillBossNewsReq>([this](Player& player) { SendNews(player); });
    On<CSNeutralFetchBuildingBuff>([this](Player& player) { FetchBuff(player); });
    On(&NeutralZone::Commit);
    On(&NeutralZone::Cheer);
    OnGm("neutralcarry", [this](Player& player, const GmArguments& words) {
      Carry(player, words.Int(0, NEUTRAL_TASK_TYPE_TOUZHU));
    });
    OnGm("neutralreward", [this](Player& player, const GmArguments& words) {
      Reward(player, words.Int(0, NEUTRAL_TASK_TYPE_JIAOFEI));
    });
  }

  void OnEnter(Player& player) override {
    // Seed has to come before SendTasks, which sends the task map as it stands and would otherwise
    // send an empty one on the first entry.
    Seed(player);
    SendTasks(player);
    SendArea(player);
  }

 private:
  int64_t Now() const { return static_cast<int64_t>(server_.Now()); }

  void Seed(Player& player) {
    NeutralState& state = player.Temporary<NeutralState>();
    if (state.seeded) return;
    state.seeded = true;
    for (int type = 1; type <= kTaskTypes; ++type) {
      state.tasks[type] = {.task_state = CAN_ACCEPT, .day_count = 0, .param = 0};
    }
    // Other roles keep the plain entries from the loop. A veteran's are overwritten to look half
    // done: with a day_count of 2, for example, a row that allows 3 a day leaves one more paid
    // hand-in.
    if (!player.role.is_veteran) return;
    state.tasks[NEUTRAL_TASK_TYPE_JIAOFEI] = {
        .task_state = ACCEPT_PROCESS, .day_count = 1, .param = 8};
    state.tasks[NEUTRAL_TASK_TYPE_LIEMO] = {
        .task_state = ACCEPT_PROCESS, .day_count = 3, .param = 1};
    state.tasks[NEUTRAL_TASK_TYPE_KANQI] = {
        .task_state = ACCEPT_PROCESS, .day_count = 0, .param = 4};
    state.tasks[NEUTRAL_TASK_TYPE_TOUZHU] = {
        .task_state = ACCEPT_PROCESS, .day_count = 2, .param = 0};
    state.tasks[NEUTRAL_TASK_TYPE_MIAOYU] = {
        .task_state = ACCEPT_PROCESS, .day_count = 1, .param = 0};
  }

  void SendTasks(Player& player) {
    // The brick time is not stored: it is reckoned as 60 seconds after each sending.
    player.Send(SCNeutralTaskInfo{.task_list = player.Temporary<NeutralState>().tasks,
                                  .next_can_brick_time = Now() + 60});
  }

  // The player's own guild holds the first building when it has one.
  std::vector<NeutralBuilding> Buildings(Player& player) {
    std::vector<NeutralBuilding> buildings;
    const RoleVo& vo = Use<Roles>().Vo(player);
    // GuildOf gives null for a role without a guild; the list then has two entries and starts with
    // the rival guild. The brick numbers are constants, so handing in a brick does not change
    // them.
    if (const GuildRecord* guild = Use<Guild>().GuildOf(vo.role_id)) {
      buildings.push_back(
          {.guild_id = guild->guild_id, .guild_name = guild->name, .brick_num = 42});
    }
    buildings.push_back(
        {.guild_id = kRivalGuildId, .guild_name = kRivalGuildName, .brick_num = 27});
    buildings.push_back({.guild_id = 0, .guild_name = "", .brick_num = 13});
    return buildings;
  }

  void SendArea(Player& player) {
    const int64_t now = Now();
    const std::vector<NeutralBuilding> buildings = Buildings(player);
    // The times count from the moment of this request, since no clock is kept between calls. The
    // bosses' times and health belong together: the first has 64 health and a time of 0, while the
    // other two have 0 health and a time still to come.
    player.Send(SCNeutralAreaInfo{
        .flag_hp_per = 0,
        .next_flag_refresh_time = now + kFlagRespawnSeconds,
        .next_boss_refresh_time = {0, now + kBossRespawnSeconds, now + kBossRespawnSeconds / 3},
        .boss_hp_per_list = {{1, 64}, {2, 0}, {3, 0}},
        .old_building_list = buildings,
        .building_list = buildings,
        .flag_kill_guild_name = "",
        .flag_kill_user_name = kFlagCutter});
  }

  void SendNews(Player& player) {
    const RoleVo& vo = Use<Roles>().Vo(player);
    // The first entry is made from the asker's own role, so players see themselves at the head of
    // the news; the other two are the same for everyone.
    player.Send(SCNeutralKillBossNewsList{.news_list = {{.uid = vo.role_id,
                                                         .user_name = vo.role_name,
                                                         .prof = vo.prof,
                                                         .kill_monster_id = 54102,
                                                         .get_gold = 300},
                                                        {.uid = 880001,
                                                         .user_name = "Wren Ashdown",
                                                         .prof = 2,
                                                         .kill_monster_id = 54103,
                                                         .get_gold = 260},
                                                        {.uid = 880002,
                                                         .user_name = "Tobias Vane",
                                                         .prof = 3,
                                                         .kill_monster_id = 54104,
                                                         .get_gold = 180}}});
  }

  // An inspiration only takes its price: the fights here have no bonus to raise.
  void Cheer(Player& player, const CSNeutralAreaGuwuReq& request) {
    if (World::PlaceOf(player).SceneId() != kNeutralScene) {
      return player.Refuse("Inspiration is had in the neutral zone.");
    }
    // Only 1 means gold, at 20; any other value charges 500000 of bound coin.
    const bool gold = request.is_gold == 1;
    // A balance that falls short is refused there.
    (void)Use<Roles>().Spend(player, gold ? Money::kGold : Money::kBindCoin,
                             gold ? kCheerGold : kCheerCoin);
  }

  void FetchBuff(Player& player) {
    NeutralState& state = player.Temporary<NeutralState>();
    // The flag is all that this method checks and changes, so the blessing is given once for as
    // long as the role's NeutralState lasts.
    if (state.buff_taken) return player.Refuse("You already hold your hall's blessing.");
    state.buff_taken = true;
    player.Notify("Your guild hall's blessing is upon you.");
  }

  // A carried pig or brick waits to be handed in.
  void Carry(Player& player, int task_type) {
    if (task_type != NEUTRAL_TASK_TYPE_TOUZHU && task_type != NEUTRAL_TASK_TYPE_MIAOYU) return;
    // COMMIT is what Commit looks for, and it is set here alone. The day's limit is not checked
    // until the hand-in.
    player.Temporary<NeutralState>().tasks[task_type].task_state = COMMIT;
    const int reason = task_type == NEUTRAL_TASK_TYPE_MIAOYU ? kBrickGathered : kPigStolen;
    player.Send(SCNutralTaskChange{.obj_id = Use<Roles>().Vo(player).obj_id,
                                   .reason = reason,
                                   .param = kCarriedColor,
                                   .task_type = task_type});
    SendTasks(player);
  }

  void Commit(Player& player, const CSNeutralTaskCommit& request) {
    NeutralState& state = player.Temporary<NeutralState>();
    const auto task = state.tasks.find(request.task_type);
    // The type comes from the client, so it is looked up with find, which adds no entry for an
    // unknown one. A second hand-in without a new Carry stops here, because the first has moved
    // the state on.
    if (task == state.tasks.end() || task->second.task_state != COMMIT) {
      return player.Refuse("You carry nothing to hand in for that task.");
    }
    const NeutralTaskCfgRow* row = RowOf(request.task_type);
    const int done = task->second.day_count.value_or(0);
    // With a day_count_max of 3, a count of 2 is still paid and becomes 3, and the next hand-in is
    // refused. A type without a row is refused in the same way, before anything is changed.
    if (row == nullptr || done >= row->day_count_max) return player.Refuse("Done for today.");
    task->second.day_count = done + 1;
    task->second.task_state = ACCEPT_PROCESS;
    // What was carried is handed in: the carrier's look drops it.
    if (request.task_type == NEUTRAL_TASK_TYPE_TOUZHU ||
        request.task_type == NEUTRAL_TASK_TYPE_MIAOYU) {
      // Reason and param are left at their defaults here, unlike in Carry, which sets both.
      player.Send(SCNutralTaskChange{.obj_id = Use<Roles>().Vo(player).obj_id,
                                     .task_type = request.task_type});
    }
    Reward(player, request.task_type);
    SendTasks(player);
  }

  // Pays a finished task what its row promises: the experience of the role's level (the row's own
  // amount when the level has none), the row's items, and the flag task's prestige. The notice
  // tells exactly what was paid.
  void Reward(Player& player, int task_type) {
    // A missing row is no error here: the experience for the level is still paid, the item list
    // stays empty and the notice is sent all the same.
    const NeutralTaskCfgRow* row = RowOf(task_type);
    std::vector<ItemDataWrapper> items;
    int64_t exp = ExpOf(Use<Roles>().Vo(player).level, task_type);
    if (row) {
      for (const ItemDataWrapper& item : row->reward_item) {
        // Experience listed as an item never reaches the bag. If the level gives 8000 and the row
        // lists 5000, 8000 is paid and the 5000 is passed over; if the level gives 0, the 5000 is
        // paid.
        if (item.item_id != COMMON_CONSTS::VIRTUAL_ITEM_EXP) {
          items.push_back(item);
        } else if (exp == 0) {
          exp = item.num;
        }
      }
    }
    if (exp > 0) Use<Roles>().AddExp(player, exp);
    if (!items.empty()) Use<Bag>().GiveOrKeep(player, items);
    const int prestige = task_type == NEUTRAL_TASK_TYPE_KANQI ? kFlagPrestige : 0;
    if (prestige > 0) Use<Roles>().Give(player, Money::kPrestige, prestige);
    player.Send(SCNeutralTaskRewardNotice{.task_type = task_type,
                                          .reward_item_list = items,
                                          .reward_exp = exp,
                                          .reward_shengwang = prestige,
                                          .reward_honor = 0});
  }

  const NeutralTaskCfgRow* RowOf(int task_type) const {
    const std::vector<NeutralTaskCfgRow>& rows = Table<NeutralTaskTable>().task_cfg;
    const auto found = std::ranges::find(rows, task_type, &NeutralTaskCfgRow::task_type);
    return found == rows.end() ? nullptr : &*found;
  }

  int64_t ExpOf(int level, int task_type) const {
    const std::vector<NeutralRewardExpRow>& rows = Table<NeutralTaskTable>().reward_exp_per;
    const auto found = std::ranges::find(rows, level, &NeutralRewardExpRow::level);
    // Zero stands for "no amount for this level" and makes Reward turn to the row's own
    // experience.
    if (found == rows.end()) return 0;
    const int64_t by_type[] = {found->exp_1, found->exp_2, found->exp_3, found->exp_4,
                               found->exp_5};
    // This guards the index below, as the GM command can pass a type outside 1 to 5. Types count
    // from 1 and the array from 0, so type 3 reads exp_3 at index 2.
    if (task_type < 1 || task_type > kTaskTypes) return 0;
    return by_type[task_type - 1];
  }
};

}  // namespace

REGISTER_FEATURE(NeutralZone);

}  // namespace corvanth::practice
