#pragma once

#include <map>
#include <string>

#include "base/token.h"

namespace corvanth {

class ViewCore;

// The leak checks of developer mode. Whenever a window is released, the listeners and timers of
// each owner are counted. An owner that has more at three releases of the same window in a row is
// keeping a token for longer than the window lives, and is named in the log.
class DevelopMode {
 public:
  DevelopMode();

  static bool IsDeveloper();

 private:
  struct Trend {
    int count = 0;
    int rises = 0;
  };

  void OnReleaseView(const std::string& view_name);
  void Check(const std::string& view_name, Registration::Kind kind, std::string_view question);

  std::map<std::string, Trend> trends_;
  Scope scope_;
};

}  // namespace corvanth
