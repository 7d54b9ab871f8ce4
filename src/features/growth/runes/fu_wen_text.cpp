/*
 * Builds the texts for rune names and attributes from table values. FuWenData::IsPercentAttr
 * decides whether a value is shown as a rate or as a plain number, and the line builders pass
 * their values through AttrValue.
 */
#include "features/growth/runes/fu_wen_text.h"

#include "base/format.h"
#include "features/growth/runes/fu_wen_data.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "ui/text/rich_text.h"

namespace corvanth::fuwen_text {
namespace {

// Rates are stored in hundredths of a percent: 1250 stands for 12.5.
constexpr double kPercentUnit = 100;

}  // namespace

std::string AttrName(int attr_type) { return LangAt(kModule, "FuWenAttr", attr_type); }

std::string AttrValue(int attr_type, int64_t value, int plain_rate_type) {
  if (FuWenData::IsPercentAttr(attr_type, plain_rate_type)) {
    return NumberText(static_cast<double>(value) / kPercentUnit);
  }
  return Format("%d", value);
}

std::string AttrValueWithUnit(int attr_type, int64_t value) {
  return AttrValue(attr_type, value) + (FuWenData::IsPercentAttr(attr_type) ? "%" : "");
}

// Has no check for zero, so a caller that wants an empty line for it must test the value first.
std::string AttrNamePlus(int attr_type, int64_t value) {
  return AttrName(attr_type) + "+" + AttrValueWithUnit(attr_type, value);
}

std::string AttrLine(int attr_type, int64_t value, std::string_view plain, std::string_view percent,
                     int plain_rate_type) {
  if (value <= 0) return {};
  // Uses the same plain_rate_type as AttrValue below; otherwise a divided number could land in the
  // plain template.
  const bool rate = FuWenData::IsPercentAttr(attr_type, plain_rate_type);
  return Lang(kModule, rate ? percent : plain, AttrName(attr_type),
              AttrValue(attr_type, value, plain_rate_type));
}

std::string SecondAttrLine(const RuneAttrRow& row, std::string_view none, std::string_view plain,
                           std::string_view percent, int plain_rate_type) {
  // Returns the caller's filler here, where AttrLine would give an empty text.
  if (row.add_attributes_1 <= 0) return std::string(none);
  return AttrLine(row.attr_type_1, row.add_attributes_1, plain, percent, plain_rate_type);
}

std::string NameLevel(std::string_view name, int level) { return Format("%sLv.%d", name, level); }

void SetAttrLineText(RichText& node, std::string_view markup, std::optional<float> font_size,
                     std::optional<Color> color) {
  RichTextUtil::ParseRichText(node, markup, font_size, color);
}

}  // namespace corvanth::fuwen_text
