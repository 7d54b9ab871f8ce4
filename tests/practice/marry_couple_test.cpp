#include <gmock/gmock.h>

#include <set>

#include "practice/features/inventory/bag.h"
#include "practice/features/social/marriage/marry_state.h"
#include "protocol/flower.h"
#include "protocol/game_enum.h"
#include "protocol/marry.h"
#include "protocol/marry_card.h"
#include "protocol/marry_love_box.h"
#include "protocol/scene.h"
#include "protocol/scene_view.h"
#include "protocol/society.h"
#include "protocol/system.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

namespace Opera = QINGYUAN_OPERA_TYPE;
namespace Info = QINGYUAN_INFO_TYPE;

constexpr int kThread = 61800;
constexpr int kInk = 61801;
constexpr int kDust = 61802;

class PracticeMarryCoupleTest : public testing::Test {
 protected:
  std::unique_ptr<Server> server_ = StartPracticeServer();
  Player& PlayerOf(PracticeBot& bot) { return *server_->FindPlayer(bot.GetRole().role_id); }
  static int64_t TitleWord(PracticeBot& bot) {
    bot.Send(CSQingYuanOperaReq{.opera_type = Opera::QINGYUAN_OPERA_TYPE_LOVER_TITLE_INFO});
    return bot.Last<SCQingYuanAllInfo>()->param2;
  }
  static void Claim(PracticeBot& bot, int index) {
    bot.Send(CSQingYuanOperaReq{.opera_type = Opera::QINGYUAN_OPERA_TYPE_FETCH_LOVER_TITLE,
                                .param1 = index});
  }
};

// Titles are claimed once, by the married, close enough to the lover; one that asks for a baby
// waits while no baby lives on this server.
TEST_F(PracticeMarryCoupleTest, ACoupleTitleIsClaimedOnceAndOnlyWhenItsNeedsAreMet) {
  PracticeBot stranger(*server_, "rook");
  Claim(stranger, 0);
  EXPECT_EQ(TitleWord(stranger), 0) << "not married";

  PracticeBot veteran(*server_, "veteran");
  EXPECT_EQ(TitleWord(veteran), 0);
  Claim(veteran, 0);
  EXPECT_EQ(TitleWord(veteran), 0b1);
  Claim(veteran, 0);
  Claim(veteran, 2);  // Asks for a baby.
  Claim(veteran, 9);  // No such title.
  EXPECT_EQ(TitleWord(veteran), 0b1);
  Claim(veteran, 1);
  EXPECT_EQ(TitleWord(veteran), 0b11);
}

// The veteran's wife comes to stand in the open world a few steps to his side, not on his tile,
// so that their names and those of his followers can be read.
TEST_F(PracticeMarryCoupleTest, TheWifeStandsAFewStepsFromHerHusband) {
  PracticeBot veteran(*server_, "veteran");
  veteran.Wait(2);
  const std::optional<SCEnterScene> entered = veteran.Last<SCEnterScene>();
  ASSERT_TRUE(entered.has_value());
  std::optional<SCVisibleObjEnterRole> wife;
  for (const SCVisibleObjEnterRole& role : veteran.All<SCVisibleObjEnterRole>()) {
    if (role.role_name == MarryState::kBrideName) wife = role;
  }
  ASSERT_TRUE(wife.has_value());
  const int apart =
      std::max(std::abs(wife->pos_x - entered->pos_x), std::abs(wife->pos_y - entered->pos_y));
  EXPECT_GE(apart, 3);
  EXPECT_LE(apart, 8) << "still beside him";
}

