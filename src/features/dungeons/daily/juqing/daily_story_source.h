#pragma once

#include "features/dungeons/daily/pop/story_chapter_source.h"

namespace corvanth {

class DailyData;

// The story chapter pop-up's view of the daily model: the story table's rows joined with the
// role's record of today's runs.
class DailyStorySource final : public StoryChapterSource {
 public:
  explicit DailyStorySource(DailyData& data) : data_(data) {}

  std::vector<StoryDifficulty> Levels(int chapter) const override;
  int OpenChapter() const override;
  int OpenLevel() const override;
  int64_t BuyTimesCostAddGold() const override;
  int ChapterRes(int chapter) const override;
  std::string ChapterName(int chapter) const override;
  bool IsAutoToNvwashi() const override;
  void SetIsAutoToNvwashi(bool recycle) override;

 private:
  DailyData& data_;
};

}  // namespace corvanth
