#pragma once

#include <vector>

#include "base/singleton.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/shen_shou_table.h"
#include "protocol/shen_shou.h"

namespace corvanth {

// The beast-equipment model: the pieces of the beast pack and the configuration of each kind.
class ShenShouData : public Singleton<ShenShouData> {
 public:
  // Kept whole; ShenShouCtrl registers it.
  Mirror<SCShenshouBackpackInfo> backpack;

  // Null for an id that is no beast equipment.
  const ShenShouEquipRow* GetShenShouEqCfg(int item_id) const;
  // The pack's pieces of that quality and star count, in pack order.
  std::vector<ShenShouEquipItem> FilterShenShouEq(int quality, int star) const;
  const ShenShouSheets& Config() const { return *table_; }

 private:
  Table<ShenShouTable> table_;
};

}  // namespace corvanth
