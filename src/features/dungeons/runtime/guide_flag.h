#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvanth {

// A tutorial that goes on from the dungeon hall into a run and its result. The hall keeps it as
// the text "task|time|step" until the runtime takes it.
struct HallGuideFlag {
  int task_id = 0;
  int64_t written = 0;  // Server seconds.
  int step = 0;

  // Nothing unless the text holds exactly three whole numbers.
  static std::optional<HallGuideFlag> Parse(std::string_view text);
  std::string Text() const;
};

}  // namespace corvanth
