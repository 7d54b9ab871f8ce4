/*
 * Shows a list through the few rows in view, while the extents and the selection are kept for all
 * items. Reload, RemoveItem and FlushItem mark the shown slots that they affect as stale; SyncRows
 * parks the rows that have left the view and binds those that are new or stale. Binding runs row
 * code that can call back into the list, so slots hold their rows by handle and a nested sync only
 * asks for another pass.
 */
#include "ui/lists/list_core.h"

#include <algorithm>

#include "base/maths.h"
#include "ui/layout/layout_node.h"

namespace corvanth {
namespace {

constexpr float kDotsHeight = 28;
constexpr int kMostSyncPasses = 4;

}  // namespace

// ---- Setting up ----

void ListCore::OnPlaced(const LayoutRef& placeholder) {
  if (!placeholder) return;
  for (const LayoutNode& row : placeholder->children) templates_.emplace_back(placeholder, &row);
  row_prefix_ = placeholder->name;
  // Columns and rows together make pages: columns 4 and rows 2 give 4 lanes and 8 cells to a page.
  // At least one lane is kept, because the geometry divides by that number.
  const bool paged = placeholder->columns > 0 && placeholder->rows > 0;
  const bool sideways = placeholder->flow == LayoutFlow::kRow;
  geometry_.padding = placeholder->Padding();
  geometry_.gap = placeholder->gap;
  geometry_.lanes = std::max(1, sideways && !paged ? placeholder->rows : placeholder->columns);
  geometry_.page_rows = paged ? placeholder->rows : 0;
  SetPaged(paged);
  SetDirection(paged || sideways ? ScrollDir::Horizontal : ScrollDir::Vertical);
}

void ListCore::SetTemplate(LayoutRef row) {
  templates_ = {std::move(row)};
  DropRows();
}

void ListCore::SetColumns(int columns) {
  geometry_.lanes = std::max(1, columns);
  DropRows();
}

void ListCore::SetItemsInterval(float gap) {
  geometry_.gap = gap;
  DropRows();
}

void ListCore::SetMargin(float margin) {
  geometry_.padding = {margin, margin, margin, margin};
  DropRows();
}

void ListCore::SetFixedCells(const std::vector<Rect>& frames) {
  geometry_.fixed = frames;
  // Frames count y from the bottom and the geometry from the top: in a list 200 high, a frame at y
  // 150 that is 40 high gets y 10.
  for (Rect& cell : geometry_.fixed) cell.y = ContentSize().height - cell.Top();
  // It lies over other widgets, and does not scroll.
  SetTouchEnabled(false);
  Inner().Parent()->SetClipsChildren(false);
  DropRows();
}

void ListCore::OnResize() {
  const Size size = ContentSize();
  const bool same_breadth =
      IsVertical() ? size.width == geometry_.view.width : size == geometry_.view;
  const bool keeps_rows = same_breadth && geometry_.vertical == IsVertical();
  geometry_.view = size;
  geometry_.vertical = IsVertical();
  ScrollView::OnResize();
  if (!keeps_rows) DropRows();
}

// Rows are built for the room that they have, so a change of shape builds them anew.
void ListCore::DropRows() {
  Inner().RemoveAllChildren();
  shown_.clear();
  parked_.clear();
  extent_by_kind_.clear();
  Reload(GetCount());
}

void ListCore::SetRadioBtn(RadioButton& dots) {
  dots_ = dots;
  dots.SetSelectCallback([self = Handle(this)](int page) {
    if (self) self->ChangeToPage(page);
  });
  OnPageChange();
}

void ListCore::CreateRadioBtn(std::optional<int> most) {
  most_dots_ = most;
  RadioButton& dots = Add<RadioButton>();
  dots.SetFrame({0, -kDotsHeight, ContentSize().width, kDotsHeight});
  SetRadioBtn(dots);
}

void ListCore::OnPageChange() {
  if (!dots_) return;
  dots_->SetDotCount(most_dots_ ? std::min(GetPageCount(), *most_dots_) : GetPageCount());
  dots_->ShowSelected(GetCurPageIndex());
}

// ---- Items ----

void ListCore::Reload(int count, int first_changed) {
  // Asked before the new length is set, which would move the end away.
  const bool keeps_to_end = variable_rows_ && IsAtEnd() && !IsMoving();
  selected_.erase(selected_.lower_bound(count), selected_.end());
  for (auto& [item, slot] : shown_) slot.stale |= item >= first_changed;
  std::vector<float> extents = geometry_.extents;
  extents.resize(static_cast<size_t>(count));
  for (int item = first_changed; item < count; ++item) {
    extents[static_cast<size_t>(item)] = Measure(item);
  }
  geometry_.extents = std::move(extents);
  Relayout();
  if (keeps_to_end) JumpToBottom();
}

void ListCore::RemoveItem(int item) {
  // The cell and the new offset come from the geometry as it was with the item. At offset 300,
  // removing an item above that is 50 high, with a gap of 10, leads to 240.
  const Rect cell = geometry_.CellOf(item);
  const bool lies_above = IsVertical() && geometry_.lanes == 1 && cell.y < Offset();
  const float offset = Offset() - cell.height - geometry_.gap;
  std::set<int> selected;
  // Marks follow their items: with 2, 5 and 7 selected, removing 5 leaves 2 and 6.
  for (const int other : selected_) {
    if (other != item) selected.insert(other > item ? other - 1 : other);
  }
  selected_ = std::move(selected);
  geometry_.extents.erase(geometry_.extents.begin() + item);
  for (auto& [other, slot] : shown_) slot.stale |= other >= item;
  Relayout();
  if (lies_above) JumpTo(offset);  // What the player is reading stays put.
}

// Rows of one kind share an extent, so one measured row serves for all of them; with variable
// rows, each item is bound to a spare row and measured. The row is then parked, for the next
// measurement or for SyncPass to take.
float ListCore::Measure(int item) {
  const size_t kind = KindOf(item);
  const float* known = Find(extent_by_kind_, kind);
  if (known && !variable_rows_) return *known;
  const Slot slot = TakeSlot(kind);
  if (variable_rows_) Bind(*slot.row, item);
  if (!slot.row) return 0;
  const float extent = extent_by_kind_[kind] = ExtentOf(*slot.row);
  Park(slot);
  return extent;
}

float ListCore::ExtentOf(const Node& row) const {
  return IsVertical() ? row.BoundsInParent().height : row.BoundsInParent().width;
}

void ListCore::Relayout() {
  geometry_.Update();
  SetInnerLength(geometry_.Length());
  OnPageChange();
}

void ListCore::FlushAllItems() { Reload(GetCount()); }

void ListCore::FlushItem(int index) {
  const int item = index - first_index_;
  if (!At(geometry_.extents, item)) return;
  if (Slot* slot = Find(shown_, item)) slot->stale = true;
  if (!variable_rows_) return SyncRows();
  const float extent = Measure(item);
  if (float* kept = At(geometry_.extents, item)) *kept = extent;
  Relayout();
}

void ListCore::ScrollToIndex(int index) {
  const int item = index - first_index_;
  if (!At(geometry_.extents, item) || MaxOffset() <= 0) return;
  if (geometry_.page_rows > 0) return JumpToPage(item / geometry_.PerPage() + 1);
  const Rect cell = geometry_.CellOf(item);
  const float start = IsVertical() ? cell.y : cell.x;
  const float end = IsVertical() ? cell.Top() : cell.Right();
  // With a view of 300 at offset 100, an item from 450 to 500 gives 200, and one from 50 to 100
  // gives 50. An item longer than the view is shown from its start, because the outer min wins.
  const float offset = std::min(start, std::max(Offset(), end - ViewLength()));
  if (offset != Offset()) JumpTo(offset);
}

std::pair<float, float> ListCore::SpanOf(int item) const {
  const Rect cell = geometry_.CellOf(item);
  return IsVertical() ? std::pair{cell.y, cell.Top()} : std::pair{cell.x, cell.Right()};
}

void ListCore::JumpToIndex(int index) {
  const int item = index - first_index_;
  if (geometry_.page_rows > 0 || !At(geometry_.extents, item)) return ScrollToIndex(index);
  const Rect cell = geometry_.CellOf(item);
  JumpTo(IsVertical() ? cell.y - geometry_.padding.top : cell.x - geometry_.padding.left);
}

// ---- Rows ----

std::string ListCore::RowName(int item) const {
  return Format("%s_%d", row_prefix_, item + first_index_);
}

RenderNode* ListCore::RowOf(int item) const {
  const Slot* slot = Find(shown_, item);
  return slot ? slot->row.Get() : nullptr;
}

std::vector<RenderNode*> ListCore::Rows() const {
  std::vector<RenderNode*> rows;
  for (const auto& [item, slot] : shown_) {
    if (slot.row) rows.push_back(slot.row.Get());
  }
  return rows;
}

ListCore::Slot ListCore::TakeSlot(size_t kind) {
  std::erase_if(parked_, [](const Slot& slot) { return !slot.row; });
  if (const auto found = std::ranges::find(parked_, kind, &Slot::kind); found != parked_.end()) {
    const Slot slot = *found;
    parked_.erase(found);
    slot.row->SetVisible(true);
    return slot;
  }
  RenderNode& row = Inner().AddChild(MakeRow());
  const LayoutRef layout = templates_.empty() ? nullptr : templates_[kind % templates_.size()];
  const Size cell = geometry_.fixed.empty() ? geometry_.CellSize() : geometry_.fixed[0].GetSize();
  if (layout || row.ContentSize().Empty()) row.SetContentSize(cell);
  // Measure reads the size right after binding, so a variable row can't wait for a step to draw
  // it.
  if (uses_steps_ && !variable_rows_) row.SetIsUseStepCalc(true, step_group_);
  if (rows_take_taps_) ListenForTaps(row);
  row.after_flush_ = [this, &row] { AfterRowFlush(row); };
  row.SetUiConfig(layout);
  return {row, kind};
}

void ListCore::Park(const Slot& slot) {
  if (!slot.row) return;
  slot.row->Park();
  parked_.push_back(slot);
}

void ListCore::Bind(RenderNode& row, int item) {
  row.SetIndex(item + first_index_);
  row.SetName(RowName(item));
  // The mark is in place for OnFlush, and OnSelectChange sees the new data.
  const bool changes = row.MarkSelected(selected_.contains(item));
  BindRow(row, item);
  if (changes) row.OnSelectChange(row.IsSelect());
}

// In the middle of its cell, and scaled down if it is too large for it.
void ListCore::Position(RenderNode& row, int item) {
  const Rect cell = geometry_.CellOf(item);
  const Size size = row.ContentSize();
  if (!size.Empty() && !variable_rows_) {
    const float fitting = std::min(cell.width / size.width, cell.height / size.height);
    if (fitting < row.Scale().x) row.SetScale(fitting);
  }
  row.SetAnchor(kAnchorCenter);
  // The geometry counts y down and nodes count it up, so a new inner height moves every row.
  // SyncPass therefore also positions rows that it did not bind.
  row.SetPosition({cell.Center().x, Inner().ContentSize().height - cell.Center().y});
}

// A call that comes while a pass is drawing rows only sets the flag, and the outer call then runs
// another pass. The limit on passes keeps a row that changes the list at each drawing from looping
// forever.
void ListCore::SyncRows() {
  sync_again_ = true;
  if (std::exchange(syncing_, true)) return;
  const Handle<ListCore> self = this;
  for (int pass = 0; self && pass < kMostSyncPasses && std::exchange(sync_again_, false); ++pass) {
    SyncPass();
  }
  syncing_ = false;
}

void ListCore::SyncPass() {
  const ListGeometry::Range visible = geometry_.Visible(Offset());
  // Rows that leave are parked first, so that the loop below can reuse them. An item whose kind
  // has changed needs a row built from another template.
  std::erase_if(shown_, [&](const auto& entry) {
    const auto& [item, slot] = entry;
    const bool stays = slot.row && visible.Holds(item) && slot.kind == KindOf(item);
    if (!stays) Park(slot);
    return !stays;
  });
  const Handle<ListCore> self = this;
  // Stops once drawing has changed the list, as the range may be out of date. Rows not reached
  // stay stale for the next pass.
  for (int item = visible.first; item < visible.end && self && !sync_again_; ++item) {
    if (!shown_.contains(item)) {
      Slot taken = TakeSlot(KindOf(item));
      taken.stale = true;
      shown_[item] = taken;
    }
    const Handle<RenderNode> row = shown_[item].row;
    // The flag is cleared before Bind, so that a change made while drawing can set it again.
    if (row && std::exchange(shown_[item].stale, false)) Bind(*row, item);
    if (row && !sync_again_) Position(*row, item);
  }
}

// ---- Selection ----

void ListCore::SetRowsTakeTaps(bool take) {
  if (!take || std::exchange(rows_take_taps_, true)) return;
  for (const std::unique_ptr<Node>& child : Inner().Children()) {
    if (auto* row = dynamic_cast<RenderNode*>(child.get())) ListenForTaps(*row);
  }
}

void ListCore::ListenForTaps(RenderNode& row) {
  row.after_tap_ = [this, &row] {
    // The index is read at the tap, because a reused row may have been bound to another item by
    // then. A row that is not the one shown for its index is ignored.
    const int item = row.GetIndex() - first_index_;
    if (RowOf(item) == &row) OnTap(item);
  };
  row.TakeTaps();
}

void ListCore::SetIsMultiSelect(bool multi) {
  multi_select_ = multi;
  SetRowsTakeTaps(multi);
}

void ListCore::SelectIndex(int index) {
  const int item = index - first_index_;
  if (!At(geometry_.extents, item) || !MaySelect(item)) return;
  // In single selection this marks the item even if it was marked already, and OnSelected runs
  // again. In multi-select, OnSelected also runs when the mark is taken away.
  SetSelected(index, !multi_select_ || !IsSelected(index));
  ScrollToIndex(index);
  OnSelected(item);
}

void ListCore::SetSelected(int index, bool selected) {
  const int item = index - first_index_;
  // Selecting an index outside the list therefore clears a single selection, as nothing is
  // inserted afterwards.
  if (selected && !multi_select_) selected_.clear();
  if (selected && At(geometry_.extents, item)) {
    selected_.insert(item);
  } else {
    selected_.erase(item);
  }
  ShowSelection();
}

void ListCore::CancelSelect() {
  selected_.clear();
  ShowSelection();
}

// Rows out of view get their mark from Bind later. AfterRowFlush runs here too, because what it
// draws may depend on the selection.
void ListCore::ShowSelection() {
  for (RenderNode* row : Rows()) {
    if (IsSelected(row->GetIndex()) == row->IsSelect()) continue;
    row->SetSelect(!row->IsSelect());
    AfterRowFlush(*row);
  }
}

std::optional<int> ListCore::GetSelectIndex() const {
  if (selected_.empty()) return std::nullopt;
  return *selected_.begin() + first_index_;
}

std::vector<int> ListCore::GetSelectIndexes() const {
  std::vector<int> indexes;
  for (const int item : selected_) indexes.push_back(item + first_index_);
  return indexes;
}

}  // namespace corvanth
