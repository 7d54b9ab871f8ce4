#pragma once

#include <functional>

#include "ui/layout/xui.h"

namespace corvanth {

// What every row and cell has, whatever its data.
class RenderNode : public LayoutPanel {
 public:
  // The node's bindings end here, while the redraw work that one of them ends is still alive.
  ~RenderNode() override { GetScope().Clear(); }

  // Builds the layout, and then runs CreateChild. A list does this for its rows.
  void SetUiConfig(const LayoutRef& layout);
  // A render put into a placeholder is built from the template inside it, if there is one.
  void OnPlaced(const LayoutRef& placeholder);

  // Its place in its list.
  int GetIndex() const { return index_; }
  void SetIndex(int index) { index_ = index; }
  bool IsSelect() const { return selected_; }
  void SetSelect(bool selected);

  // Makes it take taps even outside a list. Unlike SetOnClick, it leaves a list's selection
  // working.
  void AddClickEventListener(std::function<void()> on_click = {});

  // Draws the data again: at once, or in step mode within the next frames.
  void Flush();
  // A group's steps can be sent ahead of the others (StepPool::SetFirstGroup).
  void SetIsUseStepCalc(bool steps, int group = 0) {
    uses_steps_ = steps;
    step_group_ = group;
  }

 protected:
  // Once, before the first OnFlush.
  virtual void CreateChild() {}
  // A list reuses its rows, so this sets everything that depends on the data.
  virtual void OnFlush() {}
  virtual void OnSelectChange(bool /*selected*/) {}
  // A tap, before the click listener and the list's select callback.
  virtual void OnTap() {}
  // The node that shows while it is selected: the layout's "img_select", or else a gold frame.
  // Null for none.
  virtual Node* CreateSelectEffect();

  bool HasTapListener() const { return on_click_ || after_tap_; }
  // Ends before each OnFlush, when the row leaves the view and when it is removed: for a
  // count-down on the data.
  Scope& FlushScope() { return flush_scope_; }

 private:
  friend class ListCore;

  void Prepare();
  // Returns whether that is a change.
  bool MarkSelected(bool selected);
  void Redraw();
  void Park();
  void TakeTaps();

  int index_ = 0;
  bool prepared_ = false;
  bool selected_ = false;
  bool uses_steps_ = false;
  int step_group_ = 0;
  Handle<Node> select_effect_;
  std::function<void()> on_click_;
  // These two are its list's.
  std::function<void()> after_tap_;
  std::function<void()> after_flush_;
  Token step_;
  Scope flush_scope_;
};

// A row or a cell that shows one `Data`.
template <typename Data>
class BaseRender : public RenderNode {
 public:
  using DataType = Data;

  void SetData(Data data) {
    data_ = std::move(data);
    has_data_ = true;
    Flush();
  }

  void ClearData() {
    data_ = Data{};
    has_data_ = false;
    Flush();
  }

  // An empty cell has none, and its data is Data{}.
  bool HasData() const { return has_data_; }
  const Data& GetData() const { return data_; }

 private:
  Data data_{};
  bool has_data_ = false;
};

// A row or a cell that shows no mark of its own while selected: its owner shows the choice, or
// nothing does.
template <typename Data>
class UnmarkedRender : public BaseRender<Data> {
 protected:
  Node* CreateSelectEffect() override { return nullptr; }
};

}  // namespace corvanth
