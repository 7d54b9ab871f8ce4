#pragma once

#include <functional>
#include <map>

#include "base/geometry.h"
#include "base/handle.h"
#include "base/token.h"
#include "features/arenas/kuafu_fishing/fishing_data.h"

namespace corvanth {

class Sprite;
class XuiBaseView;

// The six side panels of the pond's window: the gears with the oil's time, what a gear caught, the
// fish caught, the old chest, the old fisher or the robber, and another angler's call for help
// with a legendary fish. In automatic fishing the result panels answer themselves.
class FishingPanels {
 public:
  static constexpr const char* kOilCountDown = "OilCountDown";
  static constexpr const char* kHelpCountDown = "HelpCountDown";
  static constexpr double kTrophySeconds = 1.5;
  static constexpr double kOtherPanelSeconds = 1;

  enum class Panel { kTricks, kTrickReward, kTrophy, kChest, kFisherRobber, kLegendary };

  // `show_event_picture` shows or hides the window's picture over the hook.
  FishingPanels(XuiBaseView& view, FishingData& data, std::function<void(bool)> show_event_picture);
  ~FishingPanels();
  FishingPanels(const FishingPanels&) = delete;
  FishingPanels& operator=(const FishingPanels&) = delete;

  void CloseAll();
  void Open(Panel panel) { SetShown(panel, true); }
  void Close(Panel panel) { SetShown(panel, false); }
  bool IsShown(Panel panel) const;

  // On the window's refreshes.
  void FlushEvent();
  void FlushGear();
  void CreateBigFishEvent();
  void FlushTricklPanel();
  void FlushOil();
  void SetAllBtnVisible(bool enabled);

  void ToggleFishTricks();
  void OnClickToUseTrick(int gear);

  void FlushTrophyPanel(const SCFishingCheckEventResult& result);
  void FlushChestPanel(const SCFishingCheckEventResult& result);
  void FlushFisherAndRobberPanel(const SCFishingCheckEventResult& result);
  void FlushLegendaryFishPanel();
  void FlushTricklRewardPanel(const SCFishingGearUseResult& result);

 private:
  void BindButtons();
  void SetShown(Panel panel, bool shown);
  // The picture of a panel, made on its first fill.
  Sprite& PanelPicture(Handle<Sprite>& picture, const char* placeholder, Vec2 nudge);
  void ConfirmEvent(Panel panel, int param1);
  void HelpBigFish(int64_t owner);
  void AutoAnswer(Panel panel, double seconds, std::function<void()> answer);
  void UpdateOilTime(double remaining);
  void PlaceOilText(float left);
  void ShowGearDot(bool shown);
  int64_t BigFishOwner() const;

  XuiBaseView& view_;
  FishingData& data_;
  std::function<void(bool)> show_event_picture_;
  bool is_open_tricks_ = false;
  bool tip_effect_bool_ = false;
  Handle<Sprite> gear_dot_;
  Handle<Sprite> trick_reward_picture_;
  Handle<Sprite> trophy_picture_;
  Handle<Sprite> chest_picture_;
  Handle<Sprite> fisher_picture_;
  std::map<Panel, Token> auto_answers_;
  Token oil_count_down_;
  Token help_count_down_;
};

}  // namespace corvanth
