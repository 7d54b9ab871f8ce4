#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/guild_war.h"
#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The siege battle itself: what its scene tells while it runs, how it ended, and the goods of its
// shop. The siege request and the lord's record come with the guild's wars.

namespace corvanth {

// Buys one siege good, by its shop row's weapon_id.
struct CSGCZBuyWeaponReq {
  static constexpr MessageType kType = MessageBlock::kGongCheng + 1;
  int item_seq = 0;
  int num = 1;
  FIELDS(item_seq, num)
};

// Known to the server but never sent: the daily reward goes out as a siege request.
struct CSGCZFetchDailyRewardReq {
  static constexpr MessageType kType = MessageBlock::kGongCheng + 2;
  FIELDS()
};

// One guild of the siege's ranking; its place in the list is its rank.
struct GczGuildRankItem {
  int guild_id = 0;
  std::string guild_name;
  int score = 0;
  FIELDS(guild_id, guild_name, score)
};

// Pushed every few seconds while the role is in the siege scene.
struct SCGongchengzhanSceneInfo {
  static constexpr MessageType kType = MessageBlock::kGongCheng + 20;
  int self_score = 0;
  int self_kill_num = 0;
  int self_assist_num = 0;
  int shoufang_camp = 0;  // The defending guild's id.
  int64_t flag_curhp = 0;
  int64_t flag_maxhp = 0;
  int self_guild_score = 0;
  std::string self_guild_name;
  int guild_rank_count = 0;
  std::vector<GczGuildRankItem> rank_list;
  FIELDS(self_score, self_kill_num, self_assist_num, shoufang_camp, flag_curhp, flag_maxhp,
         self_guild_score, self_guild_name, guild_rank_count, rank_list)
};

struct SCGongchengzhanEndInfo {
  static constexpr MessageType kType = MessageBlock::kGongCheng + 21;
  int self_score = 0;
  int self_rank = 0;  // From 1.
  int win_camp = 0;
  int64_t get_bind_coin = 0;
  int64_t get_exp = 0;
  int64_t get_honour = 0;
  FIELDS(self_score, self_rank, win_camp, get_bind_coin, get_exp, get_honour)
};

// One good of the siege shop. A shape or a weapon shows its monster; a skill only its icon.
struct GczShopGoods {
  int weapon_id = 0;  // Sent back as the purchase's item_seq.
  std::string name;
  std::string desc;
  std::string bg_res;  // The suffix of its painting, or of its skill icon.
  int stuff_item_id = 0;
  int stuff_item_num = 0;
  int monster_id = 0;
  int buy_times = 0;             // How many one role may buy.
  std::optional<int> buy_count;  // How many it has bought; absent before the first.
  FIELDS(weapon_id, name, desc, bg_res, stuff_item_id, stuff_item_num, monster_id, buy_times,
         buy_count)
};

// The siege shop's stock for this role, by tab.
struct SCGCZShopInfo {
  static constexpr MessageType kType = MessageBlock::kGongCheng + 22;
  std::vector<GczShopGoods> change_list;
  std::vector<GczShopGoods> weapon_list;
  std::vector<GczShopGoods> skill_list;
  FIELDS(change_list, weapon_list, skill_list)
};

// A siege skill the role has bought, cast as a special skill by its index.
struct GczRoleSkill {
  int skill_index = 0;
  std::string name;
  std::string bg_res;  // The suffix of its icon.
  FIELDS(skill_index, name, bg_res)
};

// The role's siege skills, in the order of the skill bar's cells.
struct SCGCZRoleSkillList {
  static constexpr MessageType kType = MessageBlock::kGongCheng + 23;
  std::vector<GczRoleSkill> skill_list;
  FIELDS(skill_list)
};

}  // namespace corvanth
