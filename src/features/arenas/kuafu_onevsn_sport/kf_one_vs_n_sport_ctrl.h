#pragma once

#include <memory>

#include "features/arenas/kuafu_onevsn_sport/kf_one_vs_n_sport_data.h"
#include "framework/base_controller.h"
#include "protocol/kuafu_1vn.h"

namespace corvanth {

class KFOneVsNSportFisish;
class KFOneVsNSportInfo;
class KFOneVsNSportPrepareView;

// The cross one-against-many contest on the cross server: the waiting scene's panel, the
// fighting scene's count-downs, the role's mark of side, and the result.
class KFOneVsNSportCtrl : public BaseController, public Singleton<KFOneVsNSportCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[KFOneVsNSportCtrl]:Attempt to create singleton twice!";

  KFOneVsNSportCtrl();
  ~KFOneVsNSportCtrl() override;

  // The fighting scene's panel.
  void OpenPrepareView();
  void ClosePrepareView();
  // The waiting scene's panel.
  void OpenInfoView();
  void CloseInfoView();
  void OpenFinishView();
  void CloseFinishView();

  static bool IsMainRoleInWaitingTime();

  KFOneVsNSportFisish& FinishView() { return *finish_view_; }

 private:
  void OnRoleSceneExtraInfo(const SCRoleSceneExtraInfo& message);
  void OnCross1vNFightingResultToRole(const SCCross1vNFightingResultToRole& message);
  void RegisterTour();

  std::unique_ptr<KFOneVsNSportFisish> finish_view_;
  std::unique_ptr<KFOneVsNSportPrepareView> prepare_view_;
  std::unique_ptr<KFOneVsNSportInfo> info_view_;
};

}  // namespace corvanth
