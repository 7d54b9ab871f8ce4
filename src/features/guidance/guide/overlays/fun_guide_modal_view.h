#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "features/guidance/guide/overlays/fun_guide_arrow_view.h"
#include "ui/windows/screen_view.h"

namespace corvanth {

class DrawNode;
struct GuideStep;

// Darkens all but a hole, and points an arrow at it. A tap in the hole completes the step.
// Rectangles are the screen's, and the setters need the window to be open.
class FunGuideModalView : public ScreenView {
 public:
  FunGuideModalView() : FunGuideModalView("layout_guide_mask", "arrow", GuideArrowStyle::kMask) {}

  // Disabled, it lets every touch through and only carries the arrow.
  void SetModalEnabled(bool enabled);
  // The same hole again, with the same reach, changes nothing: not even the callback.
  void SetHole(const Rect& hole, std::function<void()> on_click, bool is_whole_screen = false);
  // Without a direction it is hidden, and keeps its place.
  void SetArrow(const Rect& target, std::optional<GuideArrowDir> direction);
  // Shows or hides the arrow where it stands, and whatever comes with it.
  virtual void SetArrowVisible(bool visible);
  // A moment from now, an outline closes in on the hole.
  void StartPlayEffect();
  void ClickAreaHandler();
  // The masked step that it showed last, which already had its outline. Only compared, never
  // read: it may name a step that has gone.
  void SetGuideStepCfg(const GuideStep* step) { shown_step_ = step; }
  const GuideStep* GetGuideStepCfg() const { return shown_step_; }
  // What it shows the player on the screen, while open: the hole and the arrow.
  virtual std::vector<Rect> Marks() const;

 protected:
  FunGuideModalView(std::string record, std::string arrow_picture, GuideArrowStyle arrow_style);

  void LoadCallBack(int index, int loaded_times) override;
  void CloseCallBack(CloseReason) override;
  const FunGuideArrowView& Arrow() const { return *arrow_; }
  Node& ClickArea() const { return *click_area_; }

 private:
  void DoStartPlayEffect();
  void ShrinkOutline();
  void StopPlayEffect();

  std::string arrow_picture_;
  GuideArrowStyle arrow_style_;
  const GuideStep* shown_step_ = nullptr;
  Handle<Node> shade_;
  std::vector<Handle<Node>> tiles_;  // Row by row from the bottom left.
  Handle<Node> click_area_;
  Handle<DrawNode> outline_;
  Handle<FunGuideArrowView> arrow_;
  Rect hole_;
  bool is_whole_screen_ = false;
  std::optional<Rect> arrow_placement_;
  std::function<void()> on_click_;
  int outline_frame_ = 0;
  Token outline_delay_;
  Token outline_update_;
};

}  // namespace corvanth
