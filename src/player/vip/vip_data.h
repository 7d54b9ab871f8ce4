#pragma once

#include <optional>
#include <vector>

#include "base/event_bus.h"
#include "base/singleton.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "protocol/recharge.h"
#include "protocol/vip.h"

namespace corvanth {

namespace VipEventType {
inline constexpr Event<> VIP_INFO_CHANGE{"VIP_INFO_CHANGE"};
}  // namespace VipEventType

// What one right is worth at each VIP level: a count, a percentage, or 1 for "granted".
struct VipRightRow {
  VipPowerId auth_type = {};
  std::string auth_name;
  std::vector<int> params;
  static constexpr ColumnName kColumns[] = {{"params", "param_%d", 0}};
  FIELDS(auth_type, auth_name, params)

  // 0 for a level that does not exist.
  int AtLevel(int vip_level) const;
};

// The role's VIP standing.
class VipData : public Singleton<VipData> {
 public:
  void SetVipInfo(const SCVipInfo& info) { info_ = info; }
  const SCVipInfo& GetVipInfo() const { return info_; }

  static int GetRoleVipLevel();
  static int GetMaxVIPLevel();
  // The level after the role's, and the top level from there on.
  static int GetNextVipLevel();
  // A VIP level counts only until its end time.
  static bool IsVip();
  int64_t GetVipEndTime() const { return info_.vip_end_time; }
  int GetVipTimeCardType() const { return info_.time_card_type; }
  int GetVipIsTemp() const { return info_.is_temp; }
  // The lifetime top-up, in gold, from which a player is a super VIP.
  int64_t SuperVipActiveMoney() const { return table_->other.super_vip_gold; }

  // A row of zeros for a right that the table lacks.
  static const VipRightRow& GetVipSpecPermissions(VipPowerId right);

  // The role's top-up record; read it through MoneyPath.
  Mirror<SCChongZhiInfo> recharge;

 private:
  struct VipTable {
    struct Other {
      int max_vip_level = 0;
      int64_t super_vip_gold = 0;
      FIELDS(max_vip_level, super_vip_gold)
    };

    static constexpr TableName kTable{.name = "vip_auto", .partial = true};
    Other other;
    std::vector<VipRightRow> level;
    FIELDS(other, level)
  };

  SCVipInfo info_;
  Table<VipTable> table_;
};

struct VipAllowance {
  int vip_level = 0;
  int param = 0;
};

// What the role's VIP level allows.
namespace VipPower {

int GetParam(VipPowerId right);
// The lowest level at which the right is worth more than `value`, if there is one.
std::optional<VipAllowance> GetNextBigParam(VipPowerId right, int value);
// Whether the right is worth at least `wanted`. With `prompt`, a refusal tells the player why.
bool GetHasPower(VipPowerId right, bool prompt = false, int wanted = 1);

}  // namespace VipPower
}  // namespace corvanth
