#pragma once

#include <optional>
#include <vector>

#include "base/singleton.h"
#include "base/token.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/marry_tables.h"
#include "protocol/attribute.h"
#include "protocol/marry_halo.h"

namespace corvanth {

// The couple's halos: which icons are lit, which halo is worn, and what the world draws between
// two partners for each halo.
class CoupleHalo {
 public:
  CoupleHalo();

  Mirror<SCQingyuanCoupleHaloInfo> info;

  int GetEquipedHalo() const { return info->equiped_couple_halo_type; }
  // The server's count of halo types, within the types the table knows.
  int GetHaloMaxNum() const;
  // The icon flags of a halo type from 1, or none.
  const std::vector<int>* GetActiveStatusListByIndex(int halo_type) const;
  // A halo is complete once its flags are known and none is 0.
  bool IsComplete(int halo_type) const;
  bool IsIconActive(int halo_type, int icon_index) const;
  // The row of a halo's icon (from 0), or an empty record.
  const CoupleHaloRow& GetHaloConsumeItemCfg(int halo_type, int icon_index) const;
  std::optional<int> GetHaloEffectResID(int halo_type) const;
  // Of every lit icon.
  Attribute GetTotalAttr() const;
  // Icons not yet lit whose shards the bag holds.
  int CanLevelGuangHuanRemind() const;

  static void SendQingyuanCoupleHaloOperaReq(const CSQingyuanCoupleHaloOperaReq& request);

 private:
  Table<MarryTable> table_;
  Scope scope_;
};

}  // namespace corvanth
