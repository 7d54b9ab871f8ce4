/*
 * Answers fight-mount dungeon queries from the level table, the day's counts and the VIP
 * permissions; the reminder is a flag, so 1 means some tries remain, not how many.
 */
#include "features/dungeons/hall/fu_ben_panel_data.h"
#include "player/vip/vip_data.h"

namespace corvanth {

std::pair<int, int> FuBenPanelData::GetFmVipBuyTimes() const {
  return {fm_fb_buy_times_, FightMountBuysAt(VipData::GetRoleVipLevel())};
}

int FuBenPanelData::FightMountBuysAt(int vip_level) {
  return VipData::GetVipSpecPermissions(VipPowerId::FMFB_ENTER_TIMES).AtLevel(vip_level);
}

int FuBenPanelData::GetFightMountRemindNum() const {
  const auto [used, of_the_day] = GetFightMountFbDayCount();
  return used < of_the_day ? 1 : 0;
}

const FightMountFbTable::Level* FuBenPanelData::GetFightMountFbCfgByLevel(int level) const {
  for (const FightMountFbTable::Level& row : fight_mount_->level) {
    if (row.level == level) return &row;
  }
  return nullptr;
}

bool FuBenPanelData::IsFightMountLevelOpen(const FightMountFbTable::Level& row,
                                           int role_level) const {
  if (role_level < row.role_level) return false;
  // Level 0 needs only the role level; level 3 also needs the stored info of level 2 to be exactly
  // 1.
  return row.level == 0 || GetNewFightMountFbInfoByLevel(row.level - 1) == 1;
}

}  // namespace corvanth
