#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "base/geometry.h"
#include "base/singleton.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/question_table.h"
#include "framework/tables/table.h"
#include "protocol/answer.h"
#include "protocol/common_struct.h"

namespace corvanth {

// The cross server's own copy of the rules; the client reads only its rank rewards.
struct CrossQuestionTable {
  static constexpr TableName kTable{.name = "cross_question_auto", .partial = true};
  std::vector<QuestionRankRewardRow> rank_reward;
  FIELDS(rank_reward)
};

// How full an activity's rooms are.
struct AnswerRoomInfo {
  int activity_type = 0;
  int room_user_max = 0;
  std::vector<int> room_status_list;
};

// The cross-server quiz as the server last told it. Each record is replaced by the next message
// that carries it and kept across visits.
class AnswerData : public Singleton<AnswerData> {
 public:
  static constexpr const char* kSecondCopyLog = "[AnswerData] Attempt to create singleton twice!";

  void SetQuestionInfo(const KFSCQuestionInfo& info) { question_info_ = info; }
  // Empty until the first info.
  const std::optional<KFSCQuestionInfo>& GetQuestionInfo() const { return question_info_; }
  void SetQuestionRankInfo(std::vector<QuestionRankUser> list) {
    all_rankuser_list_ = std::move(list);
  }
  const std::vector<QuestionRankUser>& GetQuestionRankInfo() const { return all_rankuser_list_; }
  void SetQuestionState(const KFSCQuestionState& state) { question_state_ = state; }
  // Empty until the first state.
  const std::optional<KFSCQuestionState>& GetQuestionState() const { return question_state_; }
  void SetQuestionResult(const KFSCQuestionResult& result) { result_ = result; }
  const KFSCQuestionResult& GetQuestionResult() const { return result_; }
  void SetRoleAnswerArea(int area) { answer_area_ = area; }
  // Empty until the first area message; -1 outside both areas.
  std::optional<int> GetRoleAnswerArea() const { return answer_area_; }
  void SetQuestionRankTopInfo(int area) { rank_top_answer_ = area; }
  int GetQuestionRankTopInfo() const { return rank_top_answer_; }
  void SetRoomStatusList(int activity_type, int room_user_max, std::vector<int> statuses);
  const std::map<int, AnswerRoomInfo>& GetRoomInfoList() const { return room_info_list_; }

  // The items of the first band that holds the rank, in order; empty when none does.
  std::vector<ItemDataWrapper> GetRankRewardCfg(int rank) const;
  // 0 for a level without a row.
  int64_t GetAnswerRankExp(int level) const;
  const std::vector<QuestionRankRewardRow>& GetAnswerAwardCfg() const;
  const QuestionOtherRow& GetOtherCfg() const { return table_->other; }
  // The tile of answer area 0 or 1; none for another number.
  std::optional<TilePos> GetAreaTile(int area) const;

  // The best score's row, the first of equals; none while the ranking is empty.
  const QuestionRankUser* GetTopScorer() const;

 private:
  std::optional<KFSCQuestionInfo> question_info_;
  std::vector<QuestionRankUser> all_rankuser_list_;
  std::optional<KFSCQuestionState> question_state_;
  std::optional<int> answer_area_;
  KFSCQuestionResult result_;
  int rank_top_answer_ = -1;
  std::map<int, AnswerRoomInfo> room_info_list_;
  Table<QuestionTable> table_;
  Table<CrossQuestionTable> cross_table_;
};

}  // namespace corvanth
