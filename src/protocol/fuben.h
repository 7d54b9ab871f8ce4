#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/common_struct.h"
#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// Dungeon kinds as enter, sweep and buy requests carry them. 15, 19, 26, 31 and 41 are none.
enum FUBEN_TYPE : int {
  FBCT_DAILY_FB = 1,
  FBCT_STORYFB = 2,
  FBCT_CHALLENGE = 3,
  FBCT_PHASE = 4,
  FBCT_TOWERDEFEND_TEAM = 5,
  FBCT_GUILD_MONSTER = 6,
  FBCT_COUNT = 7,
  FBCT_TEAMFB = 8,
  FBCT_QINGYUAN = 9,
  FBCT_ZHANSHENDIAN = 10,
  FBCT_HUNYAN = 11,
  FBCT_MANYTOWER = 12,
  FBCT_ZHUANZHI_PERSONAL = 13,
  FBCT_MIGONGXIANFU_TEAM = 14,
  FBCT_PATA = 16,
  FBCT_CAMPGAOJIDUOBAO = 17,
  FBCT_LIMIT_TIME_DABAO = 18,
  FBCT_WELKIN = 20,
  FBCT_LINGYUFB = 21,
  FBCT_EQUIPFB = 22,
  FBCT_WELFAREFB = 23,
  FBCT_WEAPONFB = 24,
  FBCT_WUJINJITAN = 25,
  FBCT_SHITUPATA = 27,
  GAOZHANFB = 28,
  WUSHUANGFB = 29,
  FBCT_MULTI_CHALLENGE = 30,
  FBCT_TONGBIBEN = 32,
  FBCT_PETBEN = 33,
  FBCT_TAFANG = 34,
  FBCT_TASKFB_BUFF = 35,
  FBCT_TASKFB_SHIZHU = 36,
  FBCT_TASKFB_SHOUHU = 37,
  FBCT_TASKFB_ZIBAO = 38,
  FBCT_TASKFB_ZHILIAO = 39,
  TEAM_EQUIP = 40,
  FBCT_NEWPLAYERFB = 42,
  FBCT_PERSON_BOSS = 43,
  HIGH_TEAM_EQUIP = 44,
  FIGHT_MOUNT_FB = 45,
  ZHUSHENTA_FB = 46,
};

// The team tower defence's room enters with this number, which names no dungeon kind: its runs
// report themselves as FBCT_MANYTOWER.
inline constexpr int kTeamTowerDefendEnterFbType = 31;

enum TEAM_TOWERD_OPERA_TYPE : int {
  TEAM_TOWERD_OPERA_TYPE_SET_ATTRTYPE = 0,
  TEAM_TOWERD_OPERA_TYPE_NEXT_WAVE = 1,
};

// ---- Requests -----------------------------------------------------------------------------------

struct CSEnterFB {
  static constexpr MessageType kType = MessageBlock::kFuBen + 1;
  int fb_type = 0;
  int param_1 = 0;
  int param_2 = 0;
  int param_3 = 0;
  FIELDS(fb_type, param_1, param_2, param_3)
};

// Sweeps a dungeon already cleared.
struct CSAutoFB {
  static constexpr MessageType kType = MessageBlock::kFuBen + 2;
  int fb_type = 0;
  int param_1 = 0;
  int param_2 = 0;
  int param_3 = 0;
  int param_4 = 0;
  FIELDS(fb_type, param_1, param_2, param_3, param_4)
};

struct CSBuyFBTimes {
  static constexpr MessageType kType = MessageBlock::kFuBen + 3;
  int fb_type = 0;
  int param_1 = 0;
  FIELDS(fb_type, param_1)
};

struct CSFBReqNextLevel {
  static constexpr MessageType kType = MessageBlock::kFuBen + 4;
  FIELDS()
};

struct CSTeamTowerdefendFbOperate {
  static constexpr MessageType kType = MessageBlock::kFuBen + 5;
  int operate = 0;
  int param1 = 0;
  FIELDS(operate, param1)
};

