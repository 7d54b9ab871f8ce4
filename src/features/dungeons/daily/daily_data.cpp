/*
 * Answers questions about the daily dungeons, the two task chains and the day's activeness by
 * joining server records, table rows and the role's current level. Answers are worked out on each
 * call, so a new record needs no further step here; only the activeness reward list is built once
 * and kept. Several models of other features may be absent, and the code then falls back to an
 * empty record, zero, null or false. GetFbRemind gathers the dungeon counts into the one number
 * behind the daily_fuben dot.
 */
#include "features/dungeons/daily/daily_data.h"

#include <algorithm>
#include <limits>

#include "base/log.h"
#include "base/maths.h"
#include "base/text.h"
#include "features/dungeons/daily/daily_lookups.h"
#include "features/events/activity/activity_api.h"
#include "features/events/activity/daily_activity_protocols.h"
#include "framework/language.h"
#include "framework/tables/scene_list.h"
#include "framework/time_ctrl.h"
#include "framework/util/common_data_manager.h"
#include "player/activity/activity_data.h"
#include "player/day_counter/day_counter_data.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "player/society/society_data.h"
#include "player/society/team_fb_rooms.h"
#include "player/task/task_data.h"
#include "player/unlock/fun_open.h"
#include "player/vip/vip_data.h"
#include "protocol/activity_type.h"

