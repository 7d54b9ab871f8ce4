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

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  Handle<ModelAnimate> picture_;
};

// A cell of a list of souls (the bag, the decomposition grid): an empty cell shows no socket.
class SoulListRender : public SoulRender {
 private:
  void OnFlush() override;
};

}  // namespace corvanth
