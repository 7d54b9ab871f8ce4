#pragma once

#include <string>
#include <vector>

#include "base/singleton.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/prestige_table.h"
#include "protocol/attribute.h"
#include "protocol/prestige.h"

namespace corvanth {

// The two ladders that prestige climbs: ranks (xianjie) and rank pills (xiandan). Levels count
// from 1, and 0 is none.
class XianjieData : public Singleton<XianjieData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[XianjieData] Attemp to create a singleton twice !";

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
