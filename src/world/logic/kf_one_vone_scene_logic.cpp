#include "world/logic/kf_one_vone_scene_logic.h"

#include "framework/time_ctrl.h"
#include "ui/windows/view_manager.h"
#include "world/logic/cross_server_seams.h"

namespace corvanth {

KfOneVOneSceneLogic::KfOneVOneSceneLogic() : CrossServerMemberLogic(SceneType::Kf_OneVOne) {}

void KfOneVOneSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CrossServerSeams& seams = CrossServerSeams::Instance();
  fight_start_timestmap_ = seams.kf_1v1_fight_start().value_or(kNoFightStart);
  CrossServerMemberLogic::Enter(old_type, new_type);
  ViewManager::Instance().CloseAllView();
  seams.kf_1v1_scene_entered.Emit();
  SetGuaiJi(GUAI_JI_TYPE::MONSTER);
}

void KfOneVOneSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CrossServerMemberLogic::Out(old_type, new_type);
  CrossServerSeams::Instance().kf_1v1_scene_left.Emit();
  fight_start_timestmap_ = 0;
}

// Nobody is fought before the fight starts.
SceneObj* KfOneVOneSceneLogic::GetGuiJiMonsterEnemy(double squared_radius) const {
  if (static_cast<double>(fight_start_timestmap_) >= TimeCtrl::GetServerTime()) return nullptr;
  return CrossServerMemberLogic::GetGuiJiMonsterEnemy(squared_radius);
}

}  // namespace corvanth
