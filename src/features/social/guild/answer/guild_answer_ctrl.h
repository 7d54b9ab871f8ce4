#pragma once

#include <memory>

#include "base/singleton.h"
#include "features/social/guild/answer/guild_answer_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class GuildAnswerRank;

// The guild quiz: enters its scene, keeps what the server tells of it, announces right answers in
// the guild channel and owns the ranking panel. The server asks and judges; answers are plain
// guild chat.
class GuildAnswerCtrl : public BaseController, public Singleton<GuildAnswerCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[GuildAnswerCtrl] attempt to create singleton twice!";

  GuildAnswerCtrl();
  ~GuildAnswerCtrl() override;

  GuildAnswerData& Data() { return data_; }
  GuildAnswerRank& GetRankView() { return *rank_view_; }

  static void SendGuildQuestionEnterReq() { Send(CSGuildQuestionEnterReq{}); }
  void OpenRankView();
  void CloseRankView();

  void OnGuildQuestionPlayerInfo(const SCGuildQuestionPlayerInfo& message);
  void OnGuildQuestionQuestionInfo(const SCGuildQuestionQuestionInfo& message);
  void OnGuildQuestionGuildRankInfo(const SCGuildQuestionGuildRankInfo& message);

 private:
  void RegisterAnswers();
  void FlushOpenRank();

  GuildAnswerData data_;
  std::unique_ptr<GuildAnswerRank> rank_view_;
};

}  // namespace corvanth
