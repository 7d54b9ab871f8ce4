#pragma once

#include <memory>
#include <vector>

#include "base/token.h"
#include "features/arenas/mess_battle/luan_dou_battle_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class LuanDouBattleFollow;
class LuanDouBattleView;
class RewardListView;

// The mess battle: the entry window, the follow panel on the HUD while the player is in the
// battle, the boss's prompts, the leave count-down, everyone's score on their boards and the
// rewards of each turn behind a HUD tip.
class LuanDouBattleCtrl : public BaseController, public Singleton<LuanDouBattleCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[LuanDouBattleCtrl]:Attempt to create singleton twice!";

  static constexpr double kPromptSeconds = 3;

  LuanDouBattleCtrl();
  ~LuanDouBattleCtrl() override;

  const LuanDouBattleData& Data() const { return data_; }
  LuanDouBattleFollow& Follow() { return *follow_; }
  // What the player earned turn by turn, opened from the HUD's tip.
  RewardListView& RewardView() { return *reward_view_; }
  LuanDouBattleView& View() { return *view_; }

  void OpenView();
  static void SendMessBattleEnterReq();
  // Building a built panel does nothing.
  void OpenLuanDouBattleFollow();
  // Takes the reward tip away with the panel.
  void CloseLuanDouBattleFollow();
  void OpenRewardView();
  // False while the player's own object is in the last score list, true otherwise, whatever the
  // id asked about.
  bool GetIsRedByObjId(int obj_id) const;

  bool LeaveCountDownOpened() const { return hasSet_; }
  // The boss's word in the middle of the screen, as a picture of res/xui/mainui/, for a while.
  void ShowBossPrompt(std::string_view picture);
  void HideBossPrompt() { boss_prompt_.Reset(); }

 private:
  void AddRoutes();
  void OnMessBattleRoleInfo(const SCMessBattleRoleInfo& info);
  void OnMessBattleReward(const SCMessBattleReward& info);
  void OnMessBattleAllRoleScoreInfo(const SCMessBattleAllRoleScoreInfo& info);
  void ShowBossPrompts(const SCMessBattleRoleInfo& info);
  void OpenLeaveCountDown(const SCMessBattleRoleInfo& info);
  static void SetRoleScore(int obj_id, int score);

  LuanDouBattleData data_;
  std::unique_ptr<LuanDouBattleFollow> follow_;
  std::unique_ptr<LuanDouBattleView> view_;
  std::unique_ptr<RewardListView> reward_view_;
  std::vector<MessBattleRoleScore> role_info_list_;
  // The boss's prompts come once each time it falls and once each time it stands again with a
  // redistribution ahead; both flags outlive a battle.
  bool is_once_ = true;
  bool is_first_ = true;
  // Set once the leave count-down of this battle is open; leaving the battle clears it.
  bool hasSet_ = false;
  Token reward_tip_;
  Token boss_prompt_;
};

}  // namespace corvanth
