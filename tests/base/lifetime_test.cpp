/*
 * Checks how long registrations last: listeners, timers, count-downs, run objects, singletons and
 * the plug-in points called seams. Registering hands back a token, often kept in a `Scope`, and
 * the registration ends when that token or scope is reset or destroyed. Tests that depend on time
 * create their own `BaseServices` and move it on with `Advance`, so frames pass only where a test
 * says so. `Census` and `SeamCatalogue` then show what is still registered.
 */
#include <gmock/gmock.h>

#include "base/base_services.h"
#include "base/handle.h"
#include "base/seam.h"
#include "base/singleton.h"
#include "support/expected_log.h"

namespace corvanth {
namespace {

using testing::ElementsAre;

constexpr Event<int> kCounted{"kCounted"};

TEST(Signal, SurvivesListenersThatChangeItWhileItIsEmitted) {
  // Held by pointer so that a listener can destroy the signal in the middle of an `Emit`.
  auto signal = std::make_unique<Signal<>>();
  std::string heard;
  Token first, second, third, late;
  first = signal->Connect([&] {
    // The listener drops itself and then goes on using its captures, so a callback has to stay
    // alive until it returns.
    first.Reset();
    second.Reset();
    // A listener added during an `Emit` waits for the next one. The first round therefore gives
    // "1" and "3", `second` having been dropped before its turn; the next gives "3" and then "L".
    late = signal->Connect([&] {
      signal.reset();
      heard += "L";
    });
    heard += "1";
  });
  second = signal->Connect([&] { heard += "2"; });
  third = signal->Connect([&] { heard += "3"; });

  signal->Emit();
  signal->Emit();

  EXPECT_EQ(heard, "133L");
  // The token outlives its signal and must notice that the signal is gone.
  EXPECT_FALSE(third.Active());
}

TEST(EventBus, DeliversAtOnceOrNextFrameAndOnlyToLivingOwners) {
  BaseServices base;
  std::vector<int> heard;
  Scope owner;
  owner += GlobalEventSystem::Bind(kCounted, [&](int count) { heard.push_back(count); });
  // The owner is the name of the file that called `Bind`, without its extension, so renaming this
  // file changes the expected text.
  EXPECT_EQ(Census::ByOwner(Registration::Kind::kListener).at(0).owner, "lifetime_test");

  // Queued before the direct `Fire` yet heard after it, hence 1, 2.
  GlobalEventSystem::FireNextFrame(kCounted, 2);
  GlobalEventSystem::Fire(kCounted, 1);
  base.Advance(0.1);
  GlobalEventSystem::FireNextFrame(kCounted, 3);
  // The 3 is already queued when its listener goes, and must not be delivered in the next frame.
  owner.Clear();
  base.Advance(0.1);

  EXPECT_THAT(heard, ElementsAre(1, 2));
  EXPECT_EQ(Census::Count(Registration::Kind::kListener), 0);
}

TEST(Timers, RunAsOftenAsAskedAndNeverInTheFrameThatAddedThem) {
  BaseServices base;
  int once = 0, thrice = 0, repeating = 0, cancelled = 0;
  Scope scope;
  // The event arrives inside the first `Advance`, so the zero-delay timer is added while a frame
  // is running. It may run in the next frame at the earliest, which the check for 0 after one
  // frame proves.
  scope += GlobalEventSystem::Bind(
      kCounted, [&] { scope += GlobalTimerQuest::AddDelayTimer([&] { ++once; }, 0); });
  scope += GlobalTimerQuest::AddTimesTimer([&] { ++thrice; }, 0.1, 3);
  scope += GlobalTimerQuest::AddRunQuest([&] { ++repeating; }, 0.25);
  // Resetting the token straight away cancels the timer before its half second is up.
  GlobalTimerQuest::AddDelayTimer([&] { ++cancelled; }, 0.5).Reset();
  GlobalEventSystem::FireNextFrame(kCounted, 0);

  base.Advance(1.0 / 60);
  EXPECT_EQ(once, 0);
  // With the frame above this makes 60 frames, or one second: room for four runs at 0.25 s, while
  // the 0.1 s timer stops at its third.
  for (int frame = 1; frame < 60; ++frame) base.Advance(1.0 / 60);

  EXPECT_THAT((std::array{once, thrice, repeating, cancelled}), ElementsAre(1, 3, 4, 0));
  // Finished and cancelled timers are gone; the repeating one remains until `scope` ends.
  EXPECT_EQ(Census::Count(Registration::Kind::kTimer), 1);
}

TEST(CountDown, ANewOneReplacesItsKeyAndOutlivesTheOldToken) {
  BaseServices base;
  std::vector<double> left;
  int completed = 0;
  // The 10 would show in `completed` if being replaced, or having its token reset, counted as
  // completing.
  Token replaced = CountDownManager::AddCountDown("k", {.on_complete = [&] { completed += 10; }});
  const Token running = CountDownManager::AddCountDown(
      "k", {.total_time = 3,
            .on_update = [&](double elapsed, double total) { left.push_back(total - elapsed); },
            .on_complete = [&] { ++completed; }});
  // The old token shares its key with the new count-down, so resetting it must not remove the one
  // now running.
  replaced.Reset();

  base.Advance(0.5);
  // 2.5 seconds remain and are shown as 3, so the display rounds up.
  EXPECT_EQ(CountDownManager::GetRemainSecond2HMS("k"), "00:00:03");
  for (int step = 0; step < 8; ++step) base.Advance(0.5);

  // Updates come once a second, at 2 and 1 seconds left. At zero `on_complete` runs in place of an
  // update, and the key is freed.
  EXPECT_THAT(left, ElementsAre(2, 1));
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(CountDownManager::HasCountDown("k"));
}

TEST(Runner, UpdatesSmallerPrioritiesFirst) {
  BaseServices base;
  std::string order;
  // Added first and without a priority, it still runs after the one with priority 1.
  const Token late = Runner::AddRunObj([&] { order += "8"; });
  const Token early = Runner::AddRunObj([&] { order += "1"; }, 1);
  base.Advance(0.1);
  EXPECT_EQ(order, "18");
}

struct Plain : Singleton<Plain> {};
// A class with `kSecondCopyLog` has that text logged for a second copy; `Plain` has none and gets
// the general wording with its class name.
struct Worded : Singleton<Worded> {
  static constexpr const char* kSecondCopyLog = "[WordedCtrl]:Attempt to create singleton twice!";
};

TEST(Singleton, ASecondCopyIsLoggedInItsClassesWordsAndLeavesTheFirstReachable) {
  const Plain plain;
  const Worded worded;
  {
    // Declared before the second copies, the expectations are destroyed after them and so cover
    // their whole lives.
    const ExpectedLog plain_line("[Plain] attempt to create singleton twice!");
    const ExpectedLog worded_line("[WordedCtrl]:Attempt to create singleton twice!");
    const Plain second_plain;
    const Worded second_worded;
  }
  // The second copies are gone by now, and their destructors must not have cleared the pointer to
  // the first.
  EXPECT_EQ(&Plain::Instance(), &plain);
  EXPECT_EQ(&Worded::Instance(), &worded);
}

TEST(Seams, AnswerNeutrallyWhenNothingIsPluggedIn) {
  Seam<int(int)> bonus{"bonus"};
  Hooks<bool(int)> vetoes{"vetoes"};
  Registry<std::string, int> routes{"routes"};
  {
    // Ends with the block and unplugs all three. From then on the seam answers 0, the hooks answer
    // false and the registry finds nothing.
    Scope feature;
    feature += bonus.Provide([](int level) { return level * 2; });
    feature += vetoes.Add([](int mode) { return mode == 3; });
    feature += routes.Register("bag", 7);
    EXPECT_EQ(bonus(4), 8);
    EXPECT_TRUE(vetoes.Any(3));
    EXPECT_FALSE(vetoes.Any(2));
    EXPECT_EQ(*routes.Find("bag"), 7);
  }
  EXPECT_EQ(bonus(4), 0);
  EXPECT_FALSE(vetoes.Any(3));
  EXPECT_EQ(routes.Find("bag"), nullptr);
}

TEST(Seams, ASecondProviderOrKeyHolderIsRefusedUnlessItOverrides) {
  Seam<int()> level{"level"};
  Registry<std::string, int> routes{"routes"};
  Scope first;
  first += level.Provide([] { return 1; });
  first += routes.Register("bag", 1);
  {
    // A refusal is logged and returns an inactive token, while the first holder keeps answering.
    const ExpectedLog provider("level refused a second provider");
    const ExpectedLog holder("routes refused a second holder of 'bag'");
    EXPECT_FALSE(level.Provide([] { return 2; }).Active());
    EXPECT_FALSE(routes.Register("bag", 2).Active());
    EXPECT_EQ(level(), 1);
    EXPECT_EQ(*routes.Find("bag"), 1);
  }
  {
    // An override covers the first holder without removing it, so both answer 1 again once this
    // scope ends.
    Scope overriding;
    overriding += level.Override([] { return 3; });
    overriding += routes.Override("bag", 3);
    EXPECT_EQ(level(), 3);
    EXPECT_EQ(*routes.Find("bag"), 3);
  }
  EXPECT_EQ(level(), 1);
  EXPECT_EQ(*routes.Find("bag"), 1);
  first.Clear();
  // Clearing `first` left the seam empty, so a new provider is accepted without an override.
  const Token next = level.Provide([] { return 4; });
  EXPECT_EQ(level(), 4);
}

// The catalogue records this class name as the owner, so the test looks the seams up by it.
struct LanternSeams {
  Seam<int()> brightness{"brightness"};
  Hooks<bool()> vetoes{"vetoes"};
  Registry<int, int> lamps{"lamps"};
};

// What the catalogue holds of one owner: "kind name file answered", in the order they were made.
std::vector<std::string> Catalogued(std::string_view owner) {
  std::vector<std::string> found;
  for (const SeamCatalogue::Entry& entry : SeamCatalogue::Entries()) {
    if (entry.owner != owner) continue;
    found.push_back(Format("%s %s %s %s", entry.kind, entry.name, entry.file,
                           entry.answered ? "answered" : "waits"));
  }
  return found;
}

TEST(SeamCatalogue, HoldsEachSeamWhileItLivesUnderTheClassThatMadeIt) {
  // Seams made elsewhere in the process may be listed too, so the test compares with this count
  // instead of zero.
  const size_t before = SeamCatalogue::Entries().size();
  {
    auto seams = std::make_unique<LanternSeams>();
    // Registering a lamp is what turns that registry from "waits" to "answered". The token is
    // still held when `seams` is reset below, so it must cope with its registry going first.
    const Token lamp = seams->lamps.Register(1, 10);
    constexpr std::string_view kFile = "tests/base/lifetime_test.cpp";
    EXPECT_THAT(Catalogued("LanternSeams"),
                ElementsAre(Format("seam brightness %s waits", kFile),
                            Format("hooks vetoes %s waits", kFile),
                            Format("registry lamps %s answered", kFile)));
    // Made and destroyed out of order, as owners are.
    auto second = std::make_unique<LanternSeams>();
    seams.reset();
    // Only the three of `second` are left, so removing entries must not depend on the order in
    // which they were made.
    EXPECT_EQ(Catalogued("LanternSeams").size(), 3u);
  }
  EXPECT_EQ(SeamCatalogue::Entries().size(), before);
}

}  // namespace
}  // namespace corvanth
