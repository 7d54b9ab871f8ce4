/*
 * Answers what the role's VIP standing allows by joining the server's last SCVipInfo, the level in
 * the role's record and the VIP table. Until SetVipInfo has run, has_info_ keeps the progress and
 * the fetch flag empty and the gift bags off offer. VipPower builds on the rows of rights found
 * here, from a plain value up to a refusal that names the level needed.
 */
#include "player/vip/vip_data.h"

#include <algorithm>

#include "base/maths.h"
#include "base/text.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/role/role_data.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth {

int VipData::GetRoleVipLevel() { return RoleData::Vo().vip_level; }

int VipData::GetMaxVIPLevel() { return Instance().table_->other.max_vip_level; }

int VipData::GetNextVipLevel() {
  const int top = GetMaxVIPLevel();
  const int vip = GetRoleVipLevel();
  return vip < top ? vip + 1 : top;
}

bool VipData::IsVip() {
  return GetRoleVipLevel() > 0 && Instance().GetVipEndTime() > TimeCtrl::GetServerTime();
}

int VipData::CardItemOf(int card_type) const {
  constexpr int kCards = 3;
  const std::vector<std::string> ids = Split(table_->other.vip_card_id, "|");
  // With ids "31|32|33", type 1 takes place 2, which is 33, and type 3 takes place 0, which is 31.
  const int place = kCards - card_type;
  if (card_type < 1 || card_type > kCards || !At(ids, place)) return 0;
  return ParseInt(ids[place]).value_or(0);
}

bool VipData::IsVipCard(int item_id) const {
  // An id that does not parse gives an empty optional, which equals no item.
  return std::ranges::any_of(Split(table_->other.vip_card_id, "|"),
                             [item_id](const auto& id) { return ParseInt(id) == item_id; });
}

std::optional<std::string> VipData::GetVipLevelDesribe(int level) const {
  const VipUpLevelRow* row = FindBy(table_->uplevel, &VipUpLevelRow::level, level);
  if (!row) return std::nullopt;
  // The table writes a break as two characters, a backslash and an n; they become one real
  // newline.
  return ReplaceAll(row->desc, "\\n", "\n");
}

std::optional<VipProgress> VipData::GetRechargeCondition() const {
  if (!has_info_) return std::nullopt;
  // With a top level of 15, roles at 14 and at 15 both look up row 15, so progress is still given
  // at the top.
  const VipUpLevelRow* next = FindBy(table_->uplevel, &VipUpLevelRow::level,
                                     std::min(info_.vip_level + 1, GetMaxVIPLevel()));
  if (!next) return std::nullopt;
  return VipProgress{.current = info_.vip_exp, .needed = next->need_gold};
}

const VipLevelRewardRow* VipData::GetRewardItemData(int level) const {
  return FindBy(table_->level_reward, &VipLevelRewardRow::level, level);
}

std::optional<uint32_t> VipData::GetFetchFlag() const {
  if (!has_info_) return std::nullopt;
  return info_.fetch_level_reward_flag;
}

bool VipData::IsLevelGiftBought(int level) const {
  // Level 1 is bit 0. Without the server's info the flag falls back to 0, so nothing reads as
  // bought.
  return level >= 1 && HasBit(GetFetchFlag().value_or(0), level - 1);
}

// The plain rule lights a reached level whose bit is clear, bag or none; the strip has one entry
// past the last gift bag, so a role at the top level would see that entry glow, and the tab's red
// dot stay, for a bag that does not exist. A level is offered only while it has a bag.
bool VipData::CanBuyLevelGift(int level) const {
  // has_info_ has to be tested here, since the fallback flag of 0 would make a bag look unbought.
  return has_info_ && GetRewardItemData(level) && !IsLevelGiftBought(level) &&
         level <= GetRoleVipLevel() && info_.is_temp != 1;
}

int VipData::GetVipRemindNum() const {
  for (int level = 1; level <= StripLevels(); ++level) {
    // The result is a yes or no, not a count: the first bag on offer ends the search with 1.
    if (CanBuyLevelGift(level)) return 1;
  }
  return 0;
}

const VipRightRow& VipData::GetVipSpecPermissions(VipPowerId right) {
  // Static, because the function returns a reference that has to outlive the call.
  static const VipRightRow kNoRight;
  const VipRightRow* row = FindBy(Instance().table_->level, &VipRightRow::auth_type, right);
  return row ? *row : kNoRight;
}

namespace VipPower {

int GetParam(VipPowerId right) {
  // A role level above the table's maximum uses the maximum's value.
  const int level = std::min(VipData::GetRoleVipLevel(), VipData::GetMaxVIPLevel());
  return VipData::GetVipSpecPermissions(right).AtLevel(level);
}

std::optional<VipAllowance> GetNextBigParam(VipPowerId right, int value) {
  const VipRightRow& row = VipData::GetVipSpecPermissions(right);
  for (int level = 0; level <= VipData::GetMaxVIPLevel(); ++level) {
    // The climb starts at 0, so the first hit is the lowest level that will do.
    if (row.AtLevel(level) > value) return VipAllowance{level, row.AtLevel(level)};
  }
  return std::nullopt;
}

bool GetHasPower(VipPowerId right, bool prompt, int wanted) {
  if (GetParam(right) >= wanted) return true;
  if (prompt) {
    // GetNextBigParam looks for more than its value, so passing wanted - 1 finds at least
    // `wanted`: for 3, the first level worth more than 2.
    const std::optional<VipAllowance> enough = GetNextBigParam(right, wanted - 1);
    SysMsgCtrl::ErrorRemind(enough ? Lang("Vip", "NeedLevel", enough->vip_level)
                                   : Lang("Vip", "LimitReached"));
  }
  return false;
}

}  // namespace VipPower
}  // namespace corvanth
