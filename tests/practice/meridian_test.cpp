/*
 * Drives a practice server through scripted clients and checks what it answers about training,
 * formations and the escort of gathered essence. A test sends a request as one bot and reads the
 * newest reply of a type with Last. Where another bot's action or the clock causes the message,
 * the receiving bot calls Wait first, or the formation is asked for afresh. Refusals are mostly
 * checked by their lack of effect: the same state is read again and must not have moved.
 */
#include "protocol/meridian.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/social/guild/guild.h"
#include "practice/features/social/society.h"
#include "practice/features/world/harvest.h"
#include "protocol/role.h"
#include "protocol/system.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

// In seconds. Advancing by a full day lands on the same hour of the next date, so one midnight is
// crossed whatever hour the server started at.
constexpr double kDay = 86400;
constexpr int kBlessGift = 22000;  // Every blessing's item, one bound piece.

// GoogleTest builds a new fixture for each test, so each starts with its own server. The bots are
// locals of the test body and are gone before the server they were given is destroyed.
class PracticeMeridianTest : public testing::Test {
 protected:
  std::unique_ptr<Server> server_ = StartPracticeServer();

  // Asks for the state anew instead of trusting the last message, so changes made by other bots
  // show without a Wait. The result is a copy, which later messages do not alter. It needs an
  // answer to have come, as the reply is dereferenced directly.
  static SCJiezhenInfo Formation(PracticeBot& bot) {
    bot.Send(CSJiezhenOperaReq{.type = JIEZHEN_OPERA_TYPE::JIEZHEN_OPERA_TYPE_ALL_INFO});
    return *bot.Last<SCJiezhenInfo>();
  }
  // The index is a position in member_list, counted from 0; requests that concern no slot or role
  // pass zeros. Nothing is returned, so the caller has to read the formation or a message to learn
  // whether the request took effect.
  static void Ask(PracticeBot& bot, JIEZHEN_OPERA_TYPE type, int index, int64_t uid) {
    bot.Send(CSJiezhenOperaReq{.type = type, .index = index, .target_uid = uid});
  }
};

TEST_F(PracticeMeridianTest, TrainingWaitsOutItsCoolDownUnlessItIsCleared) {
  PracticeBot bot(*server_, "veteran");
  // The level is kept from before the first press, as the veteran does not start from a known one.
  const int before = bot.Last<SCJingmaiInfo>()->mentality_list[0].mentality_level;
  bot.Send(CSJingmaiOperate{.operate = JINGMAI_OPERATE::TRAIN});
  bot.Send(CSJingmaiOperate{.operate = JINGMAI_OPERATE::TRAIN});
  SCJingmaiInfo info = *bot.Last<SCJingmaiInfo>();
  // Two presses but one level: the first raised kind 0 and moved the training on to kind 1, where
  // the second was held back.
  EXPECT_EQ(info.mentality_list[0].mentality_level, before + 1);
  EXPECT_EQ(info.curr_train_type, 1) << "the second press met the cool-down";
  EXPECT_GT(info.cd_next_time, 0);
  // With param1 0 the running cool-down is cleared, so the next press trains kind 1 and the
  // current kind goes from 1 to 2. With param1 1, further down, is_clear_cd is set.
  bot.Send(CSJingmaiOperate{.operate = JINGMAI_OPERATE::CLEARCD, .param1 = 0});
  bot.Send(CSJingmaiOperate{.operate = JINGMAI_OPERATE::TRAIN});
  info = *bot.Last<SCJingmaiInfo>();
  EXPECT_EQ(info.curr_train_type, 2);
  bot.Send(CSJingmaiOperate{.operate = JINGMAI_OPERATE::CLEARCD, .param1 = 1});
  bot.Send(CSJingmaiOperate{.operate = JINGMAI_OPERATE::KEY_TRAIN});
  info = *bot.Last<SCJingmaiInfo>();
  EXPECT_EQ(info.is_clear_cd, 1);
  EXPECT_EQ(info.mentality_list[7].mentality_level, 12) << "one press trains every kind";
}

