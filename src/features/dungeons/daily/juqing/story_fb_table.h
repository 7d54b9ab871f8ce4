#pragma once

#include "framework/tables/story_fb_table.h"
#include "protocol/story_fb.h"

namespace corvanth {

using StoryChapterRow = StoryFbTable::Chapter;

// A difficulty of a chapter: its row, and how the role has played it today.
struct StoryFbLevelData {
  StoryFbTable::Level config;
  StoryFbLevelInfo level_vo;
};

}  // namespace corvanth
