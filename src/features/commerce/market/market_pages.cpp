#include "features/commerce/market/market_pages.h"

#include <algorithm>

#include "features/commerce/market/market_ctrl.h"
#include "features/commerce/market/market_rows.h"
#include "features/commerce/market/market_view.h"
#include "features/common/items/base_cell.h"
#include "features/common/tips/tips_api.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/items/bag_ctrl.h"
#include "player/items/item_data.h"
#include "protocol/game_enum.h"
#include "ui/controls/desc_tip.h"
#include "ui/controls/num_keypad.h"

namespace corvanth {
namespace {

// The group whose opening searches every category at once.
constexpr int kAllGroup = 0;
constexpr int kEquipmentGroup = 1;
// A group's arrow points down while the group is open and is turned a quarter counter-clockwise,
// to point right, while it is shut (rotations are clockwise).
constexpr float kShutArrowTurn = -90;
constexpr std::string_view kRowPicture = "img9_99";
constexpr std::string_view kChosenRowPicture = "img9_123";
const char* const kFilterFields[] = {"NameList1", "NameList2", "NameList3"};
// The sell tab's redraws: a bag record changed, the bag's list changed, the own listings arrived.
constexpr std::string_view kFlushItem = "item";
constexpr std::string_view kFlushItemList = "item_list";
constexpr std::string_view kFlushOwnList = "jishou_list";

int& SearchField(CSPublicSaleSearch& search, int list) {
  if (list == 0) return search.order;
  if (list == 1) return search.color;
  return search.password;
}

std::string FilterLabel(int list, int entry) {
  const std::vector<std::string> labels = LangList("Market", kFilterFields[list]);
  return At(labels, entry) ? labels[entry] : "";
}

}  // namespace

void MarketBuyPage::LoadCallBack() {
  tree_ = data_.GetTree();
  tree_list_ = Place<ListView<TreeRow>>("ph_tree", [this](RenderNode& row, const TreeRow& entry) {
    const MarketGroup& group = tree_[entry.group - 1];
    const MarketTreeState& state = data_.TreeState();
    const bool is_group = entry.child == 0;
    row.Text("lbl_group").SetVisible(is_group);
    row.Text("lbl_child").SetVisible(!is_group);
    row.Image("img_arrow").SetVisible(is_group);
    // Rows are reused between groups and categories: each draws its own background.
    if (is_group) {
      row.Text("lbl_group").Set(group.row.father_name);
      row.Image("img_arrow").SetRotation(state.cur_tree_index == entry.group ? 0 : kShutArrowTurn);
      row.Image("img_child_bg").SetPicture(ResPath::GetCommon(kRowPicture));
      return;
    }
    const bool chosen = state.cur_child_index == entry.child;
    row.Text("lbl_child")
        .Set(group.child[entry.child - 1].child_name,
             chosen ? COLOR3B::WHITE : COLOR3B::LIGHT_BROWN);
    row.Image("img_child_bg")
        .SetPicture(ResPath::GetCommon(chosen ? kChosenRowPicture : kRowPicture));
  });
  tree_list_->SetSelectCallBack([this](const TreeRow& row, int) { OnTreeRow(row); });
  results_ = Place<ListView<MarketListingRender>>("ph_results");
  results_->SetSelectCallBack([this](const SaleItem& listing, int) {
    data_.SetTipListing(listing);
    tips::OpenItem(listing.item, ItemTipOrigin::FROME_MARKET_GOUMAI);
  });
  for (int list = 0; list < 3; ++list) {
    const std::vector<int> entries = MarketData::GetBtnListData(kFilterCounts[list]);
    const std::string name = "ph_btnlist_" + std::to_string(list + 1);
    auto& dropdown = Place<ListView<int>>(name, [list](RenderNode& row, const int& entry) {
      row.Text("lbl_entry").Set(FilterLabel(list, entry));
    });
    dropdown.SetDataList(entries);
    dropdown.SetSelectCallBack([this, list](const int& entry, int) { PickFilter(list, entry); });
    OnClick("btn_filter_" + std::to_string(list + 1), [this, list] { ToggleFilter(list); });
  }
  OnClick("btn_search", [this] { view_.OpenSearch(); });
  OnClick("btn_prev", [this] {
    CSPublicSaleSearch& search = data_.GetSearchConfig();
    search.req_page = std::max(search.req_page - 1, 1);
    Search();
  });
  // The plain rule caps the next page at the page count, which would ask for page 0 when there
  // are no pages; no page below 1 goes out.
  OnClick("btn_next", [this] {
    CSPublicSaleSearch& search = data_.GetSearchConfig();
    search.req_page = std::min(search.req_page + 1, std::max(data_.GetTotalPage(), 1));
    Search();
  });
  OnClick("btn_page", [this] { AskPage(); });
  UntilRelease() += data_.search.Follow(*this);
  FillTree();
  DrawFilters();
}

void MarketBuyPage::FillTree() {
  const MarketTreeState& state = data_.TreeState();
  std::vector<TreeRow> rows;
  for (int group = 1; group <= std::ssize(tree_); ++group) {
    rows.push_back({group, 0});
    if (group != state.cur_tree_index) continue;
    for (int child = 1; child <= std::ssize(tree_[group - 1].child); ++child)
      rows.push_back({group, child});
  }
  tree_list_->SetDataList(rows);
  const MarketGroup* chosen = At(tree_, int64_t{state.cur_tree_index} - 1);
  const bool has_category =
      chosen && state.cur_child_index > 0 && state.cur_child_index <= std::ssize(chosen->child);
  GetNode("layout_filters").SetVisible(has_category);
  Button("btn_filter_1").SetVisible(has_category && chosen->row.father_id == kEquipmentGroup);
}

void MarketBuyPage::OnTreeRow(const TreeRow& row) {
  MarketTreeState& state = data_.TreeState();
  CSPublicSaleSearch& search = data_.GetSearchConfig();
  ResetFilters();
  if (row.child != 0) {
    state.cur_child_index = row.child;
    search.item_type = tree_[row.group - 1].child[row.child - 1].child_id;
    search.order = search.color = search.password = 0;
    FillTree();
    return SearchFromFirstPage();
  }
  const bool closes = state.cur_tree_index == row.group;
  state.cur_tree_index = closes ? 0 : row.group;
  state.cur_child_index = 0;
  FillTree();
  if (closes || tree_[row.group - 1].row.father_id != kAllGroup) return;
  search.item_type = search.order = search.color = search.password = 0;
  SearchFromFirstPage();
}

void MarketBuyPage::ResetFilters() {
  MarketTreeState& state = data_.TreeState();
  state.is_show_btnlist = {};
  state.btnlist_index = {};
  DrawFilters();
}

void MarketBuyPage::ToggleFilter(int list) {
  bool& shown = data_.TreeState().is_show_btnlist[list];
  shown = !shown;
  DrawFilters();
}

void MarketBuyPage::PickFilter(int list, int entry) {
  MarketTreeState& state = data_.TreeState();
  state.is_show_btnlist[list] = false;
  state.btnlist_index[list] = entry;
  SearchField(data_.GetSearchConfig(), list) = entry;
  DrawFilters();
  SearchFromFirstPage();
}

void MarketBuyPage::DrawFilters() {
  const MarketTreeState& state = data_.TreeState();
  for (int list = 0; list < 3; ++list) {
    const std::string number = std::to_string(list + 1);
    Button("btn_filter_" + number).SetCaption(FilterLabel(list, state.btnlist_index[list]));
    GetNode("layout_btnlist_" + number).SetVisible(state.is_show_btnlist[list]);
  }
}

void MarketBuyPage::OnFlush(const FlushRequests&) {
  const std::vector<SaleItem> rows = data_.GetSaleitemListMarket();
  Text("lbl_empty").SetVisible(rows.empty());
  results_->SetDataList(rows);
  results_->CancelSelect();
  DrawPageLine();
}

void MarketBuyPage::DrawPageLine() {
  const int total = data_.GetTotalPage();
  const int shown = std::min(data_.GetCurPage(), total);
  Button("btn_page").SetCaption(std::to_string(shown) + " / " + std::to_string(total));
  Button("btn_next").SetEnabled(shown < total);
  Button("btn_prev").SetEnabled(shown > 1);
}

// The keypad opens blank at 0; only a page that exists goes out: 1 up to the page count.
void MarketBuyPage::AskPage() {
  const int most = std::max(data_.GetTotalPage(), 1);
  UntilClose() +=
      NumKeypad::Ask({.value = 0, .min = 1, .max = most, .on_ok = [this, most](int64_t value) {
                        const int page = static_cast<int>(std::clamp<int64_t>(value, 1, most));
                        CSPublicSaleSearch& search = data_.GetSearchConfig();
                        if (page == search.req_page) return;
                        search.req_page = page;
                        Search();
                      }});
}

void MarketBuyPage::SearchFromFirstPage() {
  data_.GetSearchConfig().req_page = 1;
  Search();
}

void MarketBuyPage::Search() { MarketCtrl::Instance().SendPublicSaleSearch(); }

void MarketSellPage::LoadCallBack() {
  const std::vector<ItemDataWrapper> goods = ItemData::Instance().GetMarketItemDataList();
  const int cells = std::max(kCellsPerPage, (static_cast<int>(goods.size()) + kCellsPerPage - 1) /
                                                kCellsPerPage * kCellsPerPage);
  // The bag's open cells are counted once, as the tab is built.
  grid_ = Place<BaseGrid<BaseCell>>(
      "ph_bag", [open_cells = ItemData::Instance().max_knapsack_valid_num](BaseCell& cell,
                                                                           const ItemDataWrapper&) {
        cell.SetIsShowTips(false);
        cell.SetOpen(cell.GetIndex() < open_cells);
      });
  grid_->CreateCells(cells);
  grid_->SetSelectCallBack([this](const ItemDataWrapper& item, int) {
    if (item.item_id != 0) view_.OpenListing(item);
  });
  own_ = Place<ListView<MarketOwnListingRender>>("ph_own");
  own_->SetSelectCallBack([this](const SaleItem& listing, int) {
    data_.SetTipListing(listing);
    tips::OpenItem(listing.item, ItemTipOrigin::FROM_MARKET_JISHOU);
  });
  OnClick("btn_tidy",
          [] { BagCtrl::SendKnapsackStoragePutInOrder(GameEnum::STORAGER_TYPE_BAG, 0); });
  OnClick("btn_help", [] {
    DescTip::SetContent(Lang("Market", "JishouAfterTips"), Lang("Market", "JishouTips"));
  });
  UntilRelease() += data_.own.Follow(*this, kFlushOwnList);
  UntilRelease() +=
      ItemData::Instance().NotifyDataListChangeCallBack([this] { Flush(kFlushItemList); });
  UntilRelease() += ItemData::Instance().NotifyDataChangeCallBack(
      [this](const ItemChange&) { Flush(kFlushItem); });
  MarketCtrl::SendPublicSaleGetUserItemList();
}

// A change in the bag refills the grid only: the own listings keep where the player scrolled them
// until the server sends them again.
void MarketSellPage::OnFlush(const FlushRequests& requests) {
  if (requests.All() || requests.Has(kFlushItem) || requests.Has(kFlushItemList)) {
    grid_->SetDataList(ItemData::Instance().GetMarketItemDataList());
  }
  if (requests.All() || requests.Has(kFlushOwnList)) {
    own_->SetDataList(data_.GetSaleItemList());
    own_->JumpToIndex(1);
    Text("lbl_listings")
        .Set(Lang("Market", "Listings", data_.GetSaleItemCount(),
                  COMMON_CONSTS::PUBLICSALE_MAX_ITEM_COUNT));
  }
}

}  // namespace corvanth
