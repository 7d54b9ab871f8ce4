#pragma once

#include <optional>

#include "features/growth/appearance/appearance_tabs.h"
#include "player/items/item_data.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {

class AppearanceData;

// The looks window: one modal window of fourteen tabs under a two-level bar. The five growth
// lines' image tabs are its own; the fashion and suit pages plug in through TabRegistry.
class AppearanceView : public TabbedView {
 public:
  explicit AppearanceView(AppearanceData& data);

  // A row of the list to select at the next redraw of an image or fashion page, from 1.
  void SetLsitSelectIndex(std::optional<int> row) { lsit_select_index_ = row; }
  // The pending row, which the page that takes it then owns.
  std::optional<int> TakeLsitSelectIndex() { return std::exchange(lsit_select_index_, {}); }

  // Runs each time the window goes from closed to open.
  Signal<>& Opened() { return opened_; }

  // An item that the bag starts to hold again: the second raising item of the shown line redraws
  // its tab, so that the raising loop can go on with it.
  void OnItemDataChange(const ItemChange& change);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void CloseCallBack(CloseReason reason) override;

  AppearanceData& data_;
  std::optional<int> lsit_select_index_;
  Signal<> opened_;
};

}  // namespace corvanth
