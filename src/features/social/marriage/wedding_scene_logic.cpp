#include "features/social/marriage/wedding_scene_logic.h"

#include "features/social/marriage/marry_ctrl.h"
#include "protocol/wedding.h"

namespace corvanth {

void WeddingSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Enter(old_type, new_type);
  MarryCtrl::SendCSMarryHunyanOpera(HUNYAN_OPERA_TYPE::HUNYAN_GET_WEDDING_ROLE_INFO);
  MarryCtrl::Instance().OpenHunYanTask();
}

void WeddingSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Out(old_type, new_type);
  MarryCtrl::Instance().CloseHunYanTask();
}

}  // namespace corvanth
