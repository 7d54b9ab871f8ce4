#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/event_bus.h"
#include "base/singleton.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/vip_table.h"
#include "protocol/common_struct.h"
#include "protocol/recharge.h"
#include "protocol/vip.h"

namespace corvanth {

namespace VipEventType {
inline constexpr Event<> VIP_INFO_CHANGE{"VIP_INFO_CHANGE"};
}  // namespace VipEventType

// What the role has topped up toward the next VIP level, and what that level needs.
struct VipProgress {
  int64_t current = 0;
  int64_t needed = 0;
};

// The role's VIP standing.
class VipData : public Singleton<VipData> {
 public:
  void SetVipInfo(const SCVipInfo& info) {
    info_ = info;
    has_info_ = true;
  }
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

  const std::vector<VipCardRow>& GetVipCardCfg() const { return table_->vip_card; }
  // The item of a card type (1 to 3): the card ids stand in the table in reverse. 0 for none.
  int CardItemOf(int card_type) const;
  bool IsVipCard(int item_id) const;
  // The level's privileges with line breaks; nothing for a level without a row.
  std::optional<std::string> GetVipLevelDesribe(int level) const;
  // Nothing before the server's first word.
  std::optional<VipProgress> GetRechargeCondition() const;
  // Null for a level that sells no gift bag.
  const VipLevelRewardRow* GetRewardItemData(int level) const;
  // The level's showcase, which its gift bag's row carries; null for a level without one.
  const VipLevelRewardRow* GetImgData(int level) const { return GetRewardItemData(level); }
  // Nothing before the server's first word.
  std::optional<uint32_t> GetFetchFlag() const;
  // Whether the gift bag of the level (from 1) is bought; a level past the flag word's bits is not.
  bool IsLevelGiftBought(int level) const;
  // The levels of the strip: one more than the levels that sell a gift bag.
  int StripLevels() const { return static_cast<int>(table_->level_reward.size()) + 1; }
  // A gift bag that the role may buy now: its level is reached, not bought, and the VIP is not
  // a temporary one.
  bool CanBuyLevelGift(int level) const;
  int GetVipRemindNum() const;

  // A row of zeros for a right that the table lacks.
  static const VipRightRow& GetVipSpecPermissions(VipPowerId right);

  // The role's top-up record; read it through MoneyPath.
  Mirror<SCChongZhiInfo> recharge;

 private:
  SCVipInfo info_;
  bool has_info_ = false;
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