// Only the invited fills a slot, once, and only the formation's owner removes a member.
TEST_F(PracticeMeridianTest, ASlotFillsOnlyByTheInvitedAndOnlyItsOwnerKicks) {
  PracticeBot owner(*server_, "veteran");
  PracticeBot friend_bot(*server_, "willow");
  PracticeBot stranger(*server_, "rook");
  const int64_t owner_id = owner.GetRole().role_id;
  const int64_t friend_id = friend_bot.GetRole().role_id;
  // An accept names the inviter, here the owner, who has invited nobody yet. This has to run
  // before the real invitation below, while slot 1 is still empty.
  Ask(stranger, JIEZHEN_OPERA_TYPE::JIEZHEN_OPERA_TYPE_ACCEPT_INVITE, 0, owner_id);
  EXPECT_EQ(Formation(owner).member_list[1].friend_uid, 0) << "nobody invited the stranger";
  Ask(owner, JIEZHEN_OPERA_TYPE::JIEZHEN_OPERA_TYPE_INVITE_REQ, 1, friend_id);
  friend_bot.Wait();
  ASSERT_TRUE(friend_bot.Last<SCInviteInfo>());
  EXPECT_EQ(friend_bot.Last<SCInviteInfo>()->invite_uid, owner_id);
  // The accept passes index 0, yet slot 1 fills: the place comes from the owner's invitation, not
  // from the one who accepts.
  Ask(friend_bot, JIEZHEN_OPERA_TYPE::JIEZHEN_OPERA_TYPE_ACCEPT_INVITE, 0, owner_id);
  EXPECT_EQ(Formation(owner).member_list[1].friend_uid, friend_id);
  Ask(stranger, JIEZHEN_OPERA_TYPE::JIEZHEN_OPERA_TYPE_KICKOUT_REQ, 1, friend_id);
  EXPECT_EQ(Formation(owner).member_list[1].friend_uid, friend_id) << "only the owner kicks";
  Ask(owner, JIEZHEN_OPERA_TYPE::JIEZHEN_OPERA_TYPE_BLESS_REQ, 1, friend_id);
  EXPECT_EQ(Formation(owner).day_bless_times, 1);
  EXPECT_GT(Formation(owner).member_list[1].cd_end_time, 0);
  // The count stays at 1 instead of reaching 2, so a blessing refused by the cool-down does not
  // use up one of the day's.
  Ask(owner, JIEZHEN_OPERA_TYPE::JIEZHEN_OPERA_TYPE_BLESS_REQ, 1, friend_id);
  EXPECT_EQ(Formation(owner).day_bless_times, 1) << "the member's cool-down runs";
  Ask(owner, JIEZHEN_OPERA_TYPE::JIEZHEN_OPERA_TYPE_KICKOUT_REQ, 1, friend_id);
  EXPECT_EQ(Formation(owner).member_list[1].friend_uid, 0);
}

// The pen friend plays nowhere: it takes its place at once, once, and can be blessed; an unknown id
// fills nothing.
TEST_F(PracticeMeridianTest, ThePenFriendJoinsAtOnce) {
  PracticeBot owner(*server_, "veteran");
  const int64_t pen_friend = Society::kPenFriendId;
  Ask(owner, JIEZHEN_OPERA_TYPE::JIEZHEN_OPERA_TYPE_INVITE_REQ, 0, 123456789);
  EXPECT_EQ(Formation(owner).member_list[0].friend_uid, 0);
  Ask(owner, JIEZHEN_OPERA_TYPE::JIEZHEN_OPERA_TYPE_INVITE_REQ, 2, pen_friend);
  SCJiezhenInfo info = Formation(owner);
  EXPECT_EQ(info.member_list[2].friend_uid, pen_friend);
  EXPECT_EQ(info.member_list[2].seq, 2);
  EXPECT_GT(info.member_list[2].add_rate, 0);
  // The pen friend already holds slot 2, so asking it into the free slot 0 must leave that slot
  // empty.
  Ask(owner, JIEZHEN_OPERA_TYPE::JIEZHEN_OPERA_TYPE_INVITE_REQ, 0, pen_friend);
  EXPECT_EQ(Formation(owner).member_list[0].friend_uid, 0) << "one place each";
  Ask(owner, JIEZHEN_OPERA_TYPE::JIEZHEN_OPERA_TYPE_BLESS_REQ, 2, pen_friend);
  EXPECT_EQ(Formation(owner).day_bless_times, 1);
  // So does an online member of the player's guild that nobody plays.
  const GuildRecord* guild = server_->Use<Guild>().GuildOf(owner.GetRole().role_id);
  // The search below reads the guild's members through this pointer, so the test has to stop here
  // if the veteran has no guild.
  ASSERT_NE(guild, nullptr);
  // The owner is online and in the same guild, so it has to be left out or the search could return
  // the owner itself.
  const auto member = std::ranges::find_if(guild->members, [&](const GuildMemberEntry& entry) {
    return entry.is_online == 1 && entry.uid != owner.GetRole().role_id;
  });
  ASSERT_NE(member, guild->members.end());
  Ask(owner, JIEZHEN_OPERA_TYPE::JIEZHEN_OPERA_TYPE_INVITE_REQ, 1, member->uid);
  EXPECT_EQ(Formation(owner).member_list[1].friend_uid, member->uid);
}

