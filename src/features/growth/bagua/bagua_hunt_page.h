#pragma once

#include "base/handle.h"
#include "features/growth/bagua/bagua_cell.h"
#include "features/growth/bagua/bagua_data.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

// The hunt tab: the single hunt with its free wait, ten hunts, and the bag of 150 cells in pages
// of sixteen, which sorts on request.
class BaguaHuntPage : public TabPage {
 public:
  static constexpr double kSortLockSeconds = 10;

  explicit BaguaHuntPage(BaguaData& data) : data_(data) {}
  ~BaguaHuntPage() override;

  // The altar's idle glow: five sparks that light and fade in turn, two seconds apart, for as
  // long as the tab lives. Nothing in play starts it yet.
  void CreateXunGuaEffct();
  void ClearCellData(int index);
  void CancleSelectCurCell();
  const BaseGrid<BaguaCell>* Grid() const { return bag_grid_.Get(); }

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack() override;
  void OnFlush(const FlushRequests& requests) override;
  void ReleaseCallBack() override;

  void FlushBag();
  void FlushXunGuaStatus();
  void OnClickOrderBagBtn();
  void OnClickItem(const BaguaPiece& piece);

  BaguaData& data_;
  Handle<BaseGrid<BaguaCell>> bag_grid_;
  Token xun_alert_;
  bool has_idle_effect_ = false;
};

}  // namespace corvanth
