#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/common_struct.h"

namespace corvanth {

using RewardList = std::vector<ItemDataWrapper>;

// What a result panel shows of a finished run. Start from FuBenData::CreateCommonPassVo and
// overwrite what the run knows.
struct CommonPassVo {
  int auto_exit_time = 10;  // Seconds until the panel closes itself.
  int is_pass = 0;
  // Rune essence gained. CreateCommonPassVo starts it at 0, which the next-floor panel shows; a
  // caller that resets it hides the essence row.
  std::optional<int> jinghua;
  // Soul crystals gained; only the sky tower's finish sets it, and absent reads as 0.
  std::optional<int> hunjing;
  bool is_title = false;  // Hides the result's title word.
  int scene_type = 0;
  int star = 0;  // 0 to 3.
  std::string tip1;
  std::string tip2;
  std::string tip3;
  std::string title_img = "word_tgpj";
  RewardList reward_list;
};

// The text end panel's record: two lines and the items of a reward row.
struct TxtPassVo {
  int auto_exit_time = 10;
  int clear_wave_count = 0;
  int fb_type = 0;
  int is_passed = 0;
  std::string tip1;
  std::string tip2;
  std::string tip3;
  int64_t get_exp = 0;
  RewardList item_list;  // Reward items, from 0; empty shows none.
  RewardList reward_item_list;
};

// What the common win panel shows. The meaning of coin depends on the kind: bound coin, or the
// tower-defence dungeon's second currency.
struct CommonWinData {
  int scene_type = 0;
  RewardList reward_items;
  int64_t exp = 0;
  int64_t coin = 0;
  int star = 0;
  int close_s = 10;
  int skill = 0;  // A passive skill the run taught; 0 for none.
};

// The activity end panel's record.
struct FbEndRecord {
  int type = 0;
  int64_t score = 0;
  int64_t bind_coin = 0;
  int64_t exp = 0;
};

struct FbEndInfo {
  int64_t get_coin = 0;
  int64_t get_exp = 0;
  RewardList get_reward_list;
};

// How a run's settlement card panel ends: its stars and, with reason kTurned, the card that fate
// chose, counted from 0.
struct FuBenCardFinish {
  static constexpr int kTurned = 1;
  int star = 0;
  int reason = 0;
  int clint_click_index = 0;
};

}  // namespace corvanth
