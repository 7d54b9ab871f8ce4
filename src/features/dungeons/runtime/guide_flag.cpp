#include "features/dungeons/runtime/guide_flag.h"

#include <cstdint>
#include <vector>

#include "base/format.h"
#include "base/text.h"

namespace corvanth {

std::optional<HallGuideFlag> HallGuideFlag::Parse(std::string_view text) {
  const std::vector<int> fields = SplitInts(text, "|");
  if (fields.size() != 3) return std::nullopt;
  return HallGuideFlag{fields[0], static_cast<double>(fields[1]), fields[2]};
}

std::string HallGuideFlag::Text() const {
  return Format("%d|%d|%d", task_id, static_cast<int64_t>(written), step);
}

}  // namespace corvanth
