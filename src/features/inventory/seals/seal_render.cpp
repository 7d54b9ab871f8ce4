/*
 * Builds what the seal windows share: the ring of ten cells, attribute lines in markup and the
 * shortened score. The functions keep no state; callers hold the returned ring and pass in the
 * attributes, colour and score to be written.
 */
#include "features/inventory/seals/seal_render.h"

#include "base/format.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/util/english_sizes.h"

namespace corvanth {
namespace {

constexpr int kOuterPartCount = 6;
constexpr int64_t kPlainScoreLimit = 100'000;
constexpr int64_t kWan = 10'000;
constexpr int64_t kYi = 100'000'000;
constexpr int64_t kMillion = 1'000'000;

const char* BackgroundOf(int part) {
  // The last part must be tested first, as it also exceeds kOuterPartCount: parts 1 to 6 get
  // cell_3, 7 to 9 cell_2 and 10 cell_1.
  if (part == kSealSlotCount) return "cell_1";
  return part > kOuterPartCount ? "cell_2" : "cell_3";
}

}  // namespace

SealRing PlaceSealRing(const LayoutNodes& nodes) {
  SealRing ring;
  for (int part = 1; part <= kSealSlotCount; ++part) {
    BaseCell& cell =
        nodes.Place<BaseCell>(Format("ph_seal_%d", part), ItemTip::FROM_SHENGYIN_NOT_USE);
    cell.SetCellBg(ResPath::GetShengYin(BackgroundOf(part)));
    cell.SetShowsQuality(false);
    ring[part - 1] = cell;
  }
  return ring;
}

std::vector<std::string> SealAttrLines(const std::vector<SealAttr>& attrs, std::string_view hex,
                                       PerValues per) {
  std::vector<std::string> lines;
  for (const SealAttr& attr : attrs) {
    // Under a key beginning with "per", 1250 becomes 12.5%; with kAsStored, or under another key,
    // it stays 1250.
    const std::string value = per == PerValues::kPercent && attr.key.starts_with("per")
                                  ? Format("%g%%", static_cast<double>(attr.value) / 100)
                                  : Format("%d", attr.value);
    lines.push_back(
        Lang("ShengYin", "SuitAtrrTip", LangAt("ShengYin", "AttrName", attr.key), hex, value));
  }
  return lines;
}

std::string SealScoreText(int64_t score) {
  if (score <= kPlainScoreLimit) return Format("%d", score);
  if (score < kYi) return InEnglishSizes(Format("%d", score / kWan), "wan") + Lang("Common", "Wan");
  const int64_t millions = score / kMillion;
  // From a million millions on, one decimal is kept by cutting: 1,250,000 millions make 12 tenths,
  // so 1.2. Below that, 250 millions give 2.
  if (millions >= kMillion) {
    return NumberText(static_cast<double>(millions / 100'000) / 10) + Lang("Common", "WanYi");
  }
  return InEnglishSizes(Format("%d", millions / 100), "yi") + Lang("Common", "Yi");
}

}  // namespace corvanth
