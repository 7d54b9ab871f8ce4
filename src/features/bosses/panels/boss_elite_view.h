#pragma once

#include "ui/windows/xui_base_view.h"

namespace corvanth {

// The switch of the ancient grounds' follow list, between the layer's bosses and its elites.
class BossEliteView : public XuiBaseView {
 public:
  BossEliteView();

  // Slides the panel to one of its two places. Nothing asks for it yet.
  void ChangePositionX(bool flag);
  // True while the next press shows the elites.
  bool ShowsElitesNext() const { return elite_next_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ReleaseCallBack() override { elite_next_ = true; }

  void OnClickSwitch();

  bool elite_next_ = true;
};

}  // namespace corvanth
