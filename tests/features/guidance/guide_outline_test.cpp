#include <gtest/gtest.h>

#include "features/guidance/guide/overlays/guide_art.h"

namespace corvanth {
namespace {

constexpr float kRounding = 0.01F;

// A tutorial's outline begins as the screen and takes a fifteenth of the way to the hole's size a
// frame, centred on the hole all along: round a hole at a corner it reaches past the screen, and
// round one as wide as the screen it closes in from above and below only.
TEST(GuideOutlineTest, ShrinksByFifteenthsFromTheScreensSizeToTheHoleCentredOnIt) {
  const Size screen{1334, 768};
  for (const Rect& hole : {Rect{600, 350, 120, 60}, Rect{1236, 690, 52, 70}, Rect{0, 0, 80, 40},
                           Rect{0, 300, 1334, 90}}) {
    SCOPED_TRACE(testing::Message() << hole.x << " " << hole.y << " " << hole.width);
    const Vec2 centre = hole.Center();
    for (int frame = 0; frame <= GuideArt::kOutlineFrames; ++frame) {
      const Rect outline = GuideArt::ClosingOutline(screen, hole, frame);
      const float part = frame / 15.0F;
      EXPECT_NEAR(outline.width, screen.width + (hole.width - screen.width) * part, kRounding);
      EXPECT_NEAR(outline.height, screen.height + (hole.height - screen.height) * part, kRounding);
      EXPECT_NEAR(outline.Center().x, centre.x, kRounding) << frame;
      EXPECT_NEAR(outline.Center().y, centre.y, kRounding) << frame;
    }
    EXPECT_EQ(GuideArt::ClosingOutline(screen, hole, GuideArt::kOutlineFrames), hole);
  }
  const Rect corner = GuideArt::ClosingOutline(screen, {1236, 690, 52, 70}, 1);
  EXPECT_GT(corner.Right(), screen.width);
  EXPECT_GT(corner.Top(), screen.height);
}

}  // namespace
}  // namespace corvanth
