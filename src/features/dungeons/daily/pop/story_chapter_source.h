#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/common_struct.h"

namespace corvanth {

// The story chapter that the pop-up shows.
struct StoryChapterRecord {
  int chapter = 0;  // From 0.
  std::string chapter_name;
};

// One difficulty of a story chapter: what it asks and gives, and how it went today.
struct StoryDifficulty {
  int chapter = 0;
  int level = 0;  // The difficulty, 0 to 2.
  int role_level = 0;
  int64_t capability = 0;
  int sec_3_star = 0;  // A clear this fast earns three stars.
  int day_times = 0;   // Free entries a day.
  int used_times = 0;  // Entries used today.
  int buy_times = 0;   // Entries bought today.
  int min_time = 0;    // The role's best, in seconds; 0 for none.
  int global_min_time = 0;
  std::string winner_name;
  std::array<std::optional<ItemDataWrapper>, 4> drops;
};

// What the story chapter pop-up reads of the story dungeon: the difficulties of a chapter, how far
// the role has come, the price step of a bought entry, the chapter's picture and the player's
// choice to recycle what a quick pass wins.
class StoryChapterSource {
 public:
  virtual ~StoryChapterSource() = default;

  // By difficulty; those the table lacks are left out.
  virtual std::vector<StoryDifficulty> Levels(int chapter) const = 0;
  virtual int OpenChapter() const = 0;
  virtual int OpenLevel() const = 0;
  // Each bought entry costs this much more than the last.
  virtual int64_t BuyTimesCostAddGold() const = 0;
  virtual int ChapterRes(int chapter) const = 0;
  virtual std::string ChapterName(int chapter) const = 0;
  virtual bool IsAutoToNvwashi() const = 0;
  virtual void SetIsAutoToNvwashi(bool recycle) = 0;
};

}  // namespace corvanth
