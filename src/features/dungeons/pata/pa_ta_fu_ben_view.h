#pragma once

#include "framework/constants/tab_index.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {

class PataData;

// The window's tabs, by their index.
namespace PaTa_Tab {
inline constexpr int TTT = TabIndex::TabOf(TabIndex::pata_babel);   // The climbing tower.
inline constexpr int TXG = TabIndex::TabOf(TabIndex::pata_welkin);  // The sky tower.
}  // namespace PaTa_Tab

// The climbing tower's window: the tower tab with the levels ahead and the server's record, and
// the sky tower's terraces.
class PaTaFuBenView : public TabbedView {
 public:
  explicit PaTaFuBenView(const PataData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
};

}  // namespace corvanth
