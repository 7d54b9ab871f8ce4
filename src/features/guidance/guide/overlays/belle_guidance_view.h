#pragma once

#include "features/guidance/guide/overlays/fun_guide_modal_view.h"

namespace corvanth {

// The guide mask, with the guide girl and her words at the arrow's tail.
class BelleGuidanceView : public FunGuideModalView {
 public:
  BelleGuidanceView() : FunGuideModalView("layout_belle_guidance", "belle_arrow") {}

  // After SetArrow. Without an arrow she stays away.
  void SetBellePos(const std::string& words, bool is_whole_screen);
  // Her card too.
  std::vector<Rect> Marks() const override;

 private:
  void FitCardToSpeech();

  std::string words_;
};

}  // namespace corvanth
