#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "ui/lists/base_render.h"
#include "ui/lists/list_geometry.h"

namespace corvanth {

// What all lists and grids share: only the rows in view exist, and they are reused as it scrolls.
// The selection belongs to the list, so it outlasts the rows. A row is named after the list's
// placeholder and its index, "ph_list_3", for scripts and tutorials.
class ListCore : public ScrollView {
 public:
  // Takes from the placeholder its templates, "gap" and "padding", and its shape: "flow": "row"
  // scrolls sideways, "columns" makes a grid, and "columns" with "rows" makes pages.
  void OnPlaced(const LayoutRef& placeholder);

  // ---- For a list that is set up in code, before it gets data ----

  void SetTemplate(LayoutRef row);
  void SetColumns(int columns);
  void SetItemsInterval(float gap);
  void SetMargin(float margin);
  // Rows set their own content size in OnFlush, as chat lines do. Each new item is drawn once to
  // measure it, and a list that shows its end keeps to its end.
  void SetVariableRows(bool variable) { variable_rows_ = variable; }
  // Rows drawn in step mode, under a group whose steps can go first (StepPool::SetFirstGroup).
  void SetIsUseStepCalc(bool steps, int group = 0) {
    uses_steps_ = steps;
    step_group_ = group;
  }

  // ---- Items ----

  // Empty cells included.
  int GetCount() const { return static_cast<int>(geometry_.extents.size()); }
  void FlushAllItems();
  void FlushItem(int index);
  // Scrolls no further than it takes to show the item whole.
  void ScrollToIndex(int index);
  // Puts the item at the start of the view.
  void JumpToIndex(int index);

  // ---- Selection ----

  // As a tap does: runs the select callback. It also brings the item into view.
  void SelectIndex(int index);
  // Only moves the mark.
  void SetSelected(int index, bool selected = true);
  void CancelSelect();
  // A tap then flips an item's mark, and leaves the others.
  void SetIsMultiSelect(bool multi);
  bool IsSelected(int index) const { return selected_.contains(index - first_index_); }
  std::optional<int> GetSelectIndex() const;
  std::vector<int> GetSelectIndexes() const;

  // ---- Pages ----

  // The group becomes this list's page dots.
  void SetRadioBtn(RadioButton& dots);
  // Makes page dots just below the list; with `most`, no more dots than that, the later pages
  // having none.
  void CreateRadioBtn(std::optional<int> most = std::nullopt);

 protected:
  // In this interface, `index` counts from `first_index` and `item` from 0.
  explicit ListCore(int first_index) : first_index_(first_index) {}

  virtual std::unique_ptr<RenderNode> MakeRow() = 0;
  virtual void BindRow(RenderNode& row, int item) = 0;
  virtual void AfterRowFlush(RenderNode&) {}
  // Which of the templates the item is built from.
  virtual size_t KindOf(int /*item*/) const { return 0; }
  virtual std::string RowName(int item) const;
  virtual void OnTap(int item) { SelectIndex(item + first_index_); }
  virtual bool MaySelect(int /*item*/) { return true; }
  virtual void OnSelected(int /*item*/) {}

  // There are now `count` items, and those before `first_changed` are as they were.
  void Reload(int count, int first_changed = 0);
  void RemoveItem(int item);
  void SetRowsTakeTaps(bool take);
  void SetFixedCells(const std::vector<Rect>& frames);
  RenderNode* RowOf(int item) const;
  std::vector<RenderNode*> Rows() const;
  // Where the item lies along the list, from its start: its first and its last pixel.
  std::pair<float, float> SpanOf(int item) const;
  int FirstIndex() const { return first_index_; }
  const std::string& RowPrefix() const { return row_prefix_; }

  void OnResize() override;
  void OnScroll() override { SyncRows(); }
  void OnPageChange() override;

 private:
  struct Slot {
    Handle<RenderNode> row;
    size_t kind = 0;
    bool stale = false;
  };

  Slot TakeSlot(size_t kind);
  void Park(const Slot& slot);
  void DropRows();
  void Bind(RenderNode& row, int item);
  void Position(RenderNode& row, int item);
  float Measure(int item);
  float ExtentOf(const Node& row) const;
  void Relayout();
  void SyncRows();
  void SyncPass();
  void ShowSelection();
  void ListenForTaps(RenderNode& row);

  int first_index_;
  ListGeometry geometry_;
  std::vector<LayoutRef> templates_;
  std::map<size_t, float> extent_by_kind_;
  std::map<int, Slot> shown_;  // By item.
  std::vector<Slot> parked_;
  std::set<int> selected_;
  std::string row_prefix_ = "row";
  Handle<RadioButton> dots_;
  std::optional<int> most_dots_;
  bool variable_rows_ = false;
  bool uses_steps_ = false;
  int step_group_ = 0;
  bool multi_select_ = false;
  bool rows_take_taps_ = false;
  // A row's OnFlush may change the list that is drawing it.
  bool syncing_ = false;
  bool sync_again_ = false;
};

}  // namespace corvanth
