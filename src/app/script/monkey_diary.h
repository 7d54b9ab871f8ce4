#pragma once

#include <deque>
#include <optional>
#include <set>
#include <string>

#include "base/token.h"

namespace corvanth {

// What a monkey has done and where it has been: enough to retrace a failure, and to tell a run
// that survived the game from one that sat behind a dialog.
class MonkeyDiary {
 public:
  MonkeyDiary();

  void Note(std::string act);
  // Call before each act: a restart replaces the services that the diary listens to.
  void Watch();

  const std::optional<std::string>& LoggedError() const { return logged_error_; }
  std::string LastActs() const;
  std::string Summary() const;

 private:
  std::deque<std::string> last_acts_;
  std::optional<std::string> logged_error_;
  std::set<std::string> windows_;
  std::set<int> scenes_;
  std::set<int> request_types_;
  int casts_ = 0;
  int drops_ = 0;
  bool was_connected_ = false;
  Scope watches_;
  Token log_watch_;
};

}  // namespace corvanth
