#pragma once

#include <array>

#include "base/handle.h"
#include "features/growth/fashion_suit/fashion_suit_data.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class BaseCell;
class NumberBar;
class RoleDisplay;

// A suit of the list: its background, its name and how many of its pieces are active.
class FashionSuitItemRender : public BaseRender<FashionSuitRow> {
 public:
  // The six backgrounds take turns down the list: suits 1 and 7 share the first.
  static int BackgroundOf(int suit_id);
  // Whether the suit counted as activated at the last redraw.
  bool IsActivated() const { return activated_; }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  bool activated_ = false;
};

// The suit tab of the looks window: every suit with its progress, its pieces, its bonus and its
// power, and the chosen suit tried on the role's own figure.
class FashionSuitPage : public TabPage {
 public:
  static constexpr int kCells = 6;

  explicit FashionSuitPage(FashionSuitData& data) : data_(data) {}

 private:
  void LoadCallBack() override { InitFashionSuit(); }
  void ShowIndexCallBack() override { OnFlushFashionSuit(); }
  void OnFlush(const FlushRequests& requests) override;
  void ReleaseCallBack() override { DeleteFashionSuit(); }

  void InitFashionSuit();
  void OnFlushFashionSuit() { SuitListSetData(); }
  void DeleteFashionSuit();

  void CreatSuitCapability();
  void CreatSuitCells();
  void CreatSuitListView();
  void SetSuitAllLable();
  void CreateFashionSuitBtn();
  void SuitListSetData();
  void SelectSuitCallBack(const FashionSuitRow& row);
  void ShowSuitCells(const FashionSuitRow& row);
  void DressPreview(const FashionSuitRow& row);
  void OnClickSuitExchange();

  FashionSuitData& data_;
  Handle<NumberBar> power_;
  std::array<Handle<BaseCell>, kCells> cells_;
  Handle<ListView<FashionSuitItemRender>> list_;
  Handle<RoleDisplay> preview_;
};

}  // namespace corvanth
