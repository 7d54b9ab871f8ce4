#pragma once

#include "ui/widget_fixture.h"

namespace corvanth {

// One screen with every widget, and the pictures that windows commonly use.
class GalleryTest : public WidgetTest {
 protected:
  GalleryTest();

  int claims_ = 0;
  int chosen_rank_ = 0;
  Handle<ScrollView> ranks_;

 private:
  void FillControls();
  void FillRanks();
  void FillTree();
  void FillBag();
};

}  // namespace corvanth
