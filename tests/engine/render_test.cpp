/*
 * Builds small scenes of flat-coloured nodes, renders them, and compares single pixels and frame
 * statistics with values worked out by hand. The fixture's Show helper turns a bitmap into a
 * stretched sprite, and PixelAt or a whole screenshot reads the result back. Screen points count
 * up from the bottom left while bitmap rows count down from the top, so a row near the screen's
 * bottom is written as height minus something. Later tests cover the camera, the window fit, and
 * how images are batched and packed into texture pages.
 */
#include <gmock/gmock.h>

#include "engine/graphics/picture.h"
#include "engine/nodes/clip_node.h"
#include "engine/nodes/label.h"
#include "engine/nodes/progress_sprite.h"
#include "engine/nodes/shapes.h"
#include "support/engine_fixture.h"

namespace corvanth {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

// Matches when the channel differences add up to at most 4, which leaves room for rounding in
// blends; alpha is not compared.
MATCHER_P(IsColor, wanted, "") {
  *result_listener << arg.ToText();
  return std::abs(arg.r - wanted.r) + std::abs(arg.g - wanted.g) + std::abs(arg.b - wanted.b) <= 4;
}

class RenderTest : public EngineTest {
 protected:
  // Hangs the sprite under the given parent, or under the screen when there is none. The fit is
  // set to stretch so that the bitmap fills the frame whatever its own size: a 2x2 bitmap can
  // cover 10x10.
  template <typename T = Sprite>
  T& Show(Bitmap bitmap, const Rect& frame, Node* parent = nullptr) {
    T& sprite = (parent ? *parent : Screen()).template Add<T>();
    sprite.SetFit(Sprite::Fit::kStretch);
    sprite.SetPicture(Picture::FromBitmap(std::move(bitmap)));
    sprite.SetFrame(frame);
    return sprite;
  }

