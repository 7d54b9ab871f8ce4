#include "features/arenas/cross_server/funny_farm_ctrl.h"

#include "features/arenas/cross_server/cross_server_ctrl.h"
#include "features/arenas/cross_server/funny_farm_info_view.h"
#include "features/growth/riding/mount_api.h"
#include "features/hud/hud_api.h"
#include "features/hud/map/map_seams.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity_type.h"
#include "ui/windows/tour.h"
#include "world/actors/character.h"
#include "world/logic/scene_logic.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// The console's name of the panel, which stands only inside the farm.
constexpr std::string_view kInfoRoute = "funny_farm_info";
constexpr int kFarmWorldPlace = 6112;
constexpr int kGetOff = 0;

}  // namespace

FunnyFarmCtrl::FunnyFarmCtrl() : info_view_(std::make_unique<FunnyFarmInfoView>()) {
  scope_ += SceneLogic::Register<Kf_FunnyFarmSceneLogic>(SceneType::FunnyFarm);
  scope_ += FunOpen::Instance().RegisterRoute(kInfoRoute, *info_view_);
  // The farm's place on the world map takes the role, off its steed, over to the cross server.
  scope_ += MapSeams::Instance().destinations.Register(
      kFarmWorldPlace, {.go =
                            [] {
                              mount::SendMountGoonReq(kGetOff);
                              CrossServerCtrl::SendCrossStartReq(ACTIVITY_TYPE::KF_FUNNY_FARM);
                            },
                        .after_travel = true});
  // In the tour the panel stands as in the farm, where the HUD folds its task list away.
  scope_ += Tour::Add(
      "FunnyFarmInfoView",
      [this] {
        hud::ShowTaskFollow(false);
        OpenInfoView();
      },
      0,
      [this] {
        CloseInfoView();
        hud::ShowTaskFollow(true);
      });
}

FunnyFarmCtrl::~FunnyFarmCtrl() = default;

void FunnyFarmCtrl::OpenInfoView() {
  info_view_->Open();
  info_view_->Flush();
}

void FunnyFarmCtrl::CloseInfoView() { info_view_->Close(); }

void Kf_FunnyFarmSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Enter(old_type, new_type);
  FunnyFarmCtrl::Instance().OpenInfoView();
}

void Kf_FunnyFarmSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Out(old_type, new_type);
  FunnyFarmCtrl::Instance().CloseInfoView();
}

Verdict Kf_FunnyFarmSceneLogic::IsRoleEnemy(const Role&, const Role&) const { return {true}; }

bool Kf_FunnyFarmSceneLogic::IsGuiJiMonsterEnemy(const SceneObj& target) const {
  if (!target.IsRole()) return false;
  const auto* role = dynamic_cast<const Character*>(&target);
  if (role != nullptr && role->IsRealDead()) return false;
  return static_cast<bool>(Scene::Instance().IsEnemy(target));
}

}  // namespace corvanth
