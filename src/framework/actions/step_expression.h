#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace corvanth {

using StepVariables = std::map<std::string, double, std::less<>>;

// The values of a list such as "0.5,cos(_radian)*_dis,true". An expression is made of numbers,
// variables, true and false, + - * /, parentheses, and the functions atan2, cos, sin and abs.
Result<std::vector<double>> EvaluateStepArguments(std::string_view text,
                                                  const StepVariables& variables);

}  // namespace corvanth
