#pragma once

#include "features/common/items/base_cell.h"
#include "ui/controls/number_bar.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class FuBenPanelData;

// The VIP levels of a buy dialog: the role's and the next that buys more, joined by an arrow, or
// the role's alone in the middle. A level with a name shows its title picture instead of digits.
class VipBuyBoxes {
 public:
  // How far the role's box moves to stand alone in the middle.
  static constexpr float kAloneShift = 127;

  // The "VIP" word beside each box's digits, which layouts name as they like.
  struct WordNames {
    std::string_view now = "img_vip_1";
    std::string_view next = "img_vip_2";
  };

  VipBuyBoxes() = default;
  explicit VipBuyBoxes(WordNames words) : words_(words) {}

  void Build(const LayoutNodes& nodes);
  void Show(const LayoutNodes& nodes, int vip_level, int next_level) const;

 private:
  void ShowLevel(const LayoutNodes& nodes, std::string_view box, int level) const;

  WordNames words_;
  Handle<NumberBar> now_;
  Handle<NumberBar> next_;
  float now_x_ = 0;
};

// Buys one more copper entry for gold, as often as the VIP level allows in a day.
class CopperBuyView : public XuiBaseView {
 public:
  explicit CopperBuyView(FuBenPanelData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void OnBuy();

  FuBenPanelData& data_;
  VipBuyBoxes boxes_;
};

// Sweeps a copper layer already won, for sweep items. It stays until the result comes.
// A hall tab's sweep dialog: the list position it sweeps, the sweep item's cell, OK and Cancel.
// What the bag holds colours the item count, so each change of the bag redraws it.
class LayerSweepView : public XuiBaseView {
 public:
  using XuiBaseView::XuiBaseView;

 protected:
  // A list position of the tab; it opens the dialog.
  void OpenAt(int position);
  // The position swept; -1 before any.
  int Position() const { return saodang_index_; }
  BaseCell& Cell() const { return *cell_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  virtual void OnOk() = 0;

  int saodang_index_ = -1;
  Handle<BaseCell> cell_;
};

class CopperSaoDangView : public LayerSweepView {
 public:
  explicit CopperSaoDangView(FuBenPanelData& data);

  // A list position of the copper tab; it opens the dialog.
  void SetCopperIndex(int position) { OpenAt(position); }
  int GetCopperIndex() const { return Position(); }

 private:
  void OnFlush(const FlushRequests& requests, int index) override;
  void OnOk() override;

  FuBenPanelData& data_;
};

}  // namespace corvanth
