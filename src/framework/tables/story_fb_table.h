#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The story dungeon's table, storyfbconfig_auto: what its window shows, and where the practice
// server's runs are fought and what they and its sweep give.

namespace corvanth {

// The story dungeon's chapters, their difficulties and its purchase price.
struct StoryFbTable {
  // A chapter as its card shows it.
  struct Chapter {
    int chapter = 0;  // From 0.
    std::string chapter_name;
    std::optional<std::string> reward_1_name;
    std::optional<std::string> reward_2_name;
    std::optional<int> rewart_1_star;  // 0 to 3.
    std::optional<int> rewart_2_star;
    int res = 1;  // The card's picture.
    FIELDS(chapter, chapter_name, reward_1_name, reward_2_name, rewart_1_star, rewart_2_star, res)
  };
  // One difficulty of a chapter.
  struct Level {
    int chapter = 0;
    int level = 0;             // 0 to 2.
    int scene_id = 0;          // Where the difficulty is fought.
    int complete_task_id = 0;  // The main task to finish first.
    int role_level = 0;
    int64_t capability = 0;
    int sec_3_star = 0;  // A clear this fast, in seconds, earns three stars.
    int day_times = 0;
    std::optional<ItemDataWrapper> drop_item_1;
    std::optional<ItemDataWrapper> drop_item_2;
    std::optional<ItemDataWrapper> drop_item_3;
    std::optional<ItemDataWrapper> drop_item_4;
    FIELDS(chapter, level, scene_id, complete_task_id, role_level, capability, sec_3_star,
           day_times, drop_item_1, drop_item_2, drop_item_3, drop_item_4)

    // The drops that the row names, in their order.
    std::vector<ItemDataWrapper> Drops() const {
      std::vector<ItemDataWrapper> drops;
      for (const auto& drop : {drop_item_1, drop_item_2, drop_item_3, drop_item_4}) {
        if (drop) drops.push_back(*drop);
      }
      return drops;
    }
  };
  struct Other {
    int64_t buy_times_cost_add_gold = 0;  // Each purchase costs this much more than the last.
    FIELDS(buy_times_cost_add_gold)
  };
  static constexpr TableName kTable{"storyfbconfig_auto"};
  std::vector<Chapter> chapter;
  std::vector<Level> level;
  std::vector<Other> other;
  FIELDS(chapter, level, other)
};

}  // namespace corvanth
