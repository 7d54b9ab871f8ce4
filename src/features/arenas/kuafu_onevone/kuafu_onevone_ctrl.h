#pragma once

#include <memory>

#include "base/seam.h"
#include "features/arenas/kuafu_onevone/kuafu_onevone_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class KfFieldHeadPanel;
class KfOneVoneFisish;
class KuafuMatchDialog;
class KuafuOnevoneRankView;
class KuafuOnevoneView;

// Tabs of the rank and reward window: the thousands of their tab indexes.
enum class KUAFUONEVONE_TYPE : int { GX = 1, MA = 2, RN = 3 };

// The cross-server one-against-one arena: matching on the home server, the fight's head panel
// and finish view, and the windows of its record, rewards and ranking.
class KuafuOnevoneCtrl : public BaseController, public Singleton<KuafuOnevoneCtrl> {
 public:
  static constexpr const char* kConfirmCountDown = "onevone_confirm";
  static constexpr int kConfirmSeconds = 3;

  KuafuOnevoneCtrl();
  ~KuafuOnevoneCtrl() override;

  KuafuOnevoneData& Data() { return data_; }
  KfFieldHeadPanel& HeadView() { return *head_view_; }
  KuafuOnevoneView& View() { return *view_; }

  void Open();
  void Close();
  void Open1v1RankView();
  void Flush1v1RankView(KUAFUONEVONE_TYPE tab);
  // Entering and leaving the fight scene.
  void OpenHeadView();
  void CloseHeadView();
  void CloseFinishView();

  // Refused on the client while the main role flies.
  static void SendCrossMatch1V1Req();
  static void SendCross1v1FightReady();
  static void SendCross1v1MatchQuery();
  static void SendCross1v1WeekRecordQuery();
  static void SendCSCross1v1FetchRewardReq(int fetch_type, int seq);
  static void SendCSCross1v1BuyTimeReq();

  // Asks the rank service for the cross score ranking; OnCrossScoreRank takes it when it comes.
  static void AskCrossScoreRank();
  // The week's list; the arena redraws when it comes.
  static void AskWeekList();
  void OnCrossScoreRank(std::vector<Cross1v1RankEntry> rank);

 private:
  void OnCrossActivity1V1SelfInfo(const SCCrossActivity1V1SelfInfo& info);
  void OnCross1v1MatchAck(const SCCross1v1MatchAck& ack);
  void OnCross1v1MatchResult(const SCCross1v1MatchResult& result);
  void OnCross1v1FightStart(const SCCross1v1FightStart& start);
  void OnCross1v1FightResult(const SCCross1v1FightResult& result);
  void OnCross1v1WeekRecord(const SCCross1v1WeekRecord& record);

  void PlugIntoFightScene();
  void FollowTheScoreRank();  // And the week's list.
  void ShowNoOpponent();
  void ShowOpponent();
  void StartConfirmCountDown();
  // The hop, once per match: the count-down and OK both end here.
  void EnterCrossFight();
  void AskGiveUp();
  static int MainPlatType();

  KuafuOnevoneData data_;
  std::unique_ptr<KuafuOnevoneView> view_;
  std::unique_ptr<KuafuOnevoneRankView> rank_view_;
  std::unique_ptr<KfFieldHeadPanel> head_view_;
  std::unique_ptr<KfOneVoneFisish> finish_view_;
  std::unique_ptr<KuafuMatchDialog> match_dialog_;
  Token confirm_count_down_;
  Token give_up_;
  int confirm_seconds_left_ = 0;
};

}  // namespace corvanth
