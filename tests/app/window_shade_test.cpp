#include <gmock/gmock.h>

#include "base/maths.h"
#include "engine/stage/stage.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

// A point of the screen that no window used here covers: the left end of the experience bar.
constexpr Vec2 kCorner{4, 4};

class WindowShadeTest : public PracticeTest {
 protected:
  static Color Corner() {
    Stage& stage = Stage::Instance();
    const Bitmap shot = stage.Screenshot();
    return shot.At(FloorToInt(kCorner.x * stage.Density()),
                   shot.height - 1 - FloorToInt(kCorner.y * stage.Density()));
  }

  // What black at these opacities, one over the other, leaves of a channel.
  static int Shaded(int channel, std::initializer_list<int> opacities) {
    double left = channel;
    for (const int opacity : opacities) left *= (255.0 - opacity) / 255;
    return RoundToInt(left);
  }
};

// Opened as a player opens them, each modal window darkens the whole screen behind it at its own
// opacity, the HUD and the scene alike; a second one darkens the first as well, and a window that
// is not modal darkens nothing.
TEST_F(WindowShadeTest, EachModalWindowDarkensTheScreenBehindItAtItsOwnOpacity) {
  Play("enter veteran\nwait 1");
  const Color open = Corner();
  ASSERT_GT(open.r + open.g + open.b, 150) << "a corner bright enough to see a shade on";

  Play("route role_view\nwait 1");
  ASSERT_TRUE(IsShown("RoleView"));
  Color shaded = Corner();
  EXPECT_NEAR(shaded.r, Shaded(open.r, {150}), 2);
  EXPECT_NEAR(shaded.b, Shaded(open.b, {150}), 2);

  Play("route BiZuoUpView\nwait 1");
  ASSERT_TRUE(IsShown("BiZuoUpView"));
  shaded = Corner();
  EXPECT_NEAR(shaded.r, Shaded(open.r, {150, 200}), 2) << "its own 200 over the first's 150";

  Play("key back\nkey back\nwait 1");
  ASSERT_FALSE(IsShown("RoleView") || IsShown("BiZuoUpView"));
  EXPECT_EQ(Corner(), open);

  Play("route QuintupleExpView\nwait 1");
  ASSERT_TRUE(IsShown("QuintupleExpView"));
  EXPECT_EQ(Corner(), open) << "a window that is not modal";
}

}  // namespace
}  // namespace corvanth
