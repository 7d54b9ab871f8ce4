#pragma once

#include <string>
#include <vector>

#include "framework/tables/table.h"

// The guild quiz's table, as its panel reads it and the practice server asks the questions.

namespace corvanth {

// The quiz's rules. The client reads the score and the gather; the timing, the scene and the
// questions are the server's.
struct GuildQuestionOtherRow {
  int guild_score = 0;  // Added to the guild for each right answer.
  int gather_id = 0;    // The kind of the scene's gather object.
  int question_seconds = 20;
  int scene_id = 0;
  int enter_pos_x = 0;
  int enter_pos_y = 0;
  FIELDS(guild_score, gather_id, question_seconds, scene_id, enter_pos_x, enter_pos_y)
};

// A question that the server asks, with its answer.
struct GuildQuestionRow {
  int id = 0;
  std::string question;
  std::string answer;
  FIELDS(id, question, answer)
};

struct GuildQuestionTable {
  static constexpr TableName kTable{.name = "guild_question_auto", .partial = true};
  GuildQuestionOtherRow other;
  std::vector<GuildQuestionRow> question;
  FIELDS(other, question)
};

}  // namespace corvanth
