#pragma once

#include "ui/windows/tabbed_view.h"

namespace corvanth {

class FlyShoe;
class MapData;

// The map window: a page for the scene and a page for the world.
class MapView : public TabbedView {
 public:
  static constexpr int kLocalPage = 1;
  static constexpr int kWorldPage = 2;

  MapView(const MapData& data, FlyShoe& fly_shoe);

 private:
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
};

}  // namespace corvanth
