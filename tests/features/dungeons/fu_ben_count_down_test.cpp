/*
 * Checks how numbers become glyph lists and how the hall's count-down window opens, runs and
 * closes. The digit tests call static formatters and need no client; the window tests hand the
 * hall an end time in server seconds, step some frames and read the digits from the node tree.
 * While the window is open only its first end time counts, so a case has to close it before
 * setting another.
 */
#include <cmath>
#include <string>
#include <vector>

#include "features/dungeons/hall/fu_ben_panel_ctrl.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/scene/scene_panels.h"
#include "framework/time_ctrl.h"
#include "support/client_fixture.h"
#include "ui/controls/number_bar.h"

namespace corvanth {
namespace {

using Glyphs = NumberBar::Glyphs;

// A bonus of 50 adds the glyphs for +50% between the "left" and "right" pieces. Zero and negative
// bonuses leave that whole part out.
TEST(DigitBars, ExperienceShowsItsBonusOnlyAboveZero) {
  EXPECT_EQ(ExpNumberBar::ExpToList(1234, 50),
            (Glyphs{"exp", "1", "2", "3", "4", "left", "+", "5", "0", "%", "right"}));
  EXPECT_EQ(ExpNumberBar::ExpToList(1234, 0), (Glyphs{"exp", "1", "2", "3", "4"}));
  EXPECT_EQ(ExpNumberBar::ExpToList(0, -5), (Glyphs{"exp", "0"}));
}

TEST(DigitBars, LargeNumbersAreCutToTwoDecimalsOfTheirUnitInWholeNumbers) {
  struct Case {
    int64_t number;
    Glyphs glyphs;
    std::string unit;
  };
  const Case cases[] = {
      {9'999, {"9", "9", "9", "9"}, ""},
      {10'000, {"1", "dian", "0", "0"}, "wan"},
      {12'345, {"1", "dian", "2", "3"}, "wan"},
      // 11,300 / 10,000 in doubles is 1.1299..., which would show 1.12.
      {11'300, {"1", "dian", "1", "3"}, "wan"},
      {99'999'999, {"9", "9", "9", "9", "dian", "9", "9"}, "wan"},
      {100'000'000, {"1", "dian", "0", "0"}, "yi"},
      {250'000'000, {"2", "dian", "5", "0"}, "yi"},
      {3'000'000'000'000, {"3", "dian", "0", "0"}, "wanyi"},
      {0, {"0"}, ""},
  };
  for (const Case& c : cases) {
    // Digits beyond the second decimal are dropped, not rounded: 12,345 reads 1.23, and 99,999,999
    // stays at 9999.99 of its unit instead of reaching the next. A unit starts exactly at its own
    // size, as 10,000 shows.
    const ExpNumberBarTwo::Shortened shortened = ExpNumberBarTwo::Shorten(c.number);
    EXPECT_EQ(shortened.glyphs, c.glyphs) << c.number;
    EXPECT_EQ(shortened.unit, c.unit) << c.number;
  }
}

class DungeonCountDown : public ClientTest {
 protected:
  FuBenPanelCtrl& Hall() { return FuBenPanelCtrl::Instance(); }

  // An end time in whole server seconds, at least `seconds` ahead of a clock that has fractions.
  static int64_t In(int seconds) {
    // Rounding up keeps the promised distance: at 100.4, In(59) gives 160, which is 59.6 seconds
    // ahead and reads 59.
    return static_cast<int64_t>(std::ceil(TimeCtrl::GetServerTime())) + seconds;
  }

  static int64_t Ago(int seconds) {
    // Rounding down keeps the result from lying ahead: at 100.4, Ago(0) gives 100.
    return static_cast<int64_t>(std::floor(TimeCtrl::GetServerTime())) - seconds;
  }

  // What the digits at the top of the screen read; empty while the window is not shown.
  static std::string Digits() {
    Node* holder = FindNode("FuBenPanelCountDown/layout_countdown");
    if (holder == nullptr) return "";
    for (const std::unique_ptr<Node>& child : holder->Children()) {
      if (const auto* bar = dynamic_cast<const FuBenTimeNumberBar*>(child.get())) {
        return bar->ShownText();
      }
    }
    return "";
  }
};

TEST_F(DungeonCountDown, SecondsReadAsAClockWithHoursOnlyWhenThereAreAny) {
  const std::pair<int, std::string> cases[] = {{59, "00:59"},
                                               {3'599, "59:59"},
                                               {3'600, "01:00:00"},
                                               {3'725, "01:02:05"},
                                               {90'000, "25:00:00"}};
  for (const auto& [seconds, reads] : cases) {
    Hall().SetCountDowmTimer(In(seconds));
    Step(3);
    EXPECT_EQ(Digits(), reads) << seconds;
    // Without this close the next end time would be ignored. Hours are not folded into days, so
    // 90,000 seconds read 25:00:00.
    Hall().CloseCountDowmView();
    Step();
  }
}

TEST_F(DungeonCountDown, CountsToItsFirstEndTimeAndClosesAtZero) {
  Step();
  Hall().SetCountDowmTimer(In(61));
  Step(3);
  EXPECT_EQ(Digits(), "01:01");
  // A second end time while counting changes nothing.
  Hall().SetCountDowmTimer(In(600));
  Wait(30.2);
  EXPECT_EQ(Digits(), "00:31");
  Wait(30);
  EXPECT_EQ(Digits(), "00:01");
  Wait(2);
  EXPECT_FALSE(IsShown("FuBenPanelCountDown"));
  // Closed, it takes the next end time afresh.
  Hall().SetCountDowmTimer(In(120));
  Step(3);
  EXPECT_EQ(Digits(), "02:00");
}

TEST_F(DungeonCountDown, AnEndTimeNotInTheFutureOpensNothingAndEveryCloseClearsIt) {
  Step();
  Hall().SetCountDowmTimer(Ago(0));
  Step(3);
  EXPECT_FALSE(IsShown("FuBenPanelCountDown"));
  Hall().SetCountDowmTimer(Ago(30));
  Step(3);
  EXPECT_FALSE(IsShown("FuBenPanelCountDown"));

  // A scene logic leaving its dungeon closes it by name; the next time then counts.
  Hall().SetCountDowmTimer(In(300));
  Step(3);
  ASSERT_EQ(Digits(), "05:00");
  // Closing by panel name has to forget the end time just as CloseCountDowmView does, or the 90
  // seconds set below would count as a second end time and change nothing.
  dungeon::Panels().Close(ScenePanelName::kHallCountDown);
  Step();
  EXPECT_FALSE(IsShown("FuBenPanelCountDown"));
  Hall().SetCountDowmTimer(In(90));
  Step(3);
  EXPECT_EQ(Digits(), "01:30");
}

}  // namespace
}  // namespace corvanth
