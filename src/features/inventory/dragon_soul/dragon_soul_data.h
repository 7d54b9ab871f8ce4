#pragma once

#include <optional>

#include "framework/tables/config_manager.h"
#include "framework/tables/long_hun_table.h"
#include "protocol/attribute.h"
#include "protocol/dragon_soul.h"

namespace corvanth {

// The dragon soul's level and the value that raises it. Eight levels, shown as nodes, make a grade.
class DragonSoulData : public Singleton<DragonSoulData> {
 public:
  static constexpr int kNodeCount = 8;

  void SetLongHunInfo(const SCLongHunInfo& info) { info_ = info; }
  // Nothing until the server has spoken.
  const std::optional<SCLongHunInfo>& GetLongHunInfo() const { return info_; }
  int Level() const { return info_ ? info_->longmai_level : 0; }

  // Null past the last level.
  const LongHunLevelRow* GetLongHunAttrCfg(int64_t level) const;
  const LongHunLevelRow* Current() const { return info_ ? GetLongHunAttrCfg(Level()) : nullptr; }
  const LongHunLevelRow* Next() const;
  bool CanRaise() const { return Next() && info_->longhun_val >= Next()->need_longhun; }
  // How many nodes of its grade that level has lit.
  int GetLongHunFlag(int level) const;
  // What that one level adds.
  Attribute GetLongHunTipsAttr(int level) const;

  // All zeros before the first bonus.
  LongHunBonusRow GetLongHunBonusesCfg(int level) const;
  const LongHunBonusRow* NextBonus() const;
  int64_t GetLonghunCapability() const;
  bool GetLongHunRemind() const;

 private:
  Table<LongHunTable> table_;
  std::optional<SCLongHunInfo> info_;
};

}  // namespace corvanth
