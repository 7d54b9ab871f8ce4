#pragma once

#include <memory>

#include "features/arenas/kuafu_pvp/kuafu_pvp_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class Alert;
class KfPVPFisish;
class KfPVPInfo;
class KfPVPPrepareView;
class KuafuPVPView;
class SceneObj;

// The cross three-against-three: matching a side on the home server, the hop when a match is
// found, and the fight's prepare view, HUD panel and finish view on the cross server.
class KuafuPVPCtrl : public BaseController, public Singleton<KuafuPVPCtrl> {
 public:
  static constexpr const char* kSecondCopyLog = "[KuafuPVPCtrl]:Attempt to create singleton twice!";

  KuafuPVPCtrl();
  ~KuafuPVPCtrl() override;

  KuafuPVPData& Data() { return data_; }
  KuafuPVPView& View() { return *view_; }
  KfPVPInfo& InfoView() { return *info_view_; }

  // Callers check where the player is first.
  void Open();
  void OpenPrepareView();
  void ClosePrepareView();
  void OpenFisishView();
  void CloseFisishView();
  // Builds the HUD panel once; safe to call again.
  void OpenInfoView();
  // Safe when the panel was never built.
  void CloseInfoView();

  static void SendCrossMultiuserChallengeMatchgingReq();
  static void SendCrossMultiuerChallengeCancelMatching();
  static void SendCrossMultiuserChallengeGetBaseSelfSideInfo();
  static void SendCrossMultiuserChallengeFetchDaycountReward();
  static void SendCheckMultiuserChallengeHasMatch();

 private:
  void OnCrossMultiuserChallengeSelfActicityInfo(
      const SCCrossMultiuserChallengeSelfActicityInfo& message);
  void OnMultiuserChallengeHasMatchNotice(const SCMultiuserChallengeHasMatchNotice& message);
  void OnCrossMultiuserChallengeMatchingState(
      const SCCrossMultiuserChallengeMatchingState& message);
  void OnCrossMultiuserChallengeBaseSelfSideInfo(
      const SCCrossMultiuserChallengeBaseSelfSideInfo& message);
  void OnCrossMultiuserChallengeSelfInfoRefresh(
      const SCCrossMultiuserChallengeSelfInfoRefresh& message);
  void OnCrossMultiuserChallengeMatchInfoRefresh(
      const SCCrossMultiuserChallengeMatchInfoRefresh& message);
  void OnCrossMultiuserChallengeMatchState(const SCCrossMultiuserChallengeMatchState& message);
  void OnObjCreate(SceneObj* obj);

  void RegisterTour();
  static void EnterCross();
  static void RefreshGathers();

  KuafuPVPData data_;
  std::unique_ptr<KuafuPVPView> view_;
  std::unique_ptr<KfPVPPrepareView> prepare_view_;
  std::unique_ptr<KfPVPFisish> finish_view_;
  std::unique_ptr<KfPVPInfo> info_view_;
  std::unique_ptr<Alert> enter_dialog_;
};

}  // namespace corvanth
