/*
 * Owns the contest's three views and opens or closes them for the scene logic, the server's
 * messages and the registered routes. One message stores the main role's special_param, which the
 * scene logic reads to tell sides and to choose the mark; the other fills the result view and
 * opens it. The result view needs its data before each opening, since it drops that data when it
 * closes.
 */
#include "features/arenas/kuafu_onevsn_sport/kf_one_vs_n_sport_ctrl.h"

#include "features/arenas/kuafu_onevsn_sport/kf_one_vs_n_sport_scene_logic.h"
#include "features/arenas/kuafu_onevsn_sport/kf_one_vs_n_sport_views.h"
#include "framework/language.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"
#include "world/actors/main_role.h"
#include "world/logic/scene_logic.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr std::string_view kPrepareRoute = "kf_1vn_prepare";
constexpr std::string_view kInfoRoute = "kf_1vn_info";
constexpr std::string_view kFinishRoute = "kf_1vn_finish";

}  // namespace

KFOneVsNSportCtrl::KFOneVsNSportCtrl()
    : finish_view_(std::make_unique<KFOneVsNSportFisish>()),
      prepare_view_(std::make_unique<KFOneVsNSportPrepareView>()),
      info_view_(std::make_unique<KFOneVsNSportInfo>()) {
  RegisterProtocol(&KFOneVsNSportCtrl::OnRoleSceneExtraInfo);
  RegisterProtocol(&KFOneVsNSportCtrl::OnCross1vNFightingResultToRole);
  scope_ += SceneLogic::Register<KFOneVsNSportSceneLogic>(SceneType::Kf_OneVsN);
  // Comes after the views exist, because it dereferences all three.
  RegisterTour();
}

// Defined here because the header only forward-declares the views, and unique_ptr needs the
// complete types to delete them.
KFOneVsNSportCtrl::~KFOneVsNSportCtrl() = default;

void KFOneVsNSportCtrl::RegisterTour() {
  // Fills in a sample win first, since the result view shows no result when opened without data.
  const auto sample_finish = [this] {
    finish_view_->SetEndData({.is_passed = 0, .tip1 = Lang("KuafuOneVsN", "Finish1")});
    OpenFinishView();
  };
  scope_ += Tour::Add(*prepare_view_, [this] { OpenPrepareView(); });
  scope_ += Tour::Add(*info_view_, [this] { OpenInfoView(); });
  scope_ += Tour::Add(*finish_view_, sample_finish);
  scope_ += FunOpen::Instance().RegisterRoute(kPrepareRoute, *prepare_view_);
  scope_ += FunOpen::Instance().RegisterRoute(kInfoRoute, *info_view_);
  // The route keeps its own copy of the lambda, as the local one is gone when this method returns.
  scope_ += FunOpen::Instance().RegisterRoute(
      kFinishRoute, [sample_finish](std::optional<int>, const RouteParams&) { sample_finish(); });
}

void KFOneVsNSportCtrl::OpenPrepareView() { prepare_view_->Open(); }

void KFOneVsNSportCtrl::ClosePrepareView() {
  if (prepare_view_->IsOpen()) prepare_view_->Close();
}

void KFOneVsNSportCtrl::OpenInfoView() { info_view_->Open(); }

void KFOneVsNSportCtrl::CloseInfoView() {
  if (info_view_->IsOpen()) info_view_->Close();
}

void KFOneVsNSportCtrl::OpenFinishView() { finish_view_->Open(); }

void KFOneVsNSportCtrl::CloseFinishView() {
  if (finish_view_->IsOpen()) finish_view_->Close();
}

bool KFOneVsNSportCtrl::IsMainRoleInWaitingTime() {
  // True only during the count-down before the fight in the fighting scene; the waiting scene's
  // panel counts under another key.
  return KFOneVsNSportPrepareView::IsInWaitingTime();
}

void KFOneVsNSportCtrl::OnRoleSceneExtraInfo(const SCRoleSceneExtraInfo& message) {
  Scene& scene = Scene::Instance();
  if (!scene.HasMainRole()) return;
  scene.GetMainRole().SetRoleVoValue(&RoleVo::special_param, message.scene_special_param);
}

void KFOneVsNSportCtrl::OnCross1vNFightingResultToRole(
    const SCCross1vNFightingResultToRole& message) {
  // A result of 0 is a win and takes Finish1; every other value takes Finish2.
  finish_view_->SetEndData(
      {.is_passed = message.result,
       .tip1 = Lang("KuafuOneVsN", message.result == 0 ? "Finish1" : "Finish2")});
  OpenFinishView();
}

REGISTER_CONTROLLER(KFOneVsNSportCtrl);

}  // namespace corvanth
