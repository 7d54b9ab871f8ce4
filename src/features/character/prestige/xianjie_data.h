#pragma once

#include <string>
#include <vector>

#include "base/singleton.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "protocol/attribute.h"
#include "protocol/prestige.h"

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

// The two ladders that prestige climbs: ranks (xianjie) and rank pills (xiandan). Levels count
// from 1, and 0 is none.
class XianjieData : public Singleton<XianjieData> {
 public:
  // The prestige and ranks, as the server last sent them. XianjieCtrl registers it.
  Mirror<SCShengWangInfo> info;

  const SCShengWangInfo& GetShengwangInfo() const { return *info; }
  const std::vector<int>& GetShuxingdanlist() const { return info->shuxingdan_list; }

  int GetMaxXianJieLv() const { return static_cast<int>(table_->xianjie.size()); }
  const XianjieRow* GetXianJieCfgByLv(int level) const;
  // 1 while the role has the prestige for the next rank.
  int GetXianjieRemind() const;

  int GetMaxXiandanLv() const { return static_cast<int>(table_->xiandan.size()); }
  const XiandanRow* GetXiandanCfgByLv(int level) const;
  int64_t GetMaxXiandanCostGoldByLv(int times) const;
  // What the pills add at `level` with `times` used towards the next; or what one more would add.
  Attribute GetXianDanAttrByLevel(int level, int times, bool one_step = false) const;

 private:
  Table<PrestigeTable> table_;
};

}  // namespace corvanth
