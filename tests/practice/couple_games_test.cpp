/*
 * Plays the couple's dungeon and the couple's dice on a practice server, mostly as a client would.
 * A test sends requests through a PracticeBot, lets the server work with Wait or Advance, then
 * reads the newest message of a type with Last or their number with Count. Where messages are not
 * enough, it reaches into the server's own Player, Place and Combat objects. The fixture's tests
 * play the married veteran, whose partner is a bot; the partners' test starts its own server with
 * two roles that both choose for themselves.
 */
#include <memory>

#include "framework/tables/marry_games_tables.h"
#include "framework/tables/monster_table.h"
#include "framework/tables/world_boss_table.h"
#include "practice/features/combat/combat.h"
#include "practice/features/world/world.h"
#include "practice/server.h"
#include "protocol/boss.h"
#include "protocol/fuben.h"
#include "protocol/marry.h"
#include "protocol/marry_dungeon.h"
#include "protocol/role.h"
#include "protocol/scene_exit.h"
#include "protocol/scene_vo.h"
#include "protocol/society.h"
#include "protocol/system.h"
#include "support/practice_bot.h"

namespace corvanth {
namespace {

namespace Opera = QINGYUAN_OPERA_TYPE;

// The veteran is married to the friend bot, who buys, joins and chooses with him.
class CoupleGamesServerTest : public ::testing::Test {
 protected:
  practice::Player& Me() { return *server_->FindPlayer(me_.GetRole().role_id); }
  // Needs an SCQingyuanInfo to have arrived, since the result is dereferenced unchecked. It
  // returns a copy, so call it again after each step.
  SCQingyuanInfo Counts() { return *me_.Last<SCQingyuanInfo>(); }
  // A failed ASSERT leaves only this helper; the test itself goes on with its next line.
  void Gm(std::string_view command) { ASSERT_TRUE(server_->RunGmCommand(Me(), command, "")); }

