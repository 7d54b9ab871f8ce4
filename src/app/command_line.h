#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace corvanth {

struct CommandLine {
  std::string settings_file;  // Empty means the practice server.
  std::string script_file;
  std::string save_folder;
  std::vector<std::string> content_folders;
  bool headless = false;
  bool verbose = false;
  uint64_t seed = 0;  // 0 means 1 when headless, and otherwise the clock.
  int width = 1334;
  // The practice server starts as a realm merged with others that many days ago.
  std::optional<int> merged_days_ago;

  // The options, or the exit status once the help or a complaint has been printed.
  static std::variant<CommandLine, int> Parse(int argc, char** argv);
};

}  // namespace corvanth
