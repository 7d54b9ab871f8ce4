/*
 * Exercises the guild quiz across the places where it shows: lines in the guild chat, the ranking
 * panel, the route into the quiz and the banner above the chat. Server messages are pushed in, and
 * the tests compare the quiz data, the chat channel and the drawn text with them. The banner
 * depends on two separate inputs, the activity's status and the latest question message, so tests
 * set the status through OpenQuiz and push questions on their own.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "base/format.h"
#include "features/social/chat/chat_ctrl.h"
#include "features/social/chat/chat_data.h"
#include "features/social/chat/chat_seams.h"
#include "features/social/guild/answer/guild_answer_ctrl.h"
#include "features/social/guild/answer/guild_answer_rank.h"
#include "features/social/guild/guild_ctrl.h"
#include "features/social/guild/window/guild_view.h"
#include "features/social/guild/window/guild_view_index.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/activity/activity_data.h"
#include "player/role/role_data.h"
#include "support/client_fixture.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

using testing::HasSubstr;

GuildAnswerCtrl& Quiz() { return GuildAnswerCtrl::Instance(); }

class GuildAnswerTest : public ClientTest {
 protected:
  // Copies the texts out, so a list taken earlier does not change when later messages arrive.
  static std::vector<std::string> GuildChannel() {
    std::vector<std::string> lines;
    for (const auto& line : ChatData::Instance().GetChannel(CHANNEL_TYPE::GUILD)->msg_list)
      lines.push_back(line->content);
    return lines;
  }
  // Sets the activity's status on the client directly, in place of a message from the server.
  static void OpenQuiz(bool open) {
    ActivityData::Instance().SetActivityStatus(
        ACTIVITY_TYPE::GUILD_ANSWER, open ? ACTIVITY_STATUS::OPEN : ACTIVITY_STATUS::CLOSE, 0);
  }
};

TEST_F(GuildAnswerTest, EachRightAnswerAddsOneGuildLineWithItsOwnScoreAndNoneOtherwise) {
  // Each line carries two scores: this fixed one from the configuration and the guild's own from
  // the message, 4 and then 5 below.
  const int per_answer = Quiz().Data().GetGuildQuestionOtherCfg().guild_score;
  // Measured first, because the channel may hold lines already; the checks count from here.
  const size_t before = GuildChannel().size();
  int refreshes = 0;
  // Declared after the counter it writes to, so it is destroyed before that counter is.
  const Token counting =
      ChatData::Instance().channel_changed.Connect([&refreshes](CHANNEL_TYPE) { ++refreshes; });
  // With no true_uid there is no right answer to report: the figures are stored and the chat
  // redrawn, but no line is added.
  Push(SCGuildQuestionPlayerInfo{.exp = 500, .guild_gongxian = 3});
  EXPECT_EQ(GuildChannel().size(), before);
  EXPECT_GE(refreshes, 1) << "the chat is redrawn without a right answer too";
  EXPECT_EQ(Quiz().Data().GetQuestionPlayerInfo().exp, 500);

  Push(SCGuildQuestionPlayerInfo{.true_uid = 77, .true_name = "Fen{b}", .guild_score = 4});
  Push(SCGuildQuestionPlayerInfo{.true_uid = 78, .true_name = "Moss", .guild_score = 5});
  const std::vector<std::string> lines = GuildChannel();
  ASSERT_EQ(lines.size(), before + 2);
  // The braces in the name must be escaped as text, or the chat would read them as markup. The
  // second name has none and is expected as it stands.
  EXPECT_EQ(lines[before],
            Lang("GuildAnswer", "AnswerRight", EscapeMarkup("Fen{b}"), per_answer, 4));
  EXPECT_EQ(lines[before + 1], Lang("GuildAnswer", "AnswerRight", "Moss", per_answer, 5));
  // A message without the gather flag reads as not gathered.
  EXPECT_EQ(Quiz().Data().GetQuestionPlayerInfo().is_gather, 0);
}

TEST_F(GuildAnswerTest, TheRankingListsEveryGuildNumberedInTheOrderReceived) {
  SCGuildQuestionGuildRankInfo ranking;
  // The scores fall from 39 for Guild 1 to 28 for Guild 12, so the order received is also the
  // order by score.
  for (int i = 1; i <= 12; ++i) ranking.guild_rank_list.push_back({Format("Guild %d", i), 40 - i});
  Quiz().OpenRankView();
  Push(ranking);
  Wait(0.3);
  ASSERT_TRUE(IsShown("ph_guild_list_1"));
  EXPECT_EQ(TextOf("ph_guild_list_1/lbl_guild_rank"), Lang("GuildAnswer", "AnswerPlace", 1));
  EXPECT_EQ(TextOf("ph_guild_list_1/lbl_guild_name"), "Guild 1");
  ASSERT_EQ(Quiz().Data().GetGuildRankInfo().size(), 12u);
  EXPECT_EQ(Quiz().Data().GetGuildRankInfo().back().guild_name, "Guild 12");
  // The panel's window onto the list holds whole lines: none is cut at its bottom edge.
  const Rect list = FindNode("GuildAnswerRank/ph_guild_list")->BoundsOnScreen();
  int whole = 0;
  for (int i = 1; i <= 12; ++i) {
    const Node* line = FindNode(Format("GuildAnswerRank/ph_guild_list_%d", i));
    // A line may have no node or be hidden; neither counts as shown.
    if (!line || !line->IsVisible()) continue;
    const Rect box = line->BoundsOnScreen();
    // Skips lines wholly outside the window. For a list from 100 to 190, a line starting at 190 is
    // skipped, while one from 170 to 200 overlaps the edge and fails the check below.
    if (box.y >= list.y + list.height || box.y + box.height <= list.y) continue;
    SCOPED_TRACE(i);
    EXPECT_GE(box.y, list.y);
    EXPECT_LE(box.y + box.height, list.y + list.height);
    ++whole;
  }
  // Without this the loop could pass by finding no line at all.
  EXPECT_GE(whole, 3);
}

TEST_F(GuildAnswerTest, TheToggleSlidesThePanelOutAndBackInHalfASecondEach) {
  Quiz().OpenRankView();
  Wait(0.3);
  const Node& root = *Quiz().GetRankView().GetRootNode();
  const float home = root.Position().x;
  Tap("btn_guild_answer_fold");
  // Half of the slide's half second: the panel must be on its way. The next wait brings the total
  // to 0.55 seconds, past the end.
  Wait(0.25);
  EXPECT_GT(root.Position().x, home);
  Wait(0.3);
  const float out = root.Position().x;
  EXPECT_TRUE(Quiz().GetRankView().IsFolded());
  Tap("btn_guild_answer_fold");
  Wait(0.6);
  EXPECT_LT(root.Position().x, out);
  // Back at the very same place, so repeated folding does not make the panel drift.
  EXPECT_FLOAT_EQ(root.Position().x, home);
}

TEST_F(GuildAnswerTest, TheRouteEntersTheQuizOnlyForAGuildMember) {
  // The role has no guild yet, so the route ends on the window's XM page and sends no request.
  Play("route guild_answer");
  Wait(0.3);
  EXPECT_EQ(Sent().Count<CSGuildQuestionEnterReq>(), 0);
  EXPECT_EQ(GuildCtrl::Instance().GetGuildView().GetShowIndex(), GuildViewIndex::XM);

  RoleData::Instance().SetMainRoleVoValue(&RoleVo::guild_id, 9);
  Play("route guild_answer");
  EXPECT_EQ(Sent().Count<CSGuildQuestionEnterReq>(), 1);
}

TEST_F(GuildAnswerTest, TheChatBannerShowsTheQuestionOnlyWhileTheQuizIsOpen) {
  // The question arrives while the quiz is closed. It is kept but not shown, and opening the quiz
  // brings it up without another message.
  Push(SCGuildQuestionQuestionInfo{.question_state = 1,
                                   .question_index = 3,
                                   .question_str = "How many days are there in a week?",
                                   .question_end_timestamp = 99});
  EXPECT_FALSE(ChatSeams::Instance().is_guild_quiz_open());
  EXPECT_FALSE(ChatSeams::Instance().quiz_banner().has_value());
  OpenQuiz(true);
  EXPECT_TRUE(ChatSeams::Instance().is_guild_quiz_open());
  const std::optional<ChatQuizBanner> banner = ChatSeams::Instance().quiz_banner();
  ASSERT_TRUE(banner.has_value());
  EXPECT_EQ(banner->end_time, 99);
  EXPECT_THAT(banner->text(12), HasSubstr("How many days are there in a week?"));
  OpenQuiz(false);
}

// The banner counts down to the next question and through it. Once a time has run out, or between
// questions, it keeps its words; the other tabs show the standing notice.
TEST_F(GuildAnswerTest, TheGuildTabsBannerKeepsItsWordsOnceItsTimeHasRunOut) {
  OpenQuiz(true);
  const auto now = static_cast<int64_t>(TimeCtrl::GetServerTime());
  Push(SCGuildQuestionQuestionInfo{.question_state = 0,
                                   .question_state_change_timestamp = now + 75});
  ChatCtrl::Instance().Open(ChatWindowIndex::Guild);
  // Only the first digit is matched, so the check holds for any count from 75 down to 70 and does
  // not hang on the exact second.
  Play("until ChatWindow/rich_banner the next question comes in 7");
  Push(SCGuildQuestionQuestionInfo{.question_state = 1,
                                   .question_str = "How many days are there in a week?",
                                   .question_end_timestamp = now + 20});
  Play("until rich_banner week? Answer in guild chat");

  // A question that ended a second ago, then a state with no question. After either one the banner
  // must still show the earlier text and not the new one.
  for (const SCGuildQuestionQuestionInfo& later :
       {SCGuildQuestionQuestionInfo{.question_state = 1,
       .question_str = "Which moon is full?",
       .question_end_timestamp = now - 1},
        SCGuildQuestionQuestionInfo{.question_state = 2}}) {
    Push(later);
    // Longer than a second, so a countdown that ticks each second has had its chance to change the
    // text.
    Wait(1.5);
    EXPECT_THAT(TextOf("rich_banner"), HasSubstr("week?")) << later.question_state;
  }
  Tap("ChatWindow/tab_2");
  EXPECT_EQ(TextOf("rich_banner"), "Be kind, and never tell anyone your password.");
  OpenQuiz(false);
}

}  // namespace
}  // namespace corvanth
