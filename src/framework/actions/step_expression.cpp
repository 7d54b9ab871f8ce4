/*
 * Works out the numbers in an action's argument text in one pass from left to right, without
 * building a tree. Each grammar rule is a method that calls the next tighter one, from list to sum
 * to product to factor, and they all eat from the front of the same remaining text. What is left
 * when the outermost rule returns decides whether the text was well formed.
 */
#include "framework/actions/step_expression.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "base/maths.h"
#include "base/text.h"

namespace corvanth {
namespace {

// Each level of parentheses is another round of recursion on the call stack, so this bounds what a
// long run of "(" can use.
constexpr int kDeepestNesting = 32;

// The point counts, so that "0.5" is taken as one word.
bool IsWordCharacter(unsigned char character) {
  return std::isalnum(character) || character == '_' || character == '.';
}

// Recursive descent. After the first error it only unwinds, and the values mean nothing.
class Evaluator {
 public:
  Evaluator(std::string_view text, const StepVariables& variables)
      : rest_(text), variables_(variables) {}

  Result<std::vector<double>> Run() {
    // Empty text is an empty list, while List reads at least one term.
    std::vector<double> values = rest_.empty() ? std::vector<double>() : List();
    // List stops at what it cannot use: "1)" leaves ")", which is an error here.
    if (!rest_.empty()) Refuse(Fail("unexpected \"%s\"", rest_));
    if (error_) return *error_;
    return values;
  }

 private:
  std::vector<double> List() {
    std::vector<double> values{Sum()};
    while (Take(',')) values.push_back(Sum());
    return values;
  }

  double Sum() {
    // For "5-2*3" this is 5; the rest, "-2*3", is then read as a product of -6, and the sum is -1.
    double sum = Product();
    // A minus is left for the next term to read as its sign.
    while (Take('+') || rest_.starts_with('-')) sum += Product();
    return sum;
  }

  double Product() {
    double product = Factor();
    while (true) {
      if (Take('*')) {
        product *= Factor();
      } else if (Take('/')) {
        product = Ratio(product, Factor());
      } else {
        return product;
      }
    }
  }

  double Factor() {
    const double sign = Take('-') ? -1 : 1;
    const std::string_view word = TakeWord();
    return sign * (Take('(') ? Call(word) : ValueOf(word));
  }

  // Plain parentheses are the function without a name.
  double Call(std::string_view function) {
    if (++depth_ > kDeepestNesting) return Refuse(Fail("nested too deeply"));
    const std::vector<double> arguments = List();
    --depth_;
    if (!Take(')')) return Refuse(Fail("expected \")\""));

    if (arguments.size() == 2 && function == "atan2") return std::atan2(arguments[0], arguments[1]);
    if (arguments.size() == 1) {
      if (function.empty()) return arguments[0];
      if (function == "cos") return std::cos(arguments[0]);
      if (function == "sin") return std::sin(arguments[0]);
      if (function == "abs") return std::abs(arguments[0]);
    }
    return Refuse(Fail("no function \"%s\" of %d arguments", function, arguments.size()));
  }

  double ValueOf(std::string_view word) {
    if (word == "true") return 1;
    if (word == "false") return 0;
    if (const double* variable = Find(variables_, word)) return *variable;
    if (const std::optional<double> number = ParseNumber(word)) return *number;
    return Refuse(Fail("\"%s\" has no value", word));
  }

  bool Take(char expected) {
    if (!rest_.starts_with(expected)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  // The word may be empty, as before the parenthesis in "(1+2)".
  std::string_view TakeWord() {
    const std::string_view word(rest_.begin(), std::ranges::find_if_not(rest_, IsWordCharacter));
    rest_.remove_prefix(word.size());
    return word;
  }

  // With the text cleared every later Take fails, which ends the loops in List, Sum and Product.
  // Errors met while unwinding only follow from the first, so they do not replace it.
  double Refuse(Error error) {
    if (!error_) error_ = std::move(error);
    rest_ = {};
    return 0;
  }

  std::string_view rest_;
  const StepVariables& variables_;
  std::optional<Error> error_;
  int depth_ = 0;
};

}  // namespace

Result<std::vector<double>> EvaluateStepArguments(std::string_view text,
                                                  const StepVariables& variables) {
  return Evaluator(text, variables).Run();
}

}  // namespace corvanth
