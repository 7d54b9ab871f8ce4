#pragma once

#include <cstdint>
#include <memory>

#include "features/arenas/kuafu_fishing/fishing_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class Alert;
class FishProgressBar;
class FishingLogView;
class FishingRankPanelView;
class FishingRankView;
class FishingView;
class KuafuFishingEntryView;

// Cross-server fishing: the entry pop-up at home, the pond's window with its rank drawer on the
// cross server, the steals with their bar and dialogs, and the HUD's start button in the pond.
class FishingCtrl : public BaseController, public Singleton<FishingCtrl> {
 public:
  static constexpr const char* kSecondCopyLog = "[FishingCtrl] attempt to create singleton twice!";

  static constexpr double kStealSeconds = 2;

  FishingCtrl();
  ~FishingCtrl() override;

  FishingData& Data() { return data_; }
  FishingView& View() { return *view_; }

  void EntryOpen();
  // The pond's window and its rank drawer.
  void Open();
  void CloseRankView();
  void OpenRankPanelView();
  // From the HUD's button in the pond.
  void StartFishing();

  static void SendFishingOperaReq(int opera_type, int64_t param1 = 0);
  static void SendFishingStealReq(int64_t target_uuid = 0);

  // Buys a steal first when the free and bought ones are used, then runs the steal bar.
  void OnStealFishReqResult(int64_t uuid);
  // The bait list follows a tick.
  void ChangeBait();

 private:
  void OnFishingUserInfo(const SCFishingUserInfo& info);
  void OnFishingEventBigFish(const SCFishingEventBigFish& message);
  void OnFishingTeamMemberInfo(const SCFishingTeamMemberInfo& info);
  void OnFishingFishInfo(const SCFishingFishInfo& info);
  void OnFishingRandUserInfo(const SCFishingRandUserInfo& info);
  void OnFishingStealResult(const SCFishingStealResult& result);
  void OnFishingScoreInfo(const SCFishingScoreInfo& info);
  void OnFishingGetFishBrocast(const SCFishingGetFishBrocast& message);
  void OnCrossFishingScoreRankList(const SCCrossFishingScoreRankList& list);

  void StartStealBar(int64_t uuid);
  void OpenBuyStealAlert(int64_t uuid, int price);
  void CreateStealFishSuccAlert(int fish_type);
  void CreateStealFishFailedAlert();
  void PlugIn();

  FishingData data_;
  std::unique_ptr<FishingView> view_;
  std::unique_ptr<KuafuFishingEntryView> entry_view_;
  std::unique_ptr<FishProgressBar> progress_bar_;
  std::unique_ptr<FishingRankView> rank_view_;
  std::unique_ptr<FishingRankPanelView> rank_panel_view_;
  std::unique_ptr<FishingLogView> log_view_;
  std::unique_ptr<Alert> buy_alert_;
  std::unique_ptr<Alert> succ_alert_;
  std::unique_ptr<Alert> failed_alert_;
  int64_t last_steal_uuid_ = 0;
  int buy_price_ = 0;
  Token tour_open_;
};

}  // namespace corvanth
