// The daily model's story dungeon lookups.

#include <algorithm>

#include "features/dungeons/daily/daily_data.h"

namespace corvanth {

// Scans every row, so the table needs no order. An empty table gives -1, one below chapter 0.
int DailyData::GetStoryFbCfgMaxChapter() {
  const Table<StoryFbTable> story;
  int highest = -1;
  for (const StoryChapterRow& row : story->chapter) highest = std::max(highest, row.chapter);
  return highest;
}

// Keyed by chapter, so callers walk the chapters in ascending order; if two rows share a chapter,
// emplace keeps the first.
std::map<int, StoryChapterRow> DailyData::GetStoryClientGridCfg() const {
  std::map<int, StoryChapterRow> rows;
  for (const StoryChapterRow& row : story_->chapter) rows.emplace(row.chapter, row);
  return rows;
}

std::optional<StoryFbLevelData> DailyData::GetStoryFbData(int chapter, int difficulty) const {
  const auto same = [&](const auto& row) {
    return row.chapter == chapter && row.level == difficulty;
  };
  // The generic lambda matches both the table's rows and the played records, as both carry chapter
  // and level.
  const auto config = std::ranges::find_if(story_->level, same);
  if (config == story_->level.end()) return std::nullopt;
  // A difficulty without a played record keeps this default one, with just its keys filled in.
  StoryFbLevelData data{.config = *config, .level_vo = {.chapter = chapter, .level = difficulty}};
  const std::vector<StoryFbLevelInfo>& played = story_fb_info->level_list;
  if (const auto record = std::ranges::find_if(played, same); record != played.end()) {
    data.level_vo = *record;
  }
  return data;
}

}  // namespace corvanth
