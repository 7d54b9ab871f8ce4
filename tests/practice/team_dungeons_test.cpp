/*
 * Two bots in one team, the veteran leading, go through the altar, maze and tower dungeons of one
 * practice server. A run starts from a request of the leader, and the altar's also needs both
 * members to report ready. The tests then compare the scene and copy of both players and read the
 * progress messages each bot was sent. Because the bots act in turn, a bot has to wait before its
 * messages are read when the other one caused them. Rewards are checked as differences in bag
 * counts taken before and after the end of a run.
 */
#include <algorithm>
#include <memory>
#include <optional>

#include "practice/features/character/day_counters.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/world/world.h"
#include "protocol/daily_fb.h"
#include "protocol/fuben.h"
#include "protocol/scene.h"
#include "protocol/scene_exit.h"
#include "protocol/scene_view.h"
#include "protocol/society.h"
#include "protocol/system.h"
#include "protocol/team_climb_tower.h"
#include "support/practice_bot.h"

namespace corvanth {
namespace {

using practice::Player;
using practice::World;

constexpr int kAltarTicket = 26450;
// What the altar's last wave gives the one who opened the run and the one who came to assist.
constexpr int kOpenerReward = 22020;
constexpr int kAssistReward = 26415;

// Two players in one team, the veteran leading.
class TeamDungeonsServerTest : public ::testing::Test {
 protected:
  // The team has to exist before the invitation goes out. The mate then waits, so that the
  // invitation has been dealt with before a test body sends anything.
  TeamDungeonsServerTest() {
    lead_.Send(CSCreateTeam{.team_type = 1});
    lead_.Send(CSInviteUser{mate_.GetRole().role_id});
    mate_.Wait();
  }

  // The result is dereferenced unchecked, so the bot's role must be one that the server can find.
  Player& PlayerOf(const PracticeBot& bot) { return *server_->FindPlayer(bot.GetRole().role_id); }
  std::pair<int, int> WhereIs(const PracticeBot& bot) {
    // The scene id alone would be equal in two copies of one dungeon. With the key beside it,
    // equal pairs mean the same copy, and a test can look at either half by itself.
    const auto& place = World::PlaceOf(PlayerOf(bot));
    return {place.SceneId(), place.Key()};
  }
  // Whether the bot has been shown the other's role.
  static bool Sees(const PracticeBot& bot, const PracticeBot& other) {
    // This looks at the enter messages alone, so a role that came into view and later left it
    // still counts as seen.
    for (const SCVisibleObjEnterRole& role : bot.All<SCVisibleObjEnterRole>()) {
      if (role.role_id == other.GetRole().role_id) return true;
    }
    return false;
  }

