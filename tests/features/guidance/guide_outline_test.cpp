#include <gtest/gtest.h>

#include "features/guidance/guide/overlays/guide_art.h"

namespace corvanth {
namespace {

constexpr float kRounding = 0.01F;

bool Holds(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x - kRounding && inner.y >= outer.y - kRounding &&
         inner.Right() <= outer.Right() + kRounding && inner.Top() <= outer.Top() + kRounding;
}

// A tutorial's outline runs from the screen's edges to its hole, and nowhere past the screen, even
// for a hole at a corner or partly off the screen.
TEST(GuideOutlineTest, ClosesInFromTheScreensEdgesOntoTheHoleAndStaysOnTheScreen) {
  constexpr int kFrames = 15;
  const Size screen{1334, 768};
  const Rect whole{Vec2{}, screen};
  for (const Rect& hole : {Rect{600, 350, 120, 60}, Rect{1250, 690, 80, 70},
                           Rect{-20, 300, 100, 60}, Rect{1300, 740, 90, 60}}) {
    SCOPED_TRACE(testing::Message() << hole.x << " " << hole.y);
    const Rect target = hole.Intersection(whole);
    Rect before = whole;
    for (int frame = 0; frame <= kFrames; ++frame) {
      const Rect outline = GuideArt::ClosingOutline(screen, hole, 1.0 * frame / kFrames);
      EXPECT_TRUE(Holds(whole, outline)) << frame;
      EXPECT_TRUE(Holds(outline, target)) << frame;
      EXPECT_TRUE(Holds(before, outline)) << frame;
      before = outline;
    }
    EXPECT_TRUE(Holds(target, before));
  }
}

}  // namespace
}  // namespace corvanth
