#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/tables/table.h"
#include "player/unlock/guide_trigger_type.h"

namespace corvanth {

// One step of a cut-scene. docs/cut_scenes.md gives the notation of its texts.
struct StoryShowRow {
  int show_id = 0;
  std::optional<int> next_show;
  std::string next_time;  // Seconds; empty waits for an action to finish.
  std::string actor;
  std::string action;
  std::string audio;
  int unuseful = 0;  // 1 is passed over.
  FIELDS(show_id, next_show, next_time, actor, action, audio, unuseful)
};

struct StoryRow {
  int id = 0;
  GuideTriggerType trigger_type = GuideTriggerType::None;
  int trigger_param = 0;
  std::map<int, StoryShowRow> show_list;
  FIELDS(id, trigger_type, trigger_param, show_list)
};

struct StoryTable {
  static constexpr TableName kTable{"story_auto"};
  std::vector<StoryRow> story_list;
  FIELDS(story_list)
};

}  // namespace corvanth