struct CSMgxfTeamFbTouchDoor {
  static constexpr MessageType kType = MessageBlock::kFuBen + 6;
  int layer = 0;
  int door_index = 0;
  FIELDS(layer, door_index)
};

// Inspires the party: 1 pays gold, 0 coin.
struct CSFbGuwu {
  static constexpr MessageType kType = MessageBlock::kFuBen + 7;
  int is_gold = 0;
  FIELDS(is_gold)
};

struct CSNeutralAreaGuwuReq {
  static constexpr MessageType kType = MessageBlock::kFuBen + 8;
  int is_gold = 0;
  FIELDS(is_gold)
};

struct CSBuildTowerReq {
  static constexpr MessageType kType = MessageBlock::kFuBen + 9;
  int operate_type = 0;
  int param1 = 0;
  int param2 = 0;
  FIELDS(operate_type, param1, param2)
};

struct CSWuJinJiTanReq {
  static constexpr MessageType kType = MessageBlock::kFuBen + 10;
  int req_type = 0;
  FIELDS(req_type)
};

// Requests of the high team equipment dungeon.
enum FB_HIGH_REQ_TYPE : int {
  FB_HIGH_REQ_TYPE_INFO = 0,
  FB_HIGH_REQ_TYPE_BUY_TIMES = 1,
};

struct CSYuanGuFBReq {
  static constexpr MessageType kType = MessageBlock::kFuBen + 11;
  int req_type = 0;
  FIELDS(req_type)
};

struct CSStoryFBAutoReq {
  static constexpr MessageType kType = MessageBlock::kFuBen + 12;
  int chapter = 0;
  int level = 0;
  int is_recycle = 0;
  FIELDS(chapter, level, is_recycle)
};

// ---- Scene runs ---------------------------------------------------------------------------------

// The run of an experience, coin, bounty or profession dungeon. Times are server seconds.
struct SCFBSceneLogicInfo {
  static constexpr MessageType kType = MessageBlock::kFuBen + 31;
  int64_t time_out_stamp = 0;
  int scene_type = 0;
  int is_finish = 0;
  int is_pass = 0;
  int is_active_leave_fb = 0;
  int total_boss_num = 0;
  int total_allmonster_num = 0;
  int kill_boss_num = 0;
  int kill_allmonster_num = 0;
  int pass_time_s = 0;
  int64_t coin = 0;
  int64_t exp = 0;
  int param1 = 0;
  int param2 = 0;
  int param3 = 0;
  int64_t kick_timestamp = 0;
  FIELDS(time_out_stamp, scene_type, is_finish, is_pass, is_active_leave_fb, total_boss_num,
         total_allmonster_num, kill_boss_num, kill_allmonster_num, pass_time_s, coin, exp, param1,
         param2, param3, kick_timestamp)
};

// When the server will put the player out of the dungeon, in server seconds.
struct SCSceneFbTimeOut {
  static constexpr MessageType kType = MessageBlock::kFuBen + 32;
  int64_t time_out = 0;
  FIELDS(time_out)
};

// The answer to CSEnterFB, before the scene changes.
struct SCFbCanEnterResult {
  static constexpr MessageType kType = MessageBlock::kFuBen + 33;
  int can_enter = 0;
  int fb_type = 0;
  FIELDS(can_enter, fb_type)
};

struct SCTowerDefendInfo {
  static constexpr MessageType kType = MessageBlock::kFuBen + 34;
  int64_t time_out_stamp = 0;
  int is_finish = 0;
  int is_pass = 0;
  int pass_time_s = 0;
  int64_t life_tower_left_hp = 0;
  int64_t life_tower_left_maxhp = 0;
  int curr_wave = 0;  // From 0.
  int energy = 0;     // 0 to 100.
  int64_t next_wave_refresh_time = 0;
  int clear_wave_count = 0;
  std::vector<int64_t> last_perform_time_list;
  int64_t get_coin = 0;
  std::vector<ItemDataWrapper> pick_drop_list;
  FIELDS(time_out_stamp, is_finish, is_pass, pass_time_s, life_tower_left_hp, life_tower_left_maxhp,
         curr_wave, energy, next_wave_refresh_time, clear_wave_count, last_perform_time_list,
         get_coin, pick_drop_list)
};

