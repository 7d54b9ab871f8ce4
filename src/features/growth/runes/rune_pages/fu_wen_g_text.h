#pragma once

#include <cstdint>
#include <string>

#include "protocol/fu_wen_g_rows.h"

// How the rune pages weigh and write attributes: weights toward combat power, the types held in
// hundredths of a percent, and the attribute lines of a rune.
namespace corvanth::fuwen_g_text {

inline constexpr std::string_view kModule = "FuWenT38";

// What one point of an attribute type counts toward combat power; 0 for an unknown type.
double GetCapabilityByType(int attr_type);
// Types 5, 9 and 10 hold hundredths of a percent.
bool GetCapabilityIsPer(int attr_type);
// A value in hundredths, in its shortest form: 500 -> "5", 250 -> "2.5", 1 -> "0.01".
std::string Hundredths(int64_t value);
std::string AttrName(int attr_type);
std::string EffectName(int effect_type);
// The attribute lines of a rune row, as markup.
std::string GetFuWenAttrNormalStr(const RuneGAttrRow& row);
// Weight times value of the first two attributes, rounded down.
int64_t RunePower(const RuneGAttrRow& row);

}  // namespace corvanth::fuwen_g_text
