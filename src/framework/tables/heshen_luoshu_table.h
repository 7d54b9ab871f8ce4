#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/tables/table.h"

// The card collection of heshen_luoshu_cfg_auto: what the card pages show, and what the practice
// server activates, raises and feeds.

namespace corvanth {

// The bounds that the card rows are checked against.
namespace HeShenLuoShuLimits {
inline constexpr int kSlots = 16;  // Cards in a suit.
inline constexpr int kTopStar = 10;
inline constexpr int kMaxLevel = 100;  // Of a suit's upgrade.
inline constexpr int kNotActive = -1;  // The star level of a card not yet activated.
}  // namespace HeShenLuoShuLimits

struct HeShenOtherRow {
  int max_star_level = 0;
  int open_level = 0;
  FIELDS(max_star_level, open_level)
};

struct HeShenMenuRow {
  int type = 0;
  std::string type_name;
  FIELDS(type, type_name)
};

struct HeShenSuitRow {
  int type = 0;
  int seq_type = 0;
  std::string seq_name;  // Markup.
  FIELDS(type, seq_type, seq_name)
};

// One card at one star level, -1 to 10: what reaching it costs in copies and what it adds.
struct HeShenStarRow {
  int type = 0;
  int seq = 0;
  int index = 0;  // 0-15.
  int star_level = 0;
  int item_id = 0;
  int image_id = 0;
  int consume_jinghua = 0;
  int64_t maxhp = 0;
  int64_t gongji = 0;
  int64_t fangyu = 0;
  int64_t fa_fangyu = 0;
  int64_t baoji = 0;
  int64_t pojia = 0;
  int64_t fujiashanghai = 0;
  int64_t dikangshanghai = 0;
  int64_t per_baoji = 0;
  int64_t per_kangbao = 0;
  FIELDS(type, seq, index, star_level, item_id, image_id, consume_jinghua, maxhp, gongji, fangyu,
         fa_fangyu, baoji, pojia, fujiashanghai, dikangshanghai, per_baoji, per_kangbao)
  Result<> AfterRead() const;
};

// A suit bonus tier, reached with `suit_num` cards activated.
struct HeShenSuitAttrRow {
  int type = 0;
  int seq = 0;
  int suit_num = 0;
  int64_t maxhp = 0;
  int64_t gongji = 0;
  int64_t fangyu = 0;
  int64_t pojia = 0;
  FIELDS(type, seq, suit_num, maxhp, gongji, fangyu, pojia)
};

// A suit's upgrade level from 1: the experience it needs and the share of the suit's attributes
// it adds, in ten-thousandths.
struct HeShenUpgradeRow {
  int type = 0;
  int seq = 0;
  int level = 0;
  int64_t exp = 0;
  int per_add = 0;
  FIELDS(type, seq, level, exp, per_add)
  Result<> AfterRead() const;
};

struct HeShenDecomposeRow {
  int item_quality = 0;
  int64_t obtain_num = 0;
  FIELDS(item_quality, obtain_num)
};

struct HeShenLuoShuTable {
  static constexpr TableName kTable{"heshen_luoshu_cfg_auto"};
  HeShenOtherRow other;
  std::vector<HeShenMenuRow> menu_table;
  std::vector<HeShenSuitRow> small_table;
  std::vector<HeShenStarRow> upgrade_star;
  std::vector<HeShenSuitAttrRow> suite_attr;
  std::vector<HeShenUpgradeRow> shenhua_add;
  std::vector<HeShenDecomposeRow> item_decompose;  // Row n is item colour n.
  FIELDS(other, menu_table, small_table, upgrade_star, suite_attr, shenhua_add, item_decompose)
};

}  // namespace corvanth
