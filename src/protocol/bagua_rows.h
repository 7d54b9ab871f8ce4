#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/fields.h"

// The rows of ba_gua_cfg_auto, shared by the client and the practice server.

namespace corvanth {

struct BaguaOtherRow {
  int clear_times_need_gold_per_min = 0;  // Gold a started minute of the free hunt's wait.
  int dinggua_need_gold = 0;
  int dinggua_need_item_id = 0;
  int exchang_flush_item_time_interval_s = 0;
  int limit_level = 0;
  int not_active_attr_percent = 0;
  int xungua_once_need_item_id = 0;
  int xungua_ten_need_item_id = 0;
  FIELDS(clear_times_need_gold_per_min, dinggua_need_gold, dinggua_need_item_id,
         exchang_flush_item_time_interval_s, limit_level, not_active_attr_percent,
         xungua_once_need_item_id, xungua_ten_need_item_id)
};

// What a piece id is: its item, its quality from 0 and the slot it fits.
struct BaguaPieceRow {
  int v_item_id = 0;
  int item_id = 0;
  int quality = 0;
  int gua_qian_slot = 0;
  FIELDS(v_item_id, item_id, quality, gua_qian_slot)
};

// A piece's base attributes by slot and quality.
struct GuaQianRow {
  int gua_qian_slot = 0;
  int quality = 0;
  std::string name;
  std::string description;
  int effect = 0;  // The looping animation of the piece on a board.
  int64_t maxhp = 0;
  int64_t gongji = 0;
  int64_t fangyu = 0;
  int64_t fa_fangyu = 0;
  int64_t pojia = 0;
  int64_t fujia_shanghai = 0;
  int64_t dikang_shanghai = 0;
  FIELDS(gua_qian_slot, quality, name, description, effect, maxhp, gongji, fangyu, fa_fangyu, pojia,
         fujia_shanghai, dikang_shanghai)
};

// Types 1 and 3 are ten-thousandths; type 3 multiplies its own piece's attributes.
struct GuaQianEffectRow {
  int effect_type = 0;
  int effect_level = 0;
  int param = 0;
  FIELDS(effect_type, effect_level, param)
};

struct DingGuaSkillRow {
  int skill_type = 0;
  int skill_level = 0;
  std::string gua_xiang;  // The skill's name.
  std::string illustration;
  FIELDS(skill_type, skill_level, gua_xiang, illustration)
};

struct XunGuaLevelRow {
  int xun_gua_level = 0;
  int free_need_time_s = 0;
  int percent = 0;  // Ten-thousandths.
  int up_level_need_score = 0;
  FIELDS(xun_gua_level, free_need_time_s, percent, up_level_need_score)
};

// The day's n-th trade of gold for luck score.
struct ScoreExchangeRow {
  int count = 0;
  int need_gold = 0;
  int need_coin = 0;  // Bound gold.
  int give_score = 0;
  FIELDS(count, need_gold, need_coin, give_score)
};

// An offer of the exchange: the piece, and how many pieces of which quality it takes.
struct ExchangeItemRow {
  int day_index = 0;
  int index = 0;
  int v_item_id = 0;
  int need_num = 0;  // 1 or 3.
  int need_quality = 0;
  FIELDS(day_index, index, v_item_id, need_num, need_quality)
};

struct ExchangeFlushGoldRow {
  int count = 0;
  int need_gold = 0;
  FIELDS(count, need_gold)
};

// The chance shown for an exchange, by the pieces given and those of them with an effect.
struct ExchangeChanceRow {
  int need_num = 0;
  int have_num = 0;
  int percent = 0;  // Ten-thousandths.
  FIELDS(need_num, have_num, percent)
};

struct BaguaQualityRow {
  int quality = 0;
  int effect_type = 0;
  int effect_level = 0;
  int weight = 0;
  FIELDS(quality, effect_type, effect_level, weight)
};

struct BaguaSheets {
  BaguaOtherRow other;
  std::vector<BaguaPieceRow> item_v_item_cfg;
  std::vector<GuaQianRow> gua_qian_cfg;
  std::vector<GuaQianEffectRow> gua_qian_effect;
  std::vector<DingGuaSkillRow> ding_gua_skill_cfg;
  std::vector<XunGuaLevelRow> xun_gua_level_cfg;
  std::vector<ScoreExchangeRow> score_exchange_cfg;
  std::vector<ExchangeItemRow> exchange_item_cfg;
  std::vector<ExchangeFlushGoldRow> exchange_flush_gold_cfg;
  std::vector<ExchangeChanceRow> exchange_item_skill_cfg;
  std::vector<BaguaQualityRow> quality_cfg;
  FIELDS(other, item_v_item_cfg, gua_qian_cfg, gua_qian_effect, ding_gua_skill_cfg,
         xun_gua_level_cfg, score_exchange_cfg, exchange_item_cfg, exchange_flush_gold_cfg,
         exchange_item_skill_cfg, quality_cfg)
};

}  // namespace corvanth
