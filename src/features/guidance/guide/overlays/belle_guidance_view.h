#pragma once

#include "features/guidance/guide/overlays/fun_guide_modal_view.h"

namespace corvanth {

// The guide mask, with the guide girl and her words at the arrow's tail.
class BelleGuidanceView : public FunGuideModalView {
 public:
  BelleGuidanceView()
      : FunGuideModalView("layout_belle_guidance", "belle_arrow", GuideArrowStyle::kGirl) {}

  // After SetArrow. She comes with an arrow; a step without one leaves her as she stands, words
  // and all, until the step is done.
  void SetBellePos(const std::string& words);
  // She shows and hides with her arrow.
  void SetArrowVisible(bool visible) override;
  // Her card too.
  std::vector<Rect> Marks() const override;

 protected:
  void CloseCallBack(CloseReason reason) override;

 private:
  void FitCardToSpeech();

  std::string words_;
};

}  // namespace corvanth
