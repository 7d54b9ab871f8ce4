/*
 * Takes a sliding panel through its whole life, from building and sliding out to coming back by
 * its button and being released, once for each way of moving it. SlidX hides which node moves, so
 * the same checks serve both kinds.
 */
#include "features/common/arenas/follow_slide.h"
#include "features/hud/hud.h"
#include "features/hud/mainui_multi_layout.h"
#include "framework/resources/res_path.h"
#include "support/scene_fixture.h"

namespace corvanth {
namespace {

constexpr Size kSize{247, 297};
constexpr float kFromTop = 225;
constexpr double kSeconds = 0.3;

class FollowSlideTest : public SceneTest {
 protected:
  // The panel has to be built before the button, whose place is taken from the panel's corner.
  void Build(FollowSlide& slide) {
    ASSERT_NE(slide.Build("TestFollow", kSize, kFromTop), nullptr);
    slide.AddShowButton(slide.PanelCornerOnHud(), {.name = "btn_test_show",
                                                   .picture = ResPath::GetMainui("kf_btn_right"),
                                                   .size = Size{40, 40}});
  }
};

// What slides, and where it stands once slid out and back.
struct MoveCase {
  FollowSlide::Moves moves;
  const char* what;
};

// Reads the text layer when the layers slide and the panel itself otherwise. Panel() is
// dereferenced, so call it only between Build and Release.
float SlidX(const FollowSlide& slide, FollowSlide::Moves moves) {
  const MainuiMultiLayout& panel = *slide.Panel();
  return moves == FollowSlide::Moves::kLayers ? panel.TextLayout().Position().x
                                              : panel.Position().x;
}

TEST_F(FollowSlideTest, EitherKindSlidesByTheWidthAndShowsItsButtonOnlyOnceOut) {
  EnterScene();
  for (const MoveCase c : {MoveCase{FollowSlide::Moves::kLayers, "layers"},
                           MoveCase{FollowSlide::Moves::kPanel, "panel"}}) {
    // Taken before building, so that the count after Release shows whether the panel left any part
    // behind on the HUD.
    const size_t parts_before = Hud::Instance().parts.All().size();
    FollowSlide slide(kSize.width, kSeconds, c.moves);
    Build(slide);
    Step(2);
    const float rest = SlidX(slide, c.moves);
    // The panel's top left corner at rest, where the button must stand although it is still
    // hidden.
    const Vec2 corner = slide.Panel()->ConvertToScreen({0, kSize.height});
    EXPECT_FLOAT_EQ(slide.ShowButton()->BoundsOnScreen().x, corner.x) << c.what;
    EXPECT_FLOAT_EQ(slide.ShowButton()->BoundsOnScreen().Top(), corner.y) << c.what;

    slide.SlideOut();
    // At 0.2 of 0.3 seconds the panel still counts as visible and the button stays hidden; at 0.4
    // both have switched.
    Wait(kSeconds - 0.1);
    EXPECT_FALSE(IsShown("btn_test_show")) << c.what;
    EXPECT_TRUE(slide.GetVisible()) << c.what;
    Wait(0.2);
    EXPECT_TRUE(IsShown("btn_test_show")) << c.what;
    EXPECT_FALSE(slide.GetVisible()) << c.what;
    EXPECT_FLOAT_EQ(SlidX(slide, c.moves), rest - kSize.width) << c.what;

    Tap("btn_test_show");
    Wait(kSeconds + 0.1);
    EXPECT_TRUE(slide.GetVisible()) << c.what;
    EXPECT_FALSE(IsShown("btn_test_show")) << c.what;
    EXPECT_FLOAT_EQ(SlidX(slide, c.moves), rest) << c.what;

    // Let go of within a slide out: the waiting step finds nothing to show.
    slide.SlideOut();
    // Stops a third of the way through the slide; the wait of a second then runs well past its
    // planned end.
    Wait(0.1);
    slide.Release();
    Wait(1);
    EXPECT_EQ(slide.Panel(), nullptr) << c.what;
    EXPECT_EQ(FindNode("btn_test_show"), nullptr) << c.what;
    EXPECT_EQ(FindNode("TestFollow"), nullptr) << c.what;
    EXPECT_EQ(Hud::Instance().parts.All().size(), parts_before) << c.what;
    // Nothing is left to slide or to release.
    slide.SlideIn();
    slide.Release();
    EXPECT_FALSE(slide.GetVisible()) << c.what;
  }
}

}  // namespace
}  // namespace corvanth
