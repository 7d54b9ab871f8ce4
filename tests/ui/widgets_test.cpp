/*
 * Drives single widgets with simulated taps, drags, keys and wheel turns, and compares what they
 * report with what they show. A case builds its nodes from a JSON record or places a widget on a
 * named node, acts on it through screen positions or the shared Input, then reads its state. Typed
 * keys go to the focused node, so the edit box cases tap their box first. Gliding, bouncing and
 * page turns take time, so those cases wait before they read the resting place.
 */
#include <gmock/gmock.h>

#include "ui/widget_fixture.h"
#include "ui/widgets/joystick.h"

namespace corvanth {
namespace {

using testing::ElementsAre;
using WidgetsTest = WidgetTest;

Vec2 Middle(const Node& node) { return node.BoundsOnScreen().Center(); }

// Three gestures give one count: the first tap. The drag is released away from the button and the
// last tap finds it disabled. The parent fails the test if it hears a click, so a disabled button
// must also keep the tap from passing through.
TEST_F(WidgetsTest, AButtonActsOnlyWhenEnabledAndReleasedOnIt) {
  Build(R"({"name": "behind", "children": [{"name": "btn_a"}]})");
  int taps = 0;
  OnClick("btn_a", [&] { ++taps; });
  OnClick("behind", [] { FAIL() << "the tap went through"; });
  Tap("btn_a");
  Drag(Middle(Button("btn_a")), {10, 10});
  Button("btn_a").SetEnabled(false);
  Tap("btn_a");
  EXPECT_EQ(taps, 1);
}

// A button with a disabled picture wears it while disabled, on or off, instead of turning grey;
// one without it turns grey.
TEST_F(WidgetsTest, ADisabledButtonWearsItsDisabledPictureOrTurnsGrey) {
  Build(R"({"flow": "row", "children": [{"name": "btn_plain", "picture": "common/btn_107_normal"},
    {"name": "toggle_own", "picture": "common/btn_107_normal",
     "picture_on": "common/btn_107_select", "picture_off": "common/btn_107"}]})");
  // A button's first child is its face and the face's first child is the background sprite. The
  // picture is read from the sprite but greyness from the face. The cast is to a reference, so a
  // different shape throws instead of passing unnoticed.
  const auto look = [&](std::string_view name) {
    const PushButton& button = Button(name);
    const auto& face = *button.Children().front();
    const auto& back = dynamic_cast<const Sprite&>(*face.Children().front());
    return std::pair{back.PicturePath(), face.IsGray()};
  };
  const std::string normal = "res/xui/common/btn_107_normal.png";
  const std::string chosen = "res/xui/common/btn_107_select.png";
  const std::string disabled = "res/xui/common/btn_107.png";
  // It is switched on first, so that the disabled picture has to win over the "on" picture and
  // give way to it again once the button is enabled.
  Toggle("toggle_own").SetOn(true);
  EXPECT_EQ(look("toggle_own"), std::pair(chosen, false));
  for (const char* name : {"btn_plain", "toggle_own"}) Button(name).SetEnabled(false);
  EXPECT_EQ(look("toggle_own"), std::pair(disabled, false));
  EXPECT_EQ(look("btn_plain"), std::pair(normal, true));
  Button("toggle_own").SetEnabled(true);
  EXPECT_EQ(look("toggle_own"), std::pair(chosen, false));
}

TEST_F(WidgetsTest, TogglesFlipAndARadioGroupKeepsOneOn) {
  Build(R"({"flow": "column", "children": [{"name": "check_a"},
    {"name": "radio_a", "flow": "row", "children": [{"name": "toggle_#", "repeat": 3}]}]})");
  std::vector<int> heard;
  // The toggle has already flipped when its callback runs, so the first tap reports 10 and the
  // second -10.
  OnClick("check_a", [&] { heard.push_back(Toggle("check_a").IsOn() ? 10 : -10); });
  Radio("radio_a").SetSelectCallback([&](int index) { heard.push_back(index); });
  for (const char* name : {"check_a", "check_a", "toggle_2", "toggle_2"}) Tap(name);
  EXPECT_TRUE(Toggle("toggle_2").IsOn());
  // Indices start at 1. Choosing 3 by code is reported like a tap, while 4 is past the last toggle
  // and changes and reports nothing. The second tap on toggle_2 is reported again but leaves it
  // on.
  Radio("radio_a").SelectIndex(3);
  Radio("radio_a").SelectIndex(4);
  EXPECT_THAT(heard, ElementsAre(10, -10, 2, 2, 3));
  EXPECT_FALSE(Toggle("toggle_2").IsOn());
}

