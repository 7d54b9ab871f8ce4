#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "base/random.h"
#include "ui/screen_covers.h"

namespace corvanth {
namespace {

bool AnyByHand(const std::vector<Rect>& rects, const Rect& question) {
  return std::ranges::any_of(rects, [&](const Rect& rect) { return rect.Intersects(question); });
}

// A rectangle on a lattice, so that edges often meet exactly, sizes are sometimes zero or
// negative, and some lie far outside the others.
Rect AnyRect(Random& random, int largest) {
  const auto at = [&] { return static_cast<float>(random.Int(-16, 80)) * 6.25F; };
  const auto size = [&] { return static_cast<float>(random.Int(-2, largest)) * 6.25F; };
  return {at(), at(), size(), size()};
}

// The index answers exactly as trying every rectangle does, for any set and any question.
TEST(RectIndexTest, AnswersAsTryingEveryRectangle) {
  Random random(7);
  RectIndex index;
  for (int round = 0; round < 300; ++round) {
    std::vector<Rect> rects(random.Int(0, 40));
    for (Rect& rect : rects) rect = AnyRect(random, 24);
    index.Build(rects);
    for (int question = 0; question < 200; ++question) {
      // Small questions, the size of a board's part, find the cells' edges.
      const Rect asked = AnyRect(random, question % 2 == 0 ? 3 : 24);
      ASSERT_EQ(index.AnyIntersects(asked), AnyByHand(rects, asked))
          << "round " << round << " asked " << asked.x << "," << asked.y << " " << asked.width
          << "x" << asked.height;
    }
  }
}

TEST(RectIndexTest, EdgesThatOnlyTouchAndSidesThatAreNoNumber) {
  constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  struct Case {
    std::vector<Rect> rects;
    Rect asked;
  };
  const std::vector<Case> cases = {
      {{{0, 0, 100, 50}}, {100, 0, 10, 10}},                         // Touching the right edge.
      {{{0, 0, 100, 50}}, {99.99F, 49.99F, 10, 10}},                 // Just inside a corner.
      {{{0, 0, 100, 50}, {500, 500, 10, 10}}, {50, 0, 0, 10}},       // Of no width, inside.
      {{{10, 10, 0, 0}}, {0, 0, 100, 100}},                          // A cover of no size.
      {{{0, 0, 100, 50}}, {120, 60, -40, -30}},                      // Measured backwards.
      {{{0, 0, 100, 50}}, {kNan, 0, 10, 10}},                        // Not a number.
      {{{0, 0, 100, 50}, {kNan, 0, 10, 10}}, {50, 10, 10, 10}},      // A cover not a number.
      {{{0, 0, 100, 50}, {200, 0, kInfinity, 10}}, {900, 5, 1, 1}},  // A cover without end.
      {{{0, 0, 100, 50}}, {-kInfinity, 20, kInfinity, 1}},           // A question without end.
      {{{0, 0, 100, 50}}, {-kInfinity, -kInfinity, 1, 1}},
  };
  RectIndex index;
  for (size_t number = 0; number < cases.size(); ++number) {
    index.Build(cases[number].rects);
    EXPECT_EQ(index.AnyIntersects(cases[number].asked),
              AnyByHand(cases[number].rects, cases[number].asked))
        << "case " << number;
  }
}

}  // namespace
}  // namespace corvanth
