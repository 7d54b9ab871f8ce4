#pragma once

#include "ui/windows/xui_base_view.h"

namespace corvanth {

// Buys an inspiration for the fight, with coin or with gold. In the neutral zone the zone sells
// it, dearer and stronger; elsewhere the dungeon does.
class FuBenCheerView : public XuiBaseView {
 public:
  enum Option { kCoin = 1, kGold = 2 };

  FuBenCheerView();

  Option Chosen() const { return option_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;

  void Choose(Option option);
  void Inspire();

  Option option_ = kCoin;
};

}  // namespace corvanth
