#pragma once

#include "features/common/model_animate.h"
#include "protocol/soul.h"
#include "ui/lists/base_render.h"

namespace corvanth {

// A soul's living picture and its level, in a template that uses "layout_soul_cell".
class SoulRender : public BaseRender<BagSoul> {
 public:
  // For a soul that is not in the bag. Null empties the cell.
  void ShowSoul(const SoulRow* soul);

 private:
  void CreateChild() override;
  void OnFlush() override;

  Handle<ModelAnimate> picture_;
};

}  // namespace corvanth
