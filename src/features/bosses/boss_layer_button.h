#pragma once

#include <string>
#include <string_view>

#include "ui/lists/base_render.h"

namespace corvanth {

// One layer button of the boss pages: the layer's name on the common button, written light while
// it is not chosen, since the lobby's buttons are dark. Pages whose layouts name the two nodes
// otherwise give their names.
class BossLayerButton : public BaseRender<std::string> {
 protected:
  virtual std::string_view LabelNode() const { return "lbl_layer"; }
  virtual std::string_view BackgroundNode() const { return "img_layer_bg"; }

  void OnFlush() override;
  void OnSelectChange(bool selected) override;
};

}  // namespace corvanth
