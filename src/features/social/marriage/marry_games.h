#pragma once

#include <memory>

#include "base/token.h"
#include "features/social/marriage/marry_dice.h"
#include "features/social/marriage/marry_fb.h"

namespace corvanth {

class MarryData;
class MarryFbChooseView;
class MarryFbTaskView;
class MarryFbTips;
class MarryFriendView;

// The couple's two games on the marriage window, the couple dungeon and the dice: their models,
// tabs and windows, and what their messages do.
class MarryCoupleGames {
 public:
  explicit MarryCoupleGames(MarryData& data);
  ~MarryCoupleGames();

  MarryFb& Fb() { return fb_; }
  MarryDice& Dice() { return dice_; }

  void OpenFriendView();
  void OpenFbTaskView();
  void CloseFbTaskView();
  void OpenChooseView();
  void OpenFbTips();
  MarryFbChooseView& ChooseView() { return *choose_view_; }

  // ---- What the messages do.
  void OnQingyuanFBInfo();
  // The lover asks the player to buy an entry: a HUD tip whose tap asks, naming the price. The
  // answer names the asker back, so that the server tells it from an entry of the player's own.
  void OnLoverAsksForEntry(int64_t asker);
  void OnCoupleDianChunInfo(const SCCoupleDianChunInfo& info);
  void OnCoupleDianChunGetRewardInfo(const SCCoupleDianChunGetRewardInfo& info);
  void OnInviteLoverInfo(const SCInviteLoverInfo& info);
  void OnCoupleDianChunCloseInfo();

 private:
  void RegisterPages();
  void RegisterTour();
  void RegisterWinRule();
  void OnDianChunCDEndHandler();
  void TellLoverOfBoughtThrow(const SCCoupleDianChunInfo& info) const;
  void LaunchFireworks();
  void OpenDiceTab();

  MarryFb fb_;
  MarryDice dice_;
  std::unique_ptr<MarryFriendView> friend_view_;
  std::unique_ptr<MarryFbTaskView> task_view_;
  std::unique_ptr<MarryFbChooseView> choose_view_;
  std::unique_ptr<MarryFbTips> tips_view_;
  Scope scope_;
  Token buy_tip_;
  Token buy_alert_;
  Token invite_alert_;
  Token invite_timeout_;
  Token cd_end_alert_;
  Token cd_end_timeout_;
  Token cd_timer_;
  Scope fireworks_;
  int cur_buy_dianchun_num_ = -1;
};

}  // namespace corvanth
