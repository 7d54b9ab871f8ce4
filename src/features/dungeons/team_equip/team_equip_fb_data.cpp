/*
 * Works out what the tabs and panels show by combining the server's last records with the config
 * tables. Nothing here changes the model: each answer is computed anew, so it follows the setters
 * at once. Rows are addressed in three ways that must not be mixed: a record's level is an index
 * from 0, the tab's rows count from 1, and a high boss is found by the layer number in its row.
 */
#include "features/dungeons/team_equip/team_equip_fb_data.h"

#include <algorithm>

#include "base/maths.h"
#include "features/common/dungeons/star_chance.h"
#include "features/dungeons/hall/fu_ben_panel_data.h"
#include "player/vip/vip_data.h"

namespace corvanth {

// ---- Team equipment ---------------------------------------------------------------------------

const SCTeamEquipFBInfo* TeamEquipFbData::GetTeamEquipFBInfo() const {
  // The pointer leads into the model itself, so a later record shows through it without a new
  // call.
  return team_equip_all_data_ ? &*team_equip_all_data_ : nullptr;
}

const std::vector<ItemDataWrapper>* TeamEquipFbData::GetTeamEquipReward(int row) const {
  const std::vector<TeamEquipFbTable::Layer>& layers = team_equip_fb_cfg_->layer;
  // With three rows, 1 to 3 are valid, while 0 and 4 give null.
  if (row < 1 || row > static_cast<int>(layers.size())) return nullptr;
  return &layers[static_cast<size_t>(row - 1)].reward_item;
}

std::string TeamEquipFbData::GetTeamEquipProbability() const {
  const SCTeamEquipFBInfo* info = GetTeamEquipFBInfo();
  const std::vector<TeamEquipFbTable::Layer>& layers = team_equip_fb_cfg_->layer;
  // The level comes from the server and indexes the table directly, so it is checked at both ends.
  if (!info || info->level < 0 || info->level >= static_cast<int>(layers.size())) return {};
  const TeamEquipFbTable::Layer& row = layers[static_cast<size_t>(info->level)];
  return ChanceOfStars(row, info->cur_star_num).value_or(std::string());
}

std::string TeamEquipFbData::GetTeamEquipFbName() const {
  const SCTeamEquipFBInfo* info = GetTeamEquipFBInfo();
  const std::vector<TeamEquipFbTable::Layer>& layers = team_equip_fb_cfg_->layer;
  if (!info || info->level < 0 || info->level >= static_cast<int>(layers.size())) return {};
  return layers[static_cast<size_t>(info->level)].name;
}

TeamEquipEntries TeamEquipFbData::GetTeamEquipEntries() const {
  // A negative number in the table becomes 0, which also keeps the clamp's upper bound from
  // falling below its lower one.
  const int of_the_day = std::max(0, team_equip_fb_cfg_->other.everyday_times);
  const int entered = team_equip_role_data_ ? team_equip_role_data_->day_enterfb_times : 0;
  // With 2 entries a day and 5 made, used is 2 and left is 0. Before a role record all entries are
  // left.
  const int used = std::clamp(entered, 0, of_the_day);
  return {.used = used, .left = of_the_day - used, .of_the_day = of_the_day};
}

// With required levels 10, 20 and 30, a role of level 25 gets row 2, since row 3 is still closed;
// level 40 gets the last row, 3, and level 5 keeps the initial 1.
int TeamEquipFbData::GetNaturalLayer(int role_level) const {
  const std::vector<TeamEquipFbTable::Layer>& layers = team_equip_fb_cfg_->layer;
  int taken = 1;
  for (size_t k = 0; k < layers.size(); ++k) {
    if (layers[k].need_role_level > role_level) continue;
    const bool last = k + 1 == layers.size();
    if (last || layers[k + 1].need_role_level > role_level) taken = static_cast<int>(k) + 1;
  }
  return taken;
}

// ---- High team equipment ----------------------------------------------------------------------

const VipRightRow& TeamEquipFbData::GetHTEVipCfg() {
  return VipData::GetVipSpecPermissions(VipPowerId::HIGH_TEAM_EQUIP_BUY_TIMES);
}

int TeamEquipFbData::GetVipBuyTimes(const VipRightRow& row, int vip_level) {
  return NextVipThatBuysMore(row, vip_level);
}

std::pair<int, int> TeamEquipFbData::GetHTEFbTimes() const {
  const int total =
      ClampToInt(int64_t{high_team_equip_fb_cfg_->other.everyday_times} + hte_buy_times_);
  // With 2 free entries, 1 bought and 4 rewarded this gives (-1, 3). The sums run in 64 bits, so
  // extreme counts are clamped instead of overflowing.
  return {ClampToInt(int64_t{total} - hte_entered_times_), total};
}

const HighTeamEquipFbTable::Layer* TeamEquipFbData::GetBossByLayer(int layer) const {
  for (const HighTeamEquipFbTable::Layer& row : high_team_equip_fb_cfg_->layer) {
    if (row.layer == layer) return &row;
  }
  return nullptr;
}

}  // namespace corvanth
