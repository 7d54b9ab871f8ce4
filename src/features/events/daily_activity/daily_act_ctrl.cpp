#include "features/events/daily_activity/daily_act_ctrl.h"

#include "features/events/activity/activity_api.h"
#include "features/events/activity/daily_activity_protocols.h"
#include "player/activity/activity_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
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
  scope_ += activities::Daily()->zhuxie_scene_info.Connect(
      [this](const SCZhuxieSceneInfo& message) { OnZhuxieSceneInfo(message); });
  DailyActivityProtocols& daily = *activities::Daily();
  scope_ += daily.plaza_state.Connect([this](const DailyActState& message) {
    data_.SetDailyActStatus(Day_Act_Type::YaoShouPlaza, message);
  });
  scope_ += daily.tower_state.Connect([this](const DailyActState& message) {
    data_.SetDailyActStatus(Day_Act_Type::SuoYaoTa, message);
  });
  scope_ += SceneLogic::Register<ZhuXieSceneLogic>(SceneType::ZhuXie);
  // The red dots of the daily list's activities count in the activities' group.
  for (const auto& [act_id, row] : ActivityData::Instance().Config().Rows()) {
    if (row.is_show_in_daily == 1) {
      Remind::Instance().Groups().Append(RemindGroupId::Activity, row.remind_id);
    }
  }
}

void DailyActCtrl::OnZhuxieSceneInfo(const SCZhuxieSceneInfo& message) {
  data_.SetZhuXieInfo(message);
  UpdataZhuXieFollow();
}

REGISTER_CONTROLLER(DailyActCtrl);

}  // namespace corvanth
