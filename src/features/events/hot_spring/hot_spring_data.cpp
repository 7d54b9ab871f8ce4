/*
 * Keeps the day's counters and the known pairs as the servers report them, and picks rows from the
 * event's tables. A pair message takes two paths: the roles in view are marked at once, and the
 * pair is listed so that roles arriving later can be matched to it.
 */
#include "features/events/hot_spring/hot_spring_data.h"

#include "player/role/role_data.h"
#include "player/vip/vip_data.h"
#include "world/actors/role.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// The empty row is static because callers keep a reference to the result.
const HotSpringOtherRow& FirstOrEmpty(const std::vector<HotSpringOtherRow>& rows) {
  static const HotSpringOtherRow kEmpty;
  return rows.empty() ? kEmpty : rows.front();
}

}  // namespace

// Replaces the whole record: a field missing from the message becomes 0, not its earlier value.
void HotSpringData::SetHotspringPlayerInfo(const SCHotspringPlayerInfo& info) {
  player_info_ = {.snow_times = info.snow_times.value_or(0),
                  .intimidation_times = info.intimidation_times.value_or(0),
                  .snow_cd_time = info.snow_cd_time.value_or(0),
                  .intimidation_cd_time = info.intimidation_cd_time.value_or(0),
                  .total_exp = info.total_exp.value_or(0)};
}

void HotSpringData::SetHotspringShuangxiuInfo(const SCHotspringShuangxiuInfo& info) {
  SetShuangXiuState(info.is_cancel_shuangxiu, info.shuangxiu_list);
  SetShuangXiuAllList(info.is_cancel_shuangxiu, info.shuangxiu_list);
}

std::pair<Role*, Role*> HotSpringData::RolesOf(const HotspringPair& pair) {
  const Scene& scene = Scene::Instance();
  return {scene.GetRoleByObjId(pair.role_obj_id1), scene.GetRoleByObjId(pair.role_obj_id2)};
}

// Touches only roles in the scene, never the list, so it can be repeated for a listed pair.
void HotSpringData::SetShuangXiuState(int is_cancel, const std::vector<HotspringPair>& list) {
  for (const HotspringPair& pair : list) {
    const auto [first, second] = RolesOf(pair);
    if (is_cancel == 0) {
      if (first) {
        first->DoStand();
        first->GetVo().shuangxiu_state = 1;
        first->GetVo().shuangxiu_identity = 1;
      }
      if (second) {
        second->DoStand();
        second->GetVo().shuangxiu_state = 1;
        second->GetVo().shuangxiu_identity = 0;
      }
    } else {
      if (first) first->GetVo().shuangxiu_state = 0;
      if (second) {
        second->GetVo().shuangxiu_state = 0;
        second->GetVo().shuangxiu_identity = -1;
      }
    }
  }
}

void HotSpringData::SetShuangXiuAllList(int is_cancel, const std::vector<HotspringPair>& list) {
  for (const HotspringPair& pair : list) {
    if (is_cancel == 0) {
      // Keys are not reused: after keys 0, 1 and 2, ending the second pair leaves 0 and 2, and the
      // next gets 3.
      shuangxiu_all_list_.emplace(next_pair_key_++, pair);
    } else {
      // Only the same order matches: (A, B) is not ended by (B, A).
      std::erase_if(shuangxiu_all_list_, [&](const auto& entry) { return entry.second == pair; });
    }
  }
}

const HotSpringOtherRow& HotSpringData::GetHotSpringOtherCfg() const {
  return FirstOrEmpty(cross_->other);
}

const HotSpringOtherRow& HotSpringData::GetLocalOtherCfg() const {
  return FirstOrEmpty(local_->other);
}

// With an opening level of 50, level 49 gets the low list and level 50 the full one.
const std::vector<ItemDataWrapper>& HotSpringData::GetHotSpringRewardCfg() const {
  const HotSpringOtherRow& other = GetHotSpringOtherCfg();
  return RoleData::Level() >= other.normal_reward_open_level ? other.actiion_reward_item
                                                             : other.actiion_low_reward_item;
}

// A row for another right, or one without parameters, counts as none.
const VipRightRow* HotSpringData::GetVipLevelCfg(VipPowerId auth_type) {
  const VipRightRow& row = VipData::GetVipSpecPermissions(auth_type);
  return row.auth_type == auth_type && !row.params.empty() ? &row : nullptr;
}

}  // namespace corvanth
