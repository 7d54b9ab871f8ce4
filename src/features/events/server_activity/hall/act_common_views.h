#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/handle.h"
#include "features/events/server_activity/combine/act_combine_data.h"
#include "features/events/server_activity/hall/act_page_bases.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;
class LayoutNodes;

// The item cells of a celebration row, kept from one flush to the next: a row shows every entry of
// its list, never has more cells than the longest list it has shown, and hides those that the
// current list does not fill.
class ActCommonCells {
 public:
  static constexpr float kScale = 62.0F / 88.0F;

  void Show(const LayoutNodes& row, const std::vector<ItemDataWrapper>& items);
  int Made() const { return static_cast<int>(cells_.size()); }

 private:
  static BaseCell& MakeCell(const LayoutNodes& row, int index);

  std::vector<Handle<BaseCell>> cells_;
};

// A reward row of the list page: its items, its words and one button.
class ActCommonOneItemRender : public UnmarkedRender<CombineListRow> {
 public:
  const ActCommonCells& Cells() const { return cells_; }

 private:
  void CreateChild() override;
  void OnFlush() override;

  ActCommonCells cells_;
};

// The celebration's list page: reward rows of a sub-activity, each with the button its state
// gives (the consumption tiers, the guild battles' grades).
class ActCommonOneView : public ActBaseViewTwo {
 public:
  static constexpr std::string_view kLayout = "layout_act_common_one_view";

  explicit ActCommonOneView(const OperatorPageArgs& args);
  void RefreshView(std::string_view flush_param) override;

 private:
  void InitView() override;

  Handle<ListView<ActCommonOneItemRender>> list_;
};

// The names of a ranking bracket: the first six qualifiers, over two column titles.
class ActCommonTreeListView : public XuiBaseView {
 public:
  static constexpr int kRows = 6;

  ActCommonTreeListView();
  void SetData(std::vector<CombineRankName> names, std::vector<std::string> titles);

 private:
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests& requests, int index) override;

  std::vector<CombineRankName> names_;
  std::vector<std::string> titles_;
};

// A bracket of the ranking page, and what its names line opens.
struct ActCommonTreeRow {
  CombineRankEntry entry;
  std::function<void(const CombineRankEntry&)> open_names;
};

class ActCommonTreeItemRender : public UnmarkedRender<ActCommonTreeRow> {
 private:
  void CreateChild() override;
  void OnFlush() override;

  ActCommonCells cells_;
};

// The celebration's ranking page: the brackets of the recharge ranking with the players who
// qualify, whose names open in a pop-up.
class ActCommonThreeView : public ActBaseViewTwo {
 public:
  static constexpr std::string_view kLayout = "layout_act_common_tree_view";

  explicit ActCommonThreeView(const OperatorPageArgs& args);
  void RefreshView(std::string_view flush_param) override;

 private:
  void InitView() override;

  Handle<ListView<ActCommonTreeItemRender>> list_;
};

// The celebration's picture page: a painting of the sub-activity and the button that leads to
// it. It changes only when the page is chosen.
class ActCommonTwoView : public ActBaseViewTwo {
 public:
  static constexpr std::string_view kLayout = "layout_act_common_two_view";

  explicit ActCommonTwoView(const OperatorPageArgs& args);
  void RefreshView(std::string_view flush_param) override;

 private:
  std::function<void()> go_;
};

}  // namespace corvanth
