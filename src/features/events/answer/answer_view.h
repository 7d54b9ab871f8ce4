#pragma once

#include <optional>

#include "base/handle.h"
#include "base/token.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class AnimateSprite;
class AnswerData;
class NumberBar;

// The open question, the seconds left to its next state, the two answer areas with the one the
// player stands in lit, and the right or wrong effect when the answer is judged.
class AnswerView : public XuiBaseView {
 public:
  static constexpr double kEffectSeconds = 1.5;
  static constexpr int kRightEffect = 5301;
  static constexpr int kWrongEffect = 5300;

  explicit AnswerView(AnswerData& data);
  ~AnswerView() override;

  // Plays the right or wrong effect of the last result while a question is being answered.
  void QuestionResult();
  // True the right effect, false the wrong one, none hides it.
  void HideAnswerImg(std::optional<bool> is_right);
  void CloseAnswerEffect();

  // Walk to the first or the second answer area.
  void OnChooseA();
  void OnChooseB();

  // What the digits show: -1 until the first state.
  int64_t ShownSeconds() const;

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;

  void FlushQuestion();
  void FlushArea();
  void StartCountDown(double end_time);
  void SetDigits(int64_t seconds);
  void WalkToArea(int area);

  AnswerData& data_;
  Handle<AnimateSprite> effect_;
  Handle<NumberBar> digits_;
  Token countdown_;
  Token effect_timer_;
};

}  // namespace corvanth
