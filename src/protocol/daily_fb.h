#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"
#include "protocol/team_room.h"

namespace corvanth {

// The daily dungeons: equipment, team rooms, challenge, weapon, high and wushuang in one block,
// the welfare dungeon in the next.

enum EQUIP_FB_OPERA_TYPE : int {
  EQUIPFB_REQ_INFO = 0,
  EQUIPFB_AUTO = 1,  // param1 the chapter level, param2 and param3 the quick-buy flag.
  EQUIPFB_BUY_TIMES = 2,
};

enum FULI_FB_OPERA_TYPE : int {
  WELFAREFB_REQ_INFO = 0,
  WELFAREFB_AUTO = 1,  // param1 the dungeon, param2 quick-buy, param3 1 for double rewards.
  WELFAREFB_REQ_BUY_TIMES = 2,
};

enum LINGYU_FB_OPERA_TYPE : int {
  REQINFO = 0,
  BUYJOINTIMES = 1,
  AUTO = 2,  // param1 the chapter, param2 quick-buy.
  RESETLEVEL = 3,
};

enum WEAPONFB_OPERA_TYPE : int {
  WEAPONFB_REQ_INFO = 0,
  WEAPONFB_FETCH_REWARD = 1,  // param1 chapter, param2 chest from 0.
  WEAPONFB_AUTO = 2,          // param1 chapter, param2 level, param3 quick-buy.
  WEAPONFB_ADD_TIMES = 3,
};

enum GAOZHAN_OPERA_TYPE : int {
  GAOZHANFB_REQ_INFO = 0,
  GAOZHANFB_AUTO = 1,
};

enum WUSHUANG_OPERA_TYPE : int {
  WUSHUANGFB_REQ_INFO = 0,
  WUSHUANGFB_FETCH_REWARD = 1,
};

// The outcome of a sweep; nothing in the client acts on it.
struct SCAutoFbResult {
  static constexpr MessageType kType = MessageBlock::kDailyDungeon + 1;
  int level = 0;
  int is_pass = 0;
  int fight_layer = 0;
  int is_active_leave_fb = 0;
  FIELDS(level, is_pass, fight_layer, is_active_leave_fb)
};

// ---- Equipment dungeon ----

struct EquipFbChapter {
  int level = 0;      // The chapter, from 0.
  int day_times = 0;  // Entries used today.
  FIELDS(level, day_times)
};

struct EquipFbBuyTimes {
  int level = 0;
  int times = 0;  // Entries bought today.
  FIELDS(level, times)
};

struct SCEquipFbInfo {
  static constexpr MessageType kType = MessageBlock::kDailyDungeon + 2;
  int open_level = 0;  // The highest chapter open.
  std::vector<EquipFbChapter> level_list;
  std::vector<EquipFbBuyTimes> buy_times_list;
  FIELDS(open_level, level_list, buy_times_list)
};

struct CSEquipFbOperate {
  static constexpr MessageType kType = MessageBlock::kDailyDungeon + 3;
  int operate = 0;
  int param1 = 0;
  int param2 = 0;
  int param3 = 0;
  FIELDS(operate, param1, param2, param3)
};

// ---- Welfare dungeon ----

struct WelfareFbRecord {
  int fb_index = 0;  // Key of its welfarefb_auto row.
  int day_times = 0;
  int vip_buy_times = 0;
  FIELDS(fb_index, day_times, vip_buy_times)
};

struct SCWelfareFbInfo {
  static constexpr MessageType kType = MessageBlock::kWelfareDungeon + 1;
  std::vector<WelfareFbRecord> fb_list;
  FIELDS(fb_list)
};

struct CSWelfareFbOperate {
  static constexpr MessageType kType = MessageBlock::kWelfareDungeon + 2;
  int operate = 0;
  int param1 = 0;
  int param2 = 0;
  int param3 = 0;
  FIELDS(operate, param1, param2, param3)
};

// ---- Team rooms ----

// Today's entries and assist rewards of one team kind.
struct TeamFbDayCount {
  int team_type = 0;
  int enter_times = 0;
  int assist_times = 0;
  FIELDS(team_type, enter_times, assist_times)
};

// Sent on entering the world and after each team run.
struct SCTeamFbDayCount {
  static constexpr MessageType kType = MessageBlock::kDailyDungeon + 6;
  std::vector<TeamFbDayCount> count_list;
  FIELDS(count_list)
};

// ---- Challenge dungeon ----

struct CSChallengeFbOperate {
  static constexpr MessageType kType = MessageBlock::kDailyDungeon + 7;
  int operate = 0;
  int param1 = 0;
  int param2 = 0;
  int param3 = 0;
  FIELDS(operate, param1, param2, param3)
};

struct ChallengeFbChapter {
  int open_type = 0;     // 1 open, -1 not open yet, anything else locked.
  int is_pass = 0;       // 1 once cleared.
  int fight_layer = -1;  // -1 with no run in progress, else the layer reached, from 0.
  FIELDS(open_type, is_pass, fight_layer)
};

struct SCChallengeFbInfo {
  static constexpr MessageType kType = MessageBlock::kDailyDungeon + 8;
  int join_times = 0;
  int buy_join_times = 0;
  int item_buy_join_times = 0;
  int free_autofb_times = 0;
  std::vector<ChallengeFbChapter> level_t;  // By chapter, from 0.
  FIELDS(join_times, buy_join_times, item_buy_join_times, free_autofb_times, level_t)
};

struct SCChallengeSceneInfo {
  static constexpr MessageType kType = MessageBlock::kDailyDungeon + 9;
  int level = 0;
  int layer = 0;  // From 0.
  int64_t time_out_stamp = 0;
  int is_finish = 0;
  int is_pass = 0;
  int pass_time_s = 0;
  FIELDS(level, layer, time_out_stamp, is_finish, is_pass, pass_time_s)
};

// ---- Weapon dungeon ----

struct CSWeaponFbOperate {
  static constexpr MessageType kType = MessageBlock::kDailyDungeon + 10;
  int operate = 0;
  int param1 = 0;
  int param2 = 0;
  int param3 = 0;
  FIELDS(operate, param1, param2, param3)
};

struct WeaponFbLevel {
  int chapter = 0;
  int level = 0;
  int star = 0;  // 0 to 3.
  int is_daypass = 0;
  FIELDS(chapter, level, star, is_daypass)
};

struct WeaponFbChest {
  int is_fetched = 0;  // 1 once taken.
  FIELDS(is_fetched)
};

struct SCWeaponFbInfo {
  static constexpr MessageType kType = MessageBlock::kDailyDungeon + 11;
  int remain_day_times = 0;
  int buy_times = 0;
  int open_chapter = 0;
  int open_level = 0;
  int64_t next_auto_add_times_timestamp = 0;                // Server time of the next free entry.
  std::vector<std::vector<WeaponFbLevel>> level_list;       // By chapter.
  std::vector<std::vector<WeaponFbChest>> is_fetched_list;  // By chapter, then chests 1 to 3.
  FIELDS(remain_day_times, buy_times, open_chapter, open_level, next_auto_add_times_timestamp,
         level_list, is_fetched_list)
};

// ---- High dungeon ----

struct CSGaozhanFbOperate {
  static constexpr MessageType kType = MessageBlock::kDailyDungeon + 12;
  int operate = 0;
  int param1 = 0;
  FIELDS(operate, param1)
};

struct SCGaozhanFbInfo {
  static constexpr MessageType kType = MessageBlock::kDailyDungeon + 13;
  int level = 0;  // The highest level passed.
  int auto_cur_level = 0;
  int can_auto_max_level = 0;
  FIELDS(level, auto_cur_level, can_auto_max_level)
};

struct SCGaozhanSceneInfo {
  static constexpr MessageType kType = MessageBlock::kDailyDungeon + 14;
  int is_finish = 0;
  int is_pass = 0;
  int pass_time_s = 0;
  FIELDS(is_finish, is_pass, pass_time_s)
};

// ---- Wushuang dungeon ----

struct CSWushuangFbOperate {
  static constexpr MessageType kType = MessageBlock::kDailyDungeon + 15;
  int operate = 0;
  int param1 = 0;
  FIELDS(operate, param1)
};

struct SCWushuangFbInfo {
  static constexpr MessageType kType = MessageBlock::kDailyDungeon + 16;
  int level = 0;  // The highest floor passed.
  FIELDS(level)
};

struct SCWushuangSceneInfo {
  static constexpr MessageType kType = MessageBlock::kDailyDungeon + 17;
  int level = 0;
  int is_finish = 0;
  int is_pass = 0;
  int pass_time_s = 0;
  FIELDS(level, is_finish, is_pass, pass_time_s)
};

// ---- Activeness ----

// How often the role did one kind of activeness reward's deed today; `type` is the reward's.
struct ActiveRewardTimes {
  int type = 0;
  int times = 0;
  FIELDS(type, times)
};

// Every kind done today, whole; a kind not listed was not done.
struct SCActiveRewardTimes {
  static constexpr MessageType kType = MessageBlock::kDailyDungeon + 18;
  std::vector<ActiveRewardTimes> reward_times;
  FIELDS(reward_times)
};

// ---- Resource dungeons (experience, coin, item) ----

// One resource dungeon's day and its best times. Times are in seconds, 0 for none.
struct DailyFbProgress {
  int dailyfb_type = 0;
  std::string role_name;  // Who holds the server's best time.
  int global_pass_min_time = 0;
  int self_pass_min_time = 0;
  int free_times = 0;  // Free entries used today.
  int buy_times = 0;   // Entries bought today.
  FIELDS(dailyfb_type, role_name, global_pass_min_time, self_pass_min_time, free_times, buy_times)
};

// Every resource dungeon's progress, whole. Numbered well past the block's other messages.
struct SCDailyFbRoleInfo {
  static constexpr MessageType kType = MessageBlock::kDailyDungeon + 40;
  std::vector<DailyFbProgress> fb_list;
  FIELDS(fb_list)
};

}  // namespace corvanth
