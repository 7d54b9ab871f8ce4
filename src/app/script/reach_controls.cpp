/*
 * Sorts and names controls by their paths alone, without looking at any node. KindOf makes the
 * numbered members of a grid or list alike, and NameOf and IsInRow build on it, while IsDoor and
 * IsTab go by the path's last step. Figures are kept as controls too, with their number written
 * into the path for FigureOf to read back.
 */
#include "app/script/reach_controls.h"

#include <algorithm>
#include <cstdint>

#include "base/format.h"
#include "base/text.h"

namespace corvanth {
namespace {

constexpr std::string_view kFigureMark = "figure ";
constexpr std::string_view kDoorWords[] = {"out", "exit", "leave", "quit", "back", "tuichu"};

// The numbered names that code gives the cells of a grid, `cell_2`, and the rows it builds,
// `row_7`.
constexpr std::string_view kNumberedKinds[] = {"cell_", "row_"};

// In a path without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is
// returned.
std::string LastStep(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// "12" and "3_4" are numberings; an empty rest is not, so "cell_" alone stays a plain name.
bool IsNumbering(std::string_view rest) {
  return !rest.empty() &&
         std::ranges::all_of(rest, [](char c) { return c == '_' || (c >= '0' && c <= '9'); });
}

std::string_view NumberedKind(std::string_view step) {
  for (const std::string_view kind : kNumberedKinds) {
    if (step.starts_with(kind) && IsNumbering(step.substr(kind.size()))) return kind;
  }
  return {};
}

}  // namespace

std::string Control::Text() const { return index == 0 ? path : Format("%s#%d", path, index); }

std::string Described(const Control& control) {
  // Pages count from zero inside and from one in words; a control on the first page is described
  // without its page.
  return control.page == 0
             ? control.Text()
             : Format("%s (on page %d of its list)", control.Text(), control.page + 1);
}

std::string Describe(const Taps& taps) {
  if (taps.empty()) return "(the HUD)";
  std::vector<std::string> steps;
  for (const Control& tap : taps) steps.push_back(Described(tap));
  return Join(steps, " > ");
}

bool IsDoor(const Control& control) {
  // Each part between underscores is compared by its beginning: btn_exit and btn_quitgame are
  // doors, btn_logout is not, as "logout" begins with none of the words.
  return std::ranges::any_of(Split(LastStep(control.path), "_"), [](const std::string& part) {
    return std::ranges::any_of(kDoorWords,
                               [&](std::string_view word) { return part.starts_with(word); });
  });
}

bool IsTab(const Control& control) { return LastStep(control.path).starts_with("tab_"); }

std::string KindOf(const std::string& path) {
  std::vector<std::string> steps = Split(path, "/");
  // Going from the last step to the first, each step is compared with its parent's name before
  // that is rewritten. BagView/grid/grid_12 becomes BagView/grid/grid_#, and a step cell_2_5
  // becomes cell_#.
  for (size_t i = steps.size(); i-- > 0;) {
    const std::string& above = i > 0 ? steps[i - 1] : "";
    std::string& step = steps[i];
    if (!above.empty() && step.starts_with(above + "_") &&
        IsNumbering(std::string_view(step).substr(above.size() + 1))) {
      step = above + "_#";
    } else if (const std::string_view kind = NumberedKind(step); !kind.empty()) {
      step = std::string(kind) + "#";
    }
  }
  return Join(steps, "/");
}

std::string NameOf(const Control& control) { return LastStep(KindOf(control.path)); }

// The kind differs from the path only where a numbering was replaced, in the control's own step or
// in one above it.
bool IsInRow(const Control& control) { return KindOf(control.path) != control.path; }

Control FigureControl(int npc_id, std::string_view name) {
  return {Format("%s%d (%s)", kFigureMark, npc_id, name)};
}

std::optional<int> FigureOf(const Control& control) {
  if (!control.path.starts_with(kFigureMark)) return std::nullopt;
  const std::string rest = control.path.substr(kFigureMark.size());
  // The number ends at the first space: "figure 1001 (name)" gives 1001. FigureControl must keep
  // that form.
  return ParseInt(rest.substr(0, rest.find(' ')));
}

// Only the last tap of the way counts; a tab tapped earlier gives an empty name.
std::string TabOf(const Taps& way) {
  if (way.empty()) return "";
  const std::string name = LastStep(way.back().path);
  return name.starts_with("tab_") ? name : "";
}

int ShareOf(std::string_view window, int shards) {
  // The 32-bit FNV-1a hash.
  constexpr uint32_t kBasis = 2166136261U;
  constexpr uint32_t kPrime = 16777619U;
  uint32_t hash = kBasis;
  // The cast matters for bytes from 0x80 up: where char is signed, they would otherwise turn
  // negative and flip the upper bits of the hash.
  for (const char c : window) hash = (hash ^ static_cast<uint8_t>(c)) * kPrime;
  // The result lies from 0 to shards - 1 and is the same for a window in each run. One shard or
  // fewer gives 0, which also keeps the remainder from dividing by zero.
  return shards <= 1 ? 0 : static_cast<int>(hash % static_cast<uint32_t>(shards));
}

}  // namespace corvanth
