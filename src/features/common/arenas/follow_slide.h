#pragma once

#include "base/handle.h"
#include "base/token.h"

namespace corvanth {

class MainuiMultiLayout;
class PushButton;

// Slides a scene's follow panel out of sight to the left and back. Once the slide out is over the
// panel hides and the button that brings it back shows; bringing it back, or letting go of the
// panel, ends a slide that is still under way.
class FollowSlide {
 public:
  FollowSlide(float width, double seconds) : width_(width), seconds_(seconds) {}

  void Attach(MainuiMultiLayout& panel, PushButton& show_button);
  // Cancels a pending hide and forgets both nodes, which stay where they are.
  void Detach();

  void SlideOut();
  void SlideIn();
  void SetVisible(bool visible);
  bool GetVisible() const;

 private:
  void MoveLayers(float x);

  float width_;
  double seconds_;
  Handle<MainuiMultiLayout> panel_;
  Handle<PushButton> show_button_;
  Token hide_step_;
};

}  // namespace corvanth
