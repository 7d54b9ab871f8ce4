#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/handle.h"
#include "features/common/items/reward_cells.h"
#include "protocol/common_struct.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// One row of a reward list: what it pays, a line of words and, for some lists, a badge.
struct RewardListRow {
  std::vector<ItemDataWrapper> items;
  std::string words;  // On "lbl_lscs".
  std::string badge;  // The picture of "img_rankbg"; empty leaves the layout's own.
};

// A row of a reward list. Rows are not chosen.
class RewardListRender : public UnmarkedRender<RewardListRow> {
 public:
  const RewardCells& Cells() const { return cells_; }

 protected:
  void CreateChild() override { cells_.Create(*this); }
  void OnFlush() override;

 private:
  RewardCells cells_;
};

// What makes one reward list window: its settings, where its list and close button are, where
// its rows come from, and what closing it does besides.
struct RewardListSpec {
  ViewSettings settings;
  std::string list_placeholder;
  std::string close_button;  // Empty when the frame closes it.
  std::function<std::vector<RewardListRow>()> rows;
  std::function<void()> on_close;
};

// A modal list of reward rows, refilled each time it is shown.
class RewardListView : public XuiBaseView {
 public:
  explicit RewardListView(RewardListSpec spec);
  ~RewardListView() override;

  // Null until the window is built.
  ListView<RewardListRender>* List() const { return list_.Get(); }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushRequests& requests, int index) override;
  void CloseCallBack(CloseReason reason) override;
  void ReleaseCallBack() override { list_ = {}; }

  std::string list_placeholder_;
  std::string close_button_;
  std::function<std::vector<RewardListRow>()> rows_;
  std::function<void()> on_close_;
  Handle<ListView<RewardListRender>> list_;
};

}  // namespace corvanth
