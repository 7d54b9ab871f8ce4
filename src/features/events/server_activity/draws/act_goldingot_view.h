#pragma once

#include <string_view>
#include <vector>

#include "base/handle.h"
#include "base/token.h"
#include "features/events/server_activity/hall/act_page_bases.h"

namespace corvanth {

class AnimateSprite;
class LuckyRollRender;

// The recharge draw: once the role's top-ups reach the current tier, the draw button wins bound
// gold that the server draws, revealed as four digits that flip from question marks. One draw is
// out at a time: the button waits for its result, or for the time-out.
class ActGoldingotView final : public ActBaseView {
 public:
  static constexpr std::string_view kLayout = "act_layout_goldingot";
  static constexpr int kDigits = 4;
  static constexpr float kDigitGap = 66;
  static constexpr int kReadyLight = 3042;
  static constexpr int kPointingHint = 3018;
  // A draw unanswered so long gives the button back.
  static constexpr double kDrawTimeoutSeconds = 10;

  explicit ActGoldingotView(const OperatorPageArgs& args);

  void RefreshView(std::string_view flush_param) override;

 private:
  void InitSubView();
  void MakeDigitCells();
  void DataRefresh();
  void OnBtnHandler();
  static void OnBtnGoGetHandler();
  void LotteryResult();
  void RollEndCallBack();
  void EndDraw();
  void ShowReadyLight(bool shown);
  void SetDigits(bool revealed, int amount);

  std::vector<Handle<LuckyRollRender>> cells_;
  Handle<AnimateSprite> ready_light_;
  Handle<AnimateSprite> pointing_hint_;
  int roll_count_ = 0;
  bool identifying_ = false;  // A result is being revealed.
  bool drawing_ = false;      // A draw is out and its result has not come.
  bool button_held_ = false;  // The draw button waits for that result, until the time-out.
  Token draw_timeout_;
  Token drawn_;
};

}  // namespace corvanth
