/*
 * Checks image decoding, scaling and compositing on tiny bitmaps, with a PNG saved to a temporary
 * folder and read back.
 */
#include "engine/graphics/imaging.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/graphics/compositing.h"

namespace corvanth {
namespace {

using namespace std::string_view_literals;
using testing::HasSubstr;

TEST(ImagingTest, APngComesBackAsSavedUnlessItIsTooLargeOrDamaged) {
  const TemporaryFolder folder;
  Bitmap bitmap(5, 3, {10, 20, 30, 40});
  // One odd pixel in a corner would show up a flipped or shifted picture.
  bitmap.At(4, 0) = kWhite;
  ASSERT_TRUE(SavePng(bitmap, folder.Path() / "new/a.png"));
  const std::string bytes = *ReadFile(folder.Path() / "new/a.png");

  EXPECT_EQ(DecodeImage(bytes)->pixels, bitmap.pixels);
  EXPECT_THAT(DecodeImage(bytes, 4).Message(), HasSubstr("too large"));
  for (const size_t length : {0, 3, 10, 45}) EXPECT_FALSE(DecodeImage(bytes.substr(0, length)));
}

TEST(ImagingTest, AHugeJpegIsRefusedFromItsHeader) {
  // The sv suffix keeps the zero bytes, at which a plain C string would end.
  constexpr auto kHeader = "\xFF\xD8\xFF\xE0\x00\x02\xFF\xC0\x00\x11\x08\x00\x10\xF0\x00\x03"sv;
  EXPECT_THAT(DecodeImage(kHeader).Message(), HasSubstr("too large"));
}

TEST(ImagingTest, TransparentPixelsLendNoColour) {
  Bitmap half(2, 1, {0, 255, 0, 0});
  half.At(0, 0) = {255, 0, 0};
  // Alpha averages to 127.5, rounded to 128, while the clear green pixel adds nothing to the red.
  EXPECT_EQ(Resize(half, 1, 1).At(0, 0), (Color{255, 0, 0, 128}));

  Bitmap target(3, 1);
  Composite(target, half, Transform{.tx = 0.5});
  EXPECT_EQ(target.At(1, 0), (Color{255, 0, 0, 127}));
}

}  // namespace
}  // namespace corvanth
