#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/handle.h"
#include "features/events/server_activity/draws/gold_roll_wheel.h"
#include "features/events/server_activity/hall/act_page_bases.h"

namespace corvanth {

class AnimateSprite;
class LuckyRollRender;
struct EffectOptions;
struct RollMoneyData;

// The lucky-roll pages share their frame: a title, a description, a row of digit cells with the
// multiplier last, and the fetch button, whose light shows once every digit is revealed.
class ActLuckyRollBase : public ActBaseView {
 public:
  static constexpr int kButtonLight = 3042;

 protected:
  ActLuckyRollBase(const OperatorPageArgs& args, std::string_view layout);
  // The title, description and fetch button; false for an event without a row.
  bool InitFrame();
  // Digit cells in the row holder: `digits` number digits, the multiplication sign, the
  // multiplier, each `gap` apart.
  void MakeDigitCells(std::string_view holder, int digits, float gap);
  // The light's pace and place are the page's own; its default is a button glow's.
  void ShowFetchLight(bool shown, const EffectOptions& look);
  // Sends the fetch of `kind`, or says that a digit is still hidden.
  void Fetch(int roll_kind, int fetch_type) const;
  static bool AllRevealed(const RollMoneyData& record);

  std::vector<Handle<LuckyRollRender>> cells_;

 private:
  Handle<AnimateSprite> light_;
};

// The coin number: six digits and a multiplier, one revealed a day by the server; the page shows
// them and fetches the reward once all are revealed.
class ActLuckyRollCoinView final : public ActLuckyRollBase {
 public:
  static constexpr std::string_view kLayout = "layout_lucky_roll_coin";
  static constexpr int kDigits = 6;

  explicit ActLuckyRollCoinView(const OperatorPageArgs& args);
  void RefreshView(std::string_view flush_param) override;
};

// The gold number: two digits and a multiplier, each rolled by the player on a wheel of the
// numbers 0 to 9 once the day's activeness is reached. A rolled digit flips on its cell only when
// the pointer has stopped on it.
class ActLuckyRollGoldView final : public ActLuckyRollBase {
 public:
  static constexpr std::string_view kLayout = "layout_lucky_roll_gold";
  static constexpr std::string_view kPainting = "lucky_glod";
  static constexpr int kDigits = 2;
  static constexpr float kRingRadius = 125;
  static constexpr float kFirstPointer = 15;

  explicit ActLuckyRollGoldView(const OperatorPageArgs& args);
  void RefreshView(std::string_view flush_param) override;

  const GoldRollWheel& Wheel() const { return wheel_; }

 private:
  void MakeNumberRing();
  void OnClickBeginButton();
  void Turning();
  void AfterTurn();
  void CompleteCD();
  void CompleteCDNext();

  GoldRollWheel wheel_;
  std::optional<int> cur_roll_index_;
};

}  // namespace corvanth
