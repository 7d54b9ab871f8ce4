#pragma once

#include <cstdint>
#include <optional>

#include "base/handle.h"
#include "ui/controls/number_bar.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class WuJinJiTanData;

// The team experience dungeon's panel over the scene: the wave, kills and experience on the left,
// the three bonuses with the inspire and medicine buttons on the right, and the preparation's
// count-down in the middle. It lies behind every window and lets taps through to the scene.
class TeamExpFbInfoView : public XuiBaseView {
 public:
  explicit TeamExpFbInfoView(WuJinJiTanData& data);

  void OnClickOpenGuWuView();
  void OnClickOpenEfficiencyView();
  void FlushPrepareTime();
  // Slides the bonus block out of sight, or back. Nothing in the game calls it.
  void OnChangeLayoutInspire(bool hide);
  // The runtime's bubble switch for the damage bonus, which shows nothing.
  void SetAddHurtBubbleVisit(bool) {}
  void ItemDataChangeCallback() { Flush(); }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void CloseCallBack(CloseReason reason) override;
  void PlaceBlocks();
  void Shake(std::string_view icon);
  void Still(std::string_view icon, std::string_view bubble);
  void FlushAction(bool inspired, bool medicine_on);
  void ShowSecondsLeft(double seconds);
  int TeamBonus() const;

  WuJinJiTanData& data_;
  bool is_click_guwu_ = false;
  bool is_click_medicine_ = false;
  Handle<NumberBar> end_time_bar_;
};

}  // namespace corvanth
