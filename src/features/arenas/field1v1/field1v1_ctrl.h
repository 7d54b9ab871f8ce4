#pragma once

#include <memory>

#include "base/seam.h"
#include "base/signal.h"
#include "base/token.h"
#include "features/arenas/field1v1/field1v1_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class Alert;
class FieldFinish;
class Field1v1JiLuView;
class Field1v1RewardInfoView;
class Field1v1TiaoZhanView;
class Field1v1ViewShengWang;
class Field1v1YinXiongView;

// What an opponent card or a ranking row asks to fight.
struct FieldFightParams {
  int opponent_index = 0;
  int rank_pos = 0;
  int is_auto_buy = 0;
  int64_t opponent_uid = 0;
};

// The ranked challenge field of the home server: its requests, the server's replies, the
// windows, the result after a fight or a sweep, and its red dot.
class Field1v1Ctrl : public BaseController, public Singleton<Field1v1Ctrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[Field1v1Ctrl] Attemp to create a singleton twice !";

  // Between the fight's end and its result.
  static constexpr double kOverDelaySeconds = 2;
  // Fired after each status of the fight scene has been stored.
  static constexpr std::string_view kFieldStatusChange = "FIELD_STATUS_CHANGE";

  Field1v1Ctrl();
  ~Field1v1Ctrl() override;

  Field1v1Data& Data() { return data_; }

  // The tab and parameters of a route change nothing.
  void OpenTiaoZhanPanel();
  void CloseTiaoZhanPanel();
  void OpenYinXiongPanel();
  void OpenRewardInfo();
  void OpenJiLuPanel();
  void OpenShengWangPanel();
  void OpenFinish(FieldResult record);
  // Takes down the HUD's tip of a lost defence.
  static void OpenJiLuPanelByRemind();
  static void OpenHonorShopPanel();
  static void OpenTipPopPanel();
  static void OpenYingXionTipPopPanel();
  // The buy dialog behind the VIP check.
  void GouMaiTimes();
  // Offers one more challenge for its price in a dialog kept by the caller, made on first use.
  static void OpenBuyDialog(std::unique_ptr<Alert>& dialog);
  int CheckField1v1Remind(std::string_view id) const;

  static void ReqFieldGetRankInfo();
  static void ResetOpponentList();
  // Sent once the main role has leapt up; a tap while it leaps sends nothing.
  static void ResetFieldFightReq(const FieldFightParams& params);
  static void ResetGetJiFenReward(int seq);
  static void FieldBuyJoinTimes();
  static void ReqGetShengWang();
  static void ReqOtherRoleInfo(int type);
  static void OnCSChallengeFieldClearCdTime();
  static void ResetSweepChallengeFieldReq(int64_t uid, int times);

  // Whoever follows the fight scene's status.
  Signal<>& FieldStatusChanged() { return field_status_changed_; }

 private:
  void OnSCChallengeFieldStatus(const SCChallengeFieldStatus& status);
  void OnSCChallengeFieldUserInfo(const SCChallengeFieldUserInfo& info);
  void OnSCChallengeFieldRewardGoldNotice(const SCChallengeFieldRewardGoldNotice& notice);
  void OnSCChallengeFieldReportInfo(const SCChallengeFieldReportInfo& info);
  void OnSCChallengeFieldRankInfo(const SCChallengeFieldRankInfo& info);
  void OnSCChallengeFieldOpponentInfo(const SCChallengeFieldOpponentInfo& info);
  void OnSCChallengeFieldBeDefeatNotice(const SCChallengeFieldBeDefeatNotice&) {}
  void OnSCSweepChallengeFieldResault(const SCSweepChallengeFieldResault& result);
  void RegisterTour();

  Field1v1Data data_;
  std::unique_ptr<Field1v1TiaoZhanView> view_tz_;
  std::unique_ptr<Field1v1JiLuView> view_jl_;
  std::unique_ptr<Field1v1YinXiongView> view_yx_;
  std::unique_ptr<FieldFinish> view_finish_;
  std::unique_ptr<Field1v1RewardInfoView> reward_view_;
  // The plain rule leaves the prestige window to whoever opens it, and nothing does; kept here,
  // it is still made once, followed by the user information and opened by its route and the tour.
  std::unique_ptr<Field1v1ViewShengWang> view_sw_;
  std::unique_ptr<Alert> alert_;
  // One result waits at a time: a later over status replaces it.
  Token over_delay_;
  Signal<> field_status_changed_;
};

}  // namespace corvanth
