#pragma once

#include "features/common/arenas/field_head_panel.h"

namespace corvanth {

// The cross arena's head panel: its prepare count-down ends by telling the server it is ready,
// and its life bars find the opponent, whose record carries no scene object.
class KfFieldHeadPanel : public FieldHeadPanel {
 public:
  void SetPrepareTime(double time) override;

 private:
  void PrepareCompare();
  void Update() override;
};

}  // namespace corvanth
