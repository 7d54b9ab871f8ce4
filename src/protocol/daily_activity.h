#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// ---- Demon slaying ----

enum ZHUXIE_OPERA_TYPE : int {
  ZHUXIE_OPERA_TYPE_TASK_REWARD = 1,  // param1 is the task's id.
};

struct CSZhuxieOperate {
  static constexpr MessageType kType = MessageBlock::kDailyTask + 1;
  ZHUXIE_OPERA_TYPE operate = ZHUXIE_OPERA_TYPE_TASK_REWARD;
  int param1 = 0;
  FIELDS(operate, param1)
};

struct ZhuxieTaskInfo {
  int task_id = 0;
  int param_value = 0;
  int max_value = 0;
  int is_fetch_reward = 0;
  FIELDS(task_id, param_value, max_value, is_fetch_reward)
};

struct SCZhuxieSceneInfo {
  static constexpr MessageType kType = MessageBlock::kDailyTask + 2;
  int boss_id = 0;
  int64_t next_boss_refresh_time = 0;
  std::vector<ZhuxieTaskInfo> taskinfo_list;
  FIELDS(boss_id, next_boss_refresh_time, taskinfo_list)
};

// ---- The two daily task chains ----

// The twenty daily tasks of a day.
struct SCTuMoTaskInfo {
  static constexpr MessageType kType = MessageBlock::kDailyTask + 3;
  int notify_reason = 0;
  int commit_times = 0;
  int is_accept = 0;
  int task_id = 0;
  int has_fetch_complete_all_reward = 0;
  int star_level = 0;
  FIELDS(notify_reason, commit_times, is_accept, task_id, has_fetch_complete_all_reward, star_level)
};

// The hundred rings of a day, in the same form.
struct SCPaohuanTaskInfo {
  static constexpr MessageType kType = MessageBlock::kDailyTask + 4;
  int notify_reason = 0;
  int commit_times = 0;
  int is_accept = 0;
  int task_id = 0;
  int has_fetch_complete_all_reward = 0;
  int star_level = 0;
  FIELDS(notify_reason, commit_times, is_accept, task_id, has_fetch_complete_all_reward, star_level)
};

struct PaoHuanRollItem {
  int item_id = 0;
  int num = 0;
  int is_bind = 0;
  FIELDS(item_id, num, is_bind)
};

struct SCPaoHuanRollPool {
  static constexpr MessageType kType = MessageBlock::kDailyTask + 5;
  std::vector<PaoHuanRollItem> roll_item_list;
  FIELDS(roll_item_list)
};

struct PaoHuanRollResult {
  int reason = 0;
  int clint_click_index = 0;  // The card the player turned, 1 to 4.
  int hit_seq = 0;            // The entry of the roll pool that it won.
  FIELDS(reason, clint_click_index, hit_seq)
};

struct SCPaoHuanRollInfo {
  static constexpr MessageType kType = MessageBlock::kDailyTask + 6;
  PaoHuanRollResult data;
  FIELDS(data)
};

struct CSGetTuMoTaskInfo {
  static constexpr MessageType kType = MessageBlock::kDailyTask + 7;
  FIELDS()
};

struct CSTumoCommitTask {
  static constexpr MessageType kType = MessageBlock::kDailyTask + 8;
  int commit_all = 0;
  int task_id = 0;
  int is_force_max_star = 0;
  FIELDS(commit_all, task_id, is_force_max_star)
};

struct CSTumoFetchCompleteAllReward {
  static constexpr MessageType kType = MessageBlock::kDailyTask + 9;
  FIELDS()
};

struct CSTumoResetStar {
  static constexpr MessageType kType = MessageBlock::kDailyTask + 10;
  FIELDS()
};

struct CSGetPaoHuanTaskInfo {
  static constexpr MessageType kType = MessageBlock::kDailyTask + 11;
  FIELDS()
};

struct CSPaoHuanRollReq {
  static constexpr MessageType kType = MessageBlock::kDailyTask + 12;
  int client_click_index = 0;
  FIELDS(client_click_index)
};

struct CSPaoHuanSkipTask {
  static constexpr MessageType kType = MessageBlock::kDailyTask + 13;
  int skip_all = 0;
  int task_id = 0;
  FIELDS(skip_all, task_id)
};

// ---- Catching ghosts ----

struct SCZhuaGuiRoleInfo {
  static constexpr MessageType kType = MessageBlock::kDailyTask + 14;
  int zhuagui_day_gethuoli = 0;
  int zhuagui_day_catch_count = 0;
  FIELDS(zhuagui_day_gethuoli, zhuagui_day_catch_count)
};

struct ZhuaGuiMember {
  int64_t uid = 0;
  int get_huoli = 0;
  FIELDS(uid, get_huoli)
};

