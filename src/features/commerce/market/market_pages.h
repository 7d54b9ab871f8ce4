#pragma once

#include <string>
#include <vector>

#include "features/commerce/market/market_data.h"
#include "features/commerce/market/market_rows.h"
#include "features/common/items/base_cell.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class MarketView;

// The buy tab: the category tree, three filters, one page of results and the page line.
class MarketBuyPage : public TabPage {
 public:
  // Entries of the three filter lists.
  static constexpr int kFilterCounts[] = {16, 7, 3};

  MarketBuyPage(MarketData& data, MarketView& view) : data_(data), view_(view) {}

 private:
  // A row of the tree: a group, or one of its categories.
  struct TreeRow {
    int group = 0;  // Positions from 1, as the tree remembers them.
    int child = 0;  // 0 for the group's own row.
  };

  void LoadCallBack() override;
  void ShowIndexCallBack() override { SearchFromFirstPage(); }
  void OnFlush(const FlushRequests&) override;

  void FillTree();
  void OnTreeRow(const TreeRow& row);
  void ResetFilters();
  void ToggleFilter(int list);
  void PickFilter(int list, int entry);
  void DrawFilters();
  void DrawPageLine();
  void AskPage();
  void SearchFromFirstPage();
  void Search();

  MarketData& data_;
  MarketView& view_;
  std::vector<MarketGroup> tree_;
  Handle<ListView<TreeRow>> tree_list_;
  Handle<ListView<MarketListingRender>> results_;
};

// The sell tab: the bag's sellable goods beside the player's own listings.
class MarketSellPage : public TabPage {
 public:
  static constexpr int kCellsPerPage = 20;

  MarketSellPage(MarketData& data, MarketView& view) : data_(data), view_(view) {}

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests&) override;

  MarketData& data_;
  MarketView& view_;
  Handle<BaseGrid<BaseCell>> grid_;
  Handle<ListView<MarketOwnListingRender>> own_;
};

}  // namespace corvanth
