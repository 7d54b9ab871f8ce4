/*
 * Checks the node tree: how points are converted, how children are ordered, and how actions run
 * and end. The fixture has no stage; Pass() plays one frame by moving the clock on, updating the
 * actions and letting the cleaner end the frame. Tests build actions, pass some time and then read
 * the node's state.
 */
#include "engine/nodes/node.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "base/base_services.h"
#include "engine/actions/actions.h"
#include "engine/nodes/node_cleaner.h"

namespace corvanth {
namespace {

using namespace actions;

MATCHER_P2(IsAt, x, y, "") { return Distance(arg, Vec2(x, y)) < 0.01; }

class NodeTest : public testing::Test {
 protected:
  void Pass(double seconds) {
    base_.Advance(seconds);
    actions_.Update(seconds);
    cleaner_.EndFrame();
  }

  // The services come before the nodes, so that they are built first and destroyed last.
  BaseServices base_;
  ActionManager actions_;
  NodeCleaner cleaner_;
  Node root_;
  Node& node_ = root_.Add();
};

TEST_F(NodeTest, ConvertsPointsThroughAnchorScaleAndClockwiseRotation) {
  root_.SetPosition({100, 0});
  node_.SetContentSize({20, 10});
  node_.SetAnchor(kAnchorCenter);
  node_.SetScale({2, 1});
  node_.SetRotation(90);

  // From the anchor (10, 5) the point is 10 to the right; the scale makes that 20, the clockwise
  // quarter turn points it down, and the root adds 100 to x. The next line goes the other way: 5
  // to the right of the root turns back into 5 up, giving (10, 10).
  EXPECT_THAT(node_.ConvertToScreen({20, 5}), IsAt(100, -20));
  EXPECT_THAT(node_.ConvertFromScreen({105, 0}), IsAt(10, 10));
}

TEST_F(NodeTest, OrdersChildrenByZThenArrival) {
  root_.AddChild(std::make_unique<Node>(), -1, 1);
  root_.AddChild(std::make_unique<Node>(), 0, 3);
  // This node came first of all, so at an equal z-order it stands before the one tagged 3.
  node_.SetTag(2);
  std::vector<int> tags;
  for (const auto& child : root_.Children()) tags.push_back(child->Tag());
  EXPECT_THAT(tags, testing::ElementsAre(1, 2, 3));
}

// As a crowd walks, a few of its figures change their z-order in each frame; a new scene changes
// them all. Either way the children are in z-order, and in arrival order among equals.
TEST_F(NodeTest, KeepsChildrenInOrderWhenFewOrAllOfThemMove) {
  constexpr int kFigures = 300;
  std::vector<Node*> figures;
  for (int i = 0; i < kFigures; ++i) {
    figures.push_back(&root_.AddChild(std::make_unique<Node>(), i));
  }
  const auto drawn = [this] {
    std::vector<Node*> order;
    for (const auto& child : root_.Children()) {
      if (child.get() != &node_) order.push_back(child.get());
    }
    return order;
  };
  const auto in_z_order = [](const std::vector<Node*>& order) {
    return std::ranges::is_sorted(order, {}, &Node::ZOrder);
  };
  struct Move {
    int every;  // Each such figure moves,
    int by;     // this far; 0 turns the whole crowd round, four figures to a z-order.
  };
  // The moves build on each other, each starting from the order that the last one left. The turn
  // by 0 sends the first figure to 75 and the last to 0.
  for (const Move move : {Move{50, -120}, Move{7, 3}, Move{1, 0}, Move{2, -7}, Move{1, 1}}) {
    for (int i = 0; i < kFigures; i += move.every) {
      Node& figure = *figures[i];
      figure.SetZOrder(move.by == 0 ? (kFigures - i) / 4 : figure.ZOrder() + move.by);
    }
    EXPECT_TRUE(in_z_order(drawn())) << "every " << move.every << " by " << move.by;
  }
  for (Node* figure : figures) figure->SetZOrder(1);
  EXPECT_EQ(drawn(), figures) << "among equals, the earlier arrival first";
}

TEST_F(NodeTest, RemovalFromItsOwnActionSilencesTheWholeBranch) {
  const int nodes_before = Node::LiveCount();
  const Handle<Node> child = node_.Add();
  int late_calls = 0;
  // The call comes right after the removal in the same sequence, and must not run.
  node_.RunAction(Sequence({RemoveSelf(), Call([&] { ++late_calls; })}));
  child->RunAction(Call([&] { ++late_calls; }));
  // The timer would be due after 1.5 of the 2 seconds that pass, but ends with the child's scope.
  child->GetScope() += GlobalTimerQuest::AddDelayTimer([&] { ++late_calls; }, 1.5);

  Pass(1);
  Pass(1);

  EXPECT_FALSE(child);
  EXPECT_EQ(late_calls, 0);
  // The count was taken before the child was added; both it and its parent are gone, so one less
  // remains.
  EXPECT_EQ(Node::LiveCount(), nodes_before - 1);
}

TEST_F(NodeTest, ALongFrameRunsEveryStepOnceEvenWhenHidden) {
  int calls = 0;
  const Action count = Call([&] { ++calls; });
  node_.SetVisible(false);
  // Three rounds and the call beside them make four calls in all. After 0.25 seconds two moves and
  // a half are done, which is 25 points.
  node_.RunAction(Spawn({Repeat(Sequence({MoveBy(0.1, {10, 0}), count}), 3), count, FadeOut(2)}));

  Pass(0.25);
  EXPECT_THAT(node_.Position(), IsAt(25, 0));
  Pass(5);

  EXPECT_THAT(node_.Position(), IsAt(30, 0));
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(node_.Opacity(), 0);
  EXPECT_FALSE(node_.HasActions());
}

TEST_F(NodeTest, AnActionFollowedByItsReverseChangesNothing) {
  const Action there = Sequence({Ease(JumpBy(1, {40, 10}, 30), easing::BackOut), Hide(),
                                 Spawn({RotateBy(1, 70), ScaleBy(0.5, 4)})});
  node_.RunAction(Sequence({there, there.Reverse()}));
  // There and back takes 4 seconds, as the spawn lasts as long as its longer part; 41 frames of
  // 0.1 go just past that.
  for (int frame = 0; frame < 41; ++frame) Pass(0.1);

  EXPECT_THAT(node_.Position(), IsAt(0, 0));
  EXPECT_THAT(node_.Scale(), IsAt(1, 1));
  EXPECT_NEAR(node_.Rotation(), 0, 0.01);
  EXPECT_TRUE(node_.IsVisible());
}

TEST_F(NodeTest, EndlessActionsRunUntilStoppedByTag) {
  node_.RunAction(RepeatForever(MoveBy(1, {10, 0})), 1);
  // Show() takes no time, so repeating it forever must not trap the update within one frame.
  node_.RunAction(RepeatForever(Show()), 2);
  Pass(2.5);
  node_.StopActionByTag(1);
  Pass(1);

  EXPECT_THAT(node_.Position(), IsAt(25, 0));
  EXPECT_TRUE(node_.HasAction(2));
}

}  // namespace
}  // namespace corvanth
