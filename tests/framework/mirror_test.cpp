/*
 * Delivers SCLanternInfo messages through a GameNet and checks what a Mirror stores, whom it tells
 * and in what order. Listeners, followed windows and the recheck seam append to one shared diary,
 * so a single ElementsAre pins the whole sequence of a delivery. TakeDiary empties that list,
 * which lets a test push again and see the new entries alone. A connection lasts as long as the
 * Scope that holds it, and the mirror's hold on its message as long as its controller's
 * registrations.
 */
#include "framework/mirror.h"

#include <gmock/gmock.h>

#include "base/base_services.h"
#include "base/format.h"
#include "framework/base_controller.h"
#include "framework/err_num_callbacks.h"
#include "framework/global_config.h"

namespace corvanth {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct SCLanternInfo {
  static constexpr MessageType kType = MessageBlock::kTests + 20;
  int level = 0;
  std::vector<int> lit_slots;
  FIELDS(level, lit_slots)
};

// A controller that mirrors one message and names two red dots for it.
class LanternCtrl : public BaseController {
 public:
  LanternCtrl() { RegisterMirror(info, {"lantern_raise", "lantern_light"}); }

  Mirror<SCLanternInfo> info;
};

// Stands for a window: it writes down each redraw and what it was asked to redraw.
struct DiaryWindow {
  std::vector<std::string>& diary;

  void Flush(int tab = 0, std::string_view key = "all") {
    diary.push_back(Format("flush %d %s", tab, std::string(key).c_str()));
  }
};

class MirrorTest : public testing::Test {
 protected:
  MirrorTest() {
    // The level is read from the controller when the recheck runs, so the diary line shows that
    // the new record was already stored by then. Going through ctrl_ rather than a saved reference
    // keeps this right after the controller is replaced.
    scope_ += seams_.recheck_reminder.Provide([this](std::string_view id) {
      diary_.push_back(Format("recheck %s at %d", std::string(id).c_str(), ctrl_->info->level));
    });
  }

  void Push(int level) { net_.Deliver(SCLanternInfo{.level = level, .lit_slots = {level}}); }
  std::vector<std::string> TakeDiary() { return std::exchange(diary_, {}); }

  BaseServices base_;
  GlobalConfig config_{{}};
  ErrNumCallbacks errors_;
  GameNet net_;
  MirrorSeams seams_;
  std::vector<std::string> diary_;
  std::optional<LanternCtrl> ctrl_{std::in_place};
  // Declared last and so destroyed first: the connections end while the controller, the diary and
  // the seams that they reach still exist.
  Scope scope_;
};

TEST_F(MirrorTest, StoresThenTellsListenersThenRechecksTheNamedRedDots) {
  const Mirror<SCLanternInfo>& info = ctrl_->info;
  EXPECT_FALSE(info.Received());
  EXPECT_EQ(info->level, 0);
  EXPECT_THAT(info->lit_slots, IsEmpty());

  scope_ += info.Connect([this, &info](const SCLanternInfo& heard) {
    diary_.push_back(Format("heard %d, holds %d", heard.level, info->level));
  });
  scope_ += info.Connect([this] { diary_.push_back("plain listener"); });
  Push(3);
  EXPECT_THAT(TakeDiary(), ElementsAre("heard 3, holds 3", "plain listener",
                                       "recheck lantern_raise at 3", "recheck lantern_light at 3"));
  EXPECT_TRUE(info.Received());
  EXPECT_THAT(info->lit_slots, ElementsAre(3));

  net_.Deliver(SCLanternInfo{});  // One equal to a fresh record is news all the same.
  // Two listeners and two named red dots make four entries.
  EXPECT_EQ(TakeDiary().size(), 4U);
  EXPECT_TRUE(info.Received());
}

TEST_F(MirrorTest, ClearingForgetsTheRecordUntilTheNextOneAndTellsNobody) {
  Mirror<SCLanternInfo>& info = ctrl_->info;
  scope_ += info.Connect([this] { diary_.push_back("heard"); });
  Push(3);
  TakeDiary();
  info.Clear();
  EXPECT_FALSE(info.Received());
  EXPECT_EQ(info->level, 0);
  EXPECT_THAT(info->lit_slots, IsEmpty());
  EXPECT_THAT(TakeDiary(), IsEmpty());
  Push(4);
  EXPECT_TRUE(info.Received());
  EXPECT_THAT(TakeDiary(),
              ElementsAre("heard", "recheck lantern_raise at 4", "recheck lantern_light at 4"));
}

TEST_F(MirrorTest, AWindowFollowsWhileItsScopeLasts) {
  DiaryWindow window{diary_};
  DiaryWindow tabbed{diary_};
  Scope until_release;
  until_release += ctrl_->info.Follow(window);
  // The extra arguments reach Flush at the redraw; the window followed without them falls back on
  // Flush's own defaults.
  until_release += ctrl_->info.Follow(tabbed, 2, "level");
  Push(1);
  EXPECT_THAT(TakeDiary(), ElementsAre("flush 0 all", "flush 2 level", "recheck lantern_raise at 1",
                                       "recheck lantern_light at 1"));

  until_release.Clear();
  Push(2);
  EXPECT_THAT(TakeDiary(), ElementsAre("recheck lantern_raise at 2", "recheck lantern_light at 2"));
}

TEST_F(MirrorTest, AWindowClosedByAnEarlierListenerIsNotRedrawn) {
  DiaryWindow window{diary_};
  Scope until_close;
  // This listener connects before the window follows, so it runs first and drops the window's
  // connection in the middle of the delivery. The diary then has no flush line, though both
  // rechecks still come.
  scope_ += ctrl_->info.Connect([&] {
    diary_.push_back("closing");
    until_close.Clear();
  });
  until_close += ctrl_->info.Follow(window);
  Push(5);
  EXPECT_THAT(TakeDiary(),
              ElementsAre("closing", "recheck lantern_raise at 5", "recheck lantern_light at 5"));
}

TEST_F(MirrorTest, EndsWithItsControllersRegistrations) {
  // From here the mirror no longer hears the message: the push neither fills the record nor causes
  // a recheck.
  ctrl_->EndRegistrations();
  Push(4);
  EXPECT_THAT(TakeDiary(), IsEmpty());
  EXPECT_FALSE(ctrl_->info.Received());

  // Another owner may take the message up again once the first has let it go.
  ctrl_.reset();
  ctrl_.emplace();
  Push(6);
  EXPECT_EQ(ctrl_->info->level, 6);
  EXPECT_THAT(TakeDiary(), ElementsAre("recheck lantern_raise at 6", "recheck lantern_light at 6"));
}

}  // namespace
}  // namespace corvanth
