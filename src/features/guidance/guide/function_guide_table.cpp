/*
 * Finds tutorial steps and "#"-joined parameters by positions counted from 1.
 */
#include "features/guidance/guide/function_guide_table.h"

#include "base/maths.h"
#include "base/text.h"

namespace corvanth {

const GuideStep* GuideRow::GetGuideStepCfg(int position) const {
  return At(step_list, position - 1);
}

std::vector<std::string> GuideParams::GetParam(std::string_view text) {
  // Empty text yields one empty part, never an empty list.
  return text.empty() ? std::vector<std::string>{""} : Split(text, "#");
}

std::optional<std::string> GuideParams::GetParam(std::string_view text, int position) {
  if (text.find('#') == std::string_view::npos) return std::string(text);
  const std::vector<std::string> parts = GetParam(text);
  // With "a#b", position 2 reads index 1, "b"; position 3 gives nullopt.
  const std::string* part = At(parts, position - 1);
  return part ? std::optional(*part) : std::nullopt;
}

}  // namespace corvanth
