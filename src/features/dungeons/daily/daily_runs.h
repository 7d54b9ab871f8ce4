#pragma once

#include <optional>

#include "base/token.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "framework/base_controller.h"
#include "protocol/fuben.h"

namespace corvanth {

class DailyData;

// The runs of the weapon, equipment and welfare daily dungeons: their records, their task-follow
// pages and their star results. Between two records of a weapon run its pass time goes on by
// itself, once a second, while the player stays in the scene.
class DailyRuns : public BaseController {
 public:
  explicit DailyRuns(const DailyData& data);

  // Absent until the first record of a run.
  const std::optional<SCDailyFbSceneInfo>& Weapon() const { return peteq_fb_info_; }
  const std::optional<SCDailyFbSceneInfo>& Equip() const { return equip_fb_info_; }

  // The weapon page needs the level's row of the scene; without one it is empty.
  TaskFollowPages WeaponPage(int scene_id) const;
  TaskFollowPages EquipPage() const;

 private:
  void OnWeaponFbSceneInfo(const SCWeaponFbSceneInfo& msg);
  void OnEquipFbSceneInfo(const SCEquipFbSceneInfo& msg);
  void OnWelfareFbSceneInfo(const SCWelfareFbSceneInfo& msg);
  void TickWeapon(SCWeaponFbSceneInfo msg);
  void ShowResult(SceneType scene_type, const SCDailyFbSceneInfo& msg) const;

  const DailyData& data_;
  std::optional<SCDailyFbSceneInfo> peteq_fb_info_;
  std::optional<SCDailyFbSceneInfo> equip_fb_info_;
  Token weapon_tick_;
};

}  // namespace corvanth
