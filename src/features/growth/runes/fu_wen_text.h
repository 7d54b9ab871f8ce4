#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "features/growth/runes/fu_wen_data.h"

namespace corvanth {

// How rune attributes read: a percentage type shows its value / 100 in shortest form.
namespace fuwen_text {

inline constexpr std::string_view kModule = "FuWen";

std::string AttrName(int attr_type);
// "12" or "2.5".
std::string AttrValue(int attr_type, int64_t value,
                      int plain_rate_type = FuWenData::kPlainRateType);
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
// "Name Lv.3".
std::string NameLevel(std::string_view name, int level);

}  // namespace fuwen_text
}  // namespace corvanth
