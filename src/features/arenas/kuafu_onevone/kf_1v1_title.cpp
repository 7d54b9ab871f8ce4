#include "features/arenas/kuafu_onevone/kf_1v1_title.h"

#include "engine/nodes/node.h"
#include "framework/resources/ui_folders.h"
#include "ui/render_unit.h"

namespace corvanth {
namespace {

constexpr double kIconOffset = 190;  // Left of the plate's centre.
constexpr int kIconZOrder = 999;     // With the title picture, over the frame.

}  // namespace

void PlaceKf1V1TitleIcon(Node& root) {
  Node* plate = root.FindByName("layout_commmon_panel3");
  if (!plate) return;
  const Vec2 centre = plate->ContentSize().Center();
  RenderUnit::CreateImageInLayout({centre.x - kIconOffset, centre.y},
                                  ResPath::GetKf1V1("img_title_icon"), *plate, kIconZOrder)
      .SetName("img_title_icon");
}

}  // namespace corvanth
