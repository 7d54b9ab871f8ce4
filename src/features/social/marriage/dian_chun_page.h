#pragma once

#include <vector>

#include "base/handle.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class AnimateSprite;
class ChunNumRender;
class FereChunNumRender;
class MarryDice;

// The dice tab: the player's row and the partner's, the start button whose work follows the
// state (throw, change fate, claim), the count-downs of the change-fate window and the cool-down,
// and the reward tiers. Showing the tab puts the player in the game; closing the window leaves it.
class DianChunPage : public TabPage {
 public:
  explicit DianChunPage(MarryDice& dice) : dice_(dice) {}

  void OnClickBtnChunStart();
  void OnClickSelfChun(int place);
  void OnClickBtnChunInvite();
  int Mode() const { return cur_btn_status_; }

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack() override;
  void OnFlush(const FlushRequests& requests) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

  void InitRewardShow();
  void OpenDianChunView();
  void FlushDianChunView();
  void FlushSelfDiceData(bool animate);
  void FlushFereDiceData(bool animate);
  void FlushDianChunFereStatus();
  void OnClickJiangLiShow();
  void StopCountDowns();
  // The start button's words with the whole seconds left to that end, kept current.
  void CountDownTo(std::string_view key, double end, std::string_view words);
  void Confirm(std::string text, std::function<void()> on_ok);

  MarryDice& dice_;
  std::vector<ChunNumRender*> self_dice_;
  std::vector<FereChunNumRender*> fere_dice_;
  AnimateSprite* start_effect_ = nullptr;
  int cur_btn_status_ = -1;
  bool is_in_dianchun_status_ = false;
  Token confirm_;
  Token change_life_timer_;
  Token cd_timer_;
};

}  // namespace corvanth