  // Both bots hold a reference to the server, which is why it is declared before them and outlives
  // them.
  std::unique_ptr<practice::Server> server_ = StartPracticeServer();
  PracticeBot lead_{*server_, "veteran"};
  PracticeBot mate_{*server_, "mate"};
};

TEST_F(TeamDungeonsServerTest, ATeamGoesIntoOneCopyOfTheTeamExperienceDungeon) {
  // The ticket goes to the mate, who comes to assist. The leader is given none here.
  ASSERT_TRUE(server_->Use<practice::Bag>().Give(PlayerOf(mate_), kAltarTicket, 1));
  lead_.Send(CSEnterFB{.fb_type = FBCT_WUJINJITAN, .param_1 = 1});
  // The leader's request alone does not settle the entry: both members report ready after it, and
  // the waits that follow let the entry reach both bots.
  mate_.Send(CSTeamReadyStateChange{1});
  lead_.Send(CSTeamReadyStateChange{1});
  mate_.Wait(1);
  lead_.Wait();
  // The scene is asserted first, because two players who both stayed in town could also be in
  // equal places.
  ASSERT_EQ(WhereIs(lead_).first, 6171);
  EXPECT_EQ(WhereIs(mate_), WhereIs(lead_)) << "one copy for the team";
  EXPECT_TRUE(Sees(mate_, lead_));
  EXPECT_TRUE(Sees(lead_, mate_));
}

TEST_F(TeamDungeonsServerTest, TheAltarsWaveRecordNamesItsOpenerAndTheEndPaysEachItsReward) {
  ASSERT_TRUE(server_->Use<practice::Bag>().Give(PlayerOf(mate_), kAltarTicket, 1));
  lead_.Send(CSEnterFB{.fb_type = FBCT_WUJINJITAN, .param_1 = 1});
  mate_.Send(CSTeamReadyStateChange{1});
  lead_.Send(CSTeamReadyStateChange{1});
  mate_.Wait(1);
  lead_.Wait();
  ASSERT_EQ(WhereIs(mate_), WhereIs(lead_));
  // While the altar prepares no wave stands yet.
  ASSERT_TRUE(lead_.Last<SCTeamWujinjitanFbInfo>());
  EXPECT_EQ(lead_.Last<SCTeamWujinjitanFbInfo>()->cur_wave, -1);
  // Either player may own such items already, so the counts are taken before the end and the
  // reward is measured as a difference.
  const int64_t opener_items = practice::Bag::Count(PlayerOf(lead_), kOpenerReward);
  const int64_t assist_items = practice::Bag::Count(PlayerOf(mate_), kAssistReward);

  // The eleven seconds carry the run past its preparation: cur_wave goes from -1 to 0, the first
  // wave.
  lead_.Wait(11);
  mate_.Wait();
  for (const PracticeBot* bot : {&lead_, &mate_}) {
    const std::optional<SCTeamWujinjitanFbInfo> wave = bot->Last<SCTeamWujinjitanFbInfo>();
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->cur_wave, 0);
    EXPECT_EQ(wave->is_finish, 0);
    EXPECT_GT(wave->wave_remain_monster_num, 0);
    // Both bots must be told the leader's id, the mate included, since the record names the opener
    // and not its receiver.
    EXPECT_EQ(wave->opener_roleid, lead_.GetRole().role_id);
  }
  // The command is repeated with a second between, because the run goes on wave by wave until
  // is_finish is set. The limit of 30 tries keeps a run that never ends from hanging the test; the
  // checks after the loop then fail instead.
  for (int tries = 0; tries < 30 && lead_.Last<SCTeamWujinjitanFbInfo>()->is_finish == 0; ++tries) {
    ASSERT_TRUE(server_->RunGmCommand(PlayerOf(lead_), "altarclear", ""));
    lead_.Wait(1);
    mate_.Wait();
  }
  mate_.Wait(1);
  for (const PracticeBot* bot : {&lead_, &mate_}) {
    const std::optional<SCTeamWujinjitanFbInfo> end = bot->Last<SCTeamWujinjitanFbInfo>();
    ASSERT_TRUE(end);
    EXPECT_EQ(end->is_finish, 1);
    EXPECT_EQ(end->is_pass, 1);
    // Waves count from 0, so a passed run that ends on 9 has had ten of them.
    EXPECT_EQ(end->cur_wave, 9);
  }
  // The two are paid in different items: 8 of the opener's reward for the leader and 4 of the
  // assist reward for the mate.
  EXPECT_EQ(practice::Bag::Count(PlayerOf(lead_), kOpenerReward), opener_items + 8);
  EXPECT_EQ(practice::Bag::Count(PlayerOf(mate_), kAssistReward), assist_items + 4);
  // Asking to leave after the end pays nothing more.
  lead_.Send(CSLeaveFB{});
  // A second is given for a late payment to arrive, so that the unchanged count means something.
  lead_.Wait(1);
  EXPECT_EQ(practice::Bag::Count(PlayerOf(lead_), kOpenerReward), opener_items + 8);
}

// The day allows a team-mate this many assist rewards of the altar.
constexpr int kAssistRewardsADay = 3;

// The altar's assist rewards the day has used of the bot, as the client was last told.
int AssistsUsed(const PracticeBot& bot) {
  // No message yet and a message without a row for the altar both read as 0 assists used.
  const std::optional<SCTeamFbDayCount> counts = bot.Last<SCTeamFbDayCount>();
  if (!counts) return 0;
  for (const TeamFbDayCount& count : counts->count_list) {
    if (count.team_type == TEAM_TYPE::WUJINJITAN) return count.assist_times;
  }
  return 0;
}

TEST_F(TeamDungeonsServerTest, TheAltarPaysAnAssistOnlyWhileTheDaysAssistRewardsLast) {
  practice::Bag& bag = server_->Use<practice::Bag>();
  for (const PracticeBot* bot : {&lead_, &mate_}) {
    // The counter is raised for both players before the first run, since the loop below enters the
    // altar four times without a new day.
    server_->Use<practice::DayCounters>().Set(PlayerOf(*bot), DAYCOUNT_ID_TEAM_WUJINJITAN_BUY_TIMES,
                                              10);
  }
  // The loop makes one run more than the day allows: runs 1 to 3 are paid to the mate, and run 4
  // shows what happens when nothing is left.
  for (int run = 1; run <= kAssistRewardsADay + 1; ++run) {
    SCOPED_TRACE(run);
    // Each run gets fresh tickets, so that a missing ticket cannot be what keeps the fourth run
    // from paying.
    ASSERT_TRUE(bag.Give(PlayerOf(lead_), kAltarTicket, 1));
    ASSERT_TRUE(bag.Give(PlayerOf(mate_), kAltarTicket, 1));
    lead_.Send(CSEnterFB{.fb_type = FBCT_WUJINJITAN, .param_1 = 1});
    mate_.Send(CSTeamReadyStateChange{1});
    lead_.Send(CSTeamReadyStateChange{1});
    mate_.Wait(1);
    lead_.Wait(11);
    mate_.Wait();
    ASSERT_EQ(WhereIs(lead_).first, 6171);
    ASSERT_EQ(WhereIs(mate_), WhereIs(lead_));
    // The counts are taken anew in each run, so the checks below concern this run's payment and
    // not the sum of all.
    const int64_t opener_items = practice::Bag::Count(PlayerOf(lead_), kOpenerReward);
    const int64_t assist_items = practice::Bag::Count(PlayerOf(mate_), kAssistReward);
    for (int tries = 0; tries < 30 && lead_.Last<SCTeamWujinjitanFbInfo>()->is_finish == 0;
         ++tries) {
      ASSERT_TRUE(server_->RunGmCommand(PlayerOf(lead_), "altarclear", ""));
      lead_.Wait(1);
      mate_.Wait();
    }
    mate_.Wait(1);
    ASSERT_EQ(mate_.Last<SCTeamWujinjitanFbInfo>()->is_finish, 1);

    const bool paid = run <= kAssistRewardsADay;
    EXPECT_EQ(practice::Bag::Count(PlayerOf(mate_), kAssistReward), assist_items + (paid ? 4 : 0));
    // The count follows the run up to the limit and then stands still: after run 3 it is min(3, 3)
    // = 3, and after run 4 it is min(4, 3) = 3.
    EXPECT_EQ(AssistsUsed(mate_), std::min(run, kAssistRewardsADay));
    if (paid) {
      // The result comes first: the client shows it while the day had an assist reward for it.
      const std::vector<MessageType> types = mate_.Types();
      // Searching from the back and taking base() gives the place just after the last message of
      // that type. For the types A, B, A the result is 3 for A and 2 for B; a type that never came
      // gives 0.
      const auto last = [&types](MessageType type) {
        return std::find(types.rbegin(), types.rend(), type).base() - types.begin();
      };
      // Only the latest message of each kind is compared, since earlier runs and waves have left
      // others of the same types in the list. The check is left out of the unpaid run.
      EXPECT_LT(last(SCTeamWujinjitanFbInfo::kType), last(SCTeamFbDayCount::kType));
    }
    EXPECT_EQ(practice::Bag::Count(PlayerOf(lead_), kOpenerReward), opener_items + 8)
        << "the opener is paid whatever the team-mate's day";
    // The leader's count reads 1 in every run, the first included, so opening a run does not add
    // to it.
    EXPECT_EQ(AssistsUsed(lead_), 1) << "the veteran's own day is untouched";
    // Both leave at the end of each turn, since the team can enter a new copy only when nobody is
    // left in the old one.
    mate_.Send(CSLeaveFB{});
    lead_.Send(CSLeaveFB{});
    lead_.Wait(1);
    mate_.Wait();
  }
}

TEST_F(TeamDungeonsServerTest, TheMazeTakesTheTeamThroughItsDoorsTogether) {
  // The mate tries first, while no maze exists, so a message found on his side could only come
  // from his own command.
  mate_.Send(CSGMCommand{"teammaze", "1"});
  EXPECT_FALSE(mate_.Last<SCMgxfTeamFbSceneLogicInfo>()) << "only the leader takes the team in";
  lead_.Send(CSGMCommand{"teammaze", "1"});
  mate_.Wait();
  ASSERT_TRUE(mate_.Last<SCMgxfTeamFbSceneLogicInfo>());
  EXPECT_EQ(WhereIs(mate_), WhereIs(lead_));
  EXPECT_EQ(WhereIs(lead_).first, 6201);
  EXPECT_TRUE(Sees(mate_, lead_));
  // This is a copy of the leader's first state, so the checks on it do not depend on messages that
  // come later.
  const SCMgxfTeamFbSceneLogicInfo first = *lead_.Last<SCMgxfTeamFbSceneLogicInfo>();
  EXPECT_EQ(first.layer, 0);
  // The sizes are asserted before the rows are indexed. The layers differ in width: the first has
  // five doors and the sixth has one.
  ASSERT_EQ(first.door_status_list.size(), 7U);
  ASSERT_EQ(first.door_status_list[0].size(), 5U);
  EXPECT_EQ(first.door_status_list[5].size(), 1U);

  // A door is touched from beside it, not from across the layer.
  const int sent = lead_.Count<SCMgxfTeamFbSceneLogicInfo>();
  lead_.Send(CSMgxfTeamFbTouchDoor{.layer = 0, .door_index = 0});
  // A refusal is seen by its silence: the number of state messages is the same as before the
  // touch.
  EXPECT_EQ(lead_.Count<SCMgxfTeamFbSceneLogicInfo>(), sent);
  // The current copy's key is passed along, so the leader is moved beside the door within the
  // team's own copy and not into another place of scene 6201.
  server_->Use<World>().Teleport(PlayerOf(lead_), 6201, TilePos{34, 61}, WhereIs(lead_).second);
  lead_.Send(CSMgxfTeamFbTouchDoor{.layer = 0, .door_index = 0});
  mate_.Wait();
  const SCMgxfTeamFbSceneLogicInfo after = *mate_.Last<SCMgxfTeamFbSceneLogicInfo>();
  EXPECT_NE(after.door_status_list[0][0].status, MGXF_DOOR_STATUS_NONE) << "the door is found";
  // The test does not fix what lies behind the door. If it turned out to lead on, the team must be
  // on layer 1; with any other outcome it must still be on layer 0.
  EXPECT_EQ(after.layer, after.door_status_list[0][0].status == MGXF_DOOR_STATUS_TO_NEXT ? 1 : 0);
  EXPECT_EQ(WhereIs(mate_), WhereIs(lead_)) << "the team moves together";
}

TEST_F(TeamDungeonsServerTest, TheAltarGivesTheBossAndEachMemberAnAttribute) {
  lead_.Send(CSGMCommand{"teamaltar", "0"});
  mate_.Wait();
  EXPECT_EQ(WhereIs(mate_), WhereIs(lead_));
  EXPECT_EQ(WhereIs(lead_).first, 6204);
  const std::optional<SCYsjtTeamFbSceneLogicInfo> run = mate_.Last<SCYsjtTeamFbSceneLogicInfo>();
  ASSERT_TRUE(run);
  // One attribute is expected for each of the two members, and the boss has its own, in the range
  // 0 to 3.
  EXPECT_EQ(run->role_attrs.size(), 2U);
  EXPECT_GE(run->boss_attr_type, 0);
  EXPECT_LE(run->boss_attr_type, 3);
  // The flag is gathered over all monsters shown, since others may come into view before or after
  // the boss.
  bool boss_shown = false;
  for (const SCVisibleObjEnterMonster& monster : mate_.All<SCVisibleObjEnterMonster>()) {
    boss_shown = boss_shown || monster.monster_id == 31201;
  }
  EXPECT_TRUE(boss_shown);
}

// Whoever leaves goes back alone, the run going on for the others; once the last has gone, the
// team may go in again, into a new copy.
TEST_F(TeamDungeonsServerTest, EachTeamDungeonLetsItsMembersLeaveOneByOne) {
  // Both are raised to 500 at the start because the tower, the last of the three cases, takes no
  // team with a member below that level.
  lead_.Send(CSGMCommand{"setrolelevel", "500"});
  mate_.Send(CSGMCommand{"setrolelevel", "500"});
  // The command and the mode become the two fields of the GM command, and the scene id is where
  // that command must bring the team.
  struct Case {
    const char* command;
    const char* mode;
    int scene_id;
  };
  for (const Case& dungeon :
       {Case{"teammaze", "1", 6201}, Case{"teamaltar", "0", 6204}, Case{"teamtower", "", 6105}}) {
    SCOPED_TRACE(dungeon.command);
    const std::pair<int, int> town = WhereIs(lead_);
    lead_.Send(CSGMCommand{dungeon.command, dungeon.mode});
    mate_.Wait();
    // The pair is kept whole: its scene shows that the dungeon is the right one, and its key later
    // tells the new copy from this one.
    const std::pair<int, int> copy = WhereIs(lead_);
    ASSERT_EQ(copy.first, dungeon.scene_id);
    ASSERT_EQ(WhereIs(mate_), copy);

    lead_.Send(CSLeaveFB{});
    EXPECT_EQ(WhereIs(lead_).first, town.first);
    EXPECT_EQ(WhereIs(mate_), copy) << "the mate stays in";
    // The same command that worked a moment ago must now do nothing, since the mate still holds
    // the old copy.
    lead_.Send(CSGMCommand{dungeon.command, dungeon.mode});
    EXPECT_EQ(WhereIs(lead_).first, town.first) << "the mate is still inside";

    mate_.Send(CSLeaveFB{});
    // With the mate gone the old copy is empty, and the same command is accepted again.
    lead_.Send(CSGMCommand{dungeon.command, dungeon.mode});
    mate_.Wait();
    EXPECT_EQ(WhereIs(lead_).first, dungeon.scene_id);
    EXPECT_NE(WhereIs(lead_).second, copy.second) << "a new copy";
    EXPECT_EQ(WhereIs(mate_), WhereIs(lead_));
    // Both go out so that the next case starts with the team in town and no member inside a
    // dungeon.
    lead_.Send(CSLeaveFB{});
    mate_.Send(CSLeaveFB{});
  }
}

TEST_F(TeamDungeonsServerTest, TheTowerWantsLevelFiveHundredOfEveryMember) {
  lead_.Send(CSGMCommand{"setrolelevel", "500"});
  // The leader meets the level by now, so the refusal can only be due to the mate.
  lead_.Send(CSGMCommand{"teamtower", ""});
  EXPECT_FALSE(lead_.Last<SCMultiChallengeInfo>()) << "the mate is below level 500";
  mate_.Send(CSGMCommand{"setrolelevel", "500"});
  lead_.Send(CSGMCommand{"teamtower", ""});
  mate_.Wait();
  // The answer is asserted before the lines below dereference it.
  ASSERT_TRUE(mate_.Last<SCMultiChallengeInfo>());
  EXPECT_EQ(mate_.Last<SCMultiChallengeInfo>()->layer, 1);
  EXPECT_EQ(mate_.Last<SCMultiChallengeInfo>()->total_monster_num, 6);
  EXPECT_EQ(WhereIs(mate_), WhereIs(lead_));
  EXPECT_EQ(WhereIs(lead_).first, 6105);
}

// Out of time, the run ends where the team stands, unpassed, and the team is led out soon after.
TEST_F(TeamDungeonsServerTest, TheTowerRunOutOfTimeEndsThenLeadsTheTeamOut) {
  lead_.Send(CSGMCommand{"setrolelevel", "500"});
  mate_.Send(CSGMCommand{"setrolelevel", "500"});
  // The town's scene is noted before entry, to have something to compare with once the run has led
  // the team out.
  const int town = WhereIs(lead_).first;
  lead_.Send(CSEnterFB{.fb_type = FBCT_MULTI_CHALLENGE});
  mate_.Wait();
  ASSERT_EQ(WhereIs(mate_).first, 6105);
  // The run's time is passed by moving the server on, and the mate then waits to take in what was
  // sent meanwhile.
  server_->Advance(601);
  mate_.Wait();
  const std::optional<SCMultiChallengeInfo> end = mate_.Last<SCMultiChallengeInfo>();
  ASSERT_TRUE(end);
  EXPECT_EQ(end->is_finish, 1);
  // Finished and passed are separate: a run out of time has is_finish 1 with is_pass 0, where a
  // won altar run has both at 1.
  EXPECT_EQ(end->is_pass, 0);
  EXPECT_EQ(WhereIs(mate_).first, 6105) << "the end shows inside first";
  // The end and the way out are two steps. At 601 seconds the team is still inside, and 16 seconds
  // later both are back in town.
  server_->Advance(16);
  mate_.Wait();
  EXPECT_EQ(WhereIs(lead_).first, town);
  EXPECT_EQ(WhereIs(mate_).first, town);
}

}  // namespace
}  // namespace corvanth
