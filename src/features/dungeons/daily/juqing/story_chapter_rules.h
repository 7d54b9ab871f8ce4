#pragma once

#include <optional>
#include <string>

namespace corvanth {

class DailyData;

// Why a story chapter is closed: the heading and the detail its card shows.
struct StoryChapterLock {
  std::string need;
  std::string detail;
};

// A chapter opens once the role has reached it, has the level, and has finished its main task
// (all read from its first difficulty). Closed, the last of those reasons that fails is shown.
// Nothing for an open chapter or one without a first difficulty.
std::optional<StoryChapterLock> StoryChapterLockOf(const DailyData& data, int chapter);
bool IsStoryChapterOpen(const DailyData& data, int chapter);
// Every difficulty used up today.
bool IsStoryChapterExhausted(const DailyData& data, int chapter);
// The page (from 1) of the furthest open chapter with entries left; the first without one.
int StoryPageToResume(const DailyData& data, int chapters_per_page);

}  // namespace corvanth
