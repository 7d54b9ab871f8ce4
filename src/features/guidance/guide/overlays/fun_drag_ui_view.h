#pragma once

#include "features/guidance/guide/overlays/fun_guide_modal_view.h"

namespace corvanth {

// A guide mask whose hole spans two controls. A hand shows the way; the player drags for real.
class FunDragUiView : public FunGuideModalView {
 public:
  // `on_time_up` runs a few seconds later, whatever the player does, unless the window has closed.
  void SetDragBetweenUi(const Node& from, const Node& to, std::function<void()> on_time_up);
  // What the hand carries; empty for nothing.
  // What the hand carries. The first picture stays until the overlay is released; no path changes
  // nothing.
  void SetDragImgPath(std::string_view path);

 private:
  void LoadCallBack(int index, int loaded_times) override;

  Handle<Node> hand_;
  Handle<Sprite> drag_image_;
};

}  // namespace corvanth
