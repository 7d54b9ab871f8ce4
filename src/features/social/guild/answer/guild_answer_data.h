#pragma once

#include <vector>

#include "base/singleton.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/guild_question_table.h"
#include "framework/tables/table.h"
#include "protocol/guild_answer.h"

namespace corvanth {

// The guild quiz as the server last told it: the receiver's gains, the current question and the
// guilds' ranking. Each record is empty until its first message and then replaced by the next.
class GuildAnswerData : public Singleton<GuildAnswerData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[GuildAnswerData] attempt to create singleton twice!";

  void SetQuestionPlayerInfo(const SCGuildQuestionPlayerInfo& message) { player_ = message; }
  const SCGuildQuestionPlayerInfo& GetQuestionPlayerInfo() const { return player_; }
  void SetQuestionInfo(const SCGuildQuestionQuestionInfo& message) { question_ = message; }
  const SCGuildQuestionQuestionInfo& GetQuestionInfo() const { return question_; }
  void SetGuildRankInfo(std::vector<GuildQuestionRankEntry> list) { ranking_ = std::move(list); }
  const std::vector<GuildQuestionRankEntry>& GetGuildRankInfo() const { return ranking_; }
  const GuildQuestionOtherRow& GetGuildQuestionOtherCfg() const { return table_->other; }

 private:
  SCGuildQuestionPlayerInfo player_;
  SCGuildQuestionQuestionInfo question_;
  std::vector<GuildQuestionRankEntry> ranking_;
  Table<GuildQuestionTable> table_;
};

}  // namespace corvanth
