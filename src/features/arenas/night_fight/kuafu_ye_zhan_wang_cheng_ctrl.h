#pragma once

#include <memory>

#include "features/arenas/night_fight/kuafu_ye_zhan_wang_cheng_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class KuafuYeZhanWangChengFollow;
class KuafuYeZhanWangChengView;
class RewardListView;

// The night fight for the royal city: the entry window, the follow panel on the HUD while the
// player is in the fight, the colours of every name by side, and the rewards of each turn.
class KuafuYeZhanWangChengCtrl : public BaseController, public Singleton<KuafuYeZhanWangChengCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[KuafuYeZhanWangChengCtrl]:Attempt to create singleton twice!";

  KuafuYeZhanWangChengCtrl();
  ~KuafuYeZhanWangChengCtrl() override;

  const KuafuYeZhanWangChengData& Data() const { return data_; }
  KuafuYeZhanWangChengFollow& Follow() { return *follow_; }
  // Every band of places and what it pays.
  RewardListView& GiftView() { return *gift_view_; }
  // What the player earned turn by turn. Closing it takes the HUD's tip away.
  RewardListView& RewardView() { return *reward_view_; }

  void OpenView();
  static void SendNightFightEnterReq();
  // Building a built panel does nothing.
  void OpenKuafuYeZhanWangChengFollow();
  // Takes the reward tip away with the panel.
  void CloseKuafuYeZhanWangChengFollow();
  void OpenSeeGiftView();
  void OpenRewardView();

 private:
  void AddRoutes();
  void OnSCNightFightRoleInfo(const SCNightFightRoleInfo& message);
  void OnSCNightFightRedSideListInfo(const SCNightFightRedSideListInfo& message);
  void OnSCNightFightAllRoleScoreInfo(const SCNightFightAllRoleScoreInfo& message);
  void OnSCNightFightReward(const SCNightFightReward& message);
  static void UpdateAllNameBoards();

  KuafuYeZhanWangChengData data_;
  Token reward_tip_;  // Outlives the reward window, which takes it down on closing.
  std::unique_ptr<KuafuYeZhanWangChengView> view_;
  std::unique_ptr<KuafuYeZhanWangChengFollow> follow_;
  std::unique_ptr<RewardListView> gift_view_;
  std::unique_ptr<RewardListView> reward_view_;
};

}  // namespace corvanth
