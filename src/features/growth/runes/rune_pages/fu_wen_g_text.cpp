/*
 * Turns the attributes of a rune's table row into markup lines and into a single power figure.
 * Both paths go by attribute type: GetCapabilityIsPer decides how a value is written, and the
 * weight table decides what it counts for.
 */
#include "features/growth/runes/rune_pages/fu_wen_g_text.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "base/format.h"
#include "framework/language.h"

namespace corvanth::fuwen_g_text {
namespace {

// Indexed by attribute type, 0 to 16. The percentage types 5, 9 and 10 weigh 0, so they show in
// the text but add no power.
constexpr std::array<double, 17> kWeights = {0.42, 10, 10, 10, 1.17, 0, 11.66, 11.66, 0,
                                             0,    0,  10, 0,  0,    0, 10,    0};
constexpr int kThirdAttrRune = 13;
// Opens a markup tag; whoever appends the value must add the closing brace.
constexpr std::string_view kPlus = "{wordcolor;01ab24;+";

// "+5%}" for a percentage type, "+1250}" otherwise.
std::string Value(int attr_type, int64_t value) {
  if (GetCapabilityIsPer(attr_type)) return std::string(kPlus) + Hundredths(value) + "%}";
  return std::string(kPlus) + Format("%d", value) + "}";
}

}  // namespace

double GetCapabilityByType(int attr_type) {
  if (attr_type < 0 || attr_type >= static_cast<int>(kWeights.size())) return 0;
  return kWeights[attr_type];
}

bool GetCapabilityIsPer(int attr_type) {
  return attr_type == 5 || attr_type == 9 || attr_type == 10;
}

std::string Hundredths(int64_t value) {
  // The sign is kept apart because -5 / 100 is 0 and would lose it: -5 gives "-0.05".
  const char* sign = value < 0 ? "-" : "";
  const int64_t magnitude = std::llabs(value);
  const int64_t whole = magnitude / 100;
  const int64_t cents = magnitude % 100;
  if (cents == 0) return Format("%s%d", sign, whole);
  if (cents % 10 == 0) return Format("%s%d.%d", sign, whole, cents / 10);
  return Format("%s%d.%02d", sign, whole, cents);
}

std::string AttrName(int attr_type) { return LangAt(kModule, "AttrName", attr_type); }
std::string EffectName(int effect_type) { return LangAt(kModule, "EffectType", effect_type); }

std::string GetFuWenAttrNormalStr(const RuneGAttrRow& row) {
  std::string text;
  if (row.add_attributes_0 != 0) {
    text = AttrName(row.attr_type_0) + Value(row.attr_type_0, row.add_attributes_0);
  }
  // Ending here also skips the third line, which is written only after a flat second one.
  if (row.add_attributes_1 <= 0) return text;
  const bool per = GetCapabilityIsPer(row.attr_type_1);
  if (!per && row.attr_type_1 <= 0) return text;
  text += "\n" + AttrName(row.attr_type_1) + Value(row.attr_type_1, row.add_attributes_1);
  if (!per && row.types == kThirdAttrRune) {
    text += "\n" + AttrName(row.attr_type_2) + std::string(kPlus) +
            Format("%d", row.add_attributes_2) + "}";
  }
  return text;
}

int64_t RunePower(const RuneGAttrRow& row) {
  // The sum is rounded once: 0.84 + 1.17 gives 2, where rounding each product would give 1.
  const double power = GetCapabilityByType(row.attr_type_0) * row.add_attributes_0 +
                       GetCapabilityByType(row.attr_type_1) * row.add_attributes_1;
  return static_cast<int64_t>(std::floor(power));
}

}  // namespace corvanth::fuwen_g_text