struct SCZhuaGuiFbInfo {
  static constexpr MessageType kType = MessageBlock::kDailyTask + 15;
  static constexpr int kReasonFinished = 2;
  int reason = 0;
  int monster_count = 0;
  int ishave_boss = 0;
  int boss_isdead = 0;
  std::vector<ZhuaGuiMember> zhuagui_info_list;
  FIELDS(reason, monster_count, ishave_boss, boss_isdead, zhuagui_info_list)
};

// ---- The beast plaza and the tower of demons ----

// The state of the plaza or the tower: waiting, running or over, with the day's best scores.
struct DailyActState {
  int status = 0;  // 1 waiting to start, 2 running, 3 over.
  int64_t next_status_time = 0;
  int64_t next_standby_time = 0;
  int64_t next_stop_time = 0;
  int datais_valid = 0;  // 1 when the scores below are given.
  int syt_max_score = 0;
  int quanfu_topscore = 0;
  int64_t quanfu_topscore_uid = 0;
  std::string quanfu_topscore_name;
  int64_t next_freetimes_invalid_time = 0;  // Until then the day's free entry holds.
  FIELDS(status, next_status_time, next_standby_time, next_stop_time, datais_valid, syt_max_score,
         quanfu_topscore, quanfu_topscore_uid, quanfu_topscore_name, next_freetimes_invalid_time)
};

struct SCYaoShouGuangChangState : DailyActState {
  static constexpr MessageType kType = MessageBlock::kDailyTask + 54;
};

struct SCSuoYaoTaState : DailyActState {
  static constexpr MessageType kType = MessageBlock::kDailyTask + 55;
};

struct CSGetYaoShouGuangChangState {
  static constexpr MessageType kType = MessageBlock::kDailyTask + 56;
  FIELDS()
};

struct CSGetSuoYaoTaState {
  static constexpr MessageType kType = MessageBlock::kDailyTask + 57;
  FIELDS()
};

// An entry; `is_buy_times` 1 pays for one beyond the free ones.
struct CSEnterYaoShouGuangChang {
  static constexpr MessageType kType = MessageBlock::kDailyTask + 58;
  int is_buy_times = 0;
  int min_level = 0;
  FIELDS(is_buy_times, min_level)
};

struct CSEnterSuoYaoTa {
  static constexpr MessageType kType = MessageBlock::kDailyTask + 59;
  int is_buy_times = 0;
  FIELDS(is_buy_times)
};

// A role's score in the plaza or the tower.
struct DailySceneScore {
  int64_t uid = 0;
  int score = 0;
  FIELDS(uid, score)
};

// The plaza's run: its wave, its monsters left and everybody's scores.
struct SCYaoShouGuangChangFBInfo {
  static constexpr MessageType kType = MessageBlock::kDailyTask + 60;
  int reason = 0;
  int wave_index = 0;
  int fb_lv = 0;
  int role_num = 0;
  int monster_num = 0;
  std::vector<DailySceneScore> user_list;
  FIELDS(reason, wave_index, fb_lv, role_num, monster_num, user_list)
};

// One stage of the tower; `task_index` counts from 1, `task_type` 1 slays and 2 gathers.
struct SuoYaoTaTaskEntry {
  int task_index = 0;
  int task_type = 1;
  int param_id = 0;
  int param_num = 0;
  int param_max = 0;
  FIELDS(task_index, task_type, param_id, param_num, param_max)
};

// The tower's run: its stages in order and everybody's scores.
struct SCSuoYaoTaFBInfo {
  static constexpr MessageType kType = MessageBlock::kDailyTask + 61;
  int reason = 0;
  int fb_lv = 0;
  std::vector<SuoYaoTaTaskEntry> task_list;
  std::vector<DailySceneScore> user_list;
  FIELDS(reason, fb_lv, task_list, user_list)
};

struct SceneActivityReward {
  int64_t score = 0;
  int64_t exp = 0;
  int64_t bind_coin = 0;
  FIELDS(score, exp, bind_coin)
};

// What a run of the plaza or the tower earned; all 0 once it has been taken.
struct SCNotifyYaoShouGuangChangReward : SceneActivityReward {
  static constexpr MessageType kType = MessageBlock::kDailyTask + 50;
};

struct SCNotifySuoYaoTaReward : SceneActivityReward {
  static constexpr MessageType kType = MessageBlock::kDailyTask + 51;
};

// Takes the reward `times` over, 1 to 3; the higher multiples cost gold.
struct CSGetYaoShouGuangChangReward {
  static constexpr MessageType kType = MessageBlock::kDailyTask + 52;
  int times = 1;
  FIELDS(times)
};

struct CSGetSuoYaoTaReward {
  static constexpr MessageType kType = MessageBlock::kDailyTask + 53;
  int times = 1;
  FIELDS(times)
};

}  // namespace corvanth