TEST_F(WidgetsTest, SliderAndJoystickFollowTheFinger) {
  Build(R"({"children": [{"name": "slider_a"}, {"name": "ph_stick", "rect": [0, 0, 200, 200]}]})");
  Slider& slider = Get<Slider>("slider_a");
  slider.SetRange(10, 20);
  // The middle of the range from 10 to 20 is 15. The drag below runs far past the end and stops at
  // 20.
  Tap(slider);
  EXPECT_EQ(slider.Value(), 15);
  Drag(Middle(slider), Middle(slider) + Vec2{500, 0});
  EXPECT_EQ(slider.Value(), 20);

  Joystick& stick = Place<Joystick>("ph_stick");
  std::vector<Vec2> steered;
  stick.SetOnSteer([&](Vec2 direction) { steered.push_back(direction); });
  Drag(Middle(stick), Middle(stick) + Vec2{0, 300});
  // A push of 300 goes beyond the stick's rim yet reports a direction of length 1, and the release
  // reports Vec2().
  EXPECT_THAT(steered, ElementsAre(Vec2(0, 1), Vec2()));

  // The still area is a square reaching a tenth of the radius on each side of the centre.
  const float radius = stick.ContentSize().width / 2;
  const struct {
    Vec2 push;  // In radii.
    bool steers;
  } kPushes[] = {
      {{0.05F, 0.09F}, false}, {{-0.09F, -0.09F}, false}, {{0.11F, 0}, true}, {{0, -0.12F}, true}};
  for (const auto& [push, steers] : kPushes) {
    steered.clear();
    Drag(Middle(stick), Middle(stick) + push * radius);
    EXPECT_EQ(steered.size(), steers ? 2u : 0u) << push.x << "," << push.y;
  }
}

class EditBoxTest : public WidgetTest {
 protected:
  // Builds a box from the given JSON keys and taps it, so that what is typed next reaches it. Each
  // call builds a node of the same name, so a test finishes with one box before it asks for
  // another.
  EditBox& Focused(std::string_view keys) {
    Build(Format(R"({"children": [{"name": "edit_a", %s}]})", keys));
    Tap(Edit("edit_a"));
    return Edit("edit_a");
  }

  Input& keyboard_ = Input::Instance();
};

TEST_F(EditBoxTest, EditsByCharacterWithSelectionAndClipboard) {
  EditBox& edit = Focused(R"("max_length": 6)");
  keyboard_.TypeText("a龙b");
  // The caret goes back over b, then selects 龙 with the second, extending press, and the cut
  // leaves "ab".
  keyboard_.PressKey(Key::kLeft);
  keyboard_.PressKey(Key::kLeft, true);
  keyboard_.PressKey(Key::kCut);
  EXPECT_EQ(edit.GetText(), "ab");
  keyboard_.PressKey(Key::kHome);
  keyboard_.PressKey(Key::kPaste);
  keyboard_.PressKey(Key::kDelete);
  // Paste and delete have made "龙b" with the caret between the two. The line break and the tab are
  // dropped, 1 to 4 fill the box to six characters, and 5 and 6 are refused. The limit counts
  // characters, not bytes, since 龙 alone takes three bytes in UTF-8.
  keyboard_.TypeText("1\n2\t3456");
  EXPECT_EQ(edit.GetText(), "龙1234b");

  const Rect box = edit.BoundsOnScreen();
  // Dragging from the right end to the left edge selects the whole text, so the typed z replaces
  // it.
  Drag({box.Right() - 5, box.Center().y}, {box.x, box.Center().y});
  keyboard_.TypeText("z");
  EXPECT_EQ(edit.GetText(), "z");
}

TEST_F(EditBoxTest, CompositionShowsButIsNotYetText) {
  EditBox& edit = Focused(R"("w": 200)");
  keyboard_.Compose("long");
  // Enter during a composition does not commit it: the letters stay on show until the typed
  // character takes their place.
  keyboard_.PressKey(Key::kEnter);
  EXPECT_EQ(edit.ShownText(), "long");
  EXPECT_EQ(edit.GetText(), "");
  keyboard_.TypeText("龙");
  EXPECT_EQ(edit.ShownText(), "龙");
}

