#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "engine/graphics/picture.h"

namespace corvanth {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGlass{0, 0, 255, 90};  // Half clear, so that a pixel laid twice would show.
constexpr int kSide = 48;

// A painting's piece in the bitmap's pixels, its top row first; the picture is a point a pixel.
struct PixelRect {
  int left;
  int top;
  int right;
  int bottom;

  bool Overlaps(const PixelRect& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
};

PixelRect PixelsOf(const Rect& area) {
  const int top = kSide - static_cast<int>(area.Top());
  return {static_cast<int>(area.x), top, static_cast<int>(area.Right()),
          top + static_cast<int>(area.height)};
}

// The pieces laid back onto a clear bitmap, blending each pixel in, as drawing would.
Bitmap Recomposed(const Painting& painting) {
  Bitmap laid(kSide, kSide);
  const auto lay = [&laid](const Image& image, const Rect& area) {
    const PixelRect at = PixelsOf(area);
    for (int y = 0; y < image.Height(); ++y) {
      for (int x = 0; x < image.Width(); ++x) {
        const Color pixel = image.Pixels().At(x, y);
        Color& under = laid.At(at.left + x, at.top + y);
        if (pixel.a == 0) continue;
        under = under.a == 0 ? pixel : Color{pixel.r, pixel.g, pixel.b, 255};
      }
    }
  };
  if (painting.image) lay(*painting.image, painting.area);
  if (painting.other) lay(*painting.other, painting.other_area);
  return laid;
}

void Fill(Bitmap& bitmap, int left, int top, int right, int bottom, Color color) {
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) bitmap.At(x, y) = color;
  }
}

// A body low on the left, and a thin blade from its shoulder to the top right corner.
Bitmap BodyAndBlade() {
  Bitmap bitmap(kSide, kSide);
  Fill(bitmap, 4, 28, 20, 46, kRed);
  for (int step = 0; step < 26; ++step) bitmap.At(20 + step, 27 - step) = kGlass;
  return bitmap;
}

TEST(PictureTest, AFrameIsCutInTwoOnlyWhereThatSavesMuchClearSpace) {
  struct Case {
    std::string name;
    std::function<Bitmap()> make;
    bool cut;
  };
  const Case cases[] = {
      {"a compact figure",
       [] {
         Bitmap bitmap(kSide, kSide);
         Fill(bitmap, 10, 8, 30, 40, kRed);
         return bitmap;
       },
       false},
      {"a body and a raised blade", BodyAndBlade, true},
      {"two figures side by side, at different heights",
       [] {
         Bitmap bitmap(kSide, kSide);
         Fill(bitmap, 1, 2, 12, 16, kRed);
         Fill(bitmap, 30, 30, 47, 47, kGlass);
         return bitmap;
       },
       true},
      {"a blot at each end of a clear bar",
       [] {
         Bitmap bitmap(kSide, kSide);
         Fill(bitmap, 0, 0, 6, 6, kGlass);
         Fill(bitmap, 42, 0, 48, 6, kRed);
         return bitmap;
       },
       true},
  };
  for (const Case& test : cases) {
    const Bitmap bitmap = test.make();
    const Painting whole = TrimmedPainting(bitmap, {kSide, kSide}, 1);
    const Painting split = SplitTrimmedPainting(bitmap, {kSide, kSide}, 1);
    EXPECT_EQ(split.other != nullptr, test.cut) << test.name;
    EXPECT_EQ(Recomposed(split).pixels, Recomposed(whole).pixels)
        << test.name << ": a pixel lost or laid twice";
    EXPECT_EQ(split.Bounds().Top(), whole.area.Top()) << test.name;
    if (!test.cut) {
      EXPECT_EQ(split.Bytes(), whole.Bytes()) << test.name;
      continue;
    }
    EXPECT_FALSE(PixelsOf(split.area).Overlaps(PixelsOf(split.other_area))) << test.name;
    EXPECT_LT(split.Bytes(), whole.Bytes() * 3 / 4) << test.name;
  }
  EXPECT_EQ(SplitTrimmedPainting(Bitmap(kSide, kSide), {kSide, kSide}, 1).Bytes(), 0U);
}

TEST(PictureTest, BothPiecesOfACutFrameAreHit) {
  Picture frame;
  frame.size = {kSide, kSide};
  frame.painter = [](float density) {
    return SplitTrimmedPainting(BodyAndBlade(), {kSide, kSide}, density);
  };
  // Measured from the lower left corner.
  EXPECT_TRUE(frame.IsOpaqueAt({10, 10}));        // The body.
  EXPECT_TRUE(frame.IsOpaqueAt({40.5F, 40.5F}));  // The blade, near its tip.
  EXPECT_FALSE(frame.IsOpaqueAt({40, 10}));       // Clear, beside the body.
  ASSERT_NE(frame.painting.other, nullptr);
}

}  // namespace
}  // namespace corvanth
