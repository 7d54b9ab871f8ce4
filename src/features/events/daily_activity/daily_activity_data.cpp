/*
 * Holds the daily activities' tables and latest states and turns them into what the views show.
 * Setters replace the stored state with a message's content; getters work on it, joined with day
 * counters, the role's level and the server time, and the follow getters put the result into lines
 * of text. Several getters return pointers into stored lists, which last until the next setter
 * replaces the list. A missing row or state comes back as null, zero, an empty name or an empty
 * row, so callers have to allow for that.
 */
#include "features/events/daily_activity/daily_activity_data.h"

#include <algorithm>

#include "base/maths.h"
#include "features/events/activity/activity_api.h"
#include "features/events/activity/daily_activity_protocols.h"
#include "features/hud/hud.h"
#include "framework/language.h"
#include "framework/tables/monster_table.h"
#include "framework/tables/scene_object_tables.h"
#include "framework/time_ctrl.h"
#include "player/day_counter/day_counter_data.h"
#include "player/role/role_data.h"
#include "protocol/day_counter.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

TaskFollowText Line(std::string text, std::optional<int64_t> timer = {}) {
  return {.str = std::move(text), .timer = timer};
}

// A state not yet received counts as not standing by. Callers may therefore read status->next_time
// once this has returned true.
bool IsStandby(const DailyActStatus* status) {
  return status && status->status == Daily_Fb_Status::Standby;
}

std::string GatherName(int id) {
  const auto table = ConfigManager::GetAutoConfig<GatherTable>();
  const auto found = table->gather_list.find(id);
  // An id missing from the table gives an empty name, so the line still draws.
  return found == table->gather_list.end() ? std::string() : found->second.name;
}

}  // namespace

// ---- Show table ----

const std::vector<DailyActTab>& DailyActivityData::Tabs() const {
  // The tabs are grouped on the first call and kept, so later calls return the same list.
  if (tabs_) return *tabs_;
  tabs_.emplace();
  // Holds positions instead of pointers, because adding a tab can move the tabs already in the
  // vector.
  std::map<int, size_t> tab_of_group;
  for (const DailyActShowRow& row : show_table_->show_cfg) {
    // Such a row gets a tab to itself, named after the activity; grouped rows share one named
    // after their type.
    if (row.big_type <= Day_Act_BigType::Nor) {
      tabs_->push_back({row.act_name, {row}});
      continue;
    }
    // The size before the push is the position the new tab will take. For rows A, B, C, D with B
    // and D in one group, the tabs are A, then B with D, then C: a group stands where its first
    // row was.
    const auto [found, is_new] = tab_of_group.try_emplace(row.big_type, tabs_->size());
    if (is_new) tabs_->push_back({row.type_name, {}});
    (*tabs_)[found->second].rows.push_back(row);
  }
  return *tabs_;
}

std::vector<std::string> DailyActivityData::GetActTabStringList() const {
  std::vector<std::string> titles;
  for (const DailyActTab& tab : Tabs()) titles.push_back(tab.title);
  return titles;
}

const DailyActTab* DailyActivityData::GetActDataByIndex(int index) const {
  // Tabs are asked for from 1. The subtraction is done in 64 bits so that even the lowest int
  // cannot overflow.
  return At(Tabs(), int64_t{index} - 1);
}

const DailyActShowRow* DailyActivityData::GetActDataByActType(int act_type) const {
  return FindBy(show_table_->show_cfg, &DailyActShowRow::act_type, act_type);
}

const DailyActLevelRow* DailyActivityData::GetLevelCfgByType(int act_type) const {
  const int level = RoleData::Instance().GetRoleLevel().level;
  for (const DailyActLevelRow& row : show_table_->level_cfg) {
    // Both ends of a level band belong to it, and the first band that fits is taken.
    if (row.act_type == act_type && row.level_min <= level && level <= row.level_max) return &row;
  }
  return nullptr;
}

// ---- Scored activities ----

void DailyActivityData::SetDailyActStatus(int kind, const DailyActState& message) {
  // The status is built anew, so a message whose extra data is not valid also drops the scores and
  // the free-entry time of the one before.
  DailyActStatus status{.status = static_cast<Daily_Fb_Status>(message.status),
                        .next_time = message.next_status_time,
                        .next_standby_time = message.next_standby_time,
                        .next_stop_time = message.next_stop_time};
  if (message.datais_valid == 1) {
    status.syt_max_score = message.syt_max_score;
    status.quanfu_topscore = message.quanfu_topscore;
    status.quanfu_topscore_uid = message.quanfu_topscore_uid;
    status.quanfu_topscore_name = message.quanfu_topscore_name;
    status.next_freetimes_invalid_time = message.next_freetimes_invalid_time;
  }
  daily_status_[kind] = status;
  const SceneType scene = Scene::Instance().GetSceneType();
  // The count-down on the dungeon icon belongs to the scene the role is in; a state of the other
  // activity is stored without touching it.
  const bool in_its_scene =
      (scene == SceneType::YaoShouPlaza && kind == Day_Act_Type::YaoShouPlaza) ||
      (scene == SceneType::SuoYaoTa && kind == Day_Act_Type::SuoYaoTa);
  if (in_its_scene) Hud::CountDownDungeonIcon(static_cast<double>(message.next_stop_time));
}

