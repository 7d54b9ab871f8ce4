/*
 * Measures how long the game takes from launch to login screen, as a child process seen from
 * outside. Windowed and headless starts take turns, and of their medians only the windowed one has
 * a limit.
 */
#include <cstdio>
#include <cstdlib>

#include "base/files.h"
#include "benchmarks.h"

namespace corvanth::bench {
namespace {

constexpr int kStarts = 3;
constexpr std::string_view kScript = "until AgentLoginView/layout_btn_login\ntree\n";

// The game itself, with its practice server, from its launch until its script prints
// the login screen's nodes.
double TimeOneStart(const std::string& options) {
  const TemporaryFolder folder;
  if (!WriteFileAtomically(folder.Path() / "script", kScript)) Abandon("no script was written");
  // The game must lie beside this program: the link gives the running binary's path, and only its
  // file name is replaced.
  const std::filesystem::path game =
      std::filesystem::read_symlink("/proc/self/exe").replace_filename("corvanth");
  // The shell expands these inside quotes, so a space in a path does not split the command.
  setenv("GAME", game.c_str(), true);
  setenv("FOLDER", folder.Path().c_str(), true);

  const std::string command =
      R"("$GAME" --script "$FOLDER/script" --save "$FOLDER/save" )" + options;

  const double start = WallMilliseconds();
  FILE* output = popen(command.c_str(), "r");
  // The read blocks until the script's first output; an end of file here means that the game
  // stopped without printing.
  if (!output || std::fgetc(output) == EOF) Abandon("the login screen did not come");
  // Taken before the rest is read, so neither the tree's length nor the shutdown counts. The rest
  // must still be drained, or a full pipe could block the game.
  const double milliseconds = WallMilliseconds() - start;
  while (std::fgetc(output) != EOF) continue;
  if (pclose(output) != 0) Abandon("the game did not end well");
  return milliseconds;
}

}  // namespace

void MeasureStart(Report& report) {
  Report::Heading("Start to the login screen, by the clock on the wall");
  Samples windowed;
  Samples headless;
  for (int i = 0; i < kStarts; ++i) {
    windowed.Add(TimeOneStart(""));
    headless.Add(TimeOneStart("--headless"));
  }
  report.AtMost("in a window", windowed.Median(), 500, "ms");
  Report::Figure("headless, so without the graphics driver or drawing", headless.Median(), "ms");
}

}  // namespace corvanth::bench