// The run of a weapon, equipment or welfare daily dungeon.
struct SCDailyFbSceneInfo {
  int64_t time_out_stamp = 0;
  int is_finish = 0;
  int is_pass = 0;
  int kill_boss_num = 0;
  int total_boss_num = 0;
  int kill_allmonster_num = 0;
  int total_monster_num = 0;
  int pass_time = 0;
  FIELDS(time_out_stamp, is_finish, is_pass, kill_boss_num, total_boss_num, kill_allmonster_num,
         total_monster_num, pass_time)
};
struct SCWeaponFbSceneInfo : SCDailyFbSceneInfo {
  static constexpr MessageType kType = MessageBlock::kFuBen + 35;
};
struct SCEquipFbSceneInfo : SCDailyFbSceneInfo {
  static constexpr MessageType kType = MessageBlock::kFuBen + 36;
};
struct SCWelfareFbSceneInfo : SCDailyFbSceneInfo {
  static constexpr MessageType kType = MessageBlock::kFuBen + 37;
};

// What the player picked up in the last run.
struct SCFbPickInfo {
  static constexpr MessageType kType = MessageBlock::kFuBen + 38;
  int scene_type = 0;
  int64_t exp = 0;
  int64_t bind_coin = 0;
  int64_t bind_gold = 0;
  std::vector<ItemDataWrapper> item_list;
  FIELDS(scene_type, exp, bind_coin, bind_gold, item_list)
};

// What a run or a sweep dropped.
struct SCFBDropInfo {
  static constexpr MessageType kType = MessageBlock::kFuBen + 39;
  int fb_type = 0;
  int is_sweep = 0;
  std::vector<ItemDataWrapper> drop_item_list;
  int64_t get_exp = 0;
  int64_t flexible_int1 = 0;  // The tower-defence dungeon's second currency.
  FIELDS(fb_type, is_sweep, drop_item_list, get_exp, flexible_int1)
};

struct NewPlayerFbData {
  int fb_type = 0;
  int is_pass = 0;
  int64_t kick_out_timestamp = 0;
  int64_t fb_finish_timestamp = 0;
  int cur_wave_index = 0;
  int max_wave_count = 0;
  FIELDS(fb_type, is_pass, kick_out_timestamp, fb_finish_timestamp, cur_wave_index, max_wave_count)
};

struct SCNewPlayerFBInfo {
  static constexpr MessageType kType = MessageBlock::kFuBen + 40;
  NewPlayerFbData new_player_data;
  FIELDS(new_player_data)
};

// A floor of the god-slaying tower, counted from 0.
struct SCKillGodTwoerFBInfo {
  static constexpr MessageType kType = MessageBlock::kFuBen + 41;
  int level = 0;
  int64_t prepare_end_timestamp = 0;
  int cur_star_num = 0;
  int64_t next_star_timestamp = 0;
  int monster_count = 0;
  int boss_count = 0;
  int show_boss_skill = 0;
  int64_t kick_out_timestamp = 0;
  FIELDS(level, prepare_end_timestamp, cur_star_num, next_star_timestamp, monster_count, boss_count,
         show_boss_skill, kick_out_timestamp)
};

struct SCKillGodTowerSceneInfo {
  static constexpr MessageType kType = MessageBlock::kFuBen + 42;
  int is_show_view = 0;
  int is_pass = 0;
  int star_num = 0;
  int64_t lingli = 0;
  int64_t enter_next_timestamp = 0;
  FIELDS(is_show_view, is_pass, star_num, lingli, enter_next_timestamp)
};

struct YizhandaodiRankItem {
  int64_t role_id = 0;
  std::string name;
  int score = 0;
  FIELDS(role_id, name, score)
};