const DailyActStatus* DailyActivityData::GetDailyActStatus(int kind) const {
  return Find(daily_status_, kind);
}

// Counts the day's entries that used up a free one. Kinds other than the plaza and the tower have
// no counter here and give 0.
int DailyActivityData::GetEnterCount(int kind) const {
  int counter = 0;
  if (kind == Day_Act_Type::YaoShouPlaza) {
    counter = DAYCOUNT_ID_JOIN_YAOSHOUGUANGCHANG;
  } else if (kind == Day_Act_Type::SuoYaoTa) {
    counter = DAYCOUNT_ID_JOIN_SUOYAOTA;
  } else {
    return 0;
  }
  int count = DayCounterData::Instance().GetDayCount(counter);
  const DailyActStatus* status = GetDailyActStatus(kind);
  const bool free_entry = status && status->next_freetimes_invalid_time &&
                          *status->next_freetimes_invalid_time > TimeCtrl::GetServerTime();
  // While the free time still runs, the latest entry is not counted: 2 becomes 1. The floor keeps
  // a counter of 0 from turning into -1.
  if (free_entry) count = std::max(0, count - 1);
  return count;
}

// A score list need not contain the role. The previous score then stays, so the panel does not
// fall back to 0.
int DailyActivityData::OwnScore(const std::vector<DailyScore>& users, int previous) const {
  for (const DailyScore& user : users) {
    if (RoleData::Instance().GetIsMainRole(user.uid)) return user.score;
  }
  return previous;
}

void DailyActivityData::SetYaoShouPlazaInfo(YaoShouPlazaInfo info) {
  // The old score is read before the move below overwrites it; SetSuoYaoTaInfo keeps the same
  // order.
  info.own_score = OwnScore(info.user_list, plaza_.own_score);
  plaza_ = std::move(info);
}

void DailyActivityData::SetSuoYaoTaInfo(SuoYaoTaInfo info) {
  info.own_score = OwnScore(info.user_list, tower_.own_score);
  tower_ = std::move(info);
}

// The current task is the first unfinished one: with 5 of 5 and then 2 of 3, it is the second.
// When all are finished the last stays current, and an empty list gives null. The pointer leads
// into tower_ and is good until the next SetSuoYaoTaInfo.
const SuoYaoTaTask* DailyActivityData::GetCurSYTTaskInfo() const {
  for (const SuoYaoTaTask& task : tower_.task_list) {
    if (task.param_num < task.param_max) return &task;
  }
  return tower_.task_list.empty() ? nullptr : &tower_.task_list.back();
}

const SuoYaoTaTaskRow* DailyActivityData::GetSuoYaoTaTaskCfg(int lv_idx, int task_index) const {
  for (const SuoYaoTaTaskRow& row : plaza_entry_table_->task_list) {
    if (row.lv_idx == lv_idx && row.task_index == task_index) return &row;
  }
  return nullptr;
}

TaskFollowPages DailyActivityData::GetYaoShouPlazaData() const {
  const DailyActStatus* status = GetDailyActStatus(Day_Act_Type::YaoShouPlaza);
  TaskFollowPage block;
  // Standing by, the panel shows who has come and the time to the start; in any other state, or
  // before one is known, it shows the run's figures.
  if (IsStandby(status)) {
    block.text_t = {Line(Lang("FuBen", "FuBenRole", plaza_.role_num)),
                    Line(Lang("FuBen", "StandbyTime"), status->next_time)};
  } else {
    block.text_t = {Line(Lang("FuBen", "OwnScore", plaza_.own_score)),
                    Line(Lang("FuBen", "CurWaveNumber", plaza_.wave_index)),
                    Line(Lang("FuBen", "CurLeftMonster", plaza_.monster_num)),
                    Line(Lang("FuBen", "YSGCKillDec"))};
  }
  return {block};
}

TaskFollowPages DailyActivityData::GetSuoYaoTaData() const {
  const DailyActStatus* status = GetDailyActStatus(Day_Act_Type::SuoYaoTa);
  TaskFollowPage block;
  if (IsStandby(status)) {
    int roles = 0;
    // The role count comes from the scene's own object list, unlike the plaza's, which its message
    // brings. The comparison adds 1 for a role and 0 for anything else.
    for (const auto& [id, record] : Scene::Instance().GetObjMoveInfoList()) {
      roles += record.GetVo().obj_type == SceneObjType::Role;
    }
    block.text_t = {Line(Lang("FuBen", "FuBenRole", roles)),
                    Line(Lang("FuBen", "StandbyTime"), status->next_time)};
    return {block};
  }
  const SuoYaoTaTask* task = GetCurSYTTaskInfo();
  // Without tasks there is no page at all, rather than a page with an empty target.
  if (!task) return {};
  // param_id is looked up among monsters or gather objects depending on the task's type.
  const std::string target = task->task_type == SYT_Task_Type::Monster ? MonsterName(task->param_id)
                                                                       : GatherName(task->param_id);
  block.text_t = {Line(Lang("FuBen", "OwnScore", tower_.own_score)),
                  Line(LangAt("FuBen", "SuoYaoTaTaskDec", task->task_index, target, task->param_num,
                              task->param_max))};
  return {block};
}

