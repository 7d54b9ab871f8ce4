#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/handle.h"
#include "ui/lists/base_render.h"

namespace corvanth {

// A row of pages with the current one in the middle at full size and its neighbours smaller on
// either side, as cards laid out on a table. Pages count from 1. A tap on a neighbour brings it
// to the middle; the select callback hears every page that becomes current, by a tap or a jump.
//   list_ = Place<PageScrollView<FloorCard>>("ph_floors", PageScrollOptions{.item_scale = 0.75});
//   list_->SetSelectCallBack([this](const FloorRow& row, int page) { ... });
//   list_->SetDataList(rows);
//   list_->JumpToPage(7);
// The placeholder gives the row its size, and its first child the layout of one page. A page is
// named after the placeholder and its number, "ph_floors_7", for scripts and tutorials.
struct PageScrollOptions {
  float item_scale = 0.75f;  // Of a page beside the current one.
  bool click_changes_page = true;
  // A tap on the current page tells the select callback again, for a row whose first current
  // page is not yet chosen and must be chosen by a tap.
  bool click_selects_current = false;
  double slide_seconds = 0.2;
};

// What every page row shares, whatever its pages show.
class PageScrollCore : public Node {
 public:
  static constexpr bool kFillsPlaceholder = true;

  void OnPlaced(const LayoutRef& placeholder);
  int GetCurPageIndex() const { return current_; }

 protected:
  explicit PageScrollCore(PageScrollOptions options) : options_(options) {}

  // Neighbours on each side that fit, at least one.
  int SideCount() const;
  // Puts a page `offset` pages from the current one in its place, at its size.
  void PlacePage(RenderNode& row, int offset, bool slide) const;
  std::string PageName(int page) const;
  const LayoutRef& PageLayout() const { return page_; }

  PageScrollOptions options_;
  int current_ = 1;

 private:
  float PageWidth() const;

  LayoutRef page_;
  std::string name_ = "page";
};

template <typename Render>
class PageScrollView : public PageScrollCore {
 public:
  using Data = typename Render::DataType;

  explicit PageScrollView(PageScrollOptions options = {}) : PageScrollCore(options) {}

  void SetSelectCallBack(std::function<void(const Data& data, int page)> on_select) {
    on_select_ = std::move(on_select);
  }

  // The current page stays, within the new pages. Every page shown is drawn again.
  void SetDataList(std::vector<Data> list) {
    data_ = std::move(list);
    current_ = std::clamp(current_, 1, std::max(1, GetPageCount()));
    for (auto& [page, row] : rows_) {
      if (row) row->RemoveFromParent();
    }
    rows_.clear();
    Relayout(false);
  }

  // To a page within 1..GetPageCount(); the select callback hears it.
  void JumpToPage(int page) {
    if (data_.empty()) return;
    current_ = std::clamp(page, 1, GetPageCount());
    Relayout(true);
    if (on_select_) on_select_(Copy(current_), current_);
  }

  int GetPageCount() const { return static_cast<int>(data_.size()); }
  // Only the pages in view have an item.
  Render* GetItem(int page) const {
    const auto found = rows_.find(page);
    return found != rows_.end() ? found->second.Get() : nullptr;
  }

 protected:
  void OnResize() override { Relayout(false); }

 private:
  // A copy, because the callback that gets it may replace the list's data.
  Data Copy(int page) const { return data_[static_cast<size_t>(page - 1)]; }

  void Relayout(bool slide) {
    const int first = std::max(1, current_ - SideCount());
    const int last = std::min(GetPageCount(), current_ + SideCount());
    std::erase_if(rows_, [first, last](auto& entry) {
      const bool out = entry.first < first || entry.first > last || !entry.second;
      if (out && entry.second) entry.second->RemoveFromParent();
      return out;
    });
    for (int page = first; page <= last; ++page) {
      const bool is_new = GetItem(page) == nullptr;
      // A page that comes into view appears where it belongs.
      PlacePage(RowOf(page), page - current_, slide && !is_new);
    }
  }

  Render& RowOf(int page) {
    if (Render* row = GetItem(page)) return *row;
    Render& row = Add<Render>();
    row.SetName(PageName(page));
    row.SetIndex(page);
    row.SetUiConfig(PageLayout());
    row.SetData(Copy(page));
    row.AddClickEventListener([this, page] { OnTapPage(page); });
    rows_[page] = row;
    return row;
  }

  void OnTapPage(int page) {
    if (page == current_) {
      if (options_.click_selects_current && on_select_) on_select_(Copy(page), page);
      return;
    }
    if (options_.click_changes_page) JumpToPage(page);
  }

  std::vector<Data> data_;
  std::map<int, Handle<Render>> rows_;
  std::function<void(const Data&, int)> on_select_;
};

}  // namespace corvanth
