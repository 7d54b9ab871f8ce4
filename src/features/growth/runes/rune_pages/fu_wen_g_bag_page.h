#pragma once

#include <array>

#include "base/handle.h"
#include "features/growth/runes/rune_pages/fu_wen_g_data.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class EquipFuWenCell;
class FuWenGBagItemRender;
class FuWenGView;
class NumberBar;

// The rune bag tab: one page of sixteen cells that open as the rune level rises, the bag beside
// it, the page's power and attributes, the marrow score, the page switch and the sort.
class FuWenGBagPage : public TabPage {
 public:
  static constexpr std::string_view kSortCd = "sort_out_fuwen_cd";
  static constexpr double kSortCoolDown = 10;

  FuWenGBagPage(FuWenGData& data, FuWenGView& view) : data_(data), view_(view) {}
  ~FuWenGBagPage() override;

  void OnChangePage(int page, bool send);

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;
  void CloseCallBack() override;

  void FuWenBagInfoChange();
  void UpFuwenListData();
  void UpfuwenAttrData();
  void CalculateCap();
  void SelectCellCallBack(int page);
  void OnClickFuWenBag(const FuWenGBagRecord& record);
  void OnClickSortOut();
  void UpdateBagCD(double elapsed, double total);
  void CompleteBagCd();
  void HidePageList() { Show("layout_page_content", false); }

  FuWenGData& data_;
  FuWenGView& view_;
  Handle<BaseGrid<int>> page_grid_;
  std::array<Handle<EquipFuWenCell>, FuWenGData::kCells> fuwen_grid_;
  Handle<GridScroll<FuWenGBagItemRender>> fuwen_bag_;
  Handle<NumberBar> fuwen_cap_;
};

}  // namespace corvanth