// A card rises a level only with all three materials at hand, and never past its top.
TEST_F(PracticeMarryCoupleTest, ALoveCardRisesWithItsMaterialsAndStopsAtItsTop) {
  PracticeBot veteran(*server_, "veteran");
  ASSERT_TRUE(veteran.Last<SCQingyuanCardLevelList>());
  EXPECT_THAT(veteran.Last<SCQingyuanCardLevelList>()->card_level_list, testing::SizeIs(2));
  Player& player = PlayerOf(veteran);
  Bag& bag = server_->Use<Bag>();
  // Card 2 at level 0 asks for 2 threads, 1 ink and 1 dust.
  ASSERT_TRUE(bag.Give(player, kThread, 2));
  ASSERT_TRUE(bag.Give(player, kInk, 1));
  veteran.Send(CSQingyuanCardUpgradeReq{.card_id = 2});
  EXPECT_FALSE(veteran.Last<SCQingyuanCardUpdate>()) << "the dust is missing";
  EXPECT_EQ(Bag::Count(player, kThread), 2) << "nothing is taken from a refused step";

  ASSERT_TRUE(bag.Give(player, kDust, 1));
  veteran.Send(CSQingyuanCardUpgradeReq{.card_id = 2});
  ASSERT_TRUE(veteran.Last<SCQingyuanCardUpdate>());
  EXPECT_EQ(veteran.Last<SCQingyuanCardUpdate>()->card_level, 1);
  EXPECT_EQ(Bag::Count(player, kThread) + Bag::Count(player, kInk) + Bag::Count(player, kDust), 0);

  ASSERT_TRUE(bag.Give(player, kThread, 50));
  ASSERT_TRUE(bag.Give(player, kInk, 50));
  ASSERT_TRUE(bag.Give(player, kDust, 50));
  veteran.Send(CSQingyuanCardUpgradeReq{.card_id = 1});  // At its top already.
  veteran.Send(CSQingyuanCardUpgradeReq{.card_id = 99});
  EXPECT_EQ(veteran.Last<SCQingyuanCardUpdate>()->card_id, 2);
  EXPECT_EQ(Bag::Count(player, kThread), 50);
}

// The wife who walks beside the veteran is his pen friend herself: his list of friends, which the
// invitations read, names her once.
TEST(PracticeFriendsTest, TheSpouseWalkingBesideIsListedOnceAmongFriends) {
  std::unique_ptr<Server> server = StartPracticeServer();
  PracticeBot veteran(*server, "veteran");
  veteran.Wait(5);
  veteran.Send(CSFriendInfoReq{});
  const std::optional<SCFriendInfoAck> list = veteran.Last<SCFriendInfoAck>();
  ASSERT_TRUE(list);
  std::set<std::string> names;
  for (const FriendInfo& info : list->friend_list) {
    EXPECT_TRUE(names.insert(info.gamename).second) << info.gamename << " twice";
  }
  EXPECT_TRUE(names.contains(MarryState::kBrideName));
}

// Beside the spouse every role, the veteran and a newcomer alike, has friends online of either sex
// and one away: the lists that pick among friends by sex or by presence (the wedding's guests, the
// proposal's choice) have rows for everybody.
TEST(PracticeFriendsTest, EveryRoleHasFriendsOfEitherSexOnlineAndOneAwayBesideTheSpouse) {
  std::unique_ptr<Server> server = StartPracticeServer();
  for (const char* account : {"veteran", "newcomer"}) {
    SCOPED_TRACE(account);
    PracticeBot bot(*server, account);
    bot.Wait(1);
    bot.Send(CSFriendInfoReq{});
    const std::optional<SCFriendInfoAck> list = bot.Last<SCFriendInfoAck>();
    ASSERT_TRUE(list);
    std::set<int> sexes_online;
    int away = 0;
    for (const FriendInfo& info : list->friend_list) {
      if (info.user_id == MarryState::kBrideId) continue;
      if (info.is_online) sexes_online.insert(info.sex);
      if (!info.is_online) ++away;
    }
    EXPECT_EQ(sexes_online, (std::set<int>{GameEnum::FEMALE, GameEnum::MALE}));
    EXPECT_GE(away, 1);
  }
}

int IntimacyIn(PracticeBot& bot, int64_t friend_id) {
  const std::optional<SCFriendInfoAck> list = bot.Last<SCFriendInfoAck>();
  if (!list) return -1;
  for (const FriendInfo& info : list->friend_list) {
    if (info.user_id == friend_id) return info.intimacy;
  }
  return -1;
}

