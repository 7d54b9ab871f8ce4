/*
 * Takes the melee's server messages, keeps their state and redraws the HUD panel from it. User,
 * ranking and side records go into the data object first and the panel is flushed after, so it
 * draws the new values. Sides and streaks also reach the roles themselves, packed into
 * special_param, from which name boards and the enemy test read them.
 */
#include "features/arenas/qunxian_luandou/qunxian_luandou_ctrl.h"

#include "base/timers.h"
#include "features/arenas/qunxian_luandou/qunxian_luandou_scene_logic.h"
#include "features/arenas/qunxian_luandou/qunxian_luandou_view.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"
#include "world/actors/role.h"
#include "world/logic/scene_logic.h"
#include "world/scene/scene.h"

namespace corvanth {

// data_ is declared before view_, so it is built before the view that receives it and destroyed
// after it.
QunXianLuanDouCtrl::QunXianLuanDouCtrl() : view_(std::make_unique<QunXianLuanDouView>(data_)) {
  RegisterProtocol(&QunXianLuanDouCtrl::OnQunXianLuanDouUserInfo);
  RegisterProtocol(&QunXianLuanDouCtrl::OnQunXianLuanDouRankInfo);
  RegisterProtocol(&QunXianLuanDouCtrl::OnQunXianLuanDouSideInfo);
  RegisterProtocol(&QunXianLuanDouCtrl::OnQunXianLuanDouShenShiStatus);
  // The relic's pick-up is the server's own message; heard here, it only redraws the panel.
  RegisterProtocol(&QunXianLuanDouCtrl::OnQunXianLuanDouPickUpShenShi);
  RegisterProtocol(&QunXianLuanDouCtrl::OnQunxianluandouLianzhanChange);
  scope_ += SceneLogic::Register<QunXianLuanDouSceneLogic>(SceneType::QunXianLuanDou);
  // The router is made after this controller.
  scope_ += GlobalTimerQuest::AddDelayTimer([this] { AddRoutes(); }, 0);
}

// Defined here because deleting the view through unique_ptr needs its full type, which the header
// only declares.
QunXianLuanDouCtrl::~QunXianLuanDouCtrl() = default;

void QunXianLuanDouCtrl::AddRoutes() {
  // Nothing but the melee's scene logic builds the panel; the console's route builds it anywhere.
  scope_ += FunOpen::Instance().RegisterRoute("qunxian_luandou_follow",
                                              [this](std::optional<int>, const RouteParams&) {
                                                OpenFollow();
                                                UpdataLuanDouFollow();
                                              });
  scope_ += Tour::Add(
      "QunXianLuanDouView",
      [this] {
        OpenFollow();
        UpdataLuanDouFollow();
      },
      0, [this] { CloseFollow(); });
}

void QunXianLuanDouCtrl::OpenFollow() { view_->Init(); }

void QunXianLuanDouCtrl::CloseFollow() { view_->DestroyTaskView(); }

void QunXianLuanDouCtrl::UpdataLuanDouFollow() { view_->FlushQunXianLuanDouView(); }

void QunXianLuanDouCtrl::OnQunXianLuanDouUserInfo(const SCQunXianLuanDouUserInfo& message) {
  data_.SetBaseInfo(message.data);
  // Side 2 with a streak of 5 packs to 2000005.
  const int special =
      QunXianLuanDouData::GetKillToSpecial(message.data.side, message.data.lianzhan);
  // Must be read before the next statement overwrites the player's value; read later, it would
  // always equal the new side and no board would be redrawn.
  const int old_side = QunXianLuanDouData::GetSpecialToSide(RoleData::Vo().special_param);
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::special_param, special);
  // Every name board tells friend from foe by the player's side.
  if (QunXianLuanDouData::GetSpecialToSide(special) != old_side) {
    for (Role& role : Scene::Instance().GetRoleList()) role.UpdateNameBoard();
  }
  UpdataLuanDouFollow();
}

void QunXianLuanDouCtrl::OnQunXianLuanDouRankInfo(const SCQunXianLuanDouRankInfo& message) {
  data_.SetRankInfo(message.data);
  UpdataLuanDouFollow();
}

void QunXianLuanDouCtrl::OnQunXianLuanDouSideInfo(const SCQunXianLuanDouSideInfo& message) {
  data_.SetSideInfo(message.data);
  UpdataLuanDouFollow();
}

void QunXianLuanDouCtrl::OnQunXianLuanDouShenShiStatus(const SCQunXianLuanDouShenShiStatus&) {
  // Nothing is stored from this message; it only prompts a redraw.
  UpdataLuanDouFollow();
}

void QunXianLuanDouCtrl::OnQunXianLuanDouPickUpShenShi(const CSQunXianLuanDouPickUpShenShi&) {
  UpdataLuanDouFollow();
}

// The role keeps its side; only its streak changes, and its name board shows it.
void QunXianLuanDouCtrl::OnQunxianluandouLianzhanChange(
    const SCQunxianluandouLianzhanChange& message) {
  Role* role = Scene::Instance().GetRoleByObjId(message.obj_id);
  // The streak may belong to a role that is not in this scene; such a message is dropped.
  if (role == nullptr) return;
  const int side = QunXianLuanDouData::GetSpecialToSide(role->GetVo().special_param);
  // The message brings no side, so the old one is unpacked and packed again: 1000003 with a new
  // streak of 4 becomes 1000004.
  role->SetRoleVoValue(&RoleVo::special_param,
                       QunXianLuanDouData::GetKillToSpecial(side, message.lianzhan));
  role->UpdateNameBoard();
}

REGISTER_CONTROLLER(QunXianLuanDouCtrl);

}  // namespace corvanth
