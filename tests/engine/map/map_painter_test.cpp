/*
 * Paints one small map whole and again as four quarters, and compares them pixel by pixel, so that
 * ground painted piece by piece shows no seams.
 */
#include "engine/map/painting/map_painter.h"

#include <gtest/gtest.h>

#include "base/content.h"
#include "engine/map/map_reader.h"

namespace corvanth {
namespace {

TEST(MapPainter, PiecesPaintedApartMatchTheWhole) {
  const ContentRoot content;
  const Result<MapPlan> plan = ParseMapPlan(content, "test.xml", R"(
      <map width="512" height="512" ground="grass">
        <ground kind="dirt" curve="0,2 8,9 16,16" width="3" rough="0.5"/>
        <ground kind="cliff" ellipse="1,11 3,5" rough="0.5"/>
        <ground kind="chasm" ellipse="16,6 3,5" rough="0.5"/>
        <ground kind="water" ellipse="8,6 3,2.5" rough="0.3"/>
        <ground kind="bridge" rect="7,9 10,11"/>
        <prop kind="lamp_post" at="8,12"/>
        <prop kind="lily_pads" at="8,5"/>
      </map>)");
  MapPainter painter(content);
  const Result<Bitmap> whole = painter.PaintGround(*plan, {{0, 0, 512, 512}, 512, 512});
  ASSERT_TRUE(whole) << whole.Message();
  int differing = 0;
  for (const TilePos corner : {TilePos{0, 0}, {256, 0}, {0, 256}, {256, 256}}) {
    // Pixel rows count down from the top, but an area's y counts up from the bottom: the corner at
    // row 256 has y 0, the one at row 0 has y 256.
    const Rect area{corner.x, 256 - corner.y, 256, 256};
    const Result<Bitmap> piece = painter.PaintGround(*plan, {area, 256, 256});
    for (int i = 0; i < 256 * 256; ++i) {
      const Color apart = piece->pixels[i];
      const Color together = whole->At(corner.x + i % 256, corner.y + i / 256);
      // Green may differ by up to 2.
      differing += std::abs(apart.g - together.g) > 2;
    }
  }
  EXPECT_EQ(differing, 0);

  // Two equally blank pictures would match as well, so a spot in the water must be clearly blue.
  const Color pond = whole->At(255, 290);
  EXPECT_GT(pond.b, pond.r + 40);
}

}  // namespace
}  // namespace corvanth
