#include <gmock/gmock.h>

#include "base/base_services.h"
#include "base/handle.h"
#include "base/seam.h"

namespace corvanth {
namespace {

using testing::ElementsAre;

constexpr Event<int> kCounted{"kCounted"};

TEST(Signal, SurvivesListenersThatChangeItWhileItIsEmitted) {
  auto signal = std::make_unique<Signal<>>();
  std::string heard;
  Token first, second, third, late;
  first = signal->Connect([&] {
    first.Reset();
    second.Reset();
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
  EXPECT_FALSE(third.Active());
}

TEST(EventBus, DeliversAtOnceOrNextFrameAndOnlyToLivingOwners) {
  BaseServices base;
  std::vector<int> heard;
  Scope owner;
  owner += GlobalEventSystem::Bind(kCounted, [&](int count) { heard.push_back(count); });
  EXPECT_EQ(Census::ByOwner(Registration::Kind::kListener).at(0).owner, "lifetime_test");

  GlobalEventSystem::FireNextFrame(kCounted, 2);
  GlobalEventSystem::Fire(kCounted, 1);
  base.Advance(0.1);
  GlobalEventSystem::FireNextFrame(kCounted, 3);
  owner.Clear();
  base.Advance(0.1);

  EXPECT_THAT(heard, ElementsAre(1, 2));
  EXPECT_EQ(Census::Count(Registration::Kind::kListener), 0);
}

TEST(Timers, RunAsOftenAsAskedAndNeverInTheFrameThatAddedThem) {
  BaseServices base;
  int once = 0, thrice = 0, repeating = 0, cancelled = 0;
  Scope scope;
  scope += GlobalEventSystem::Bind(
      kCounted, [&] { scope += GlobalTimerQuest::AddDelayTimer([&] { ++once; }, 0); });
  scope += GlobalTimerQuest::AddTimesTimer([&] { ++thrice; }, 0.1, 3);
  scope += GlobalTimerQuest::AddRunQuest([&] { ++repeating; }, 0.25);
  GlobalTimerQuest::AddDelayTimer([&] { ++cancelled; }, 0.5).Reset();
  GlobalEventSystem::FireNextFrame(kCounted, 0);

  base.Advance(1.0 / 60);
  EXPECT_EQ(once, 0);
  for (int frame = 1; frame < 60; ++frame) base.Advance(1.0 / 60);

  EXPECT_THAT((std::array{once, thrice, repeating, cancelled}), ElementsAre(1, 3, 4, 0));
  EXPECT_EQ(Census::Count(Registration::Kind::kTimer), 1);
}

TEST(CountDown, ANewOneReplacesItsKeyAndOutlivesTheOldToken) {
  BaseServices base;
  std::vector<double> left;
  int completed = 0;
  Token replaced = CountDownManager::AddCountDown("k", {.on_complete = [&] { completed += 10; }});
  const Token running = CountDownManager::AddCountDown(
      "k", {.total_time = 3,
            .on_update = [&](double elapsed, double total) { left.push_back(total - elapsed); },
            .on_complete = [&] { ++completed; }});
  replaced.Reset();

  base.Advance(0.5);
  EXPECT_EQ(CountDownManager::GetRemainSecond2HMS("k"), "00:00:03");
  for (int step = 0; step < 8; ++step) base.Advance(0.5);

  EXPECT_THAT(left, ElementsAre(2, 1));
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(CountDownManager::HasCountDown("k"));
}

TEST(Runner, UpdatesSmallerPrioritiesFirst) {
  BaseServices base;
  std::string order;
  const Token late = Runner::AddRunObj([&] { order += "8"; });
  const Token early = Runner::AddRunObj([&] { order += "1"; }, 1);
  base.Advance(0.1);
  EXPECT_EQ(order, "18");
}

TEST(Seams, AnswerNeutrallyWhenNothingIsPluggedIn) {
  Seam<int(int)> bonus;
  Hooks<bool(int)> vetoes;
  Registry<std::string, int> routes;
  {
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

}  // namespace
}  // namespace corvanth
