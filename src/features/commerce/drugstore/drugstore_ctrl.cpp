/*
 * Registers the way into the medicine counter and decides who may use it from where. A route call
 * and the tour both end in Open, which shows the window or asks the player to choose between
 * flying to the apothecary and the recharge window.
 */
#include "features/commerce/drugstore/drugstore_ctrl.h"

#include "features/commerce/drugstore/drugstore_view.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "player/unlock/route.h"
#include "protocol/exchange.h"
#include "ui/controls/alert.h"
#include "ui/windows/tour.h"
#include "world/logic/base_scene_logic.h"
#include "world/scene/scene.h"

namespace corvanth {

DrugstoreCtrl::DrugstoreCtrl() : view_(std::make_unique<DrugstoreView>()) {
  scope_ += FunOpen::Instance().RegisterRoute(
      GuideModuleName::Drugstore, [this](std::optional<int>, const RouteParams& params) {
        // Only the presence of an NPC id counts here, not which NPC it is.
        Open(params.from_npc_id.has_value());
      });
  // The tour passes true, so that it reaches the window at any VIP level.
  scope_ += Tour::Add(*view_, [this] { Open(true); });
  scope_ += view_->AddTourStops();
}

DrugstoreCtrl::~DrugstoreCtrl() = default;

void DrugstoreCtrl::Open(bool from_npc) {
  if (RoleData::Vo().vip_level > 0 || from_npc) {
    view_->Open();
    return;
  }
  question_ = Alert::Ask(
      {.text = Lang("Vip", "QuickDrugstore"),
       .on_ok = [] { Scene::Instance().GetSceneLogic().FlyToNpc(COMMON_CONSTS::NPC_DRUGSTORE_ID); },
       .on_cancel = [] { FunOpen::Instance().OpenViewByName(GuideModuleName::Recharge); },
       .cancel_text = Lang("Vip", "UPPVIP")});
}

REGISTER_CONTROLLER(DrugstoreCtrl);

}  // namespace corvanth
