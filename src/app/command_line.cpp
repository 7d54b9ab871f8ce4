/*
 * Turns the program's arguments into a CommandLine by binding each option to a field, and leaves
 * ranges and conflicts for CLI11 to check during the parse.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include "engine/stage/stage.h"

namespace corvanth {

std::variant<CommandLine, int> CommandLine::Parse(int argc, char** argv) {
  CommandLine line;
  CLI::App app("Corvanth, an online role-playing game.", "./play");
  app.add_option("--settings", line.settings_file,
                 "Play against the endpoints in this file, not the practice server");
  auto* script = app.add_option("--script", line.script_file, "Play this script, then stop");
  // Refused unless --script is given too.
  app.add_flag("--headless", line.headless, "No window, and a virtual clock")->needs(script);
  app.add_option("--save", line.save_folder, "Keep everything that is saved in this folder");
  app.add_option("--content", line.content_folders, "Files here win over the shipped content")
      ->check(CLI::ExistingDirectory);
  app.add_option("--seed", line.seed, "The seed of all random numbers");
  app.add_option("--width", line.width, "The screen's width; its height is 768")
      ->check(CLI::Range(Stage::kMinWidth, Stage::kMaxWidth));
  app.add_flag("--verbose", line.verbose, "Log everything, messages included");
  // Zero is accepted and differs from leaving the option out, which keeps the field empty.
  app.add_option("--merged-days-ago", line.merged_days_ago,
                 "The practice server starts as a realm merged with others that many days ago")
      ->check(CLI::NonNegativeNumber)
      ->excludes("--settings");
  try {
    // The bound fields are written here; an option that was not given keeps its default from the
    // struct.
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A call for help lands here too: exit prints the help and returns 0, while for a wrong
    // argument it prints the complaint and returns another status.
    return app.exit(error);
  }
  return line;
}

}  // namespace corvanth
