/*
 * Sends touches, wheel turns, keys and text through the shared Input and checks which nodes hear
 * of them, and in what order. Listening nodes append short marks to one list in the fixture, which
 * Heard() empties, so each expectation covers just what came since the last one. Changes made to
 * nodes in the middle of a touch are followed by Step() where the effect is due with the next
 * frame.
 */
#include <gmock/gmock.h>

#include "support/engine_fixture.h"

namespace corvanth {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Takes a touch from its children once that has moved 20 points.
class Scroller : public Node {
 public:
  bool InterceptTouch(const Touch& touch) override {
    return Distance(touch.start, touch.location) >= 20;
  }
  bool HandleWheel(float notches) override {
    wheeled += notches;
    return true;
  }

  float wheeled = 0;
};

class InputTest : public EngineTest {
 protected:
  // Covers (0, 0) to (100, 100), and notes each phase as its name and B, M, E or C.
  template <typename T = Node>
  T& AddListener(Node& parent, const std::string& name) {
    T& node = parent.Add<T>();
    node.SetContentSize({100, 100});
    // The phase serves as an index into "BMEC", so the letters must stay in the order of the
    // enum's values.
    node.SetOnTouch([this, name](const Touch& touch) {
      heard_.push_back(name + "BMEC"[static_cast<int>(touch.phase)]);
    });
    return node;
  }

  std::vector<std::string> Heard() { return std::exchange(heard_, {}); }

  Input& input_ = Input::Instance();
  std::vector<std::string> heard_;
};

TEST_F(InputTest, OffersATouchFromTheTopUntilANodeSwallowsIt) {
  AddListener(Screen(), "low");
  Node& middle = AddListener(Screen(), "middle");
  Node& child = AddListener(middle, "child");
  // Even with a z-order below zero the child is offered the touch before its parent, and swallows
  // it, so neither middle nor low hears anything.
  child.SetZOrder(-1);
  AddListener(Screen(), "glass").SetSwallowsTouches(false);
  AddListener(Screen(), "hidden").SetVisible(false);

  Tap({50, 50});
  EXPECT_THAT(Heard(), ElementsAre("glassB", "childB", "glassE", "childE"));
  // The glass lies on top, but NodeAt passes over it as it swallows nothing.
  EXPECT_EQ(input_.NodeAt({50, 50}), &child);
  EXPECT_EQ(input_.NodeAt({150, 50}), nullptr);
}

TEST_F(InputTest, AClippingAncestorKeepsTouchesOut) {
  Node& window = Screen().Add();
  window.SetContentSize({30, 30});
  window.SetClipsChildren(true);
  Node& child = AddListener(window, "child");
  EXPECT_EQ(input_.NodeAt({20, 20}), &child);
  // The point is inside the child's 100 by 100, but outside the 30 by 30 that the window lets
  // through.
  EXPECT_EQ(input_.NodeAt({50, 50}), nullptr);
}

TEST_F(InputTest, AnAncestorTakesOverADragAndGetsTheWheel) {
  AddListener(Screen(), "ground");
  auto& list = AddListener<Scroller>(Screen(), "list");
  AddListener(list, "button").SetOnClick([this] { heard_.push_back("click"); });

  // Four moves of 10 points each: the first is 10 from the start and still goes to the button; the
  // second reaches 20, so the button is cancelled and the list gets that move and the rest. The
  // list hears no B.
  Drag({10, 10}, {10, 50}, 4);
  EXPECT_THAT(Heard(),
              ElementsAre("buttonB", "buttonM", "buttonC", "listM", "listM", "listM", "listE"));
  Tap({10, 10});
  EXPECT_THAT(Heard(), ElementsAre("buttonB", "buttonE", "click"));

  input_.Wheel({10, 10}, 2);
  // The dialog covers the list and isn't its child, so the second turn of 5 never reaches the
  // list.
  AddListener(Screen(), "dialog");
  input_.Wheel({10, 10}, 5);
  EXPECT_EQ(list.wheeled, 2);
}

TEST_F(InputTest, NodesMayBeHiddenOrRemovedInTheMiddleOfATouch) {
  AddListener(Screen(), "ground");
  Node& button = AddListener(Screen(), "button");
  input_.TouchDown({5, 5});
  button.SetVisible(false);
  // The hidden button is sent its cancel, and the later release goes to nobody, not even to the
  // ground below.
  Step();
  input_.TouchUp({5, 5});
  EXPECT_THAT(Heard(), ElementsAre("buttonB", "buttonC"));

  button.SetVisible(true);
  // This replaces the listener that took notes, so the empty list shows that the ground doesn't
  // inherit the touch once the button is gone.
  button.SetOnTouch([&](const Touch&) { button.RemoveFromParent(); });
  Drag({5, 5}, {9, 9});
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(InputTest, TheFocusGetsTextAndKeysUntilItIsLost) {
  Node& box = Screen().Add();
  box.SetContentSize({100, 20});
  const FocusCallbacks callbacks{
      .on_key = [](Key key, bool) { return key == Key::kEnter; },
      .on_text = [this](std::string_view text) { heard_.emplace_back(text); },
      .on_lost = [this] { heard_.push_back("lost"); }};
  const Token keys = input_.KeyReleased().Connect(
      [this](Key key) { heard_.push_back(key == Key::kBack ? "back" : "other"); });

  Token focus = input_.Focus(box, callbacks);
  input_.TypeText("你好");
  input_.PressKey(Key::kEnter);
  // on_key turns down all but Enter, so Escape goes on to KeyReleased as kBack, while Enter isn't
  // heard there.
  input_.PressKey(*KeyFromName("Escape"));
  // A tap inside the 100 by 20 box keeps the focus; the next one, at x = 500, ends it.
  Tap({5, 5});
  Tap({500, 5});
  input_.TypeText("unheard");
  EXPECT_THAT(Heard(), ElementsAre("你好", "back", "lost"));

  focus = input_.Focus(box, callbacks);
  Screen().SetVisible(false);
  Step();
  EXPECT_THAT(Heard(), ElementsAre("lost"));
  EXPECT_FALSE(focus.Active());
}

}  // namespace
}  // namespace corvanth
