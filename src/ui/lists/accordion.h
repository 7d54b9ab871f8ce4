#pragma once

#include <functional>
#include <vector>

#include "base/maths.h"
#include "ui/lists/accordion_core.h"

namespace corvanth {

template <typename Data>
struct AccordionGroup {
  Data data{};
  std::vector<Data> child;
};

// A row of an accordion: a group's header or a child.
template <typename Data>
class AccordionItemRender : public BaseRender<Data> {
 public:
  AccordionPlace GetPlace() const { return place_; }
  bool IsChild() const { return place_.child > 0; }
  // Whether it is the open group's header.
  bool IsExpanded() const { return expanded_; }

 private:
  template <typename>
  friend class Accordion;

  AccordionPlace place_;
  bool expanded_ = false;
};

// A two-level list with at most one open group. As with ListView, `T` is a row class (an
// AccordionItemRender), or plain data drawn by a lambda. A header's "img_expanded" and
// "img_collapsed", if its template has them, show by themselves.
template <typename T>
class Accordion : public AccordionCore {
 public:
  using Row = std::conditional_t<std::is_base_of_v<RenderNode, T>, T, AccordionItemRender<T>>;
  using Data = typename Row::DataType;
  using Draw = std::function<void(Row& row, const Data& data)>;
  using Callback = std::function<void(const Data& data, AccordionPlace place)>;

  explicit Accordion(Draw draw = {}) : draw_(std::move(draw)) {}

  void SetData(std::vector<AccordionGroup<Data>> groups) {
    groups_ = std::move(groups);
    std::vector<int> counts;
    for (const auto& group : groups_) counts.push_back(static_cast<int>(group.child.size()));
    SetChildCounts(std::move(counts));
  }

  const Data* GetData(AccordionPlace place) const {
    const AccordionGroup<Data>* group = At(groups_, int64_t{place.group} - 1);
    if (!group) return nullptr;
    return place.child == 0 ? &group->data : At(group->child, int64_t{place.child} - 1);
  }
  // Null unless it is in view.
  Row* GetItemAt(AccordionPlace place) const { return static_cast<Row*>(RowOf(ItemOf(place))); }

  void SetExpandCallBack(Callback on_expand) { on_expand_ = std::move(on_expand); }
  void SetSelectCallBack(Callback on_select) { on_select_ = std::move(on_select); }
  // A child that it refuses is neither marked nor reported.
  void SetSelectFilter(std::function<bool(const Data&)> allows) { allows_ = std::move(allows); }

 private:
  std::unique_ptr<RenderNode> MakeRow() override { return std::make_unique<Row>(); }

  void BindRow(RenderNode& node, int item) override {
    auto& row = static_cast<AccordionItemRender<Data>&>(node);
    row.place_ = PlaceOf(item);
    row.expanded_ = row.place_ == AccordionPlace{GetExpandIndex(), 0};
    if (Node* mark = row.FindNode("img_expanded")) mark->SetVisible(row.expanded_);
    if (Node* mark = row.FindNode("img_collapsed")) mark->SetVisible(!row.expanded_);
    if (const Data* data = GetData(row.place_)) row.SetData(*data);
  }

  void AfterRowFlush(RenderNode& row) override {
    if (draw_) draw_(static_cast<Row&>(row), static_cast<Row&>(row).GetData());
  }

  // With copies, because the callback may replace itself or the data.
  void Report(Callback callback, AccordionPlace place) const {
    if (const Data* data = GetData(place); data && callback) callback(Data(*data), place);
  }

  void OnExpanded(int group) override { Report(on_expand_, {group, 0}); }
  bool MayChoose(AccordionPlace place) override { return !allows_ || allows_(*GetData(place)); }
  void OnChosen(AccordionPlace place) override { Report(on_select_, place); }

  std::vector<AccordionGroup<Data>> groups_;
  Draw draw_;
  Callback on_expand_;
  Callback on_select_;
  std::function<bool(const Data&)> allows_;
};

}  // namespace corvanth
