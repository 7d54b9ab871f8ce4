#pragma once

#include <string_view>

#include "base/handle.h"
#include "base/token.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class DefenseFbData;
class LayoutPanel;
class Node;
class NumberBar;
class Sprite;

// The tower-defence status panel at the left edge: the wave, the douhun held, the experience and
// the escaped monsters, four tower buttons that explain each type, and a banner in the middle of
// the screen that counts down the preparation or announces a wave, with a tip picture for tower
// building and boss arrivals.
class DefenseFbView : public XuiBaseView {
 public:
  static constexpr const char* kTimeTipKey = "defense_fb_time_tip";
  static constexpr double kTipSeconds = 5;
  static constexpr double kWaveBannerSeconds = 3;
  static constexpr double kFadeSeconds = 0.5;

  explicit DefenseFbView(DefenseFbData& data);
  ~DefenseFbView() override;

  // Shows the prompt of one reason; an ordinary update leaves the screen as it is.
  void DefenseFbTimePrompt(int reason);
  void OnClickDefense(int tower_type);
  // The reason of the last prompt; 0 after loading and after release.
  int LastReason() const { return reason_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;

  void HidePrompts();
  void ShowBanner(bool wave_caption);
  void ShowTip(std::string_view picture, double seconds);
  void ShowPrepareTime();
  void PlaceOnScreen(Node& node, float height_fraction);

  DefenseFbData& data_;
  int reason_ = 0;
  Handle<LayoutPanel> banner_;
  Handle<NumberBar> digits_;
  Handle<Node> tip_layer_;
  Handle<Sprite> tip_picture_;
  // Runs to its end time even while the panel is closed; a prompt or the release ends it.
  Token time_tip_;
};

}  // namespace corvanth
