#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The quiz's table, as its panels show the rewards and the practice server asks the questions.

namespace corvanth {

struct QuestionOtherRow {
  int answer_1_area_pos_x = 0;
  int answer_1_area_pos_y = 0;
  int answer_2_area_pos_x = 0;
  int answer_2_area_pos_y = 0;
  // The server's: how near an area counts as in it, where the quiz is entered, its pace in
  // seconds and its length.
  int answer_aoi_range = 0;
  int enter_pos_x = 0;
  int enter_pos_y = 0;
  int question_seconds = 15;
  int ready_seconds = 5;
  int result_seconds = 4;
  int question_count = 0;
  int scene_id = 0;
  FIELDS(answer_1_area_pos_x, answer_1_area_pos_y, answer_2_area_pos_x, answer_2_area_pos_y,
         answer_aoi_range, enter_pos_x, enter_pos_y, question_seconds, ready_seconds,
         result_seconds, question_count, scene_id)
};

// A question that the server asks; the client hears it in a message.
struct QuestionListRow {
  int id = 0;
  std::string question;
  int answer = 0;  // The area that is right.
  FIELDS(id, question, answer)
};

// Experience added at the quiz's end, by role level.
struct QuestionRewardRow {
  int rolelevel = 0;
  int64_t exp = 0;
  FIELDS(rolelevel, exp)
};

// What the ranks low_rank to high_rank, both included, earn.
struct QuestionRankRewardRow {
  int low_rank = 0;
  int high_rank = 0;
  std::vector<ItemDataWrapper> reward_item;  // From 0.
  FIELDS(low_rank, high_rank, reward_item)
};

struct QuestionTable {
  static constexpr TableName kTable{.name = "question_auto", .partial = true};
  QuestionOtherRow other;
  std::vector<QuestionRewardRow> reward;
  std::vector<QuestionRankRewardRow> rank_reward;
  std::vector<QuestionListRow> questionlist;
  FIELDS(other, reward, rank_reward, questionlist)
};

}  // namespace corvanth
