#pragma once

#include <cstdint>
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

}  // namespace corvanth
