#pragma once

#include <map>
#include <set>
#include <string>

#include "base/token.h"
#include "ui/windows/view_manager.h"

namespace corvanth {

class ViewCore;

// The leak checks of developer mode; they only write to the log.
//
// There is no check for children that a window forgot to delete: a window owns its nodes and
// members, so they go with it, and what it merely names it holds by a weak handle or an id.
// Listeners, timers, count-downs and per-frame updates are all tokens, and are counted below by
// the file that made them. Nor is every class watched from construction to deletion: an object's
// own tokens end with its scope, and those it hands to a longer-lived owner show in the trends.
//
// Findings are written to the log as they are found. The plain rule queues them and prints the
// queue on the next frame and as the client stops; the log is where the queue would go, and the
// order is the same.
//
// Pairs: what an owner comes to hold while a window loads (or opens) must be given back by the
// time it is released (or closed). An owner whose count grew in the first callback and did not
// fall by the end of the second is named at once.
//
// Trends: whenever a window is released, the listeners and timers of each owner are counted. An
// owner that has more at three releases of the same window in a row is keeping a token for longer
// than the window lives, though it took it outside the window's callbacks.
class DevelopMode {
 public:
  DevelopMode();

  static bool IsDeveloper();

 private:
  using Counts = std::map<std::string, int>;
  // What one window's pair of callbacks has seen so far.
  struct PairState {
    Counts before;
    std::set<std::string> grown;
  };
  struct Trend {
    int count = 0;
    int rises = 0;
  };

  void OnCallback(ViewCore& view, ViewManager::Callback callback, bool done);
  void OnReleaseView(ViewCore& view);
  void Begin(ViewCore& view, bool second, int pair);
  void Grown(ViewCore& view, int pair);
  void Ended(ViewCore& view, int pair);
  void Check(const std::string& view_name, Registration::Kind kind, std::string_view question);

  // Keyed by window and pair number: 1 is load and release, 2 is open and close.
  std::map<std::pair<const ViewCore*, int>, PairState> pairs_;
  std::map<std::string, Trend> trends_;
  Scope scope_;
};

}  // namespace corvanth