// The veteran, alone on the server, still meets an invitation: the pen friend's, once.
TEST_F(PracticeMeridianTest, ThePenFriendAsksTheVeteranInOnceAndTheAcceptIsAnswered) {
  PracticeBot veteran(*server_, "veteran");
  PracticeBot newcomer(*server_, "willow");
  // The veteran has sent nothing yet, so this invitation came with entering. Count covers the
  // messages received so far, which is why it can show later that no second one followed.
  ASSERT_EQ(veteran.Count<SCInviteInfo>(), 1);
  EXPECT_EQ(veteran.Last<SCInviteInfo>()->invite_uid, Society::kPenFriendId);
  EXPECT_FALSE(veteran.Last<SCInviteInfo>()->invite_name.empty());
  EXPECT_EQ(newcomer.Count<SCInviteInfo>(), 0) << "a new role is asked by nobody";
  Ask(veteran, JIEZHEN_OPERA_TYPE::JIEZHEN_OPERA_TYPE_ALL_INFO, 0, 0);
  EXPECT_EQ(veteran.Count<SCInviteInfo>(), 1) << "asking for the formation again invites nobody";
  Ask(veteran, JIEZHEN_OPERA_TYPE::JIEZHEN_OPERA_TYPE_ACCEPT_INVITE, 0, Society::kPenFriendId);
  // No bot plays the pen friend, so its formation cannot be asked for here; the join is checked by
  // the words of the answer instead.
  EXPECT_EQ(veteran.Last<SCSystemMsg>()->content, "You joined the formation.");
  Ask(veteran, JIEZHEN_OPERA_TYPE::JIEZHEN_OPERA_TYPE_ACCEPT_INVITE, 0, Society::kPenFriendId);
  EXPECT_EQ(veteran.Last<SCSystemMsg>()->content, "Nobody invited you.")
      << "one invitation, one join";
}

TEST_F(PracticeMeridianTest, GatheringFillsThePoolToItsCapacityAndCollectingEmptiesIt) {
  PracticeBot bot(*server_, "veteran");
  Ask(bot, JIEZHEN_OPERA_TYPE::JIEZHEN_OPERA_TYPE_JIQI_REQ, 0, 0);
  // Read after the gathering began, so the later comparison shows growth over time and not just
  // the effect of the request.
  const int64_t started = Formation(bot).total_jinghua;
  bot.Wait(30);
  EXPECT_GT(Formation(bot).total_jinghua, started);
  bot.Wait(600);
  // An upper bound, not an exact amount: after the long wait the pool may be full but must not
  // have run past its capacity.
  EXPECT_LE(Formation(bot).total_jinghua, 8000);
  Ask(bot, JIEZHEN_OPERA_TYPE::JIEZHEN_OPERA_TYPE_JIQI_REQ, 0, 0);
  EXPECT_EQ(Formation(bot).day_jiqi_count, 1) << "once a day";
  Ask(bot, JIEZHEN_OPERA_TYPE::JIEZHEN_OPERA_TYPE_FETCH_REWARD, 0, 0);
  EXPECT_EQ(Formation(bot).total_jinghua, 0);
}

