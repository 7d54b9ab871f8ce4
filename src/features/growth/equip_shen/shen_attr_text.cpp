/*
 * Builds the coloured attribute text for one side of a comparison. Lines are gathered from the
 * row's attributes first and from the style's two hurt shares second, then joined by line breaks.
 * The words for an empty side are used when neither source gave a line, so a missing row and a row
 * of zeros read the same.
 */
#include "features/growth/equip_shen/shen_attr_text.h"

#include "base/format.h"
#include "base/maths.h"
#include "base/text.h"
#include "framework/language.h"
#include "framework/util/common_data_manager.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

// The lower bound of attack, as a share of the upper.
constexpr double kMinAttackShare = 0.4;
constexpr int64_t kPercentDivisor = 100;
constexpr Color kPageValueColor{0, 255, 0};
constexpr Color kPageEmptyColor{255, 255, 0};

// The name is escaped before it is wrapped, so markup characters in it show as plain text.
std::string Line(std::string_view name, int64_t value, Color color) {
  return HtmlTool::GetHtml(EscapeMarkup(name) + "  " + Format("+%d", value), color);
}

}  // namespace

std::string ShenAttrText(std::optional<ValueRef> row, const ShenAttrTextStyle& style,
                         std::string_view empty_text) {
  const Attribute attribute = row ? CommonDataManager::GetAttributteByClass(*row) : Attribute{};
  std::vector<std::string> lines;
  for (const AttrLine& line : CommonDataManager::GetAttrLines(attribute)) {
    if (line.value <= 0) continue;
    if (line.key == "gong_ji") {
      lines.push_back(
          Line(LangAt("Common", "MaxMin", 1) + line.attr_name, line.value, style.value_color));
      // The data holds one attack value, the upper bound, and the lower is worked out from it and
      // rounded down: 251 gives 100.4, shown as +100.
      const int64_t low = FloorToInt64(static_cast<double>(line.value) * kMinAttackShare);
      lines.push_back(Line(LangAt("Common", "MaxMin", 2) + line.attr_name, low, style.value_color));
      continue;
    }
    lines.push_back(Line(line.attr_name, line.value, style.value_color));
  }
  const std::pair<int64_t, std::string_view> hurts[] = {{style.inc_hurt_per, "IncHurtPer"},
                                                        {style.dec_hurt_per, "DecHurtPer"}};
  // These come from the style and not from the row, so a caller that leaves them at 0 gets no hurt
  // line even if its row has such values.
  for (const auto& [per, key] : hurts) {
    if (per <= 0) continue;
    lines.push_back(HtmlTool::GetHtml(
        Lang("Common", key) + "  " + Format("+%d%%", FloorDiv(per, kPercentDivisor)),
        style.value_color));
  }
  // Without an empty_color the words go back bare, with no colour markup round them.
  if (lines.empty()) {
    return style.empty_color ? HtmlTool::GetHtml(empty_text, *style.empty_color)
                             : std::string(empty_text);
  }
  return Join(lines, "\n");
}

ShenAttrTextStyle ShenPageAttrStyle() {
  return {.value_color = kPageValueColor, .empty_color = kPageEmptyColor};
}

std::string ShenAttrEmptyText(std::string_view key) { return Lang("EquipShen", key); }

}  // namespace corvanth
