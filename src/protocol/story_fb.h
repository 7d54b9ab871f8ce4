#pragma once

#include <string>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// The story dungeon: chapters of three difficulties each. Its record sits high in the daily
// dungeons' block; the dungeon is entered through the dungeon runtime.

// One difficulty of one chapter, as the role has played it today.
struct StoryFbLevelInfo {
  int chapter = 0;    // From 0.
  int level = 0;      // The difficulty, 0 to 2.
  int day_times = 0;  // Entries used today.
  int buy_times = 0;  // Entries bought today.
  int min_time = 0;   // The role's best clear, in seconds; 0 for none.
  int global_min_time = 0;
  std::string winner_name;  // Who holds the server's best clear.
  FIELDS(chapter, level, day_times, buy_times, min_time, global_min_time, winner_name)
};

// Pushed on entering the world and after every run; a difficulty absent from the list is unplayed.
struct SCStoryFbInfo {
  static constexpr MessageType kType = MessageBlock::kDailyDungeon + 80;
  int open_chapter = 0;  // The furthest chapter open, from 0.
  int open_level = 0;    // The furthest difficulty open in it.
  std::vector<StoryFbLevelInfo> level_list;
  FIELDS(open_chapter, open_level, level_list)
};

}  // namespace corvanth