  Stage& stage_ = Stage::Instance();
  GameScene& scene_ = stage_.GetGameScene();
};

// The three widths overlap so that each strip of 10 shows who is on top: red to 10, green to 20,
// blue to 30. Blue has the highest z order but sits in an earlier group, so it still ends up
// underneath.
TEST_F(RenderTest, DrawsByGroupThenZOrderWithNegativeChildrenBehind) {
  Node& parent = Screen().Add<ColorRect>(kRed, Size(10, 10));
  parent.Add<ColorRect>(kGreen, Size(20, 10)).SetZOrder(-1);
  scene_.RenderGroup(GRQ_UI - 1).Add<ColorRect>(kBlue, Size(30, 10)).SetZOrder(99);
  // Centring the view on the screen's own centre makes world points and screen points coincide, so
  // the blue rectangle starts at the same corner as the others.
  scene_.SetViewCenter(stage_.ScreenSize().Center());

  EXPECT_EQ(PixelAt({5, 5}), kRed);
  EXPECT_EQ(PixelAt({15, 5}), kGreen);
  EXPECT_EQ(PixelAt({25, 5}), kBlue);
  EXPECT_EQ(PixelAt({30, 5}), kBlack);
}

TEST_F(RenderTest, OpacityTintAndGreyCascadeAndLightAdds) {
  Node& parent = Screen().Add();
  Sprite& sprite = Show(Bitmap(2, 2, {200, 100, 0}), {0, 0, 10, 10}, &parent);
  parent.SetOpacity(128);
  parent.SetTint({255, 0, 255});
  // Opacity scales 200 to 200 * 128 / 255, about 100, and the tint's zero green removes the 100 of
  // green.
  EXPECT_THAT(PixelAt({5, 5}), IsColor(Color{100, 0, 0}));

  parent.SetOpacity(255);
  parent.SetTint(kWhite);
  parent.SetGray(true);
  // Grey is a weighted sum, not a mean: 0.299 * 200 + 0.587 * 100 is about 119, where the plain
  // mean would be 100.
  EXPECT_THAT(PixelAt({5, 5}), IsColor(Color{119, 119, 119}));

  parent.SetGray(false);
  parent.Add<ColorRect>(Color{100, 100, 100}, Size(10, 10)).SetZOrder(-1);
  sprite.SetBlend(Blend::kAdd);
  // Adding {200, 100, 0} to the grey 100 behind it gives 300, 200 and 100, and the red is capped
  // at 255.
  EXPECT_THAT(PixelAt({5, 5}), IsColor(Color{255, 200, 100}));
}

TEST_F(RenderTest, APictureMayBeRepaintedInTheFrameThatUsesIt) {
  Picture picture;
  picture.size = {10, 10};
  // The colour tells which density was painted. A 10x10 picture in a 10x10 frame needs density 1
  // and comes out red; in a 30x30 frame it needs 3 and comes out blue.
  picture.painter = [](float density) {
    return TrimmedPainting(Bitmap(8, 8, density > 1 ? kBlue : kRed), {10, 10}, density);
  };
  const auto shared = std::make_shared<Picture>(picture);
  Show(Bitmap(1, 1), {0, 0, 10, 10}).SetPicture(shared);
  Show(Bitmap(1, 1), {20, 0, 30, 30}).SetPicture(shared);

  // One screenshot serves both reads, so the two paintings of the shared picture have to live side
  // by side in a single frame.
  const Bitmap shot = stage_.Screenshot();
  EXPECT_EQ(shot.At(5, shot.height - 5), kRed);
  EXPECT_EQ(shot.At(30, shot.height - 5), kBlue);
}

TEST_F(RenderTest, FiltersSmoothlyWithoutDarkFringes) {
  Bitmap half_clear(2, 1);
  half_clear.At(0, 0) = kWhite;
  Screen().Add<ColorRect>(kWhite, Size(100, 10));
  Show(half_clear, {0, 0, 100, 20});

  // Over white, the blend of a white and a clear pixel must stay white. Mixing in the clear
  // pixel's black would show here as a grey fringe.
  EXPECT_THAT(PixelAt({50, 5}), IsColor(kWhite));
  // Above the white strip the background is black. The two pixel centres stretch to x 25 and 75,
  // and the sample at 50.5 is 51% of the way to the clear one: 255 * 0.49 is about 125.
  EXPECT_NEAR(PixelAt({50, 15}).r, 125, 3);
}

TEST_F(RenderTest, NineSliceKeepsItsBorderAndFlipMirrors) {
  Bitmap framed(12, 12, kBlue);
  for (int y = 0; y < 12; ++y) framed.At(0, y) = framed.At(1, y) = kRed;
  Sprite& sprite = Show(framed, {0, 0, 120, 60});
  // With the borders kept at 4, the two red columns stay 2 wide. Plain stretching by 10 would make
  // them 20 wide, and x = 2 would be red.
  sprite.SetSlice({4, 4, 4, 4});
  EXPECT_EQ(PixelAt({1, 30}), kRed);
  EXPECT_EQ(PixelAt({2, 30}), kBlue);

  sprite.SetFlipX(true);
  EXPECT_EQ(PixelAt({118, 30}), kRed);
  EXPECT_EQ(PixelAt({1, 30}), kBlue);
}

TEST_F(RenderTest, ClipsByRectangleCircleAndPicture) {
  Node& box = Screen().Add();
  box.SetContentSize({10, 10});
  box.SetClipsChildren(true);
  box.Add<ColorRect>(kRed, Size(50, 50));
  EXPECT_EQ(PixelAt({9, 9}), kRed);
  EXPECT_EQ(PixelAt({10, 9}), kBlack);
  // The box leaves before the next part, or its red square would cover the corner that has to be
  // black there.
  box.RemoveFromParent();

  // Without a stencil the clip is a circle of radius 20 round (20, 20). The point (20, 2) is about
  // 17.5 from the centre and shows; the corner (2, 2) is about 24.7 away and is cut.
  auto& clip = Screen().Add<ClipNode>(Size(40, 40));
  auto& inside = clip.Add<ColorRect>(kRed, Size(50, 50));
  EXPECT_EQ(PixelAt({20, 2}), kRed);
  EXPECT_EQ(PixelAt({2, 2}), kBlack);
  inside.SetColor(kGreen);
  EXPECT_EQ(PixelAt({20, 2}), kGreen);

  Bitmap top_half(1, 2);
  // Row 0 is the top one, so the stencil lets through the upper half and the corner at (2, 38)
  // that the circle had cut.
  top_half.At(0, 0) = kWhite;
  WriteContent("stencil.png", top_half);
  clip.SetStencil("stencil.png");
  EXPECT_EQ(PixelAt({2, 38}), kGreen);
  EXPECT_EQ(PixelAt({20, 2}), kBlack);
}

TEST_F(RenderTest, ProgressSweepsFromTwelveOClock) {
  auto& sweep = Show<ProgressSprite>(Bitmap(2, 2, kRed), {0, 0, 40, 40});
  // 37.5% of a turn is 135 degrees, clockwise from the top to the lower right corner. (38, 10)
  // lies at about 117 degrees and is filled; (25, 2) at about 163 is not.
  sweep.SetPercent(37.5);
  EXPECT_EQ(PixelAt({39, 39}), kRed);
  EXPECT_EQ(PixelAt({38, 10}), kRed);
  EXPECT_EQ(PixelAt({25, 2}), kBlack);
  EXPECT_EQ(PixelAt({10, 30}), kBlack);

  sweep.SetReverse(true);
  EXPECT_EQ(PixelAt({10, 30}), kRed);
  EXPECT_EQ(PixelAt({39, 39}), kBlack);
}

TEST_F(RenderTest, FillsAConcavePolygonEvenlyAndOutlinesIt) {
  Screen().Add<DrawNode>().AddPolygon({{10, 10}, {90, 10}, {90, 90}, {50, 40}, {10, 90}},
                                      kRed.WithAlpha(128), 4, kGreen);
  const Bitmap shot = stage_.Screenshot();
  // This row passes under the notch, whose tip is at y 40, and keeps clear of the outline at both
  // sides. Triangles of the fill that overlapped would blend twice and give about 192 in place of
  // 128.
  for (int x = 14; x < 86; ++x)
    EXPECT_THAT(shot.At(x, shot.height - 25), IsColor(Color{128, 0, 0}));
  EXPECT_EQ(PixelAt({50, 70}), kBlack);
  EXPECT_EQ(PixelAt({50, 10}), kGreen);
}

TEST_F(RenderTest, CameraConvertsPointsAndStaysInsideTheWorld) {
  scene_.SetWorldSize({4000, 3000});
  scene_.SetCameraScale(2);
  scene_.SetViewCenter({1000, 1000});
  // The screen is 1334x768, so its centre is (667, 384). A point 10 to the right of the view
  // centre lands 10 * 2 farther on, at 687.
  EXPECT_EQ(scene_.WorldToScreen({1010, 1000}), Vec2(687, 384));
  EXPECT_EQ(scene_.ScreenToWorld({687, 384}), Vec2(1010, 1000));

  scene_.Shake(0.5, 20);
  Step();
  EXPECT_NE(scene_.WorldToScreen({1010, 1000}), Vec2(687, 384));
  Wait(0.5);
  EXPECT_EQ(scene_.WorldToScreen({1010, 1000}), Vec2(687, 384));

  scene_.SetViewCenter({-50, 0});
  // At scale 2 the view spans 667x384 of the world, and the centre asked for is pushed back until
  // that area starts at the world's corner.
  EXPECT_EQ(scene_.VisibleRect(), Rect(0, 0, 667, 384));
}

// Where the world's edge stops it, the camera steps past the edge as far as it takes to show the
// kept area inside the free room, and no farther than the centre it was asked for.
TEST_F(RenderTest, AtTheWorldsEdgeTheCameraStepsOutToShowTheKeptAreaInTheFreeRoom) {
  scene_.SetWorldSize({4000, 3000});
  scene_.SetFreeRoom({300, 200, 800, 400});  // The edges hold the centre from (667, 384) up.
  struct Case {
    const char* what;
    Vec2 wanted;
    Rect kept;
    Vec2 seen;
  };
  // At scale 1 a world x shows at 667 + x - centre. For the left edge, the kept area starts at 50
  // and must show at 300 or more, so the centre may be at most 417. At the top, 3000 must show at
  // 600 or less: 384 + 3000 - 600 is 2784. An area wider than the room gets no step at all.
  const Case cases[] = {
      {"the left edge", {100, 1500}, {50, 1450, 100, 100}, {417, 1500}},
      {"the top edge", {2000, 2950}, {1950, 2900, 100, 100}, {2000, 2784}},
      {"the corner", {100, 2950}, {50, 2900, 100, 100}, {417, 2784}},
      {"no farther than asked", {500, 1500}, {50, 1450, 100, 100}, {500, 1500}},
      {"already in the room", {600, 1500}, {550, 1450, 100, 100}, {667, 1500}},
      {"a room too small", {100, 1500}, {0, 1450, 1000, 100}, {667, 1500}},
      {"in the middle", {2000, 1500}, {1000, 1450, 100, 100}, {2000, 1500}},
  };
  for (const Case& c : cases) {
    scene_.SetKeptArea(c.kept);
    scene_.SetViewCenter(c.wanted);
    EXPECT_EQ(scene_.ViewCenter(), c.seen) << c.what;
  }
  scene_.SetKeptArea(std::nullopt);
  scene_.SetViewCenter({100, 1500});
  EXPECT_EQ(scene_.ViewCenter(), Vec2(667, 1500)) << "nothing kept";
}

TEST_F(RenderTest, TilesShowNoSeamsAtOddScales) {
  for (int i = 0; i < 12 * 8; ++i) {
    // The tiles are half transparent, so a gap shows as darker than 128 and an overlap as
    // brighter.
    Show(Bitmap(4, 4, kRed.WithAlpha(128)), {i % 12 * 256, i / 12 * 256, 256, 256},
         &scene_.RenderGroup(GRQ_TERRAIN));
  }
  stage_.Resize(1111, 613);
  scene_.SetViewCenter({1400.37, 1000.61});
  scene_.SetCameraScale(0.83);
  const Bitmap shot = stage_.Screenshot();
  EXPECT_EQ(std::ranges::count(shot.pixels, Color{128, 0, 0}), std::ssize(shot.pixels));
}

TEST_F(RenderTest, FitsTheScreenToAnyWindow) {
  struct Case {
    int width, height, screen_width;
    Rect viewport;
  };
  int resizes = 0;
  const Token listener = stage_.Resized().Connect([&] { ++resizes; });
  // The screen keeps a height of 768 and takes its width from the window's shape, here held
  // between 1024 and 1800. A 2000 wide window leaves bars of 100 at the sides; 512x584 shows
  // 1024x768 at half size with 100 above and below.
  for (const Case& each :
       {Case{2560, 1536, 1280, {0, 0, 2560, 1536}}, Case{2000, 768, 1800, {100, 0, 1800, 768}},
        Case{512, 584, 1024, {0, 100, 512, 384}}}) {
    stage_.Resize(each.width, each.height);
    EXPECT_EQ(stage_.ScreenSize(), Size(each.screen_width, 768));
    EXPECT_EQ(stage_.Viewport(), each.viewport);
    EXPECT_EQ(stage_.PixelToScreen(each.viewport.Corner()), Vec2(0, 768));
  }
  EXPECT_EQ(resizes, 3);
}

TEST_F(RenderTest, PicturesTextAndFillsShareADrawCallAndUploadOnce) {
  for (int i = 0; i < 50; ++i) {
    // Each bitmap has a width of its own, so the 50 pictures are distinct images. They must still
    // share one draw call with the text and fills, across two blend modes and a clip for each
    // sprite.
    Sprite& sprite = Show(Bitmap(40 + i, 60, kRed), {i * 20, 100, 40, 60});
    sprite.SetBlend(i % 2 ? Blend::kAdd : Blend::kNormal);
    sprite.SetClipsChildren(true);
    sprite.Add<Label>("Name 名字");
    sprite.Add<ColorRect>(kGreen, Size(40, 4));
  }
  stage_.BuildFrame();
  EXPECT_EQ(stage_.Stats().draw_calls, 1);
  stage_.BuildFrame();
  EXPECT_EQ(stage_.Stats().uploads, 0);

  // Moved this far, the whole screen node lies outside the view and should add no quads.
  Screen().SetPosition({-5000, 0});
  stage_.BuildFrame();
  EXPECT_EQ(stage_.Stats().quads, 0);
}

TEST_F(RenderTest, AFullPageIsEmptiedRatherThanSharedWithASecond) {
  stage_.SetMaxTextureSize(256);
  Show(Bitmap(60, 60, kRed), {0, 0, 60, 60});
  // About 16 images of this size fit a 256 page (4 * 62 is 248 with their margins), so 40
  // newcomers fill it more than twice. Two images are shown at a time, and the single draw call
  // proves that they share a page.
  for (int newcomer = 0; newcomer < 40; ++newcomer) {
    Sprite& passing = Show(Bitmap(60, 60, kGreen), {0, 0, 60, 60});
    for (int frame = 0; frame < 5; ++frame) {
      stage_.BuildFrame();
      ASSERT_EQ(stage_.Stats().draw_calls, 1);
    }
    passing.RemoveFromParent();
  }
}

TEST_F(RenderTest, PagesHoldImagesApartAndAreGivenBack) {
  stage_.SetMaxTextureSize(256);
  for (int i = 0; i < 40; ++i) Show(Bitmap(50 + i, 60, kRed), {0, 0, 90, 60});
  // This one is larger than a page may be, yet the checks below hold its image to the 256 square
  // as well.
  Show(Bitmap(600, 200, kRed), {0, 0, 600, 200});
  const BatchedFrame& frame = stage_.BuildFrame();
  std::map<int, std::vector<Rect>> taken;
  for (const Image* image : frame.uploads) {
    const Image::Placement& at = image->GetPlacement();
    // The area includes a margin of one pixel, so neighbours cannot bleed into each other when
    // filtered.
    const Rect area = Rect(at.x, at.y, image->Width(), image->Height()).Expanded(1);
    EXPECT_EQ(area.Intersection({0, 0, 256, 256}), area);
    for (const Rect& other : taken[at.page]) EXPECT_FALSE(area.Intersects(other));
    taken[at.page].push_back(area);
  }
  // The forty alone need about 177,000 pixels with margins, and a page has 65,536, so they cannot
  // fit on two.
  EXPECT_GT(stage_.Stats().texture_pages, 2);

  Screen().RemoveAllChildren();
  Show(Bitmap(8, 8, kRed), {0, 0, 8, 8});
  // Pages are given back over time, not at once. The small picture is still shown, so one page
  // stays.
  for (int i = 0; i < 200; ++i) stage_.BuildFrame();
  EXPECT_EQ(stage_.Stats().texture_pages, 1);
}

}  // namespace
}  // namespace corvanth
