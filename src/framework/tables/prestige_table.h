#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/tables/table.h"

// The prestige table: its ranks, its pills and their prices, as the prestige window shows them and
// the practice server raises the role.

namespace corvanth {

struct XianjieRow {
  int level = 0;
  std::string name;
  int64_t shengwang = 0;  // The prestige that it takes.
  int64_t maxhp = 0;
  int64_t gongji = 0;
  int64_t fangyu = 0;
  FIELDS(level, name, shengwang, maxhp, gongji, fangyu)
};

struct XiandanRow {
  int level = 0;
  int max_times = 0;
  int64_t once_add_maxhp = 0;
  int64_t once_add_gongji = 0;
  int64_t once_add_fangyu = 0;
  int64_t once_add_mingzhong = 0;
  FIELDS(level, max_times, once_add_maxhp, once_add_gongji, once_add_fangyu, once_add_mingzhong)
};

struct XiandanPriceRow {
  int times_min = 0;
  int times_max = 0;
  int64_t gold = 0;
  FIELDS(times_min, times_max, gold)
};

struct PrestigeTable {
  static constexpr TableName kTable{"shengwang_auto"};
  std::vector<XianjieRow> xianjie;
  std::vector<XiandanRow> xiandan;
  std::vector<XiandanPriceRow> xiandan_gold;
  FIELDS(xianjie, xiandan, xiandan_gold)
};

}  // namespace corvanth