int DailyActivityData::GetShuiJingGatherLeft() const {
  const int gathered = DayCounterData::Instance().GetDayCount(DAYCOUNT_ID_SHUIJING_GATHER);
  // Gathering beyond the limit gives 0 and not a negative number: a limit of 10 with 12 gathered
  // leaves 0. The difference is taken in 64 bits and clamped back to int.
  return ClampToInt(
      std::max<int64_t>(0, int64_t{shuijing_table_->other.gather_max_times} - gathered));
}

int DailyActivityData::GetPlazaFreeJoinTimes() const {
  const std::vector<DailyEntryOtherRow>& rows = plaza_entry_table_->other_cfg;
  // Only the first row counts. An empty table means no free entries, which also keeps the plaza
  // icon's effect off.
  return rows.empty() ? 0 : rows.front().free_join_times;
}

TaskFollowPages DailyActivityData::GetShuiJingData() const {
  TaskFollowPage page;
  page.text_t = {Line(Lang("FuBen", "LeaveCount", GetShuiJingGatherLeft()))};
  return {page};
}

// ---- Demon slaying ----

void DailyActivityData::SetZhuXieInfo(const SCZhuxieSceneInfo& message) {
  // Boss and task list are both replaced, so pointers from GetOneZhuXieTaskInfo must not be kept
  // across messages.
  zhuxie_.boss_info = {message.boss_id, message.next_boss_refresh_time};
  zhuxie_.taskinfo_list = message.taskinfo_list;
}

const ZhuxieTaskInfo* DailyActivityData::GetOneZhuXieTaskInfo(int task_id) const {
  return FindBy(zhuxie_.taskinfo_list, &ZhuxieTaskInfo::task_id, task_id);
}

const ZhuXieShowRewardRow* DailyActivityData::GetZhuxieBossReward(int index) const {
  return FindBy(zhuxie_table_->show_reward, &ZhuXieShowRewardRow::index, index);
}

ZhuXieTaskRewardRow DailyActivityData::GetZhuxieTaskReward(int task_id) const {
  const int level = RoleData::Instance().GetRoleLevel().level;
  for (const ZhuXieTaskRewardRow& row : zhuxie_table_->task_reward) {
    // The level has to match exactly, unlike the bands of GetLevelCfgByType. With no match the
    // caller gets a default row by value, not a null.
    if (row.task_id == task_id && row.role_level == level) return row;
  }
  return {};
}

std::string DailyActivityData::MonsterName(int monster_id) {
  const auto table = ConfigManager::GetAutoConfig<MonsterTable>();
  const auto found = table->monster_list.find(monster_id);
  return found == table->monster_list.end() ? std::string() : found->second.name;
}

// ---- Catching ghosts ----

int DailyActivityData::GetCurFBSelfHuoLi() const {
  const DailyActivityProtocols* daily = activities::Daily();
  if (daily == nullptr) return 0;
  for (const ZhuaGuiMember& user : daily->GetZhuaGuiFBInfo().zhuagui_info_list) {
    // Gives the role's own figure from the members' list, and 0 when the role is not in it.
    if (RoleData::Instance().GetIsMainRole(user.uid)) return user.get_huoli;
  }
  return 0;
}

TaskFollowPages DailyActivityData::GetZhongKuiSceneTaskInfo() const {
  const DailyActivityProtocols* daily = activities::Daily();
  // Before the first message there is no run to describe, so no page is returned instead of one
  // full of zeros.
  if (daily == nullptr || !daily->zhuagui_fb.Received()) return {};
  const SCZhuaGuiFbInfo& run = *daily->zhuagui_fb;
  TaskFollowPage block;
  block.text_t = {Line(Lang("FuBen", "KillMonsterText", run.monster_count))};
  // The special monster's line is added only for a run that has one. It counts what is left to
  // kill: 1 while the monster lives, 0 once boss_isdead is 1.
  if (GetIsHasSpecialMonster()) {
    block.text_t.push_back(
        Line(Lang("FuBen", "KillFuliMonsterText", run.boss_isdead == 1 ? 0 : 1)));
  }
  return {block};
}

bool DailyActivityData::GetIsHasSpecialMonster() const {
  const DailyActivityProtocols* daily = activities::Daily();
  return daily != nullptr && daily->GetZhuaGuiFBInfo().ishave_boss == 1;
}

}  // namespace corvanth
