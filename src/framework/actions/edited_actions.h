#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/action.h"
#include "framework/tables/table.h"

namespace corvanth {

// The animations that designers write. A step is a variable, "_dis=400", or an action under an id,
// "3#MoveBy(0.5,_dis,dp1)". Composing actions name earlier ids, and the last step is the whole.
// A sequence that is not a list of steps, or cannot be built, is left out and logged as the table
// loads, so that one damaged sequence costs only itself.
struct ActionEditTable {
  static constexpr TableName kTable{"action_edit_auto"};
  static constexpr ColumnName kColumns[] = {{"written", "action_list"}};
  std::map<std::string, std::vector<std::string>, std::less<>> action_list;  // By name.
  Json written;
  FIELDS(written)

  Result<> AfterRead();
};

namespace EditedActions {

// The sequence of that name, with `numbers` as dp1, dp2 and so on. Nothing, and a line in the log,
// when the table lacks it, it is malformed, or it needs a number that was not given.
std::optional<Action> GetAction(std::string_view name, const std::vector<double>& numbers = {});

// An error names the step.
Result<Action> Build(std::span<const std::string> steps, const std::vector<double>& numbers);

}  // namespace EditedActions
}  // namespace corvanth
