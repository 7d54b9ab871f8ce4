#include "features/social/guild/answer/guild_answer_ctrl.h"

#include <optional>
#include <string>

#include "features/social/chat/chat_api.h"
#include "features/social/chat/chat_data.h"
#include "features/social/chat/chat_seams.h"
#include "features/social/guild/answer/guild_answer_rank.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "framework/scene_events.h"
#include "player/activity/activity_data.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "ui/text/markup.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

bool IsQuizOpen() {
  return ActivityData::Instance().GetActivityIsOpen(ACTIVITY_TYPE::GUILD_ANSWER);
}

// Redraws the chat window's current channel, and with it the quiz line.
void RefreshChatChannel() { ChatData::Instance().channel_changed.Emit(CHANNEL_TYPE::GUILD); }

// The waiting and the running question count down to their own times. The seconds are the whole
// wait: taking only the seconds of a minute would show a wait of 90 s as 30.
ChatQuizBanner BannerOf(const SCGuildQuestionQuestionInfo& question) {
  switch (question.question_state) {
    case 0:
      return {.text = [](int seconds) { return Lang("GuildAnswer", "AnswerReady", seconds); },
              .end_time = static_cast<double>(question.question_state_change_timestamp)};
    case 1:
      return {.text =
                  [words = question.question_str](int seconds) {
                    return Lang("GuildAnswer", "Question") + words +
                           Lang("GuildAnswer", "AnswerTips") +
                           Lang("GuildAnswer", "AnswerEndTime", seconds);
                  },
              .end_time = static_cast<double>(question.question_end_timestamp)};
    default:  // Between questions nothing counts down, and the banner keeps its words.
      return {};
  }
}

}  // namespace

GuildAnswerCtrl::GuildAnswerCtrl() : rank_view_(std::make_unique<GuildAnswerRank>(data_)) {
  RegisterProtocol<CSGuildQuestionEnterReq>();
  RegisterProtocol(&GuildAnswerCtrl::OnGuildQuestionPlayerInfo);
  RegisterProtocol(&GuildAnswerCtrl::OnGuildQuestionQuestionInfo);
  RegisterProtocol(&GuildAnswerCtrl::OnGuildQuestionGuildRankInfo);
  RegisterAnswers();
}

GuildAnswerCtrl::~GuildAnswerCtrl() { EndRegistrations(); }

void GuildAnswerCtrl::RegisterAnswers() {
  // A player without a guild is shown the guilds to join instead.
  scope_ += FunOpen::Instance().RegisterRoute(
      GuideModuleName::GuildAnswer, [](std::optional<int>, const RouteParams&) {
        if (RoleData::Vo().guild_id > 0) return SendGuildQuestionEnterReq();
        FunOpen::Instance().OpenViewByName(GuideModuleName::Guild, TabIndex::guild_guildlist);
      });
  scope_ += FunOpen::Instance().RegisterRoute(
      rank_view_->Name(), [this](std::optional<int>, const RouteParams&) { OpenRankView(); });
  // Entering the quiz would take the tour into its court, so the tour opens the panel alone.
  scope_ += Tour::Add(*rank_view_, [this] { OpenRankView(); });

  ChatSeams& chat = ChatSeams::Instance();
  scope_ += chat.is_guild_quiz_open.Provide([] { return IsQuizOpen(); });
  scope_ += chat.quiz_banner.Provide([this]() -> std::optional<ChatQuizBanner> {
    if (!IsQuizOpen()) return std::nullopt;
    return BannerOf(data_.GetQuestionInfo());
  });
}

void GuildAnswerCtrl::OpenRankView() { rank_view_->Open(); }
void GuildAnswerCtrl::CloseRankView() { rank_view_->Close(); }

void GuildAnswerCtrl::FlushOpenRank() {
  if (rank_view_->IsOpen()) rank_view_->Flush();
}

void GuildAnswerCtrl::OnGuildQuestionPlayerInfo(const SCGuildQuestionPlayerInfo& message) {
  data_.SetQuestionPlayerInfo(message);
  if (message.true_uid > 0) {
    // The line has no sender: the guild channel hears it from the quiz.
    ChatMsgInfo line;
    line.channel_type = CHANNEL_TYPE::GUILD;
    line.content = Lang("GuildAnswer", "AnswerRight", EscapeMarkup(message.true_name),
                        data_.GetGuildQuestionOtherCfg().guild_score, message.guild_score);
    line.SetSendTime();
    chat::AddChannelMsg(std::move(line));
  }
  RefreshChatChannel();
  FlushOpenRank();
}

void GuildAnswerCtrl::OnGuildQuestionQuestionInfo(const SCGuildQuestionQuestionInfo& message) {
  data_.SetQuestionInfo(message);
  RefreshChatChannel();
}

void GuildAnswerCtrl::OnGuildQuestionGuildRankInfo(const SCGuildQuestionGuildRankInfo& message) {
  data_.SetGuildRankInfo(message.guild_rank_list);
  FlushOpenRank();
}

REGISTER_CONTROLLER(GuildAnswerCtrl);

}  // namespace corvanth
