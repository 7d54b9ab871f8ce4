#include "features/events/hot_spring/hot_spring_data.h"

#include <array>

#include "base/maths.h"
#include "player/role/role_data.h"
#include "player/vip/vip_data.h"
#include "world/actors/role.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// The eight lines of the grid, cells from 1 row by row: rows, columns, then the two diagonals.
constexpr std::array<std::array<int, 3>, 8> check_pos_list_t = {
    {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 4, 7}, {2, 5, 8}, {3, 6, 9}, {1, 5, 9}, {3, 5, 7}}};

// By line, in the same order.
constexpr std::array<HotSpringEffect, 8> check_elimination_effect_t = {
    {{2, -30}, {5, -30}, {8, -30}, {4, 30}, {5, 30}, {6, 30}, {5, 0}, {5, 90}}};

// A cell that a short grid lacks is absent, and absent cells equal one another.
std::optional<int> CellOf(const std::vector<int>& grid, int cell) {
  const int* value = At(grid, int64_t{cell} - 1);
  return value ? std::optional<int>(*value) : std::nullopt;
}

bool IsOneValue(const std::vector<int>& grid, const std::array<int, 3>& line) {
  const std::optional<int> first = CellOf(grid, line[0]);
  return CellOf(grid, line[1]) == first && CellOf(grid, line[2]) == first;
}

const HotSpringOtherRow& FirstOrEmpty(const std::vector<HotSpringOtherRow>& rows) {
  static const HotSpringOtherRow kEmpty;
  return rows.empty() ? kEmpty : rows.front();
}

}  // namespace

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

void HotSpringData::SetShuangXiuState(int is_cancel, const std::vector<HotspringPair>& list) {
  const Scene& scene = Scene::Instance();
  for (const HotspringPair& pair : list) {
    Role* first = scene.GetRoleByObjId(pair.role_obj_id1);
    Role* second = scene.GetRoleByObjId(pair.role_obj_id2);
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
      shuangxiu_all_list_.emplace(next_pair_key_++, pair);
    } else {
      // Only the same order matches: (A, B) is not ended by (B, A).
      std::erase_if(shuangxiu_all_list_, [&](const auto& entry) { return entry.second == pair; });
    }
  }
}

void HotSpringData::SetHotspringMonsterInfo(const SCHotspringMonsterInfo& info) {
  monster_list_ = info.monster_list;
  PushMonsterList(info.monster_list);
}

std::optional<std::vector<int>> HotSpringData::PopMonsterList() {
  if (monster_list_queue_.empty()) return std::nullopt;
  std::vector<int> oldest = std::move(monster_list_queue_.front());
  monster_list_queue_.pop_front();
  return oldest;
}

std::vector<HotSpringEffect> HotSpringData::GetEffectList(const std::vector<int>& grid) {
  std::vector<HotSpringEffect> effects;
  if (grid.empty()) return effects;
  for (size_t line = 0; line < check_pos_list_t.size(); ++line) {
    if (IsOneValue(grid, check_pos_list_t[line]))
      effects.push_back(check_elimination_effect_t[line]);
  }
  return effects;
}

const HotSpringOtherRow& HotSpringData::GetHotSpringOtherCfg() const {
  return FirstOrEmpty(cross_->other);
}

const HotSpringOtherRow& HotSpringData::GetLocalOtherCfg() const {
  return FirstOrEmpty(local_->other);
}

const std::vector<ItemDataWrapper>& HotSpringData::GetHotSpringRewardCfg() const {
  const HotSpringOtherRow& other = GetHotSpringOtherCfg();
  return RoleData::Level() >= other.normal_reward_open_level ? other.actiion_reward_item
                                                             : other.actiion_low_reward_item;
}

const VipRightRow* HotSpringData::GetVipLevelCfg(VipPowerId auth_type) {
  const VipRightRow& row = VipData::GetVipSpecPermissions(auth_type);
  return row.auth_type == auth_type && !row.params.empty() ? &row : nullptr;
}

}  // namespace corvanth
