#pragma once

#include <string>
#include <string_view>

#include "ui/lists/base_render.h"

namespace corvanth {

// One layer button of the boss pages: the layer's name on the common button, white on the lit
// button while chosen and deep brown on the plain one otherwise. Pages whose layouts name the two
// nodes otherwise give their names.
class BossLayerButton : public BaseRender<std::string> {
 protected:
  virtual std::string_view LabelNode() const { return "lbl_layer"; }
  virtual std::string_view BackgroundNode() const { return "img_layer_bg"; }

  void OnFlush() override;
  void OnSelectChange(bool selected) override;
};

}  // namespace corvanth
