#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The closed test's rewards of closedbetaconfig_auto, which its page lists and the practice server
// pays.

namespace corvanth {

struct CloseBetaLevelRow {
  int seq = 0;
  int need_level = 0;
  int64_t reward_gold = 0;
  FIELDS(seq, need_level, reward_gold)
};

struct CloseBetaOnlineRow {
  int seq = 0;
  int64_t need_online_time_s = 0;
  int64_t reward_gold = 0;
  FIELDS(seq, need_online_time_s, reward_gold)
};

struct CloseBetaJoinRow {
  int seq = 0;
  int activity_type = 0;  // Of the activity registry.
  int64_t reward_gold = 0;
  FIELDS(seq, activity_type, reward_gold)
};

struct CloseBetaLoginRow {
  int logn_day = 0;
  int64_t reward_gold = 0;
  FIELDS(logn_day, reward_gold)
};

struct CloseBetaVipRow {
  int role_level = 0;
  int vip_level = 0;
  FIELDS(role_level, vip_level)
};

struct CloseBetaOtherRow {
  ItemDataWrapper guild_item;
  ItemDataWrapper marry_item;
  FIELDS(guild_item, marry_item)
};

// A dungeon kind of the challenge page, which this build keeps switched off.
struct CloseBetaFbRow {
  std::string fb_name;
  int fb_type = 0;
  int get_type = 0;  // The CBA_OPERA_TYPE that claims it.
  std::string item_btn;
  std::string item_desc;
  std::string limit;
  std::string reward_cfg;
  FIELDS(fb_name, fb_type, get_type, item_btn, item_desc, limit, reward_cfg)
};

struct ClosedBetaTable {
  static constexpr TableName kTable{"closedbetaconfig_auto"};
  std::map<int, CloseBetaLevelRow> uplevel_reward;  // Keys from 0: key k is bit k.
  std::map<int, CloseBetaOnlineRow> online_time_s_reward;
  std::map<int, CloseBetaJoinRow> join_activity_reward;
  std::map<int, CloseBetaLoginRow> login_reward;
  std::map<int, CloseBetaVipRow> vip_level_cfg;
  std::map<int, CloseBetaOtherRow> other;
  std::map<int, CloseBetaFbRow> fb_reward_client_config;
  FIELDS(uplevel_reward, online_time_s_reward, join_activity_reward, login_reward, vip_level_cfg,
         other, fb_reward_client_config)
};

}  // namespace corvanth
