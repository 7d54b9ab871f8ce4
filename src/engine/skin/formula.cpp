/*
 * Evaluates a formula in one pass, with no syntax tree. Each level of precedence is a method that
 * calls the next tighter one: Comparison, Sum, Product, then Operand, which returns to Comparison
 * for brackets and arguments. They share rest_, the text still unread, and each consumes what it
 * understands. Values keep their type until an operator or function asks for a number or a colour,
 * and a mismatch rejects the rule there.
 */
#include "engine/skin/formula.h"

#include "base/text.h"
#include "engine/skin/rule_error.h"

namespace corvanth {
namespace {

// Works a formula out while it reads it.
class FormulaReader {
 public:
  // Both views borrow the formula, so its text has to outlive the reader. whole_ stays untouched
  // for error messages.
  FormulaReader(std::string_view formula, SkinNames names)
      : whole_(formula), rest_(formula), names_(names) {}

  SkinValue ReadAll() {
    SkinValue value = Comparison();
    // Anything left over is an error. This also refuses chained comparisons: "1 < 2 < 3" stops
    // before the second sign.
    if (!Trim(rest_).empty()) Reject();
    return value;
  }

 private:
  [[noreturn]] void Reject() const { RejectRule("cannot read the formula \"%s\"", whole_); }

  // Skips spaces even when the sign is absent, which is why Word can start straight on a character
  // after a failed Take.
  bool Take(std::string_view sign) {
    while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    if (!rest_.starts_with(sign)) return false;
    rest_.remove_prefix(sign.size());
    return true;
  }

  // Reads names and numbers alike; the dot serves both "0.5" and dotted names. It skips no spaces
  // itself, so "$ name" is rejected.
  std::string_view Word() {
    size_t length = 0;
    while (length < rest_.size() && (std::isalnum(static_cast<uint8_t>(rest_[length])) ||
                                     rest_[length] == '_' || rest_[length] == '.')) {
      ++length;
    }
    if (length == 0) Reject();
    const std::string_view word = rest_.substr(0, length);
    rest_.remove_prefix(length);
    return word;
  }

  SkinValue Comparison() {
    const auto truth = [](bool holds) { return holds ? 1.0 : 0.0; };
    SkinValue left = Sum();
    // Equality compares type as well as value, so a text never equals a number and no error is
    // raised. The ordering signs accept numbers only.
    if (Take("==")) return truth(left == Sum());
    if (Take("!=")) return truth(left != Sum());
    // The two-character signs are tried before "<" and ">". Otherwise "1<=2" would be taken as "<"
    // and leave "=2", which no operand can start with.
    if (Take("<=")) return truth(FormulaNumber(left) <= FormulaNumber(Sum()));
    if (Take(">=")) return truth(FormulaNumber(left) >= FormulaNumber(Sum()));
    if (Take("<")) return truth(FormulaNumber(left) < FormulaNumber(Sum()));
    if (Take(">")) return truth(FormulaNumber(left) > FormulaNumber(Sum()));
    return left;
  }

  // Looping rather than recursing groups from the left: 10 - 3 - 2 is 5, not 9. A lone operand
  // passes through unconverted, so texts and colours survive.
  SkinValue Sum() {
    SkinValue value = Product();
    while (true) {
      if (Take("+")) {
        value = FormulaNumber(value) + FormulaNumber(Product());
      } else if (Take("-")) {
        value = FormulaNumber(value) - FormulaNumber(Product());
      } else {
        return value;
      }
    }
  }

  SkinValue Product() {
    SkinValue value = Operand();
    while (true) {
      if (Take("*")) {
        value = FormulaNumber(value) * FormulaNumber(Operand());
      } else if (Take("/")) {
        value = FormulaNumber(value) / Divisor();
      } else if (Take("%")) {
        const double dividend = FormulaNumber(value);
        const double divisor = Divisor();
        // The remainder takes the sign of the divisor, so counting below zero still cycles: -1 % 3
        // is -1 - (-1 * 3) = 2.
        value = dividend - std::floor(dividend / divisor) * divisor;
      } else {
        return value;
      }
    }
  }

  double Divisor() {
    const double divisor = FormulaNumber(Operand());
    if (divisor == 0) RejectRule("\"%s\" divides by zero", whole_);
    return divisor;
  }

  SkinValue Operand() {
    // Minus binds tighter than any operator between two operands, and may be repeated.
    if (Take("-")) return -FormulaNumber(Operand());
    if (Take("$")) return names_.Get(Word()).Text();
    if (Take("'")) return Quoted();
    if (Take("#")) {
      const std::optional<Color> colour = Color::FromText(Word());
      if (!colour) Reject();
      return *colour;
    }
    if (Take("(")) {
      SkinValue value = Comparison();
      if (!Take(")")) Reject();
      return value;
    }
    const std::string_view word = Word();
    // The first character decides: a letter starts a function or a name, anything else has to
    // parse as a number.
    if (std::isalpha(static_cast<uint8_t>(word[0]))) {
      return Take("(") ? Call(word) : names_.Get(word).Value();
    }
    const std::optional<double> number = ParseNumber(word);
    if (!number) Reject();
    return *number;
  }

  // There is no escape sign: the text ends at the next quote. Spaces inside are kept, and '' gives
  // an empty text.
  std::string Quoted() {
    const size_t end = rest_.find('\'');
    if (end == std::string_view::npos) Reject();
    std::string text(rest_.substr(0, end));
    rest_.remove_prefix(end + 1);
    return text;
  }

  // Needs at least one argument, since an empty pair of brackets fails in Operand. All arguments
  // are worked out before the call, so an error in the branch that "if" does not choose still
  // rejects the rule.
  SkinValue Call(std::string_view function) {
    std::vector<SkinValue> arguments;
    do {
      arguments.push_back(Comparison());
    } while (Take(","));
    if (!Take(")")) Reject();
    return CallFormulaFunction(function, arguments, names_);
  }

  std::string_view whole_;
  std::string_view rest_;
  SkinNames names_;
};

}  // namespace

SkinValue EvaluateFormula(std::string_view formula, SkinNames names) {
  return FormulaReader(formula, names).ReadAll();
}

double FormulaNumber(const SkinValue& value) {
  const double* number = std::get_if<double>(&value);
  if (!number) RejectRule("expected a number, found \"%s\"", FormulaText(value));
  return *number;
}

Color FormulaColour(const SkinValue& value) {
  const Color* colour = std::get_if<Color>(&value);
  if (!colour) RejectRule("expected a colour, found \"%s\"", FormulaText(value));
  return *colour;
}

std::string FormulaText(const SkinValue& value) {
  if (const double* number = std::get_if<double>(&value)) return NumberText(*number);
  if (const Color* colour = std::get_if<Color>(&value)) return colour->ToText();
  return std::get<std::string>(value);
}

}  // namespace corvanth
