#pragma once

#include <functional>
#include <string>

#include "features/growth/bagua/bagua_data.h"
#include "framework/constants/tab_index.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {

// The trigram window: the board, hunt and exchange tabs of the trigram pieces. The classic-book
// and card features plug their tabs in through TabRegistry under this window's module name.
class BaguaView : public TabbedView {
 public:
  static constexpr int GUAPAN = TabIndex::TabOf(TabIndex::bagua_guapan);
  static constexpr int XUNGUA = TabIndex::TabOf(TabIndex::bagua_xungua);
  static constexpr int DUIHUAN = TabIndex::TabOf(TabIndex::bagua_duihaun);

  explicit BaguaView(BaguaData& data);
  ~BaguaView() override;

  BaguaData& Data() const { return data_; }

  // For the hosted pages: a question whose OK runs `on_ok`.
  void OpenAlert(std::string text, std::function<void()> on_ok);

  // These reach the hunt and board pages, and do nothing before those are built.
  void ClearCellData(int index);
  void CancleSelectCurCell();
  void DisplayDingGuaEfct();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;

  BaguaData& data_;
};

}  // namespace corvanth