struct SCYizhandaodiInfo {
  static constexpr MessageType kType = MessageBlock::kFuBen + 43;
  int self_score = 0;
  int self_kill_num = 0;
  int64_t next_lucky_reward_time = 0;
  std::vector<YizhandaodiRankItem> rank_list;
  FIELDS(self_score, self_kill_num, next_lucky_reward_time, rank_list)
};

struct SCYizhandaodiFinish {
  static constexpr MessageType kType = MessageBlock::kFuBen + 44;
  int rank = 0;  // From 1; 0 for none.
  int score = 0;
  FIELDS(rank, score)
};

struct SCCrossPasturePlayerInfo {
  static constexpr MessageType kType = MessageBlock::kFuBen + 45;
  int score = 0;
  int left_get_score_times = 0;
  FIELDS(score, left_get_score_times)
};

// ---- The team dungeons' runs ------------------------------------------------------------------

// How a door of the team maze stands for the team, from the layer where it is.
enum MIGONGXIANFU_STATUS_TYPE : int {
  MGXF_DOOR_STATUS_NONE = 0,     // Not tried yet.
  MGXF_DOOR_STATUS_TO_PRVE = 1,  // Leads back a layer.
  MGXF_DOOR_STATUS_TO_HERE = 2,  // Leads round to this layer.
  MGXF_DOOR_STATUS_TO_HIDE = 3,  // Leads to the hidden boss.
  MGXF_DOOR_STATUS_TO_NEXT = 4,  // Leads on.
};

// What a role of the team altar carries: the attribute type, 0 to 3, that it hits with.
struct YsjtRoleAttr {
  int64_t role_id = 0;
  int attr_type = 0;
  FIELDS(role_id, attr_type)
};

// The team altar's run: its boss is one of four attribute types, and so is each member.
struct SCYsjtTeamFbSceneLogicInfo {
  static constexpr MessageType kType = MessageBlock::kFuBen + 46;
  int64_t time_out_stamp = 0;
  int scene_type = 0;
  int is_finish = 0;
  int is_pass = 0;
  int is_active_leave_fb = 0;
  int kill_boss_num = 0;
  int pass_time_s = 0;
  int mode = 0;
  int boss_attr_type = 0;
  std::vector<YsjtRoleAttr> role_attrs;
  FIELDS(time_out_stamp, scene_type, is_finish, is_pass, is_active_leave_fb, kill_boss_num,
         pass_time_s, mode, boss_attr_type, role_attrs)
};

struct MgxfDoorStatus {
  int status = 0;  // MIGONGXIANFU_STATUS_TYPE.
  FIELDS(status)
};

// The team maze's run: layers from 0, and by layer the doors the team has found, by door index.
struct SCMgxfTeamFbSceneLogicInfo {
  static constexpr MessageType kType = MessageBlock::kFuBen + 47;
  int scene_type = 0;
  int64_t time_out_stamp = 0;
  int is_finish = 0;
  int is_pass = 0;
  int pass_time_s = 0;
  int mode = 0;
  int layer = 0;
  int kill_hide_boos_num = 0;
  int kill_end_boss_num = 0;
  std::vector<std::vector<MgxfDoorStatus>> door_status_list;
  FIELDS(scene_type, time_out_stamp, is_finish, is_pass, pass_time_s, mode, layer,
         kill_hide_boos_num, kill_end_boss_num, door_status_list)
};

// The team experience dungeon's wave record: waves from 0, the time the current wave must fall
// by, and who opened the run (the others in it came to assist).
struct SCTeamWujinjitanFbInfo {
  static constexpr MessageType kType = MessageBlock::kFuBen + 48;
  int64_t time_out_stamp = 0;
  int is_finish = 0;
  int is_pass = 0;
  int pass_time = 0;
  int cur_wave = 0;
  int64_t cur_wave_finish_time = 0;
  int wave_remain_monster_num = 0;
  int64_t opener_roleid = 0;
  FIELDS(time_out_stamp, is_finish, is_pass, pass_time, cur_wave, cur_wave_finish_time,
         wave_remain_monster_num, opener_roleid)
};

}  // namespace corvanth