namespace corvanth {
namespace {

using daily_lookups::AtPosition;
using daily_lookups::CountLeft;
using daily_lookups::FindRow;

constexpr std::string_view kActivityFunPrefix = "activity_";

// A sum of counts, held within the type.
int CountSum(int64_t sum) {
  // Only the upper end is held: 2,000,000,000 twice is 4,000,000,000 in 64 bits and comes back as
  // 2,147,483,647. Callers must widen before adding, or the overflow happens before this is
  // reached.
  return static_cast<int>(std::min<int64_t>(sum, std::numeric_limits<int>::max()));
}

constexpr int kGuildWarDay = 2;  // The guild war shows only then in the first three days.
constexpr int kFirstOpenDays = 3;
// The reminder of rings left rounds up by this number, the check for earned rewards rounds down.
constexpr int kRingsPerReward = 10;

// Goes from the task to its scene id and from there to the scene's row. A step that finds nothing
// ends in an empty name.
std::string SceneNameOfTask(int task_id) {
  const TaskData* tasks = TaskData::TryInstance();
  if (!tasks || task_id == 0) return {};
  const int scene_id = tasks->GetSceneId(task_id);
  if (scene_id == 0) return {};
  const std::optional<SceneListRow> scene = Config_scenelist(scene_id);
  return scene ? scene->name : std::string();
}

}  // namespace

std::optional<ItemDataWrapper> ActiveDegreeRewardRow::RewardItemOfVip(int vip_level) const {
  // The table has one column per VIP level. Their addresses are listed in order so that the level
  // can serve as the index: VIP 3 reads reward_item_3. A swapped line would hand out another
  // level's item.
  const std::optional<ItemDataWrapper>* items[] = {
      &reward_item_0,  &reward_item_1,  &reward_item_2,  &reward_item_3,
      &reward_item_4,  &reward_item_5,  &reward_item_6,  &reward_item_7,
      &reward_item_8,  &reward_item_9,  &reward_item_10, &reward_item_11,
      &reward_item_12, &reward_item_13, &reward_item_14, &reward_item_15};
  // Levels outside 0 to 15 have no column. A level inside the range can still yield nothing when
  // its column is empty.
  if (vip_level < 0 || vip_level >= static_cast<int>(std::size(items))) return std::nullopt;
  return *items[vip_level];
}

std::optional<ItemDataWrapper> ActiveRewardEntry::ItemVo() const {
  // The VIP level is read on each call, so entries kept in the cached list follow a change of
  // level.
  return row.RewardItemOfVip(VipData::GetRoleVipLevel());
}

int DailyData::RoleLevel() {
  const RoleData* role = RoleData::TryInstance();
  // Without the role model the level is 0, so rows that ask for level 1 or more count as locked.
  return role ? role->GetRoleLevel().level : 0;
}

// ---- Writers ----

void DailyData::SetTeamFbEnterTimes(int key, int count) {
  DebugLog("DailyData:SetTeamFbEnterTimes--- %d %d", key, count);
  // The key is the team type for entries and the type times kAssistKeyFactor for assists. A
  // repeated key replaces the earlier count.
  teamfb_enter_times_[key] = count;
}

void DailyData::SetGaoZhanInfo(int level, int auto_cur_level, int can_auto_max_level) {
  high_level_ = level;
  high_cur_level_ = auto_cur_level;
  can_auto_max_level_ = can_auto_max_level;
}

void DailyData::SetCurPeteqfbChapterLevel(int chapter, int level) {
  cur_peteqfb_chapter_level_[chapter] = level;
}

// ---- Task chains ----

const DailyActivityProtocols* DailyData::ChainRecords() const { return activities::Daily(); }

const SCTuMoTaskInfo& DailyData::GetTaskTuMoData() const {
  // A static empty record gives the returned reference something lasting to point at while the
  // chain records are absent.
  static const SCTuMoTaskInfo kNone;
  const DailyActivityProtocols* records = ChainRecords();
  return records ? records->GetTaskTuMoData() : kNone;
}

const SCPaohuanTaskInfo& DailyData::GetTaskPaohuanData() const {
  static const SCPaohuanTaskInfo kNone;
  const DailyActivityProtocols* records = ChainRecords();
  return records ? records->GetTaskPaohuanData() : kNone;
}

bool DailyData::GetIsAllCommitTask() const {
  return GetTaskTuMoData().commit_times == DailyActivityProtocols::kTumoCommitTimes;
}

bool DailyData::GetIsAllCommitPaohuanTask() const {
  return GetTaskPaohuanData().commit_times == DailyActivityProtocols::kPaoHuanTimes;
}

bool DailyData::IsTaskPaohuan(int task_id) const {
  // Id 0 means no task; without this test it would match whenever the chain's current task id is 0
  // too.
  return task_id != 0 && task_id == GetPaohuanTaskid();
}

int DailyData::GetPaohuanRemind() const {
  // Held at 0, so a commit count beyond the day's total does not turn negative.
  const int left =
      std::max(DailyActivityProtocols::kPaoHuanTimes - GetTaskPaohuanData().commit_times, 0);
  // Rounds up to groups of ten: 21 rings left give (21 + 9) / 10 = 3, 20 give 2, and 0 give 0.
  return (left + kRingsPerReward - 1) / kRingsPerReward;
}

int DailyData::GetHuanRewardRemind() const {
  const SCPaohuanTaskInfo& rings = GetTaskPaohuanData();
  // The fetched field is compared as a count of rewards taken. 25 rings earn 25 / 10 = 2 rewards,
  // so the dot shows with 1 taken and goes out with 2.
  return rings.commit_times / kRingsPerReward > rings.has_fetch_complete_all_reward ? 1 : 0;
}

std::string DailyData::GetMapName() const { return SceneNameOfTask(GetTaskTuMoData().task_id); }

std::string DailyData::GetPaohuanMapName() const {
  return SceneNameOfTask(GetTaskPaohuanData().task_id);
}

const DailyTaskRewardRow* DailyData::GetTuMoReward(std::optional<int> level) const {
  // Without a level given, the role's own is used. Both ends of a row's range belong to it, and a
  // level no row covers gives null.
  const int role_level = level.value_or(RoleLevel());
  return FindRow(tasklist_->daily_task_reward, [&](const DailyTaskRewardRow& row) {
    return row.level <= role_level && role_level <= row.level_max;
  });
}

double DailyData::GetTaskTuMoRewardRate(int star) const {
  const TaskStarRow* row = AtPosition(tasklist_->task_star, star);
  // The table holds percent, so 150 becomes 1.5. A star without a row gives 0, not 1, and so wipes
  // out a reward multiplied by it.
  return row ? row->reward_rate / 100.0 : 0;
}

int DailyData::GetPaohuanRewardFix(std::optional<int> level) const {
  const int role_level = level.value_or(RoleLevel());
  const PaohuanRewardFixRow* row =
      FindRow(tasklist_->paohuan_reward_fix, [&](const PaohuanRewardFixRow& fix) {
        return fix.min_level <= role_level && role_level <= fix.max_level;
      });
  // A level that no row covers gets 100 percent, which leaves the reward unchanged.
  return row ? row->nvwashi_addpercent : 100;
}

const PaohuanTaskRewardRow* DailyData::GetPaohuanRewardByHuan(int ring) const {
  return FindRow(tasklist_->paohuan_task_reward,
                 [ring](const PaohuanTaskRewardRow& row) { return row.huan == ring; });
}

int64_t DailyData::GetPaohuanReward(int ring) const {
  const PaohuanTaskRewardRow* row = GetPaohuanRewardByHuan(ring);
  if (!row) return 0;
  // Multiplied before dividing so that the fraction is lost only once: 1,055 at 130 percent is
  // 137,150 / 100 = 1,371. Dividing first would give 1,300.
  return FloorDiv(row->reward_nvwashi * GetPaohuanRewardFix(), int64_t{100});
}

bool DailyData::IsGoldEnoughToDoubleTask() const {
  return RoleData::GetIsEnoughUseGold(tasklist_->other.daily_double_gold);
}

std::pair<bool, std::optional<int64_t>> DailyData::IsGoldEnoughToAutoAll(int commits_done) const {
  constexpr int kDay = DailyActivityProtocols::kTumoCommitTimes;
  // More commits than a day holds gives no price at all, which differs from the price of 0 when
  // the day is exactly done. Otherwise the price is the doubling cost of each commit left: 3 left
  // at 5 gold make 15.
  if (commits_done > kDay) return {false, std::nullopt};
  const int64_t need = tasklist_->other.daily_double_gold * (kDay - commits_done);
  return {RoleData::GetIsEnoughUseGold(need), need};
}

// ---- Activeness ----

const std::vector<ActiveRewardEntry>& DailyData::GetRewardConfigList() {
  // Emptiness marks the list as not built yet. Later calls return the same list by reference, and
  // for this filling the method cannot be const.
  if (reward_datas_.empty()) {
    for (const ActiveDegreeRewardRow& row : active_degree_->reward) {
      reward_datas_.push_back({.row = row});
    }
  }
  return reward_datas_;
}

std::optional<ActiveRewardEntry> DailyData::GetRewardConfig(int type) const {
  // Searches the table itself and not the cached list, so it works in a const method and before
  // the list is built.
  const ActiveDegreeRewardRow* row = FindRow(
      active_degree_->reward, [type](const ActiveDegreeRewardRow& r) { return r.type == type; });
  if (!row) return std::nullopt;
  return ActiveRewardEntry{.row = *row};
}

bool DailyData::GetRewardIsShow(const ActiveRewardEntry* entry) const {
  if (!entry) return false;
  const std::string& fun_name = entry->row.fun_name;
  // A function that is not open hides its entry before any activity is looked at.
  if (!FunOpen::Instance().GetFunIsOpened(fun_name, /*skip_live_checks=*/true)) return false;
  const size_t at = fun_name.find(kActivityFunPrefix);
  // A name without the prefix is not tied to an activity, so being open is enough.
  if (at == std::string::npos) return true;
  // The name "activity_21" leaves "21" and gives type 21; a tail that is not a number gives 0.
  const int type = ParseInt(fun_name.substr(at + kActivityFunPrefix.size())).value_or(0);
  const int open_day = TimeCtrl::GetCurOpenServerDay();
  // In the first three days the guild war follows the server's age: hidden on days 1 and 3, shown
  // on day 2. From day 4 the activity calendar below decides.
  if (type == ACTIVITY_TYPE::XIANMENGZHAN && open_day >= 1 && open_day <= kFirstOpenDays) {
    return open_day == kGuildWarDay;
  }
  const ActivityData* activities = ActivityData::TryInstance();
  return activities && activities->GetActivityIsInToday(type);
}

std::vector<ActiveRewardEntry> DailyData::GetRewardConditionList() {
  std::vector<ActiveRewardEntry> shown;
  for (const ActiveRewardEntry& entry : GetRewardConfigList()) {
    if (GetRewardIsShow(&entry)) shown.push_back(entry);
  }
  return shown;
}

int DailyData::GetRewardTime(int type) const {
  for (const ActiveRewardTimes& kind : active_reward_times->reward_times) {
    if (kind.type == type) return kind.times;
  }
  // A type missing from the server's record was done zero times.
  return 0;
}

int DailyData::GetTotalDegree() {
  const std::vector<ActiveRewardEntry>& entries = GetRewardConfigList();
  // Each fulfilled reward adds 1, whatever it is worth: with 3 of 3, 1 of 2 and 5 of 4 done the
  // result is 2. Entries that GetRewardIsShow hides are counted as well.
  return static_cast<int>(std::count_if(entries.begin(), entries.end(), [this](const auto& entry) {
    return GetRewardTime(entry.row.type) >= entry.row.need_count;
  }));
}

std::optional<std::vector<ItemDataWrapper>> DailyData::GetRewardItems(int type) const {
  const std::optional<ActiveRewardEntry> entry = GetRewardConfig(type);
  if (!entry) return std::nullopt;
  // The bound gold is always first. The item follows only if the role's VIP level has one, so the
  // list holds one or two entries.
  std::vector<ItemDataWrapper> items = {CommonStruct::BindGoldDataWrapper(entry->row.bind_gold)};
  if (const std::optional<ItemDataWrapper> item = entry->ItemVo()) items.push_back(*item);
  return items;
}

const DailyActivityRow* DailyData::GetActivityConfig(int act_type) const {
  return activities_.GetActivityConfig(act_type);
}

int DailyData::GetActivityPageSize() const {
  const int rows = static_cast<int>(activities_.Rows().size());
  // Rounds up so that a part-filled page counts: if six went on a page, 13 rows would make (13 +
  // 5) / 6 = 3 pages.
  return (rows + ACTIVITY_SHOW_PAGENUM - 1) / ACTIVITY_SHOW_PAGENUM;
}

std::vector<DailyActivityRow> DailyData::GetActivityDataByPage(int page) const {
  std::vector<DailyActivityRow> rows;
  if (page < 1) return rows;
  // Pages count from 1 and positions from 0: with six to a page, page 2 takes positions 6 to 11. A
  // page past the end comes back empty.
  const int first = ACTIVITY_SHOW_PAGENUM * (page - 1);
  int position = 0;
  for (const auto& [act_id, row] : activities_.Rows()) {
    if (position >= first && position < first + ACTIVITY_SHOW_PAGENUM) rows.push_back(row);
    ++position;
  }
  return rows;
}

// ---- The daily-dungeon reminder ----

int DailyData::GetFbRemind() const {
  // The first term is widened, which makes the whole sum 64-bit before CountSum holds it within
  // int.
  return CountSum(int64_t{GetEquipFbRemind()} + GetPeteqRemind() + LingyuFbRemind() +
                  GetDailyFbRemind() + GetTerraceRewardRemind() + TeamFbRemind());
}

int DailyData::GetEquipFbRemind() const {
  const ItemData* items = ItemData::TryInstance();
  const int role_level = RoleLevel();
  int left = 0;
  for (const EquipFbChapter& chapter : equip_fb_info->level_list) {
    const EquipFbLevelRow* row = FindRow(
        equip_->level, [&chapter](const EquipFbLevelRow& r) { return r.level == chapter.level; });
    // A level without a table row, above the role's level or with its entries used up adds
    // nothing.
    if (!row || row->role_level > role_level || chapter.day_times >= row->day_times) continue;
    if (chapter.level > equip_fb_info->open_level) continue;
    // Without the item model the role counts as holding nothing, so levels that need material are
    // skipped.
    const int64_t held = items ? items->GetItemNumInBagById(row->stuff_id) : 0;
    if (held < row->stuff_num) continue;
    // Holding the material once is enough for all entries left to count: with 3 a day and 1 used,
    // this adds 2.
    left = CountSum(int64_t{left} + CountLeft(row->day_times, chapter.day_times));
  }
  return left;
}

// The plain rule counts from an empty record, lighting the dot for free entries the role may have
// used already; so nothing is counted before the server's record.
int DailyData::LingyuFbRemind() const {
  if (!lingyufb_info.Received()) return 0;
  const SCChallengeFbInfo& info = *lingyufb_info;
  // Bought and table entries together, less those used: 2 bought, 3 from the table and 4 used
  // leave 1.
  return CountLeft(int64_t{info.buy_join_times} + challenge_->other.canchallenge_num,
                   info.join_times);
}

int DailyData::GetDailyFbRemind() const {
  const int role_level = RoleLevel();
  // Counts dungeons and not entries: one with three runs left adds 1, where the equipment dungeon
  // would add 3.
  return static_cast<int>(
      std::ranges::count_if(daily_fb_role_info->fb_list, [&](const WelfareFbRecord& record) {
        const WelfareFbRow* row = GetRiChangGridListDataByIndex(record.fb_index);
        return row && row->role_level <= role_level && row->day_times > record.day_times;
      }));
}

int DailyData::GetTerraceRewardRemind() const {
  if (welkin_pass_level_ <= 0) return 0;
  const DayCounterData* counters = DayCounterData::TryInstance();
  // Without the counter model the reward counts as not yet taken, so the dot shows once a level is
  // passed.
  const int taken = counters ? counters->GetDayCount(DAYCOUNT_ID_TIANXIANGEFB_DAY_REWARD) : 0;
  return taken == 0 ? 1 : 0;
}

int DailyData::TeamFbRemind() const {
  const int role_level = RoleLevel();
  int left = 0;
  for (const TeamFubenRow& row : team_fuben_->team_fuben) {
    if (row.level_limit > role_level) continue;
    // Only entries are added; assists left do not light the dot. Holding the sum at each step
    // keeps it within int for any number of rows.
    left = CountSum(int64_t{left} + GetTeamFbLeftTimes(row.team_type).enter);
  }
  return left;
}

const PaoHuanRollItem* DailyData::GetPaohuanPoolReward(int hit_seq) const {
  const DailyActivityProtocols* records = ChainRecords();
  // The result points into the chain records' own list, so it should be used at once and not kept.
  return records ? At(records->GetPaohuanPoolList(), int64_t{hit_seq}) : nullptr;
}

const DailyFbProgress* DailyData::GetDailyFbProgress(int dailyfb_type) const {
  for (const DailyFbProgress& progress : dailyfb_role_info->fb_list) {
    // Points into the mirrored record, so it must not be held across the next message that
    // replaces it.
    if (progress.dailyfb_type == dailyfb_type) return &progress;
  }
  return nullptr;
}

}  // namespace corvanth