// The gather itself is the harvest's; what it hands the escort is what is tested here.
TEST_F(PracticeMeridianTest, GatheredEssenceIsCarriedToTheKeeperThreeTimesADay) {
  PracticeBot bot(*server_, "veteran");
  bot.Send(CSGMCommand{"toscene", "108 26 49"});
  Player& player = *server_->FindPlayer(bot.GetRole().role_id);
  // Raises the harvest's signal on the server, without a request from the bot, so the Wait is
  // needed to bring it the messages that follow.
  const auto gather = [&] {
    server_->Use<Harvest>().gathered.Emit(player, 100000);
    bot.Wait();
  };
  const auto commit = [&] {
    bot.Send(
        CSReqCommonOpreate{.operate_type = COMMON_OPERATE_TYPE::COT_JINGHUA_HUSONG_COMMIT_OPE});
  };
  gather();
  ASSERT_TRUE(bot.Last<SCJinghuaHusongViewChange>());
  EXPECT_EQ(bot.Last<SCJinghuaHusongViewChange>()->jinghua_husong_status, 1);
  // Taken between the gather and the commit, so that the difference of 600 belongs to the commit
  // alone.
  const int64_t force = server_->Use<Roles>().Vo(player).yuanli;
  commit();
  EXPECT_EQ(bot.Last<SCJinghuaHusongViewChange>()->jinghua_husong_status, 0);
  EXPECT_EQ(bot.Last<SCCommonInfo>()->param1, 1);
  EXPECT_EQ(server_->Use<Roles>().Vo(player).yuanli, force + 600) << "the first commits pay whole";
  // Nothing is carried after the first commit, so the count stays at 1 and this press does not use
  // up one of the day's three.
  commit();
  EXPECT_EQ(bot.Last<SCCommonInfo>()->param1, 1) << "nothing carried, nothing handed in";
  // These two rounds take the count from 1 to 3. The gather after them must hand over nothing, so
  // the status stays 0.
  gather();
  commit();
  gather();
  commit();
  gather();
  EXPECT_EQ(server_->Use<Roles>().Vo(player).jinghua_husong_status, 0) << "three a day";
  EXPECT_EQ(bot.Last<SCCommonInfo>()->param1, 3);

  server_->Advance(kDay);
  bot.Wait();
  EXPECT_EQ(bot.Last<SCCommonInfo>()->param1, 0) << "midnight tells the new day's count";
  gather();
  EXPECT_EQ(server_->Use<Roles>().Vo(player).jinghua_husong_status, 1) << "a new day's gather";
  commit();
  EXPECT_EQ(bot.Last<SCCommonInfo>()->param1, 1);
}

// A formation gathers once and blesses a few times a day; midnight gives both back.
TEST_F(PracticeMeridianTest, TheDaysGatheringAndBlessingsStartAgainAtMidnight) {
  PracticeBot owner(*server_, "veteran");
  PracticeBot friend_bot(*server_, "willow");
  const int64_t friend_id = friend_bot.GetRole().role_id;
  Ask(owner, JIEZHEN_OPERA_TYPE::JIEZHEN_OPERA_TYPE_INVITE_REQ, 0, friend_id);
  friend_bot.Wait();
  Ask(friend_bot, JIEZHEN_OPERA_TYPE::JIEZHEN_OPERA_TYPE_ACCEPT_INVITE, 0, owner.GetRole().role_id);
  Ask(owner, JIEZHEN_OPERA_TYPE::JIEZHEN_OPERA_TYPE_JIQI_REQ, 0, 0);
  Player& blesser = *server_->FindPlayer(owner.GetRole().role_id);
  // The veteran may already own some of the item, so the gift is checked as one more than before.
  const int64_t held = Bag::Count(blesser, kBlessGift);
  Ask(owner, JIEZHEN_OPERA_TYPE::JIEZHEN_OPERA_TYPE_BLESS_REQ, 0, friend_id);
  SCJiezhenInfo info = Formation(owner);
  ASSERT_EQ(info.day_jiqi_count, 1);
  ASSERT_EQ(info.day_bless_times, 1);
  EXPECT_EQ(Bag::Count(blesser, kBlessGift), held + 1) << "the blessing's item is handed over";

  server_->Advance(kDay);
  owner.Wait();
  ASSERT_TRUE(owner.Last<SCJiezhenInfo>());
  // Read with Last and not with Formation, which would ask and so hide whether the server tells
  // the change by itself. The previous message held two counts of 1, so zeros can only come from a
  // newer one.
  info = *owner.Last<SCJiezhenInfo>();
  EXPECT_EQ(info.day_jiqi_count, 0) << "midnight is told without being asked";
  EXPECT_EQ(info.day_bless_times, 0);
  Ask(owner, JIEZHEN_OPERA_TYPE::JIEZHEN_OPERA_TYPE_JIQI_REQ, 0, 0);
  EXPECT_EQ(Formation(owner).day_jiqi_count, 1) << "the new day's gathering";
}

}  // namespace
}  // namespace corvanth::practice
