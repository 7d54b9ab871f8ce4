#pragma once

#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/jing_jie_table.h"
#include "protocol/meridian.h"
#include "protocol/meridian_rows.h"

namespace corvanth {

// The role's realm as the server last said it, and the rule of its red dot.
class JingJieData {
 public:
  Mirror<SCRoleJingJie> jingjie_info;

  // 0 until the server has said.
  int GetJingJieLevel() const { return jingjie_info->jingjie_level; }
  // The row of that realm; null for a level that no row has.
  const JingJieRow* SetJinJieInfoCfg(int level) const;
  // The top realm: the number of rows.
  int SetMaxLevelup() const;
  // The row of the next realm; null at the top.
  const JingJieRow* NextRow() const;
  // Whether the material held and the combat power reach the next realm.
  bool CanPromote() const;
  int GetJingJieRemind() const { return CanPromote() ? 1 : 0; }
  // Every material that a realm asks for.
  std::vector<int> StuffIds() const;

 private:
  Table<JingJieTable> table_;
};

}  // namespace corvanth
