/*
 * Reads a script a line at a time and turns each line into one call. `RunScript` trims the line
 * and hands it to `RunStep`, which splits off the first word, looks it up in `kSteps` and calls
 * the function found there with the rest; a name that the table lacks goes to the client's
 * console. The step functions parse their own arguments and answer with a failure when these do
 * not fit. The first failed step, or an error that the client logs meanwhile, ends the script.
 */
#include "app/script/script_runner.h"

#include <cstdio>
#include <optional>
#include <span>

#include "app/console/client_cmd_ctrl.h"
#include "app/script/enter_step.h"
#include "app/script/monkey.h"
#include "app/script/node_query.h"
#include "app/script/reach_runner.h"
#include "app/script/tour_runner.h"
#include "base/content.h"
#include "base/files.h"
#include "base/log.h"
#include "base/maths.h"
#include "base/text.h"
#include "engine/stage/stage.h"
#include "player/unlock/fun_open.h"

namespace corvanth {
namespace {

// Both views point into the text that was split, so that text must outlive them.
struct FirstWord {
  std::string_view word;
  std::string_view rest;
};

// Spaces inside quotes do not end the word.
FirstWord SplitFirstWord(std::string_view text) {
  // The quotes stay in the word: `"Buy now" 2` gives the word `"Buy now"` and the rest `2`. A
  // quote left open takes everything up to the end. Text that starts with a space would give an
  // empty word, which is why the rest comes back trimmed.
  size_t end = 0;
  for (bool in_quotes = false; end < text.size() && (in_quotes || text[end] != ' '); ++end) {
    if (text[end] == '"') in_quotes = !in_quotes;
  }
  return {text.substr(0, end), Trim(text.substr(end))};
}

// Empty unless every word is a number.
std::vector<double> Numbers(std::string_view text) {
  std::vector<double> numbers;
  while (!text.empty()) {
    const FirstWord first = SplitFirstWord(text);
    const std::optional<double> number = ParseNumber(first.word);
    // One bad word discards the numbers read before it, so `10 20 ok` gives none, not two.
    if (!number) return {};
    numbers.push_back(*number);
    text = first.rest;
  }
  return numbers;
}

// `tap 120 300` touches that point; anything but exactly two numbers, a lone `7` included, is
// passed on as the name of a target.
Result<> Tap(Driver& driver, std::string_view target) {
  const std::vector<double> at = Numbers(target);
  if (at.size() != 2) return driver.Tap(target);
  driver.Tap(Vec2{at[0], at[1]});
  return {};
}

// Without a number of seconds, or with one that does not parse, the hold lasts one second.
Result<> Hold(Driver& driver, std::string_view arguments) {
  const auto [path, seconds] = SplitFirstWord(arguments);
  return driver.Hold(path, ParseNumber(seconds).value_or(1));
}

Result<> Drag(Driver& driver, std::string_view arguments) {
  const std::vector<double> n = Numbers(arguments);
  // Four numbers are the start and the end of the drag; the optional fifth is its duration, 0 when
  // left out.
  if (n.size() != 4 && n.size() != 5) return Fail("expected X Y X Y [SECONDS]");
  driver.Drag({n[0], n[1]}, {n[2], n[3]}, n.size() == 5 ? n[4] : 0);
  return {};
}

Result<> Type(Driver& driver, std::string_view text) {
  driver.Type(text);
  return {};
}

Result<> PressKey(Driver& driver, std::string_view name) { return driver.PressKey(name); }

Result<> Wait(Driver& driver, std::string_view arguments) {
  const std::optional<double> seconds = ParseNumber(arguments);
  if (!seconds) return Fail("expected a number of seconds");
  driver.Wait(*seconds);
  return {};
}

Result<> Until(Driver& driver, std::string_view arguments) {
  // The text is everything after the path, spaces included, and empty when the line names just a
  // node.
  const auto [path, text] = SplitFirstWord(arguments);
  return driver.Until(path, text);
}

// A step that must come soon: `within SECONDS NODE [TEXT]`.
Result<> Within(Driver& driver, std::string_view arguments) {
  const auto [seconds, rest] = SplitFirstWord(arguments);
  const std::optional<double> patience = ParseNumber(seconds);
  // The limit and the node must both be there: `within 2 shop_btn Buy now` gives `shop_btn` 2
  // seconds to show `Buy now`.
  if (!patience || rest.empty()) return Fail("expected SECONDS NODE [TEXT]");
  const auto [path, text] = SplitFirstWord(rest);
  return driver.Until(path, text, *patience);
}

Result<> Gone(Driver& driver, std::string_view path) { return driver.UntilGone(path); }

Result<> OpenRoute(Driver& driver, std::string_view text) {
  constexpr double kSecondsToOpen = 0.3;
  FunOpen* router = FunOpen::TryInstance();
  // A missing router and an unknown module both fail here, before anything is opened.
  if (!router || !router->HasRoute(Route::Parse(text).module_name)) return Fail("no such route");
  // A refusal is the game's own answer, which the script may be about to look for.
  router->OpenViewNameByCfg(text);
  // Lets the client run on, so that the next line of the script does not look before the window
  // has had time to open.
  driver.Wait(kSecondsToOpen);
  return {};
}

Result<> Tree(Driver&, std::string_view path) {
  // Without a path the whole scene is printed; with one, the shown node that it finds.
  const Node* root = path.empty() ? &Stage::Instance().GetGameScene() : FindShownNode(path);
  if (!root) return Fail("no node %s is shown", path);
  std::fputs(DescribeTree(*root).c_str(), stdout);
  // Flushed at once, so that the tree is not left in the buffer should the client stop abruptly.
  std::fflush(stdout);
  return {};
}

Result<> Shot(Driver&, std::string_view file) { return Stage::Instance().SaveScreenshot(file); }

// "tour [FOLDER [FILTER]]"
Result<> TakeTour(Driver& driver, std::string_view arguments) {
  // The filter is all that follows the folder. With no arguments both are empty, which means no
  // pictures and no stop left out.
  const auto [folder, filter] = SplitFirstWord(arguments);
  return RunTour(driver, folder, filter);
}

struct Share {
  int share;
  int shares;
};

// "SHARE/SHARES", the share counted from 0.
std::optional<Share> ParseShare(std::string_view text) {
  const std::vector<int> parts = SplitInts(text, "/");
  // `0/8` to `7/8` are valid, `8/8` is not. Refusing a total below 1 also matters to the tour,
  // which takes a remainder by it.
  if (parts.size() != 2 || parts[0] < 0 || parts[1] < 1 || parts[0] >= parts[1]) return {};
  return Share{.share = parts[0], .shares = parts[1]};
}

// "tour_share SHARE/SHARES [KNOWN]", the list of known findings a path from the project's folder.
Result<> TakeShareOfTour(Driver& driver, std::string_view arguments) {
  const auto [shares, list] = SplitFirstWord(arguments);
  const std::optional<Share> share = ParseShare(shares);
  if (!share) return Fail("expected a share such as 0/8");
  std::set<std::string> known;
  if (!list.empty()) {
    const Result<std::string> text = ReadFile(ContentRoot::ShippedFolder().parent_path() / list);
    if (!text) return Fail(text.Message());
    // One finding a line, kept exactly as written since the tour compares whole entries; blank
    // lines and those that start with `#` are skipped.
    for (std::string_view line : Split(*text, "\n")) {
      if (!line.empty() && !line.starts_with('#')) known.emplace(line);
    }
  }
  // With no folder and no filter, a share takes no pictures and picks its stops by their position
  // alone.
  return RunTour(driver, {}, {}, {.share = share->share, .shares = share->shares}, known);
}

// "monkey INPUTS ACCOUNT"
Result<> LetMonkeyLoose(Driver& driver, std::string_view arguments) {
  const auto [count, account] = SplitFirstWord(arguments);
  const std::optional<int> inputs = ParseInt(count);
  if (!inputs || account.empty()) return Fail("expected a number of inputs and an account");
  return RunMonkey(driver, *inputs, account);
}

// ACCOUNT[:LEVEL][@SHARD/SHARDS]
Result<std::vector<ReachRole>> RolesOf(std::span<const std::string> words) {
  std::vector<ReachRole> roles;
  for (const std::string& word : words) {
    // Separators become spaces so that `SplitFirstWord` can cut there: `hero:30@1/4` turns into
    // `hero:30 1/4`, then `hero:30` into `hero 30`, which gives account `hero`, level 30, shard 1
    // of 4. The replaced strings are kept in locals because the split views point into them.
    const std::string role_and_share = ReplaceAll(word, "@", " ");
    const auto [role, share] = SplitFirstWord(role_and_share);
    const std::string account_and_level = ReplaceAll(role, ":", " ");
    const auto [account, level] = SplitFirstWord(account_and_level);
    // A level left out or unreadable becomes 0.
    ReachRole played{.account = std::string(account), .level = ParseInt(level).value_or(0)};
    if (!share.empty()) {
      const std::optional<Share> parts = ParseShare(share);
      if (!parts) return Fail("expected a share such as @0/2: %s", word);
      played.shard = parts->share;
      played.shards = parts->shares;
    }
    roles.push_back(std::move(played));
  }
  return roles;
}

// "reach WINDOWS ROUTES TAPS ACCOUNT[:LEVEL]..."
Result<> Reach(Driver& driver, std::string_view arguments) {
  const std::vector<std::string> words = Split(std::string(arguments), " ");
  // At least four words are needed, so something always follows the taps for `RolesOf` to read:
  // `a.txt b.txt 200 hero:30` gives 200 taps and one role.
  const std::optional<int> taps = words.size() > 3 ? ParseInt(words[2]) : std::nullopt;
  if (!taps) {
    return Fail("expected the lists of unopened windows and waiting routes, taps and accounts");
  }
  const Result<std::vector<ReachRole>> roles = RolesOf(std::span(words).subspan(3));
  if (!roles) return roles.GetError();
  return RunReach(driver, {.unopened_windows = words[0], .waiting_routes = words[1]}, *roles,
                  *taps);
}

// "reach_play FINDINGS TAPS ACCOUNT[:LEVEL]..."
Result<> ReachAndSave(Driver& driver, std::string_view arguments) {
  const std::vector<std::string> words = Split(std::string(arguments), " ");
  // One file comes first here instead of two, so the taps are the second word and the accounts
  // start at the third.
  const std::optional<int> taps = words.size() > 2 ? ParseInt(words[1]) : std::nullopt;
  if (!taps) return Fail("expected the file for the findings, taps and accounts");
  const Result<std::vector<ReachRole>> roles = RolesOf(std::span(words).subspan(2));
  if (!roles) return roles.GetError();
  return RunReachSaving(driver, words[0], *roles, *taps);
}

// "reach_judge WINDOWS ROUTES FINDINGS..."
Result<> JudgeReaches(Driver&, std::string_view arguments) {
  const std::vector<std::string> words = Split(std::string(arguments), " ");
  if (words.size() < 3)
    return Fail(
        "expected the lists of unopened windows and waiting routes, "
        "and the files of findings");
  // The driver is not used: the step works from the files named, all words after the second being
  // findings.
  return JudgeReach({.unopened_windows = words[0], .waiting_routes = words[1]},
                    std::vector<std::filesystem::path>(words.begin() + 2, words.end()));
}

// Declared ahead because `FollowWays` runs steps and is itself an entry of the table that
// `RunStep` searches.
Result<> RunStep(Driver& driver, std::string_view line);

// "reach_way FINDINGS WAY...", each WAY a file named after the window that it leads to.
Result<> FollowWays(Driver& driver, std::string_view arguments) {
  const std::vector<std::string> words = Split(std::string(arguments), " ");
  if (words.size() < 2) return Fail("expected the file for the findings and the ways");
  std::vector<ReachWay> ways;
  for (const std::string& file : std::span(words).subspan(1)) {
    // All ways are read and parsed before `RunWaysSaving` starts, so a bad file fails the step
    // with nothing played. `ways/ShopView.txt` becomes the way to `ShopView`.
    const Result<std::string> text = ReadFile(file);
    if (!text) return text.GetError();
    Result<ReachWay> way = ParseWay(std::filesystem::path(file).stem().string(), *text);
    if (!way) return Fail("%s: %s", file, way.Message());
    ways.push_back(std::move(*way));
  }
  // The steps of a way go through the same lookup as script lines, so table steps and console
  // commands both work in them.
  return RunWaysSaving(driver, words[0], ways,
                       [&driver](std::string_view step) { return RunStep(driver, step); });
}

// A row of the step table. The name must hold no space, as it is compared with the first word of
// the line.
struct Step {
  std::string_view name;
  Result<> (*run)(Driver&, std::string_view arguments);
};

// clang-format off
constexpr Step kSteps[] = {
    {"enter", Enter},
    {"tap", Tap},
    {"hold", Hold},
    {"drag", Drag},
    {"type", Type},
    {"key", PressKey},
    {"wait", Wait},
    {"until", Until},
    {"within", Within},
    {"gone", Gone},
    {"route", OpenRoute},
    {"tree", Tree},
    {"shot", Shot},
    {"tour", TakeTour},
    {"tour_share", TakeShareOfTour},
    {"monkey", LetMonkeyLoose},
    {"reach", Reach},
    {"reach_play", ReachAndSave},
    {"reach_judge", JudgeReaches},
    {"reach_way", FollowWays},
};
// clang-format on

Result<> RunStep(Driver& driver, std::string_view line) {
  const auto [name, arguments] = SplitFirstWord(line);
  // The table comes first, so a console command with the name of a step cannot be reached from a
  // script.
  if (const Step* step = FindBy(kSteps, &Step::name, name)) return step->run(driver, arguments);
  // The console comes with the other controllers, once the client has booted.
  driver.WaitFor([] { return ClientCmdCtrl::TryInstance() != nullptr; }, Driver::kTapPatience);
  // Asked for again since the wait may have run out; then there is still no console and the step
  // fails.
  ClientCmdCtrl* console = ClientCmdCtrl::TryInstance();
  if (!console || !console->Run(name, arguments)) return Fail("no such step or command");
  driver.Step(2);
  return {};
}

}  // namespace

Result<> RunScript(Driver& driver, std::string_view script) {
  std::optional<std::string> logged_error;
  // Declared after `logged_error`, which the sink writes to, so that the token is destroyed before
  // the string. Just the first error is kept.
  const Token watch = AddLogSink([&](LogLevel level, std::string_view text) {
    if (level == LogLevel::kError && !logged_error) logged_error = text;
  });
  int number = 0;
  for (const std::string& whole_line : Split(script, "\n")) {
    // Counted before the skip below, so the number matches the line in the script, blanks and
    // comments included.
    ++number;
    const std::string_view line = Trim(whole_line);
    if (line.empty() || line.starts_with('#')) continue;
    const Result<> result = RunStep(driver, line);
    // A step that watches the log itself has more to say about the error.
    if (logged_error && (result || result.Message().find(*logged_error) == std::string::npos)) {
      // A step that succeeded still fails here if the client logged an error meanwhile.
      // `logged_error` needs no reset between steps, since once set it ends the script here or
      // just below.
      return Fail("line %d: %s: the client logged: %s", number, line, *logged_error);
    }
    if (!result) return Fail("line %d: %s: %s", number, line, result.Message());
  }
  return {};
}

}  // namespace corvanth