TEST_F(EditBoxTest, ModesFilterHideAndWrap) {
  const EditBox& number = Focused(R"("input": "number")");
  keyboard_.TypeText("-1x2");
  // The minus sign and the x are filtered out, which leaves 12.
  EXPECT_EQ(number.GetNumber(), 12);

  const EditBox& password = Focused(R"("input": "password")");
  keyboard_.TypeText("abc");
  keyboard_.PressKey(Key::kSelectAll);
  keyboard_.PressKey(Key::kCopy);
  EXPECT_EQ(password.ShownText(), "•••");
  EXPECT_EQ(keyboard_.ClipboardText(), "");

  const EditBox& lines = Focused(R"("input": "multiline", "h": 100)");
  keyboard_.TypeText("11");
  keyboard_.PressKey(Key::kEnter);
  keyboard_.TypeText("1");
  // The caret stands after the single 1 of the second line, so Up puts it after the first 1 of the
  // line above, where the x goes in.
  keyboard_.PressKey(Key::kUp);
  keyboard_.TypeText("x");
  EXPECT_EQ(lines.GetText(), "1x1\n1");
}

TEST_F(EditBoxTest, ReportsReturnOnEnterAndOnLeaving) {
  EditBox& edit = Focused(R"("w": 200)");
  int returns = 0;
  edit.SetOnReturn([&] { ++returns; });
  keyboard_.PressKey(Key::kEnter);
  keyboard_.TypeText("lost");
  Tap(edit);
  Tap(Vec2{5, 5});
  // One return comes from Enter and one from tapping outside the box.
  EXPECT_EQ(returns, 2);
  EXPECT_EQ(edit.GetText(), "");

  // The box takes itself off the screen inside its own callback; a step later the keyboard must no
  // longer hold it as its focus.
  edit.SetOnEnter([&] { edit.RemoveFromParent(); });
  Tap(edit);
  keyboard_.PressKey(Key::kEnter);
  Step();
  EXPECT_EQ(keyboard_.FocusedNode(), nullptr);
}

// Thirty buttons of 100 make a content of 3000 in a view of 300, so the offset ends at 2700.
class ScrollTest : public WidgetTest {
 protected:
  ScrollTest() {
    Build(R"({"name": "scroll_a", "size": [200, 300], "flow": "column", "children": [
      {"name": "btn_#", "h": 100, "repeat": 30}]})");
  }

  ScrollView& View() { return Scroll("scroll_a"); }
};

TEST_F(ScrollTest, ADragTakesOverFromAButtonAndGlidesOn) {
  int taps = 0;
  OnClick("btn_2", [&] { ++taps; });
  Tap("btn_2");
  // The drag starts on btn_2, which fills the middle third of the view, yet the button does not
  // count it as a tap. An offset above 150 after a drag of 100 shows that the content glided on.
  Drag(Middle(View()), Middle(View()) + Vec2{0, 100});
  EXPECT_EQ(taps, 1);
  Wait(3);
  EXPECT_GT(View().Offset(), 150);
  EXPECT_FALSE(View().IsMoving());
}

TEST_F(ScrollTest, BouncesBackAndObeysTheWheel) {
  // Pulling down at the top drives the offset below 0 for as long as the finger holds it out, and
  // it then returns to exactly 0.
  Drag(Middle(View()), Middle(View()) - Vec2{0, 100});
  EXPECT_LT(View().Offset(), 0);
  Wait(2);
  EXPECT_EQ(View().Offset(), 0);
  Input::Instance().Wheel(Middle(View()), -1000);
  Wait(2);
  EXPECT_EQ(View().Offset(), 2700);
  // A rectangle's y is its lower edge, so at the end the last button sits on the view's bottom.
  EXPECT_EQ(GetNode("btn_30").BoundsOnScreen().y, View().BoundsOnScreen().y);
}

TEST_F(WidgetsTest, PagesTurnOnlyOnAClearSwipe) {
  Build(R"({"name": "ph_pages", "size": [400, 200]})");
  PageView& pages = Place<PageView>("ph_pages");
  for (int i = 0; i < 3; ++i) pages.AddPage();
  std::vector<int> heard;
  pages.SetPageChangeCallBack([&](int page) { heard.push_back(page); });
  // The swipe of 30 is too short to turn a page. The next two reach pages 2 and 3, the fourth
  // finds no page beyond and reports nothing, and the last goes back to 2, whose offset is one
  // page width, 400.
  for (const int swipe : {-30, -150, -150, -150, 150}) {
    Drag(Middle(pages), Middle(pages) + Vec2{swipe, 0});
    Wait(1);
  }
  EXPECT_THAT(heard, ElementsAre(2, 3, 2));
  EXPECT_EQ(pages.Offset(), 400);
}

}  // namespace
}  // namespace corvanth
