#pragma once

#include <string>

#include "base/handle.h"
#include "features/events/answer/answer_data.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// A band of ranks and the items it earns. It is drawn once, when it is made.
class RankPanelItemRender : public UnmarkedRender<QuestionRankRewardRow> {
 public:
  static constexpr int kCells = 4;

  // One rank, a range of ranks, or for the last band "rank N and below".
  static std::string RankName(const QuestionRankRewardRow& row, bool is_last);

 protected:
  void OnFlush() override;

 private:
  bool drawn_ = false;
};

// What each band of the quiz's ranking earns.
class AnswerRankPanelView : public XuiBaseView {
 public:
  explicit AnswerRankPanelView(AnswerData& data);
  ~AnswerRankPanelView() override;

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override { list_ = nullptr; }

  AnswerData& data_;
  Handle<ListView<RankPanelItemRender>> list_;
};

}  // namespace corvanth
