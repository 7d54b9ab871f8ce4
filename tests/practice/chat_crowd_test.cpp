#include <gmock/gmock.h>

#include <set>

#include "practice/features/social/society.h"
#include "protocol/chat.h"
#include "protocol/system.h"
#include "support/practice_bot.h"

namespace corvanth {
namespace {

// Left alone for a while, a player hears the crowd talk in the world channel, some of it by voice,
// sees a piece of hearsay roll by (some of it kept in the system channel, some only rolled), sees
// the realm's own notice roll, hears a horn from this server, one from another and one of the
// realm's own, and gets a line from the pen friend, whose words the client picks.
TEST(ChatCrowdTest, TheCrowdTalksRollsHearsayAndThePenFriendWrites) {
  const std::unique_ptr<practice::Server> server = StartPracticeServer();
  PracticeBot bo(*server, "bo");
  bo.Wait(1200);

  const std::vector<SCChannelChatAck> talk = bo.All<SCChannelChatAck>();
  ASSERT_GE(talk.size(), 3u);
  std::set<int> bubbles;
  for (const SCChannelChatAck& line : talk)
    bubbles.insert(line.sender.personalize_window_bubble_type);
  EXPECT_GE(bubbles.size(), 2u) << "the crowd wears more than one bubble";
  EXPECT_TRUE(std::ranges::any_of(talk, [](const auto& line) { return line.sender.rank != 0; }));
  EXPECT_TRUE(std::ranges::any_of(talk, [](const SCChannelChatAck& line) {
    return line.content_type == CHAT_CONTENT_TYPE::AUDIO;
  })) << "some of the crowd speak by voice";
  const std::vector<SCSystemMsg> notices = bo.All<SCSystemMsg>();
  const auto hearsay =
      std::ranges::find(notices, SYS_MSG_TYPE::SYS_MSG_CENTER_AND_ROLL, &SCSystemMsg::msg_type);
  ASSERT_NE(hearsay, notices.end());
  EXPECT_THAT(hearsay->content,
              testing::AnyOf(testing::HasSubstr(" has "), testing::HasSubstr(" raised "),
                             testing::HasSubstr(" opened ")));
  const auto rolled = [&](SYS_MSG_TYPE type) {
    return std::ranges::count(notices, type, &SCSystemMsg::msg_type);
  };
  EXPECT_GE(rolled(SYS_MSG_TYPE::SYS_MSG_ROLL), 1) << "hearsay that only rolls";
  EXPECT_GE(rolled(SYS_MSG_TYPE::SYS_MSG_SPECIAL_SCENE_CENTER_AND_ROLL), 1) << "a special scene's";
  EXPECT_GE(rolled(SYS_MSG_TYPE::SYS_MSG_PUBLIC_NOTICE), 1) << "the realm's notice";
  const std::vector<SCSpeaker> horns = bo.All<SCSpeaker>();
  ASSERT_GE(horns.size(), 2u);
  EXPECT_EQ(horns[0].speaker_type, SPEAKER_TYPE::SPEAKER_TYPE_LOCAL);
  EXPECT_EQ(horns[1].speaker_type, SPEAKER_TYPE::SPEAKER_TYPE_CROSS);
  EXPECT_NE(horns[1].server_id, horns[0].server_id) << "a cross horn names another server";
  ASSERT_GE(horns.size(), 3u);
  EXPECT_EQ(horns[2].sender.from_uid, 0) << "the realm sounds a horn of its own";
  EXPECT_TRUE(horns[2].sender.username.empty());
  const std::optional<SCFakePrivateChat> note = bo.Last<SCFakePrivateChat>();
  ASSERT_TRUE(note);
  EXPECT_EQ(note->sender.from_uid, practice::Society::kPenFriendId);
  EXPECT_FALSE(note->sender.username.empty());
}

// A young role hears at which levels chat opens, and is held to them; a role whose top-ups reach
// the waiver is told that no limit holds.
TEST(ChatCrowdTest, ChatOpensByLevelUntilTopUpsWaiveTheLimits) {
  const std::unique_ptr<practice::Server> server = StartPracticeServer();
  PracticeBot bo(*server, "bo");
  PracticeBot veteran(*server, "veteran");
  bo.Wait(1);

  const std::optional<SCChatLevelLimit> young = bo.Last<SCChatLevelLimit>();
  ASSERT_TRUE(young);
  ASSERT_EQ(young->open_level_list.size(), 4u);
  const int private_level = young->open_level_list[OPENLEVEL_LIMIT_TYPE_SINGLE];
  EXPECT_GT(private_level, bo.GetRole().level) << "a new role waits before it whispers";
  const std::optional<SCChatLevelLimit> waived = veteran.Last<SCChatLevelLimit>();
  ASSERT_TRUE(waived);
  EXPECT_TRUE(waived->open_level_list.empty());
  EXPECT_GT(waived->ignoreLevelLimit, 0);

  bo.Send(CSSingleChatReq{.to_uid = veteran.GetRole().role_id, .content = "Hello!"});
  EXPECT_EQ(bo.Last<SCSingleChatUserNotExist>()->is_succ_send, SingleChatResult::kRefused);
  EXPECT_EQ(veteran.Count<SCSingleChatAck>(), 0);
  const std::optional<SCSystemMsg> refusal = bo.Last<SCSystemMsg>();
  ASSERT_TRUE(refusal);
  EXPECT_THAT(refusal->content, testing::HasSubstr(std::to_string(private_level)));
}

}  // namespace
}  // namespace corvanth
