#include "app/script/node_query.h"
#include "engine/nodes/label.h"
#include "engine/resources/resource_mgr.h"
#include "engine/stage/stage.h"
#include "features/social/chat/chat_data.h"
#include "protocol/chat.h"
#include "support/client_fixture.h"
#include "ui/windows/tour.h"
#include "ui/windows/view_manager.h"
#include "ui/windows/xui_base_view.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr int kRounds = 20;
constexpr int kFramesToLoad = 4;
constexpr int kChatStripLines = 3;
constexpr double kSecondsForNoticesToFade = 15;
constexpr int kMostSettleAttempts = 5;
// A rolling notice holds still while a window covers its strip, so those that came in while the
// windows were open pass only afterwards.
constexpr int kMostSecondsForRollingNotices = 120;
// The tour's stops are dealt round into this many tests, so that each stays short and they run
// side by side; every window is in one of them.
constexpr int kShares = 10;

using Counts = std::map<std::string, int>;

void CountNodes(const Node& node, Counts& counts) {
  ++counts["nodes in " + PathOf(node)];
  for (const auto& child : node.Children()) CountNodes(*child, counts);
}

// Nodes go by their place, timers and listeners by the file that made them: a failure names the
// culprit.
Counts CountEverything() {
  ResourceMgr::Instance().clearUnused();
  const TextureStats textures = ResourceMgr::Instance().Stats();
  Counts counts{{"nodes", Node::LiveCount()},
                {"pictures", textures.pictures},
                {"animations", textures.animations},
                {"atlases", textures.atlases}};
  CountNodes(Stage::Instance().GetGameScene(), counts);
  for (const auto& [owner, count] : Census::ByOwner(Registration::Kind::kTimer)) {
    counts["timers of " + owner] = count;
  }
  for (const auto& [owner, count] : Census::ByOwner(Registration::Kind::kCountDown)) {
    counts["count-downs of " + owner] = count;
  }
  for (const auto& [owner, count] : Census::ByOwner(Registration::Kind::kRunObj)) {
    counts["updates of " + owner] = count;
  }
  for (const auto& [owner, count] : Census::ByOwner(Registration::Kind::kListener)) {
    counts["listeners of " + owner] = count;
  }
  return counts;
}

class WindowLeakTest : public PracticeTest, public testing::WithParamInterface<int> {
 protected:
  // The tour's stops of this test's share.
  void OpenAndReleaseEveryWindow() {
    std::set<const ViewCore*> staying;
    for (const Handle<ViewCore>& view : ViewManager::Instance().AllViews()) {
      if (view && view->IsOpen()) staying.insert(view.Get());
    }
    const std::vector<std::string> names = Tour::Instance().Names();
    for (size_t stop = static_cast<size_t>(GetParam()); stop < names.size(); stop += kShares) {
      Tour::Instance().Find(names[stop])->open();
      Step(kFramesToLoad);
      for (const Handle<ViewCore>& view : ViewManager::Instance().AllViews()) {
        if (view && !staying.contains(view.Get())) CloseAndRelease(view);
      }
      Step();
    }
  }

  // Lets notices fade, and drives the server's chatter off the chat strip with lines of our own.
  void Settle() {
    Wait(kSecondsForNoticesToFade);
    for (int second = 0; second < kMostSecondsForRollingNotices && IsANoticeRolling(); ++second) {
      Wait(1);
    }
    // The server's bots talk at random times; a line of theirs that comes in the last second
    // would change the strip, so the lines are pushed again until the strip holds only them.
    for (int attempt = 0; attempt < kMostSettleAttempts; ++attempt) {
      for (int line = 0; line < kChatStripLines; ++line) {
        Push(SCChannelChatAck{.content = "Hello"});
      }
      Wait(1);
      if (StripHoldsOnlyOurLines()) break;
    }
    ReadWhispers();
  }

  // A bot may whisper to the role at any time, and the strip shows the sender's head until the
  // player reads the line, so the whispers are read as a tap on that head would.
  void ReadWhispers() {
    ChatData& chat = ChatData::Instance();
    while (!chat.Private().GetPrivateUnreadList().empty()) {
      chat.Private().RemPrivateUnreadMsg(chat.Private().GetPrivateUnreadList().front()->from_uid);
    }
    chat.alerts_changed.Emit();
    Step();
  }

  static bool IsANoticeRolling() {
    return Stage::Instance().GetGameScene().FindByName("rich_rolling") != nullptr;
  }

  static bool StripHoldsOnlyOurLines() {
    const Node* strip = Stage::Instance().GetGameScene().FindByName("btn_open_chat");
    return strip == nullptr || HoldsOnlyOurLines(*strip);
  }

  static bool HoldsOnlyOurLines(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) {
      const std::string& text = label->Text();
      if (text != "Hello" && text.find_first_not_of(' ') != std::string::npos) return false;
    }
    for (const auto& child : node.Children()) {
      if (!HoldsOnlyOurLines(*child)) return false;
    }
    return true;
  }

  // Without the minute's wait. The older kind of window releases itself in the next frame.
  static void CloseAndRelease(const Handle<ViewCore>& view) {
    if (view->IsOpen()) view->Dismiss();
    if (auto* window = dynamic_cast<XuiBaseView*>(view.Get())) window->Release();
  }
};

TEST_P(WindowLeakTest, OpeningAndReleasingEveryWindowLeavesNothingBehind) {
  Play("enter veteran");
  // Some windows set the role walking, and what comes into view would spoil the count.
  Scene::Instance().ClearScene();
  // What is made on first use and then kept, such as a shared tip, is no leak.
  OpenAndReleaseEveryWindow();
  Settle();
  const Counts before = CountEverything();

  for (int round = 0; round < kRounds; ++round) OpenAndReleaseEveryWindow();
  Settle();

  EXPECT_THAT(CountEverything(), testing::ContainerEq(before));
}

INSTANTIATE_TEST_SUITE_P(Shares, WindowLeakTest, testing::Range(0, kShares));

}  // namespace
}  // namespace corvanth
