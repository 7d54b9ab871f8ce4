#pragma once

#include <map>
#include <vector>

#include "base/handle.h"
#include "features/dungeons/tower_defence/defense_fb_data.h"
#include "world/logic/instance_logics.h"

namespace corvanth {

class DefenseObj;
class Sprite;

// The tower-defence dungeon: a spot object on every build spot, shown while the spot is empty;
// a tapped spot is walked to and opens the build picker, a tapped tower its reform pop-up. Towers
// are never enemies. Once a second it marks the towers that the douhun held could raise.
class DefenseFbSceneLogic : public CommonFbLogic {
 public:
  static constexpr double kRefreshSeconds = 1;
  // The upgrade mark stands this far above the tower's height.
  static constexpr float kUpMarkLift = 75;

  DefenseFbSceneLogic();

  void Enter(SceneType old_type, SceneType new_type) override;
  void Update(double now, double elapsed) override;
  void Out(SceneType old_type, SceneType new_type) override;
  double GetMoveObjAllInfoFrequency() const override { return kMoveInfoSeconds; }

  // Each spot shows exactly while its entry in the run's tower list is empty; a spot without an
  // entry is left as it is.
  void FlushDefenseObjVisible();
  bool IsDefenseTower(const SceneObj* object) const;
  bool IsMonsterEnemy(const Monster& monster, const Role& self) const override;
  bool IsGuiJiMonsterEnemy(const SceneObj& object) const override;
  void SelectTargetObj(SceneObj& object, bool is_auto) override;
  void ArriveOperate() override;
  // Picks up every drop of the player's at once where it lies, and goes on fighting.
  bool RolePickUpFallItem() override;

  // Whether the upgrade mark of the tower with this object id shows; false without one.
  bool IsUpMarkShown(int obj_id) const;

 private:
  static constexpr double kMoveInfoSeconds = 3;

  void RefreshUpMarks(const BuildTowerFbInfo& info);
  void ShowUpMark(SceneObj& tower, bool shown);

  std::vector<DefenseFbData::TowerRow> defense_tower_cfg_;
  std::vector<DefenseFbData::SpotRow> defense_pos_list_;
  std::vector<Handle<SceneObj>> defense_tower_list_;
  // The upgrade marks, by the tower's object id; each goes with its tower's model.
  std::map<int, Handle<Sprite>> tower_up_img_;
  double defense_monster_refresh_time_ = 0;
  bool flush_once_ = true;
};

}  // namespace corvanth
