#pragma once

#include <span>

#include "engine/skin/term.h"

// The little language of skin rules: numbers, #colours, 'texts', names, $name for a name's text,
// + - * / %, comparisons and functions. docs/skin.md lists the functions.

namespace corvanth {

SkinValue EvaluateFormula(std::string_view formula, SkinNames names);
SkinValue CallFormulaFunction(std::string_view name, std::span<const SkinValue> arguments,
                              SkinNames names);

double FormulaNumber(const SkinValue& value);
Color FormulaColour(const SkinValue& value);
std::string FormulaText(const SkinValue& value);

// From 0 up to 1, and the same for the same three numbers.
float SkinHash(int64_t a, int64_t b, int64_t c);

}  // namespace corvanth
