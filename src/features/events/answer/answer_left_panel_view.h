#pragma once

#include <cstdint>
#include <string>

#include "base/handle.h"
#include "base/token.h"
#include "protocol/answer.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class AnswerData;

// A row of the top five: the name and score in the colour of the place.
class AnswerLeftPanelItemRender : public UnmarkedRender<QuestionRankUser> {
 protected:
  void OnFlush() override;
};

// At the left of the quiz ground: the player's score and experience, the time left in the
// activity, and the top five. A tap on the ranking opens what each rank earns.
class AnswerLeftPanelkView : public XuiBaseView {
 public:
  static constexpr int kShownRows = 5;
  // In its last seconds the activity warns that the ground is about to be left.
  static constexpr int64_t kLeaveWarningSeconds = 40;

  explicit AnswerLeftPanelkView(AnswerData& data);
  ~AnswerLeftPanelkView() override;

  // Below 10^8 in full, then in units of 10^8 to hundredths, from 10^12 in units of 10^12 to
  // tenths; never rounded up.
  static std::string ShortenExp(int64_t exp);

  void OnQuestionRank();
  void UpdataAnswerTime(double elapsed, double total);
  void CompleteAnswerTime();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;

  void StartEndCountDown();
  void DrawTimeLeft(int64_t seconds);

  AnswerData& data_;
  Handle<ListView<AnswerLeftPanelItemRender>> list_;
  Token countdown_;
};

}  // namespace corvanth