// Two players become close by flowers and by GM, both seeing one value; a proposal between them
// waits for that closeness, and the answer checks it again before the wedding.
TEST_F(PracticeMarryCoupleTest, TwoPlayersMarryOnlyOnceCloseEnough) {
  server_->Db().CreateRole("maid", {.role_name = "maid", .sex = GameEnum::FEMALE, .prof = 2});
  PracticeBot groom(*server_, "rook");
  PracticeBot bride(*server_, "maid");
  const int64_t groom_id = groom.GetRole().role_id;
  const int64_t bride_id = bride.GetRole().role_id;
  for (PracticeBot* bot : {&groom, &bride}) {
    bot->Send(CSGMCommand{"setrolelevel", "90"});
    bot->Send(CSGMCommand{"addmoney", "100000"});
  }
  // Anyone but the bride bot must be there to answer: an absent friend is never married alone.
  const Role& lass = server_->Db().CreateRole(
      "lass", {.role_name = "lass", .sex = GameEnum::FEMALE, .prof = 2, .level = 90});
  groom.Send(CSGMCommand{"befriend", "lass"});
  groom.Send(CSGMCommand{"intimacy", "lass 999"});
  groom.Send(CSMarryReq{.marry_type = 0, .target_uid = lass.role_id});
  ASSERT_TRUE(groom.Last<SCSystemMsg>());
  EXPECT_EQ(groom.Last<SCSystemMsg>()->content, "They are not online.");
  EXPECT_FALSE(groom.Last<SCRoleMarryInfoChange>());

  groom.Send(CSGMCommand{"befriend", "maid"});
  bride.Wait();
  EXPECT_EQ(IntimacyIn(groom, bride_id), 0);
  EXPECT_EQ(IntimacyIn(bride, groom_id), 0);

  // A posy holds nine flowers; both sides see the pair's sum.
  groom.Send(CSGiveFlower{
      .grid_index = -1, .item_id = FLOWER::FLOWER_START_ID + 1, .target_uid = bride_id});
  bride.Send(
      CSGiveFlower{.grid_index = -1, .item_id = FLOWER::FLOWER_START_ID, .target_uid = groom_id});
  groom.Wait();
  bride.Wait();
  EXPECT_EQ(IntimacyIn(groom, bride_id), 10);
  EXPECT_EQ(IntimacyIn(bride, groom_id), 10);

  groom.Send(CSMarryReq{.marry_type = 0, .target_uid = bride_id});
  EXPECT_FALSE(bride.Last<SCMarryReqRoute>()) << "proposed below the limit";
  EXPECT_EQ(groom.Last<SCSystemMsg>()->content, "You are not close enough yet.");

  groom.Send(CSGMCommand{"intimacy", "maid 999"});
  bride.Wait();
  EXPECT_EQ(IntimacyIn(bride, groom_id), 999);
  groom.Send(CSMarryReq{.marry_type = 0, .target_uid = bride_id});
  bride.Wait();
  ASSERT_TRUE(bride.Last<SCMarryReqRoute>());

  // Closeness lost while the proposal waits stops the wedding.
  groom.Send(CSGMCommand{"intimacy", "maid 998"});
  bride.Send(CSMarryRet{.marry_type = 0, .req_uid = groom_id, .is_accept = 1});
  EXPECT_FALSE(bride.Last<SCRoleMarryInfoChange>());

  groom.Send(CSGMCommand{"intimacy", "maid 999"});
  groom.Send(CSMarryReq{.marry_type = 0, .target_uid = bride_id});
  bride.Wait();
  bride.Send(CSMarryRet{.marry_type = 0, .req_uid = groom_id, .is_accept = 1});
  groom.Wait();
  ASSERT_TRUE(bride.Last<SCRoleMarryInfoChange>());
  EXPECT_EQ(bride.Last<SCRoleMarryInfoChange>()->lover_uid, groom_id);
  ASSERT_TRUE(groom.Last<SCRoleMarryInfoChange>());
  EXPECT_EQ(groom.Last<SCRoleMarryInfoChange>()->lover_name, "maid");
}

// The spouse's request for a love box reaches only the married, and answering it buys her one.
TEST_F(PracticeMarryCoupleTest, TheSpouseAsksForALoveBoxAndTheAnswerBuysIt) {
  PracticeBot stranger(*server_, "rook");
  stranger.Send(CSGMCommand{"loveboxask", ""});
  EXPECT_FALSE(stranger.Last<SCQingYuanAllInfo>() &&
               stranger.Last<SCQingYuanAllInfo>()->info_type ==
                   Info::QINGYUAN_INFO_TYPE_REQ_LOVER_BUY_LOVE_BOX);

  PracticeBot veteran(*server_, "veteran");
  veteran.Send(CSGMCommand{"loveboxask", ""});
  ASSERT_TRUE(veteran.Last<SCQingYuanAllInfo>());
  EXPECT_EQ(veteran.Last<SCQingYuanAllInfo>()->info_type,
            Info::QINGYUAN_INFO_TYPE_REQ_LOVER_BUY_LOVE_BOX);
  veteran.Send(CSLoveboxBuyReq{.opera_type = 0});
  EXPECT_EQ(veteran.Last<SCLoveboxBuyInfo>()->lovebox_buy_loverflag, 1);
}

}  // namespace
}  // namespace corvanth::practice
