#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/script/driver.h"

namespace corvanth {

// A role to play: an account, and the level to raise a new one to (0 leaves it as it is). Crawls
// of one role played side by side share the windows that its HUD opens: each explores its share
// of them, `shard` of `shards`.
struct ReachRole {
  std::string account;
  int level = 0;
  int shard = 0;
  int shards = 1;
};

// A checked-in way of taps from the bare HUD to a window that the breadth-first crawl does not
// meet within its taps, such as a page deep in a long list: the role, as a crawl's role begins,
// then steps that only a finger could take (taps, holds, drags, keys, waits for what shows).
struct ReachWay {
  std::string window;
  ReachRole role;
  std::vector<std::string> steps;
};

// A way's file: `#` comments, a line `role ACCOUNT[:LEVEL]`, then one step a line. Fails on a
// step that is not a finger's, such as a route or a console command.
Result<ReachWay> ParseWay(std::string_view window, std::string_view text);

// The checked-in lists, each one a line: a name, then its reason.
struct ReachLists {
  // Windows that nothing in the game opens.
  std::filesystem::path unopened_windows;
  // Routes that a control asks for before the feature that answers them exists.
  std::filesystem::path waiting_routes;
};

// Plays each role from the HUD by taps alone, breadth first: every control of the top window is
// tapped, each window and tab that turns up is explored in its turn, and every scene entered is
// left by taps. It prints what it reached and how, the routes that no tap reached, the taps that
// did nothing and the scenes that it could not leave. It fails on a window that was neither
// reached nor listed, on a route that a control asks for and that neither a route answers nor the
// list of waiting routes names, on a waiting route that is answered now, and on a scene with no
// way out.
Result<> RunReach(Driver& driver, const ReachLists& lists, const std::vector<ReachRole>& roles,
                  int taps_per_role);

// Plays as `RunReach` does, but saves what it found to the file unjudged, so that crawls played
// side by side are judged together.
Result<> RunReachSaving(Driver& driver, const std::filesystem::path& findings,
                        const std::vector<ReachRole>& roles, int taps_per_role);

// Plays each way as its role, and saves the windows it showed to the file as a crawl's findings;
// fails on a way that stops before it shows its window. `run` plays one step.
Result<> RunWaysSaving(Driver& driver, const std::filesystem::path& findings,
                       const std::vector<ReachWay>& ways,
                       const std::function<Result<>(std::string_view)>& run);

// Judges as `RunReach` does what the crawls saved in those files found between them: a window
// that any of them reached is reached, and a scene that any could not leave fails.
Result<> JudgeReach(const ReachLists& lists, const std::vector<std::filesystem::path>& crawls);

}  // namespace corvanth
