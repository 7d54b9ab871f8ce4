#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "protocol/common_struct.h"

// The rows of the meridian, formation, essence-escort and realm tables, which the client and the
// practice server both read.

namespace corvanth {

// The value columns of the eight kinds, shared by the training and root-bone rows.
struct MentalityValues {
  int64_t maxhp = 0;
  int64_t gongji = 0;
  int64_t fangyu = 0;
  int64_t fujia_shanghai = 0;
  int64_t dikang_shanghai = 0;
  int64_t mingzhong = 0;
  int64_t shanbi = 0;
  int64_t min_gongji = 0;
};

struct MentalityOtherRow {
  int clear_cd_cost = 0;        // Gold to clear the running cool-down once.
  int buy_forever_clearcd = 0;  // Gold for the permanent removal.
  FIELDS(clear_cd_cost, buy_forever_clearcd)
};

// Training from a level; its values are those of a kind standing at that level.
struct MentalityLevelRow : MentalityValues {
  int mentality_level = 0;
  int cd_time = 0;  // Seconds of cool-down after training from this level.
  int64_t need_yuanli = 0;
  int64_t need_coin = 0;
  int role_level_limit = 0;
  FIELDS(mentality_level, cd_time, need_yuanli, need_coin, role_level_limit, maxhp, gongji, fangyu,
         fujia_shanghai, dikang_shanghai, mingzhong, shanbi, min_gongji)
};

// Raising a root bone from a level; its values are those of a kind standing at that level.
struct GenguLevelRow : MentalityValues {
  int gengu_level = 0;
  int item_id = 0;  // The material: one piece an attempt.
  int protect_item_id = 0;
  int protect_item_num = 0;  // 0: the level wants no charm.
  int succ_rate = 0;         // In hundredths, as the server rolls it.
  int show_succ_rate = 0;
  FIELDS(gengu_level, item_id, protect_item_id, protect_item_num, succ_rate, show_succ_rate, maxhp,
         gongji, fangyu, fujia_shanghai, dikang_shanghai, mingzhong, shanbi, min_gongji)
};

// A title and its bonuses. Training titles name `gradename` and `upgrade_level`; root-bone titles
// `title_name` and `gengu_level`.
struct MentalityTitleRow {
  std::string gradename;
  std::string title_name;
  int upgrade_level = 0;
  int gengu_level = 0;
  int64_t maxhp = 0;
  int64_t gongji = 0;
  int64_t min_gongji = 0;
  int64_t fangyu = 0;
  int64_t fujia_shanghai = 0;
  int64_t dikang_shanghai = 0;
  FIELDS(gradename, title_name, upgrade_level, gengu_level, maxhp, gongji, min_gongji, fangyu,
         fujia_shanghai, dikang_shanghai)
};

struct MentalitySheets {
  std::vector<MentalityOtherRow> other;
  std::vector<MentalityLevelRow> mentality_list;  // Row L + 1 is level L.
  std::vector<GenguLevelRow> gengu_list;          // Row L + 1 is level L.
  std::vector<MentalityTitleRow> mentality_title;
  std::vector<MentalityTitleRow> gengu_title;
  FIELDS(other, mentality_list, gengu_list, mentality_title, gengu_title)
};

struct JieZhenOtherRow {
  int64_t jinghua_limit = 0;  // The pool's capacity.
  // Blessings a player may give a day; a row without it sets no limit.
  std::optional<int> max_bless_times;
  int max_be_bless_times = 0;
  int addjinghua_min = 0;
  int cd_s = 0;  // Seconds between two blessings of one member.
  int interval_h = 0;
  FIELDS(jinghua_limit, max_bless_times, max_be_bless_times, addjinghua_min, cd_s, interval_h)
};

struct JieZhenRateRow {
  int people_num = 0;
  int add_rate = 0;
  FIELDS(people_num, add_rate)
};

struct JieZhenBlessRow {
  int seq = 0;
  int reward_jinghua = 0;
  ItemDataWrapper reward_item;
  FIELDS(seq, reward_jinghua, reward_item)
};

struct JieZhenSheets {
  std::vector<JieZhenOtherRow> other;
  std::vector<JieZhenBlessRow> bless_reward;
  std::vector<JieZhenRateRow> jiezhen_cfg;
  FIELDS(other, bless_reward, jiezhen_cfg)
};

struct JingHuaOtherRow {
  int gather_id = 0;
  int gather_day_count = 0;
  int gather_scene_id = 0;
  int gather_pos_x = 0;
  int gather_pos_y = 0;
  int gather_time = 0;
  int gather_get_jinghua = 0;
  int gather_min_times = 0;
  int gather_max_times = 0;
  int gather_change_times = 0;
  int commit_npcid = 0;
  int husong_timeout = 0;  // Seconds to hand the essence in.
  int lost_jinghua_per = 0;
  int open_hour = 0;
  int end_hour = 0;
  FIELDS(gather_id, gather_day_count, gather_scene_id, gather_pos_x, gather_pos_y, gather_time,
         gather_get_jinghua, gather_min_times, gather_max_times, gather_change_times, commit_npcid,
         husong_timeout, lost_jinghua_per, open_hour, end_hour)
};

struct JingHuaRewardRow {
  int commit_times = 0;
  int reward_per = 0;
  FIELDS(commit_times, reward_per)
};

struct JingHuaSheets {
  std::vector<JingHuaOtherRow> other;
  std::vector<JingHuaRewardRow> reward;
  FIELDS(other, reward)
};

// One realm: what reaching it takes and gives.
struct JingJieRow {
  int jingjie_level = 0;
  int stuff_id = 0;
  int stuff_num = 0;
  int64_t cap_limit = 0;
  int64_t add_cap = 0;
  int64_t gongji = 0;
  int64_t maxhp = 0;
  int effect_1 = 0;  // Professions ending in 1 or 4.
  int effect_2 = 0;  // Professions ending in 2 or 3.
  FIELDS(jingjie_level, stuff_id, stuff_num, cap_limit, add_cap, gongji, maxhp, effect_1, effect_2)
};

struct JingJieSheets {
  std::vector<JingJieRow> jingjie;
  FIELDS(jingjie)
};

}  // namespace corvanth
