/*
 * Joins the honour hall's parts: the server's messages, the stored data, the entry window, the
 * follow panel and the tower's scene logic. The player's own figures are stored by a handler that
 * then flushes the info page, whereas the ranking is mirrored into the data and redraws the list
 * through its connection. Layer notices and buff marks go straight to the screen and the scene
 * without being stored here. The registrations that return a handle are gathered in scope_.
 */
#include "features/arenas/kuafu_honorhalls/kuafu_honorhall_ctrl.h"

#include "features/arenas/kuafu_honorhalls/honorhalls_follow.h"
#include "features/arenas/kuafu_honorhalls/kf_honorhalls_scene_logic.h"
#include "features/arenas/kuafu_honorhalls/kuafu_honorhall_buy.h"
#include "framework/constants/guide_module_name.h"
#include "player/activity/activity_seams.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity_type.h"
#include "ui/notices/ui_instance_mgr.h"
#include "ui/windows/tour.h"
#include "world/actors/role.h"
#include "world/logic/scene_logic.h"
#include "world/scene/object_factory.h"
#include "world/scene/scene.h"

namespace corvanth {

// The panel keeps a reference to data_, so data_ has to stay declared before follow_: it is then
// built first and destroyed last.
KuafuHonorhallCtrl::KuafuHonorhallCtrl()
    : follow_(std::make_unique<HonorhallsFollow>(data_)),
      buy_view_(std::make_unique<KuafuHonorhallBuy>()) {
  RegisterProtocol(&KuafuHonorhallCtrl::OnCrossXiuluoTowerSelfActivityInfo);
  RegisterMirror(data_.rank);
  // The ranking has no handler of its own; this connection is what brings a change to the panel.
  // The redraw does nothing while no panel is built.
  scope_ += data_.rank.Connect([this] { follow_->FlushRankList(); });
  RegisterProtocol(&KuafuHonorhallCtrl::OnCrossXiuluoTowerChangeLayerNotice);
  RegisterMirror(data_.attr_info);
  // Ties the entry window to the attributes, the same ones its join button checks for a finished
  // climb.
  scope_ += data_.attr_info.Follow(*buy_view_);
  RegisterProtocol(&KuafuHonorhallCtrl::OnCrossXiuluoTowerBuffInfo);
  // These two are only sent, so they are registered by type with no handler.
  RegisterProtocol<CSCrossXiuluoTowerJoinReq>();
  RegisterProtocol<CSCrossXiuluoTowerBuyBuff>();
  scope_ += SceneLogic::Register<KfHonorhallsSceneLogic>(SceneType::Kf_Honorhalls);
  scope_ += FunOpen::Instance().RegisterRoute(
      GuideModuleName::KuafuHonorhalls,
      [this](std::optional<int>, const RouteParams&) { OpenBuyView(); });
  // Nothing but the tower's scene logic builds the panel; the console's route builds it anywhere.
  scope_ += FunOpen::Instance().RegisterRoute(
      "honorhalls_follow",
      [this](std::optional<int>, const RouteParams&) { OpenHonorhallsFollow(); });
  // The activity list's entry to the hall.
  scope_ += ActivitySeams::Instance().entry_windows.Register(ACTIVITY_TYPE::KF_HONORHALLS,
                                                             [this] { OpenBuyView(); });
  scope_ += Tour::Add(*buy_view_, [this] { OpenBuyView(); });
  // The panel is not a window like the entry view, so the tour is also given the call that takes
  // it down.
  scope_ += Tour::Add(
      "HonorhallsFollow", [this] { OpenHonorhallsFollow(); }, 0,
      [this] { CloseHonorhallsFollow(); });
}

// Defined here because the header only declares the panel and window classes, and the unique
// pointers need them complete to delete them.
KuafuHonorhallCtrl::~KuafuHonorhallCtrl() = default;

void KuafuHonorhallCtrl::OpenBuyView() {
  SendCrossXiuluoTowerJoinReq(0);
  buy_view_->Open();
}

void KuafuHonorhallCtrl::OpenHonorhallsFollow() { follow_->Init(); }

void KuafuHonorhallCtrl::CloseHonorhallsFollow() { follow_->DestroyTaskView(); }

void KuafuHonorhallCtrl::SendCrossXiuluoTowerJoinReq(int req_type) {
  Send(CSCrossXiuluoTowerJoinReq{.req_type = req_type});
}

void KuafuHonorhallCtrl::SendCrossXiuluoTowerBuyBuff(int is_buy_realive_count,
                                                     int is_use_gold_bind) {
  Send(CSCrossXiuluoTowerBuyBuff{.is_buy_realive_count = is_buy_realive_count,
                                 .is_use_gold_bind = is_use_gold_bind});
}

void KuafuHonorhallCtrl::OnCrossXiuluoTowerSelfActivityInfo(
    const SCCrossXiuluoTowerSelfActivityInfo& message) {
  // Stored first, because the flush reads its figures back from data_.
  data_.SetRoleInfo(message.info);
  follow_->FlushInfoList();
}

void KuafuHonorhallCtrl::OnCrossXiuluoTowerChangeLayerNotice(
    const SCCrossXiuluoTowerChangeLayerNotice& message) {
  // The argument is true for a climb and false for a drop: is_drop_layer 0 gives true, 1 gives
  // false.
  UiInstanceMgr::Instance().ShowFloorChangeAction(message.is_drop_layer <= 0);
}

// The scene's own marking shows the buff's icon and its count-down by these two values.
void KuafuHonorhallCtrl::OnCrossXiuluoTowerBuffInfo(const SCCrossXiuluoTowerBuffInfo& message) {
  Scene& scene = Scene::Instance();
  Role* role = scene.GetRoleByObjId(message.obj_id);
  // The role may not be in this client's scene, and its buff news is then dropped.
  if (role == nullptr) return;
  // Both values go into the role before the name board and the scene's marking are refreshed, so
  // that neither works from the old buff.
  role->SetRoleVoValue(&RoleVo::special_param, message.buff_num);
  role->SetRoleVoValue(&RoleVo::special_param2, static_cast<int>(message.next_time));
  role->UpdateNameBoard();
  scene.Factory().SceneSpecialHandler(*role);
}

REGISTER_CONTROLLER(KuafuHonorhallCtrl);

}  // namespace corvanth
