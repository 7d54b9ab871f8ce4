#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "base/maths.h"
#include "ui/lists/list_core.h"

namespace corvanth {

// A list of `T`, which is either a row class (a BaseRender), or plain data drawn by a lambda:
//
//   list_ = Place<ListView<RankEntry>>("ph_list", [](RenderNode& row, const RankEntry& entry) {
//     row.Text("lbl_name").Set(entry.name);
//   });
//   list_->SetDataList(entries);
//
// The placeholder gives it its shape and its row template (ListCore::OnPlaced).
template <typename T, int kFirstIndex>
class ItemList : public ListCore {
 public:
  using Row = std::conditional_t<std::is_base_of_v<RenderNode, T>, T, BaseRender<T>>;
  using Data = typename Row::DataType;
  using Draw = std::function<void(Row& row, const Data& data)>;

  // `draw` runs after each OnFlush of a row, and when its selection changes.
  explicit ItemList(Draw draw = {}) : ListCore(kFirstIndex), draw_(std::move(draw)) {}

  // For a row class that takes arguments or settings.
  void SetRowFactory(std::function<std::unique_ptr<Row>()> make) { make_row_ = std::move(make); }

  // The scroll position and the selected index stay.
  void SetDataList(std::vector<Data> list) {
    data_.assign(std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
    Reload(CellCount());
  }

  // By index, for a grid with gaps. What lies outside its cells is left out.
  void SetDataMap(const std::map<int, Data>& by_index) {
    data_.assign(static_cast<size_t>(least_cells_), std::nullopt);
    for (const auto& [index, data] : by_index) {
      if (auto* cell = At(data_, int64_t{index} - kFirstIndex)) *cell = data;
    }
    Reload(CellCount());
  }

  void Append(Data data) {
    data_.emplace_back(std::move(data));
    Reload(CellCount(), static_cast<int>(data_.size()) - 1);
  }

  void RemoveAt(int index) {
    if (!At(data_, int64_t{index} - kFirstIndex)) return;
    data_.erase(data_.begin() + (index - kFirstIndex));
    RemoveItem(index - kFirstIndex);
    if (GetCount() < least_cells_) Reload(least_cells_, GetCount());
  }

  // Nothing empties the cell.
  void UpdateOneCell(int index, std::optional<Data> data) {
    if (index < kFirstIndex || index - kFirstIndex >= GetCount()) return;
    const auto item = static_cast<size_t>(index - kFirstIndex);
    if (item >= data_.size()) data_.resize(item + 1);
    data_[item] = std::move(data);
    FlushItem(index);
  }

  // There are at least this many cells; those beyond the data are empty.
  void CreateCells(int count) {
    least_cells_ = std::max(0, count);
    Reload(CellCount());
  }
  void ExtendGrid(int count) { CreateCells(std::max(count, least_cells_)); }
  // One cell in each rectangle of the list's own space, in place of rows and columns.
  void CreateCellsByPos(const std::vector<Rect>& frames) {
    SetFixedCells(frames);
    CreateCells(static_cast<int>(frames.size()));
  }

  // Null for an empty cell.
  const Data* GetData(int index) const {
    const std::optional<Data>* data = At(data_, int64_t{index} - kFirstIndex);
    return data && *data ? &**data : nullptr;
  }
  const Data* GetSelectData() const { return GetData(GetSelectIndex().value_or(kFirstIndex - 1)); }
  std::vector<Data> GetDataList() const {
    std::vector<Data> list;
    for (const std::optional<Data>& data : data_) {
      if (data) list.push_back(*data);
    }
    return list;
  }

  // Only the rows in view exist, and only until the list scrolls or gets new data.
  Row* GetItemAt(int index) const { return static_cast<Row*>(RowOf(index - kFirstIndex)); }
  std::vector<Row*> GetItems() const {
    std::vector<Row*> rows;
    for (RenderNode* row : Rows()) rows.push_back(static_cast<Row*>(row));
    return rows;
  }

  // Makes the rows take taps and show the selection. An empty cell reports Data{}.
  void SetSelectCallBack(std::function<void(const Data& data, int index)> on_select) {
    on_select_ = std::move(on_select);
    SetRowsTakeTaps(true);
  }
  // An item that it refuses is neither marked nor reported.
  void SetSelectFilter(std::function<bool(const Data& data, int index)> allows) {
    allows_ = std::move(allows);
  }

 private:
  int CellCount() const { return std::max(least_cells_, static_cast<int>(data_.size())); }

  // A copy, because the callback that gets it may replace the list's data.
  Data CopyOf(int item) const {
    const Data* data = GetData(item + kFirstIndex);
    return data ? *data : Data{};
  }

  std::unique_ptr<RenderNode> MakeRow() override {
    if constexpr (std::is_default_constructible_v<Row>) {
      if (!make_row_) return std::make_unique<Row>();
    }
    return make_row_();
  }

  void BindRow(RenderNode& row, int item) override {
    const Data* data = GetData(item + kFirstIndex);
    BaseRender<Data>& render = static_cast<Row&>(row);
    data ? render.SetData(*data) : render.ClearData();
  }

  void AfterRowFlush(RenderNode& row) override {
    if (draw_) draw_(static_cast<Row&>(row), static_cast<BaseRender<Data>&>(row).GetData());
  }

  bool MaySelect(int item) override {
    return !allows_ || allows_(CopyOf(item), item + kFirstIndex);
  }

  void OnSelected(int item) override {
    if (const auto on_select = on_select_) on_select(CopyOf(item), item + kFirstIndex);
  }

  std::vector<std::optional<Data>> data_;
  int least_cells_ = 0;
  Draw draw_;
  std::function<std::unique_ptr<Row>()> make_row_;
  std::function<void(const Data&, int)> on_select_;
  std::function<bool(const Data&, int)> allows_;
};

// They differ only in where their indexes start; the placeholder decides the shape.
template <typename T>
using ListView = ItemList<T, 1>;
template <typename T>
using GridScroll = ItemList<T, 1>;
template <typename T>
using BaseGrid = ItemList<T, 0>;
template <typename T>
using ScrollGrid = ItemList<T, 0>;

}  // namespace corvanth
