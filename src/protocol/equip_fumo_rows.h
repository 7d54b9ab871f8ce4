#pragma once

#include <cstdint>
#include <vector>

#include "base/fields.h"

// The rows of equip_fumo_cfg_auto, shared by the client and the practice server. Rates are in
// hundredths of a percent.

namespace corvanth {

struct FuMoLevelUpRow {
  int total_level = 0;
  int64_t next_lingli = 0;  // Spirit power of the step to the next total level.
  int base_attr_up_per = 0;
  FIELDS(total_level, next_lingli, base_attr_up_per)
};

struct FuMoOrderRow {
  int order = 0;
  int max_level = 0;
  int max_total_level = 0;  // The total level at the top of the order.
  FIELDS(order, max_level, max_total_level)
};

struct FuMoOpenLimitRow {
  int part = 0;
  int order = 0;
  int color = 0;
  int star = 0;
  FIELDS(part, order, color, star)
};

struct FuMoSpecialAttrRow {
  int part = 0;
  int order = 0;
  int floor = 0;  // The god-slaying tower floor that must be reached.
  int is_show = 0;
  int shanghaijianshao_per = 0;
  int shanghaijiacheng_per = 0;
  int base_pojia_per = 0;
  int base_fangyu_per = 0;
  int base_maxhp_per = 0;
  int fangyu_per = 0;
  int maxhp_per = 0;
  int gongji_per = 0;
  int base_gongji_per = 0;
  int pojia_per = 0;
  int baojijiacheng_per = 0;
  int baoji_per = 0;
  int jinengjianshang_per = 0;
  int jinengshanghai_per = 0;
  int base_attr_up_per = 0;
  FIELDS(part, order, floor, is_show, shanghaijianshao_per, shanghaijiacheng_per, base_pojia_per,
         base_fangyu_per, base_maxhp_per, fangyu_per, maxhp_per, gongji_per, base_gongji_per,
         pojia_per, baojijiacheng_per, baoji_per, jinengjianshang_per, jinengshanghai_per,
         base_attr_up_per)
};

struct TuPoCostRow {
  int locknum = 0;
  int64_t cost_lingli = 0;
  int cost_yuanbao = 0;
  FIELDS(locknum, cost_lingli, cost_yuanbao)
};

struct TuPoLimitRow {
  int attr_type = 0;
  int max_value = 0;
  FIELDS(attr_type, max_value)
};

struct FuMoSheets {
  std::vector<FuMoLevelUpRow> fumo_levelup;
  std::vector<FuMoOrderRow> fumo_order;
  std::vector<FuMoOpenLimitRow> fumo_open_limit;
  std::vector<FuMoSpecialAttrRow> fumo_special_attr;
  std::vector<TuPoCostRow> tupo_cost;
  std::vector<TuPoLimitRow> tupo_limit;
  FIELDS(fumo_levelup, fumo_order, fumo_open_limit, fumo_special_attr, tupo_cost, tupo_limit)
};

}  // namespace corvanth
