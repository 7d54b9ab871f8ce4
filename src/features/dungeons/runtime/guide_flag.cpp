/*
 * Converts the hall's tutorial flag between text and its three fields, in the same order both
 * ways, so "12|1700|3" gives task 12, time 1700 and step 3 and is written back alike.
 */
#include "features/dungeons/runtime/guide_flag.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/format.h"
#include "base/text.h"

namespace corvanth {

std::optional<HallGuideFlag> HallGuideFlag::Parse(std::string_view text) {
  const std::vector<std::string> fields = Split(text, "|");
  if (fields.size() != 3) return std::nullopt;
  const std::optional<int> task_id = ParseInt(fields[0]);
  const std::optional<int64_t> written = ParseInt64(fields[1]);
  const std::optional<int> step = ParseInt(fields[2]);
  // This tests whether each number was read, so a field of 0 is accepted.
  if (!task_id || !written || !step) return std::nullopt;
  return HallGuideFlag{*task_id, *written, *step};
}

std::string HallGuideFlag::Text() const { return Format("%d|%d|%d", task_id, written, step); }

}  // namespace corvanth
