#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "features/growth/runes/fu_wen_data.h"
#include "framework/constants/colors.h"

namespace corvanth {

class RichText;

// How rune attributes read: a percentage type shows its value / 100 in shortest form.
namespace fuwen_text {

inline constexpr std::string_view kModule = "FuWen";

std::string AttrName(int attr_type);
// "12" or "2.5".
std::string AttrValue(int attr_type, int64_t value,
                      int plain_rate_type = FuWenData::kPlainRateType);
// The value as a panel shows it: a rate carries its "%", as in "2.5%".
std::string AttrValueWithUnit(int attr_type, int64_t value);
// "Attack+120" or "Critical Rate+2.5%".
std::string AttrNamePlus(int attr_type, int64_t value);
// The name and value through a pair of texts: `plain` for a plain value, `percent` for a rate.
// Nothing for an attribute that adds nothing, such as the essence rune's.
std::string AttrLine(int attr_type, int64_t value, std::string_view plain = "AttrDesc",
                     std::string_view percent = "AttrDesc2",
                     int plain_rate_type = FuWenData::kPlainRateType);
// The second attribute's line, or `none` for a rune with one attribute.
std::string SecondAttrLine(const RuneAttrRow& row, std::string_view none,
                           std::string_view plain = "AttrDesc",
                           std::string_view percent = "AttrDesc2",
                           int plain_rate_type = FuWenData::kPlainRateType);
// "NameLv.3": the level follows the name without a blank.
std::string NameLevel(std::string_view name, int level);
// A rune's attribute line in a list reads dark brown, at the given size or else the layout's. The
// decompose grids keep their layout's smaller size rather than 20: at 20 a line such as
// "Critical Rate +4.16%" runs past a quarter-width cell. A list on a dark plate passes no colour
// and keeps its layout's own.
void SetAttrLineText(RichText& node, std::string_view markup, std::optional<float> font_size = {},
                     std::optional<Color> color = COLOR3B::DARK_BROWN);

}  // namespace fuwen_text
}  // namespace corvanth
