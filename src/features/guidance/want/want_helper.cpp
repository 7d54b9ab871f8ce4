/*
 * Puts the become-stronger window behind its route, its HUD icon and the tour, and carries out
 * what a tapped row asks for. Go reads the row's own fields and ends in a followed task, a flight,
 * or another window opened through FunOpen. The window is built on a reference to data_, so data_
 * has to be made before it and outlive it, which the order of the members ensures.
 */
#include "features/guidance/want/want_helper.h"

#include "base/text.h"
#include "features/guidance/want/want_view.h"
#include "features/hud/hud.h"
#include "framework/constants/fun_name.h"
#include "framework/constants/guide_module_name.h"
#include "player/task/task_ctrl.h"
#include "player/unlock/fun_open.h"
#include "protocol/game_enum.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/windows/tour.h"
#include "world/logic/base_scene_logic.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// A tip is shown whenever there is one. The task is followed only if its function is open and an
// active task of that type exists.
void FollowTask(int task_type) {
  const std::string_view fun_name = task_type == GameEnum::TASK_TYPE_RI
                                        ? FunName::Daily
                                        : FunOpen::GetFunNameByTaskType(task_type);
  const FunState state = FunOpen::Instance().GetFunIsOpened(fun_name);
  if (!state.tip.empty()) SysMsgCtrl::ErrorRemind(state.tip);
  const TaskConfig* task = TaskData::Instance().GetOneActiveTask(task_type);
  if (state && task) TaskCtrl::OperateFollowTask(*task);
}

BaseSceneLogic& Logic() { return Scene::Instance().GetSceneLogic(); }

}  // namespace

WantHelper::WantHelper() : want_view_(std::make_unique<WantView>(data_)) {
  scope_ += FunOpen::Instance().RegisterRoute(
      GuideModuleName::Want,
      [this](std::optional<int> tab, const RouteParams&) { OpenWantView(tab); });
  scope_ += Hud::AddIcon({.name = "btn_want",
                          .order = 90,
                          .route = GuideModuleName::Want,
                          .fun_name = GuideModuleName::Want});
  scope_ += Tour::Add(*want_view_);
}

// Defined here, where WantView is a complete type, because the unique_ptr needs that to delete the
// window.
WantHelper::~WantHelper() = default;

void WantHelper::OpenWantView(std::optional<int> tab) {
  // An empty optional compares less than 0, so no tab, 0 and -1 all become nullopt, while 3 is
  // passed on.
  want_view_->Open(tab > 0 ? tab : std::nullopt);
}

void WantHelper::CloseWantView() { want_view_->Close(); }

void WantHelper::Go(const WantHelperRow& row) {
  // The task type and hunting are tested first, so execute has no say for those rows.
  if (const std::optional<int> task_type = row.TaskType()) {
    FollowTask(*task_type);
  } else if (row.StartsHunting()) {
    Logic().FlyToGuaJiScene();
    Logic().SetGuaiJi(GUAI_JI_TYPE::MONSTER);
    CloseWantView();
  } else if (row.execute == WantExecute::kFlyToNpc) {
    Logic().FlyToNpc(ParseInt(row.param_1).value_or(0));
  } else if (row.execute == WantExecute::kOpenView) {
    FunOpen::Instance().OpenViewNameByCfg(row.param_1);
  } else if (row.execute == WantExecute::kOpenActivity) {
    FunOpen::Instance().OpenViewByName(GuideModuleName::CommonActivity, {},
                                       {.open_param = row.param_1});
  }
}

}  // namespace corvanth
