#include "features/events/daily_activity/daily_act_ctrl.h"

#include "world/logic/instance_logics.h"
#include "world/logic/scene_logic.h"

namespace corvanth {
namespace {

// Demon slaying's shared scene: its follow panel stands for the task list while the role is there.
class ZhuXieSceneLogic : public CommonActivityLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override {
    CommonActivityLogic::Enter(old_type, new_type);
    DailyActCtrl::Instance().OpenZhuXieFollow();
  }
  void Out(SceneType old_type, SceneType new_type) override {
    CommonActivityLogic::Out(old_type, new_type);
    DailyActCtrl::Instance().CloseZhuXieFollow();
  }
};

}  // namespace

DailyActCtrl::DailyActCtrl() {
  RegisterProtocol(&DailyActCtrl::OnZhuxieSceneInfo);
  RegisterProtocol<corvanth::CSZhuxieOperate>();
  scope_ += SceneLogic::Register<ZhuXieSceneLogic>(SceneType::ZhuXie);
}

void DailyActCtrl::OnZhuxieSceneInfo(const SCZhuxieSceneInfo& message) {
  data_.SetZhuXieInfo(message);
  UpdataZhuXieFollow();
}

void DailyActCtrl::SendZhuXieFetchTaskReward(int task_id) {
  CSZhuxieOperate(ZHUXIE_OPERA_TYPE::TASK_REWARD, task_id);
}

void DailyActCtrl::CSZhuxieOperate(ZHUXIE_OPERA_TYPE operate, int param1) {
  Send(corvanth::CSZhuxieOperate{.operate = static_cast<int>(operate), .param1 = param1});
}

}  // namespace corvanth