  // Must stay above me_: the bot is built from *server_ and, as members are destroyed in reverse
  // order, is gone before the server.
  std::unique_ptr<practice::Server> server_ = StartPracticeServer();
  PracticeBot me_{*server_, "veteran"};
};

TEST_F(CoupleGamesServerTest, EntriesAreBoughtUpToTheLimitAndTheLoverBuysOneWhenAsked) {
  me_.Send(CSQingyuanReqInfo{});
  EXPECT_EQ(Counts().buy_fb_join_times, 0);
  // One request more than the limit of two, so that the last must be refused.
  for (int k = 0; k < 3; ++k)
    me_.Send(CSQingYuanOperaReq{Opera::QINGYUAN_OPERA_TYPE_BUY_QINGYUAN_FB});
  me_.Wait();
  EXPECT_EQ(Counts().self_buy_jion_fb_times, 2) << "the third purchase is past the limit";
  // This asks the lover to pay. The total becomes 2 + 1 = 3, while the lover's own count is 1.
  me_.Send(CSQingYuanOperaReq{Opera::QINGYUAN_OPERA_TYPE_BUY_QINGYUAN_FB_REQ});
  me_.Wait();
  EXPECT_EQ(Counts().buy_fb_join_times, 3);
  EXPECT_EQ(Counts().lover_buy_fb_times, 1);
}

TEST_F(CoupleGamesServerTest, APassedRunWaitsForBothMarksAndRewardsOnce) {
  me_.Send(CSEnterFB{.fb_type = FBCT_QINGYUAN});
  me_.Wait();
  ASSERT_TRUE(me_.Last<SCQingyuanFBInfo>());
  EXPECT_EQ(Counts().join_fb_times, 1);
  Gm("qyfbclear");
  me_.Wait();
  // Kept as a copy, because the marks are still needed after newer messages have replaced this
  // one.
  const SCQingyuanFBInfo passed = *me_.Last<SCQingyuanFBInfo>();
  ASSERT_EQ(passed.is_pass, 1);
  ASSERT_EQ(passed.rand_num_list.size(), 3U);
  EXPECT_GT(passed.choose_end_timestamp, 0);
  me_.Send(CSQingYuanFBChooseInfo{passed.rand_num_list[0]});
  me_.Wait();
  EXPECT_EQ(me_.Last<SCQingyuanFBInfo>()->is_choose_finish, 0) << "the partner has not chosen";
  // Ten seconds are enough for the friend bot to make its choice, which finishes the run.
  server_->Advance(10);
  me_.Wait();
  const SCQingyuanFBInfo finished = *me_.Last<SCQingyuanFBInfo>();
  EXPECT_EQ(finished.is_choose_finish, 1);
  EXPECT_GT(finished.get_exp, 0);
  ASSERT_TRUE(me_.Last<SCChaExpChange>());
  EXPECT_EQ(me_.Last<SCChaExpChange>()->delta, finished.get_exp) << "the experience it says";
  // The number of messages is compared, not the last one's content: a repeated finish with equal
  // fields would otherwise go unnoticed.
  const int finishes = me_.Count<SCQingyuanFBInfo>();
  me_.Send(CSQingYuanFBChooseInfo{passed.rand_num_list[1]});
  me_.Wait();
  EXPECT_EQ(me_.Count<SCQingyuanFBInfo>(), finishes) << "a second choice changes nothing";

  // The day's only entry is used.
  me_.Send(CSLeaveFB{});
  me_.Send(CSEnterFB{.fb_type = FBCT_QINGYUAN});
  me_.Wait();
  EXPECT_EQ(Counts().join_fb_times, 1);
}

// The grove's boss is its own: the name that the task panel gives it, a face that no world boss
// wears, and a fall that tells nobody of a world boss's death or return.
TEST_F(CoupleGamesServerTest, TheGrovesBossIsNoWorldBoss) {
  me_.Send(CSEnterFB{.fb_type = FBCT_QINGYUAN});
  me_.Wait();
  practice::Place& grove = practice::World::PlaceOf(Me());
  practice::Combat& combat = server_->Use<practice::Combat>();
  const std::map<int, MonsterRow>& monsters = server_->Table<MonsterTable>().monster_list;
  const std::string& boss_name = server_->Table<CoupleGamesTable>().other.lovers_fb_boss_name;
  // Looks the boss up afresh by its configured name, and gives null until it is out. A monster
  // whose id has no table row makes at() throw.
  const auto boss = [&]() -> practice::WorldObject* {
    for (auto& [obj_id, object] : grove.Objects()) {
      const MonsterVo* monster = object.As<MonsterVo>();
      if (monster && monsters.at(monster->monster_id).name == boss_name) return &object;
    }
    return nullptr;
  };
  // The waves fall one after another until the boss comes out.
  for (int wave = 0; wave < 10 && !boss(); ++wave) {
    // The ids are gathered before any blow falls, since a kill may take objects out of the map
    // that is being walked. For the same reason each id is looked up again below.
    std::vector<int> alive;
    for (auto& [obj_id, object] : grove.Objects()) {
      if (object.As<MonsterVo>() && combat.IsAlive(object)) alive.push_back(obj_id);
    }
    for (const int obj_id : alive) {
      const auto found = grove.Objects().find(obj_id);
      if (found == grove.Objects().end()) continue;
      practice::WorldObject& monster = found->second;
      // Damage equal to the remaining hp fells the monster in one blow.
      combat.Hurt(grove, &practice::World::ObjectOf(Me()), monster, monster.As<MonsterVo>()->hp);
    }
    // Gives the next wave two seconds to appear. Should the boss not come within ten rounds, the
    // loop ends and the ASSERT below fails.
    server_->Advance(2);
    me_.Wait();
  }
  practice::WorldObject* thornmother = boss();
  ASSERT_TRUE(thornmother);
  // Refers to the table's row, not to the monster, so it does not depend on the boss staying
  // alive.
  const MonsterRow& row = monsters.at(thornmother->As<MonsterVo>()->monster_id);
  for (const BossSheetRow& world_boss : server_->Table<WorldBossTable>().world_boss_boss_info) {
    const auto found = monsters.find(world_boss.boss_id);
    if (found == monsters.end()) continue;
    const MonsterRow& other = found->second;
    EXPECT_NE(other.name, row.name);
    EXPECT_NE(other.resid, row.resid);
    EXPECT_NE(other.small_icon, row.small_icon);
  }

  combat.Hurt(grove, &practice::World::ObjectOf(Me()), *thornmother,
              thornmother->As<MonsterVo>()->hp);
  me_.Wait();
  EXPECT_EQ(me_.Last<SCQingyuanFBInfo>()->is_pass, 1);
  // Leaves two minutes for a late notice of a return. Both counts below must be zero for the whole
  // test, as the bot's messages are never cleared.
  server_->Advance(120);
  me_.Wait();
  EXPECT_EQ(me_.Count<SCWorldBossOnDie>(), 0);
  EXPECT_EQ(me_.Count<SCWorldBossForenotice>(), 0);
}

// Two team mates who enter one after the other play one grove: the second one's kills count for
// both, both are offered the same marks, and the reward of each follows both choices.
TEST(CoupleDungeonPartnersTest, PartnersShareTheGroveAndTheRewardFollowsBothMarks) {
  std::unique_ptr<practice::Server> server = StartPracticeServer();
  PracticeBot ann(*server, "ann");
  PracticeBot bo(*server, "bo");
  ann.Send(CSGMCommand{"jointeam", "7"});
  ann.Send(CSChangeMustCheck{0});
  bo.Send(CSGMCommand{"jointeam", "7"});
  ann.Send(CSEnterFB{.fb_type = FBCT_QINGYUAN});
  bo.Send(CSEnterFB{.fb_type = FBCT_QINGYUAN});
  ann.Wait();
  bo.Wait();
  ASSERT_TRUE(ann.Last<SCQingyuanFBInfo>());
  ASSERT_TRUE(bo.Last<SCQingyuanFBInfo>());
  // The command runs as bo, who entered second: had he got a grove of his own, ann's run would not
  // be passed.
  practice::Player& bo_player = *server->FindPlayer(bo.GetRole().role_id);
  ASSERT_TRUE(server->RunGmCommand(bo_player, "qyfbclear", ""));
  ann.Wait();
  bo.Wait();
  const SCQingyuanFBInfo passed = *ann.Last<SCQingyuanFBInfo>();
  ASSERT_EQ(passed.is_pass, 1) << "the grove that bo cleared is ann's too";
  EXPECT_EQ(bo.Last<SCQingyuanFBInfo>()->rand_num_list, passed.rand_num_list);

  // Both partners pick the mark at index 1, which is why is_same is 1 at the end.
  ann.Send(CSQingYuanFBChooseInfo{passed.rand_num_list[1]});
  // The same ten seconds in which the veteran's friend bot chooses; here the run must stay
  // unfinished until bo answers.
  server->Advance(10);
  ann.Wait();
  EXPECT_EQ(ann.Last<SCQingyuanFBInfo>()->is_choose_finish, 0) << "no bot chooses for bo";
  bo.Send(CSQingYuanFBChooseInfo{passed.rand_num_list[1]});
  ann.Wait();
  bo.Wait();
  for (PracticeBot* partner : {&ann, &bo}) {
    const SCQingyuanFBInfo finished = *partner->Last<SCQingyuanFBInfo>();
    EXPECT_EQ(finished.is_choose_finish, 1);
    EXPECT_EQ(finished.is_same, 1);
    ASSERT_TRUE(partner->Last<SCChaExpChange>());
    EXPECT_EQ(partner->Last<SCChaExpChange>()->delta, finished.get_exp);
  }
}

TEST_F(CoupleGamesServerTest, AThrowRollsBothRowsAndItsRewardIsClaimedOnce) {
  me_.Send(CSInviteLoverReq{INVITE_LOVER_TYPE::PRESENT});
  me_.Wait();
  EXPECT_EQ(me_.Last<SCInviteLoverInfo>()->type, INVITE_LOVER_TYPE::PRESENT);
  me_.Send(CSDianChunReq{.type = DIAN_CHUN_REQ_TYPE::THROW_OR_BUY, .param = 1});
  me_.Wait();
  const SCCoupleDianChunInfo info = *me_.Last<SCCoupleDianChunInfo>();
  EXPECT_EQ(info.self_dice_data.size(), size_t{COMMON_CONSTS::COUPLE_DIANCUN_DICE_MAX});
  EXPECT_EQ(info.qingyuan_dice_data.size(), size_t{COMMON_CONSTS::COUPLE_DIANCUN_DICE_MAX});
  EXPECT_EQ(info.couple_dianchun_count, 1);
  EXPECT_EQ(me_.Last<SCCoupleDianChunGetRewardInfo>()->get_reward_flage, 0);
  // Comes too early: the throw can still change, so the flag stays 0.
  me_.Send(CSCoupleDianChunGetRewardReq{});
  me_.Wait();
  EXPECT_EQ(me_.Last<SCCoupleDianChunGetRewardInfo>()->get_reward_flage, 0)
      << "not while fate may change";
  // Sixteen seconds carry the throw past the time in which it may change.
  server_->Advance(16);
  // Both claims go out before the Wait, so the second meets a reward that is already taken.
  me_.Send(CSCoupleDianChunGetRewardReq{});
  me_.Send(CSCoupleDianChunGetRewardReq{});
  me_.Wait();
  EXPECT_EQ(me_.Last<SCCoupleDianChunGetRewardInfo>()->get_reward_flage, 1);
  // Counted from the start of the test, not from these two claims alone.
  EXPECT_EQ(me_.Count<SCCoupleDianChunGetRewardInfo>(), 3) << "the second claim gets nothing";
  me_.Send(CSDianChunReq{.type = DIAN_CHUN_REQ_TYPE::THROW_OR_BUY, .param = 1});
  me_.Wait();
  EXPECT_EQ(me_.Last<SCCoupleDianChunInfo>()->couple_dianchun_count, 1) << "the dice rest";
}

}  // namespace
}  // namespace corvanth
