#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// The cross-server quiz: the server asks question after question, a player answers by standing in
// one of two areas of the quiz ground, and the players are ranked by their scores.

namespace corvanth {

// Where a question stands. The server moves it on at next_state_time.
enum QUESTION_STATE {
  QUESTION_STATE_READY = 0,    // The question is about to be asked.
  QUESTION_STATE_ANSWER = 1,   // Players choose their areas.
  QUESTION_STATE_INVALID = 2,  // Answers are closed and the result is out.
};

enum NOTIFY_QUESTION_STATE_REASON {
  NOTIFY_QUESTION_STATE_REASON_NORMAL = 0,
  // Sent while the quiz waits between questions, as on entering between two of them.
  NOTIFY_QUESTION_STATE_REASON_INVALID = 1,
};

// Scoped: the tower defence's reasons use the same names.
namespace NOTIFY_ANSWER_REASON {
inline constexpr int NOTIFY_REASON_DEFAULT = 0;
inline constexpr int NOTIFY_REASON_END = 1;  // The quiz is over: the figures are final.
}  // namespace NOTIFY_ANSWER_REASON

// The receiver's standing in the quiz.
struct KFSCQuestionInfo {
  static constexpr MessageType kType = MessageBlock::kAnswer + 1;
  int notify_reason = NOTIFY_ANSWER_REASON::NOTIFY_REASON_DEFAULT;
  int score = 0;
  int64_t reward_exp = 0;  // Earned so far.
  int reward_shengwang = 0;
  int rankpos = 0;           // From 1.
  int64_t kick_cd_time = 0;  // Server seconds at which the kick is ready again.
  FIELDS(notify_reason, score, reward_exp, reward_shengwang, rankpos, kick_cd_time)
};

struct KFSCQuestionState {
  static constexpr MessageType kType = MessageBlock::kAnswer + 2;
  int state = QUESTION_STATE_READY;
  int notify_reason = NOTIFY_QUESTION_STATE_REASON_NORMAL;
  int64_t next_state_time = 0;  // Server seconds.
  int question_index = 0;       // From 1.
  int question_max = 0;
  std::string question_str;  // The server's own text, shown as it is.
  FIELDS(state, notify_reason, next_state_time, question_index, question_max, question_str)
};

// Whether the receiver's answer to the question that has just closed was right.
struct KFSCQuestionResult {
  static constexpr MessageType kType = MessageBlock::kAnswer + 3;
  int result = 0;  // 1 right, anything else wrong.
  FIELDS(result)
};

// The answer area that the receiver stands in.
struct KFSCRoleAnswerArea {
  static constexpr MessageType kType = MessageBlock::kAnswer + 4;
  int answer_area = -1;  // -1 none, 0 the first, 1 the second.
  FIELDS(answer_area)
};

struct QuestionRankUser {
  int64_t uid = 0;
  std::string user_name;
  int score = 0;
  FIELDS(uid, user_name, score)
};

// The players in ranking order.
struct KFSCQuestionRankInfo {
  static constexpr MessageType kType = MessageBlock::kAnswer + 5;
  std::vector<QuestionRankUser> rankuser_list;
  FIELDS(rankuser_list)
};

// The area that the top-ranked player has chosen for the open question.
struct KFSCQuestionRankTopInfo {
  static constexpr MessageType kType = MessageBlock::kAnswer + 6;
  int rank_top_answer = -1;  // 0 the first area, 1 the second.
  FIELDS(rank_top_answer)
};

// Knocks another player away from where it stands.
struct KFCSQuestionKickReq {
  static constexpr MessageType kType = MessageBlock::kAnswer + 7;
  int target_id = 0;  // The target's object id.
  int reserved = 0;
  FIELDS(target_id, reserved)
};

// How full the rooms of an activity are. No answer to it is known.
struct CSAnswerRoomStatusReq {
  static constexpr MessageType kType = MessageBlock::kAnswer + 8;
  int activity_type = 0;
  FIELDS(activity_type)
};

}  // namespace corvanth
