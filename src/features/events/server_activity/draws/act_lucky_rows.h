#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "base/handle.h"
#include "features/events/server_activity/server_activity_data.h"
#include "ui/lists/base_render.h"

namespace corvanth {

// The digit template of the pages that show a lucky-roll number.
inline constexpr std::string_view kLuckyDigitTemplate = "ph_luckynum";

class AnimateSprite;
class BaseCell;
class Sprite;

// One digit of a lucky-roll number: a question mark until it is revealed, then the digit. A digit
// that the row saw unrevealed flips to its number when revealed; one revealed the first time the
// row sees it shows at once.
class LuckyRollRender : public UnmarkedRender<LuckyRollDigit> {
 public:
  static constexpr int kGlowEffect = 3093;
  static constexpr double kHalfFlipSeconds = 0.3;

  // A digit of a page's row of them, from the page's digit template ("ph_luckynum"), centred on
  // the point above the row's own pictures.
  static LuckyRollRender& AddTo(Node& row, const LayoutRef& digit_template, int index, Vec2 centre);

  // Called with the row when a flip has finished.
  void CreateRollEndCallBack(std::function<void(LuckyRollRender&)> callback) {
    roll_end_ = std::move(callback);
  }
  void SetEffectVisible(bool visible);
  // The digit at once, without a flip.
  void ScrollToExactNumber(int number);
  // The question mark narrows away and the digit widens in its place.
  void RollingToNumber(int number);
  bool IsRolling() const { return is_rolling_; }

 private:
  void CreateChild() override;
  void OnFlush() override;

  void ShowDigitWindow(bool shown);
  Sprite& Digit(std::string_view picture);

  bool is_rolling_ = false;
  // -1 once the digit was seen unrevealed; the digit being flipped to afterwards.
  std::optional<int> tonumber_;
  Handle<Sprite> digit_;
  Handle<AnimateSprite> glow_;
  std::function<void(LuckyRollRender&)> roll_end_;
};

// One cell of the tomorrow-welfare wheel: an item at its centre. Its page selects it.
class ActMorrowWelfareRender : public BaseRender<ItemDataWrapper> {
 private:
  void CreateChild() override;
  void OnFlush() override;
  Node* CreateSelectEffect() override;

  Handle<BaseCell> cell_;
};

// A prize of the daily online lottery's ring; its page selects the prize drawn.
class ActDailyOnlineLotteryItemRender : public BaseRender<ItemDataWrapper> {
 public:
  static constexpr Size kSize{157, 112};

 private:
  void CreateChild() override;
  void OnFlush() override;
  Node* CreateSelectEffect() override;

  Handle<BaseCell> cell_;
};

// A step of the daily online lottery: the minutes online that earn its draw.
class ActDailyOnlineLotteryTimeRender : public UnmarkedRender<DailyOnlineLotteryRow> {
 private:
  void OnFlush() override;
};

}  // namespace corvanth
