#include "engine/nodes/node.h"

#include <gmock/gmock.h>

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

  EXPECT_THAT(node_.ConvertToScreen({20, 5}), IsAt(100, -20));
  EXPECT_THAT(node_.ConvertFromScreen({105, 0}), IsAt(10, 10));
}

TEST_F(NodeTest, OrdersChildrenByZThenArrival) {
  root_.AddChild(std::make_unique<Node>(), -1, 1);
  root_.AddChild(std::make_unique<Node>(), 0, 3);
  node_.SetTag(2);
  std::vector<int> tags;
  for (const auto& child : root_.Children()) tags.push_back(child->Tag());
  EXPECT_THAT(tags, testing::ElementsAre(1, 2, 3));
}

TEST_F(NodeTest, RemovalFromItsOwnActionSilencesTheWholeBranch) {
  const int nodes_before = Node::LiveCount();
  const Handle<Node> child = node_.Add();
  int late_calls = 0;
  node_.RunAction(Sequence({RemoveSelf(), Call([&] { ++late_calls; })}));
  child->RunAction(Call([&] { ++late_calls; }));
  child->GetScope() += GlobalTimerQuest::AddDelayTimer([&] { ++late_calls; }, 1.5);

  Pass(1);
  Pass(1);

  EXPECT_FALSE(child);
  EXPECT_EQ(late_calls, 0);
  EXPECT_EQ(Node::LiveCount(), nodes_before - 1);
}

TEST_F(NodeTest, ALongFrameRunsEveryStepOnceEvenWhenHidden) {
  int calls = 0;
  const Action count = Call([&] { ++calls; });
  node_.SetVisible(false);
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
  for (int frame = 0; frame < 41; ++frame) Pass(0.1);

  EXPECT_THAT(node_.Position(), IsAt(0, 0));
  EXPECT_THAT(node_.Scale(), IsAt(1, 1));
  EXPECT_NEAR(node_.Rotation(), 0, 0.01);
  EXPECT_TRUE(node_.IsVisible());
}

TEST_F(NodeTest, EndlessActionsRunUntilStoppedByTag) {
  node_.RunAction(RepeatForever(MoveBy(1, {10, 0})), 1);
  node_.RunAction(RepeatForever(Show()), 2);
  Pass(2.5);
  node_.StopActionByTag(1);
  Pass(1);

  EXPECT_THAT(node_.Position(), IsAt(25, 0));
  EXPECT_TRUE(node_.HasAction(2));
}

}  // namespace
}  // namespace corvanth
