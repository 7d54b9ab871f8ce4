/*
 * Answers the chapter pop-up's questions from the daily model, so that the pop-up depends on the
 * StoryChapterSource interface alone. Levels flattens each pair of table row and played record
 * into one StoryDifficulty. Nothing is cached here: each call looks the answer up again, so it
 * follows the model's current state.
 */
#include "features/dungeons/daily/juqing/daily_story_source.h"

#include "features/dungeons/daily/daily_data.h"
#include "features/dungeons/daily/juqing/story_fb_table.h"
#include "framework/tables/config_manager.h"

namespace corvanth {
namespace {

constexpr int kDifficulties = 3;

// Two fields named day_times meet here: the table's is the day's allowance and keeps its name, the
// record's counts entries used and becomes used_times.
StoryDifficulty Describe(const StoryFbLevelData& data) {
  const StoryFbTable::Level& row = data.config;
  const StoryFbLevelInfo& played = data.level_vo;
  return {.chapter = row.chapter,
          .level = row.level,
          .role_level = row.role_level,
          .capability = row.capability,
          .sec_3_star = row.sec_3_star,
          .day_times = row.day_times,
          .used_times = played.day_times,
          .buy_times = played.buy_times,
          .min_time = played.min_time,
          .global_min_time = played.global_min_time,
          .winner_name = played.winner_name,
          .drops = {row.drop_item_1, row.drop_item_2, row.drop_item_3, row.drop_item_4}};
}

}  // namespace

std::vector<StoryDifficulty> DailyStorySource::Levels(int chapter) const {
  std::vector<StoryDifficulty> levels;
  for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
    // A difficulty without a table row is skipped, so the list may be shorter than three or empty,
    // and an index need not equal its level.
    if (const auto data = data_.GetStoryFbData(chapter, difficulty)) {
      levels.push_back(Describe(*data));
    }
  }
  return levels;
}

int DailyStorySource::OpenChapter() const { return data_.GetStoryFBRoleInfo().open_chapter; }

int DailyStorySource::OpenLevel() const { return data_.GetStoryFBRoleInfo().open_level; }

int64_t DailyStorySource::BuyTimesCostAddGold() const {
  const Table<StoryFbTable> story;
  // The price stands in the table's first "other" row; without one it is 0.
  return story->other.empty() ? 0 : story->other.front().buy_times_cost_add_gold;
}

int DailyStorySource::ChapterRes(int chapter) const {
  const auto rows = data_.GetStoryClientGridCfg();
  const auto row = rows.find(chapter);
  // An unknown chapter falls back to picture 1, the one the pop-up's cells are created with.
  return row == rows.end() ? 1 : row->second.res;
}

std::string DailyStorySource::ChapterName(int chapter) const {
  const auto rows = data_.GetStoryClientGridCfg();
  const auto row = rows.find(chapter);
  return row == rows.end() ? std::string() : row->second.chapter_name;
}

bool DailyStorySource::IsAutoToNvwashi() const { return data_.GetIsAutoToNvwashi(); }

void DailyStorySource::SetIsAutoToNvwashi(bool recycle) { data_.SetIsAutoToNvwashi(recycle); }

}  // namespace corvanth
