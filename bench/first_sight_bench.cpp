// Stalls: the slowest frame while something is seen for the first time, with nothing painted yet.

#include "app/script/enter_step.h"
#include "benchmarks.h"
#include "crowd.h"
#include "engine/stage/stage.h"
#include "rig.h"
#include "ui/windows/tour.h"
#include "ui/windows/view_core.h"

namespace corvanth::bench {
namespace {

constexpr int kMostWindows = 80;  // Each takes real time.

// Signing in is itself measured here, so the caller must not have entered the rig beforehand.
void SignIn(Driver& driver) {
  if (const Result<> entered = Enter(driver, "veteran"); !entered) Abandon(entered.Message());
  driver.Wait(1);
}

void EnlargeWindow(Driver& driver) {
  Stage::Instance().Resize(1920, 1080);
  driver.Wait(2);
}

// Players come into view a few at a time.
void MeetCrowd(Driver& driver, Crowd& crowd) {
  // A hundred steps of two players each, with one frame after each step.
  for (int players = 2; players <= 200; players += 2) {
    crowd.GrowTo(players);
    crowd.Act();
    driver.Step();
  }
}

// Opens an even spread of the windows one at a time, and reports the median and the slowest with
// its name.
void MeasureWindows(Rig& rig) {
  const std::vector<std::string> names = Tour::Instance().Names();
  Samples openings;
  std::pair<double, std::string> worst;
  // The stride keeps the count within kMostWindows: 80 names give 79 / 80 + 1 = 1, so all are
  // opened, while 200 give 199 / 80 + 1 = 3, so 67 are visited.
  for (size_t i = 0; i < names.size(); i += (names.size() - 1) / kMostWindows + 1) {
    const Tour::Stop stop = *Tour::Instance().Find(names[i]);
    if (!stop.view || stop.view->IsOpen()) continue;
    const double slowest = rig.SlowestFrame([&](Driver& driver) {
      stop.open();
      driver.Wait(0.15);
    });
    if (stop.view) stop.view->Dismiss();
    // Painting that this window began is finished before the next one is timed.
    Rig::FinishPainting();
    openings.Add(slowest);
    // Pairs compare by time first, so the name always belongs to the slowest opening.
    worst = std::max(worst, {slowest, names[i]});
  }
  Report::Figure("opening a window, the median one", openings.Median(), "ms");
  Report::Figure("opening the slowest, " + worst.second, worst.first, "ms");
}

}  // namespace

void MeasureFirstSight(Report&) {
  Report::Heading("The slowest frame at first sight");
  Rig rig;
  Report::Figure("from the start into the world", rig.SlowestFrame(SignIn), "ms");
  MeasureWindows(rig);
  Report::Figure("enlarging the window to 1920 by 1080", rig.SlowestFrame(EnlargeWindow), "ms");
  // Made only after signing in, since it needs the main role. Its monsters are delivered here,
  // outside the frames measured for the players.
  Crowd crowd;
  Report::Figure("200 players arriving",
                 rig.SlowestFrame([&](Driver& driver) { MeetCrowd(driver, crowd); }), "ms");
}

}  // namespace corvanth::bench
