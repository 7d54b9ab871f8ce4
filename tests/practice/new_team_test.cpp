/*
 * Plays team building through scripted clients on one practice server: join requests, leadership,
 * matching, ready checks and the GM way in. A bot's view of its team is the newest SCTeamInfo it
 * received, so the bot that acted can be read right after its Send, while the other one has to
 * Wait first. Position 0 of the member list is the leader's and later members follow, which the
 * tests rely on when they pick members by index.
 */
#include <algorithm>
#include <memory>

#include "practice/features/social/new_team.h"
#include "practice/features/world/world.h"
#include "protocol/fuben.h"
#include "protocol/new_team.h"
#include "protocol/role.h"
#include "protocol/society.h"
#include "protocol/system.h"
#include "support/practice_bot.h"

namespace corvanth {
namespace {

class NewTeamServerTest : public ::testing::Test {
 protected:
  // Gives 0 both for a bot that was never told of a team and for one whose last message lists
  // nobody, as after a kick. The tests can therefore use 0 for "in no team" without telling the
  // two apart.
  static int TeamSize(const PracticeBot& bot) {
    const std::optional<SCTeamInfo> team = bot.Last<SCTeamInfo>();
    return team ? static_cast<int>(team->team_member_list.size()) : 0;
  }
  // Needs a team message to have arrived, as does Team below; TeamSize is the one to use when
  // there may be none.
  static int TeamIndex(const PracticeBot& bot) { return bot.Last<SCTeamInfo>()->team_index; }
  static SCTeamInfo Team(const PracticeBot& bot) { return *bot.Last<SCTeamInfo>(); }

  // Members are built in the order they are declared and destroyed in reverse. The server has to
  // stand before the bots, which are constructed from it.
  std::unique_ptr<practice::Server> server_ = StartPracticeServer();
  PracticeBot ann_{*server_, "ann"};
  PracticeBot bo_{*server_, "bo"};
};

TEST_F(NewTeamServerTest, AJoinRequestWaitsForTheLeaderWhoAnswersItOnce) {
  ann_.Send(CSCreateTeam{.team_type = 1, .min_level = 1, .max_level = 500});
  ASSERT_EQ(TeamSize(ann_), 1);
  // The request did not set this flag, so a new team checks its join requests unless the leader
  // turns that off.
  EXPECT_EQ(Team(ann_).must_check, 1);
  EXPECT_EQ(Team(ann_).max_level, 500);
  bo_.Send(CSReqJoinTeam{TeamIndex(ann_)});
  ann_.Wait();
  ASSERT_EQ(ann_.Count<SCReqJoinTeamTransmit>(), 1);
  EXPECT_EQ(ann_.Last<SCReqJoinTeamTransmit>()->req.req_role_name, "bo");
  EXPECT_EQ(TeamSize(bo_), 0) << "not in before the leader says so";
  // Both are told over the windows they stand in.
  for (const auto& [bot, words] : {std::pair{&ann_, "bo asks to join your team."},
                                   std::pair{&bo_, "Your request went to the team's leader."}}) {
    const std::optional<SCSystemMsg> told = bot->Last<SCSystemMsg>();
    ASSERT_TRUE(told);
    EXPECT_EQ(told->content, words);
    EXPECT_EQ(told->msg_type, SYS_MSG_TYPE::SYS_MSG_PERSONAL);
  }

  // Only the leader answers, and a request is answered once.
  bo_.Send(CSReqJoinTeamRet{bo_.GetRole().role_id, 0});
  // Bo's answer to its own request changes nothing and does not use the request up, since the
  // leader's answer right after it still works.
  EXPECT_EQ(TeamSize(bo_), 0);
  ann_.Send(CSReqJoinTeamRet{bo_.GetRole().role_id, 0});
  bo_.Wait();
  EXPECT_EQ(TeamSize(bo_), 2);
  // Bo has to be out again before the answer is repeated; while it is still a member, a second yes
  // would show no difference.
  ann_.Send(CSKickOutOfTeam{bo_.GetRole().role_id});
  ASSERT_EQ(TeamSize(ann_), 1);
  ann_.Send(CSReqJoinTeamRet{bo_.GetRole().role_id, 0});
  bo_.Wait();
  EXPECT_EQ(TeamSize(bo_), 0) << "a second answer finds the request gone";

  // Without the must-check flag a request lets the role in at once.
  ann_.Send(CSChangeMustCheck{0});
  EXPECT_EQ(Team(ann_).must_check, 0);
  bo_.Send(CSReqJoinTeam{TeamIndex(ann_)});
  EXPECT_EQ(TeamSize(bo_), 2);
  // The team channel tells both who came in.
  ann_.Wait();
  for (PracticeBot* bot : {&ann_, &bo_}) {
    const std::optional<SCSystemMsg> told = bot->Last<SCSystemMsg>();
    ASSERT_TRUE(told);
    EXPECT_EQ(told->msg_type, SYS_MSG_TYPE::SYS_MSG_ONLY_CHAT_TEAM);
    EXPECT_EQ(told->content, "bo has joined the team.");
  }
}

TEST_F(NewTeamServerTest, OnlyTheLeaderKicksChangesTheGoalAndHandsTheLeadOver) {
  ann_.Send(CSCreateTeam{});
  // Bo sends no acceptance in this test: the invitation by itself brings it into the team, and the
  // Wait lets it hear so.
  ann_.Send(CSInviteUser{bo_.GetRole().role_id});
  bo_.Wait();
  ASSERT_EQ(TeamSize(bo_), 2);
  // Three requests from a plain member, checked together below. The goal stays 0 and ann stays
  // first in the list, so none of them took effect.
  bo_.Send(CSKickOutOfTeam{ann_.GetRole().role_id});
  bo_.Send(CSChangeTeamLimit{.team_type = 5, .min_level = 200, .max_level = 300});
  bo_.Send(CSChangeTeamLeader{bo_.GetRole().role_id});
  ann_.Wait();
  EXPECT_EQ(TeamSize(ann_), 2);
  EXPECT_EQ(Team(ann_).team_type, 0);
  EXPECT_TRUE(Team(ann_).team_member_list[0].is_leader);
  EXPECT_EQ(Team(ann_).team_member_list[0].role_id, ann_.GetRole().role_id);

  ann_.Send(CSChangeTeamLimit{.team_type = 5, .min_level = 200, .max_level = 300});
  bo_.Wait();
  EXPECT_EQ(Team(bo_).team_type, 5);
  // The lower bound is sent as min_level but comes back as limit_level.
  EXPECT_EQ(Team(bo_).limit_level, 200);
  ann_.Send(CSChangeTeamLeader{bo_.GetRole().role_id});
  // Handing over the lead moves the new leader to position 0, so index 0 now means bo and ann is a
  // plain member.
  EXPECT_EQ(Team(ann_).team_member_list[0].role_id, bo_.GetRole().role_id);
  ann_.Send(CSKickOutOfTeam{bo_.GetRole().role_id});
  bo_.Wait();
  EXPECT_EQ(TeamSize(bo_), 2) << "the old leader kicks nobody";
}

TEST_F(NewTeamServerTest, TwoWaitingPlayersOfOneGoalArePairedAndOneAloneGetsStandIns) {
  // The second value is the goal, which comes back as team_type; the third comes back as
  // teamfb_mode, as the 1 sent further down shows. Both bots must ask for the same goal to be
  // paired.
  ann_.Send(CSAutoHaveTeam{0, 1, 0});
  bo_.Send(CSAutoHaveTeam{0, 1, 0});
  EXPECT_EQ(ann_.Last<SCTeamMatchInfo>()->is_matching, 1);
  // Pairing needs server time to pass, so ann waits a second before either team is read.
  ann_.Wait(1);
  bo_.Wait();
  ASSERT_EQ(TeamSize(ann_), 2);
  EXPECT_EQ(TeamSize(bo_), 2);
  EXPECT_EQ(Team(bo_).team_type, 1);
  EXPECT_EQ(Team(bo_).limit_level, 260) << "a matched team keeps its goal's level range";
  EXPECT_EQ(Team(bo_).max_level, 1000);
  EXPECT_EQ(ann_.Last<SCTeamMatchInfo>()->is_matching, 0);
  EXPECT_EQ(bo_.Last<SCTeamMatchInfo>()->is_matching, 0);

  // Bo leaves first, so that its next search starts alone and has no second player to be paired
  // with.
  bo_.Send(CSExitTeam{});
  bo_.Send(CSAutoHaveTeam{0, 3, 1});
  bo_.Wait(1);
  EXPECT_EQ(TeamSize(bo_), 0) << "alone, it waits a while first";
  bo_.Wait(practice::NewTeam::kFillSeconds);
  EXPECT_EQ(TeamSize(bo_), 3);
  const TeamMember first = Team(bo_).team_member_list[1];
  EXPECT_TRUE(first.is_online);
  EXPECT_NE(first.scene_id, Team(bo_).team_member_list[0].scene_id)
      << "the first stand-in plays elsewhere";
  const TeamMember last = Team(bo_).team_member_list[2];
  EXPECT_FALSE(last.is_online) << "the last stand-in has left its hero in hang-up";
  EXPECT_TRUE(last.is_hang);
  EXPECT_EQ(last.scene_id, Team(bo_).team_member_list[0].scene_id);
  EXPECT_EQ(bo_.Last<SCRoleExpExtraPer>()->exp_extra_per, 15)
      << "a member in hang-up here counts for the bonus, one elsewhere does not";
  EXPECT_EQ(Team(bo_).teamfb_mode, 1);
  EXPECT_EQ(Team(bo_).limit_level, 140);
  EXPECT_EQ(bo_.Last<SCTeamMatchInfo>()->is_matching, 0);

  bo_.Wait(practice::NewTeam::kAwayStandInLeavesAfter);
  const TeamMember gone = Team(bo_).team_member_list[1];
  EXPECT_EQ(gone.role_id, first.role_id);
  EXPECT_FALSE(gone.is_online) << "the stand-in from elsewhere logs off a while later";
  // A member in hang-up is not online either, so this flag is what tells a role that logged off
  // from one that left its hero fighting.
  EXPECT_FALSE(gone.is_hang);
  EXPECT_TRUE(Team(bo_).team_member_list[2].is_hang);
}

TEST_F(NewTeamServerTest, AGoalsListOffersTeamsWithRoomAndTheNearbyListHoldsThePlayers) {
  bo_.Send(CSTeamListReq{4, 0});
  const std::optional<SCTeamListAck> list = bo_.Last<SCTeamListAck>();
  ASSERT_TRUE(list);
  ASSERT_EQ(list->count, 1) << "a stand-in team, when no player has one";
  EXPECT_EQ(list->team_list[0].cur_member_num, 1);
  // The index comes from the list just received. Joining also puts bo into a team, which the
  // nearby list below has to show.
  bo_.Send(CSReqJoinTeam{list->team_list[0].team_index});
  EXPECT_EQ(TeamSize(bo_), 2) << "a stand-in leader lets anybody in";

  ann_.Send(CSGetNearRoleList{});
  const std::optional<SCNearRoleListRet> near = ann_.Last<SCNearRoleListRet>();
  ASSERT_TRUE(near);
  // Stays false both when bo is missing from the list and when it is listed without a team, so one
  // check covers the two cases.
  bool sees_bo = false;
  for (const NearRole& role : near->role_list) {
    if (role.user_id == bo_.GetRole().role_id) sees_bo = role.team_index > 0;
  }
  EXPECT_TRUE(sees_bo);

  // One role that a bot plays leads a team of its own, which a request joins.
  const auto bot_team = std::ranges::find_if(near->role_list, [&](const NearRole& role) {
    return role.team_index > 0 && role.user_id != bo_.GetRole().role_id;
  });
  // The iterator is dereferenced for the join below, so the test must stop here if no such role
  // was found.
  ASSERT_NE(bot_team, near->role_list.end());
  EXPECT_EQ(std::ranges::count_if(near->role_list,
                                  [](const NearRole& role) { return role.team_index > 0; }),
            2)
      << "bo's team and one bot's";
  ann_.Send(CSReqJoinTeam{bot_team->team_index});
  EXPECT_EQ(TeamSize(ann_), 2);
}

TEST_F(NewTeamServerTest, ATeamEntryWaitsUntilEveryPlayerIsReadyAndANoEndsIt) {
  PracticeBot veteran(*server_, "veteran");
  veteran.Send(CSCreateTeam{.team_type = 1});
  veteran.Send(CSInviteUser{bo_.GetRole().role_id});
  bo_.Wait();
  ASSERT_EQ(TeamSize(bo_), 2);
  const CSEnterFB entry{.fb_type = FBCT_WUJINJITAN, .param_1 = 1};
  veteran.Send(entry);
  bo_.Wait();
  // The entry is held back: the leader gets no result yet, and the timestamp above 0 in the team
  // message shows that the check is running.
  EXPECT_EQ(veteran.Count<SCFbCanEnterResult>(), 0);
  const SCTeamInfo waiting = Team(bo_);
  EXPECT_GT(waiting.team_fb_enter_timestamp, 0);
  EXPECT_EQ(waiting.to_team_type, 1);

  bo_.Send(CSTeamReadyStateChange{0});
  EXPECT_EQ(Team(bo_).team_fb_enter_timestamp, 0) << "a no ends the check";
  // A no ended the first check, so the leader has to ask again before readiness counts for
  // anything.
  veteran.Send(entry);
  // Asking does not make the leader ready. It has to say so too, and with one of two ready the
  // entry still waits.
  veteran.Send(CSTeamReadyStateChange{1});
  bo_.Wait();
  EXPECT_EQ(Team(bo_).team_member_list[0].fbroom_read, 1);
  EXPECT_EQ(veteran.Count<SCFbCanEnterResult>(), 0);
  bo_.Send(CSTeamReadyStateChange{1});
  veteran.Wait();
  EXPECT_EQ(Team(bo_).team_fb_enter_timestamp, 0);
  // Exactly one result over both attempts: the one ended by bo's no let nobody in.
  EXPECT_EQ(veteran.Count<SCFbCanEnterResult>(), 1) << "the leader goes in once all are ready";
  EXPECT_EQ(veteran.Count<SCEnterTeamFbNotice>(), 1) << "each member hears that the team goes in";
  EXPECT_EQ(bo_.Count<SCEnterTeamFbNotice>(), 1);
}

// The finder shows a mate elsewhere as away, and counts the bonus of those nearby, from here.
TEST_F(NewTeamServerTest, EachMemberSaysWhichSceneItStandsInAsItMoves) {
  ann_.Send(CSCreateTeam{});
  ann_.Send(CSInviteUser{bo_.GetRole().role_id});
  bo_.Wait();
  practice::Player& bo = *server_->FindPlayer(bo_.GetRole().role_id);
  ASSERT_EQ(TeamSize(ann_), 2);
  EXPECT_EQ(Team(ann_).team_member_list[1].scene_id, practice::World::PlaceOf(bo).SceneId());
  EXPECT_TRUE(Team(ann_).team_member_list[1].is_online);
  // This moves bo on the server without a request from its client, so ann can learn the new scene
  // only from a message sent to her.
  ASSERT_TRUE(server_->Use<practice::World>().Teleport(bo, 300));
  ann_.Wait();
  EXPECT_EQ(Team(ann_).team_member_list[1].scene_id, 300);
}

// The veteran's new team has a stand-in's request waiting, so that its leader has one to answer.
TEST_F(NewTeamServerTest, AStandInAsksToJoinTheVeteransNewTeam) {
  PracticeBot veteran(*server_, "veteran");
  veteran.Send(CSCreateTeam{});
  // Two requests come with the new team, without a Wait. Last gives the later one, and it is that
  // one which is answered.
  ASSERT_EQ(veteran.Count<SCReqJoinTeamTransmit>(), 2);
  const TeamJoinReq asked = veteran.Last<SCReqJoinTeamTransmit>()->req;
  EXPECT_EQ(TeamSize(veteran), 1) << "it waits for the answer";
  veteran.Send(CSReqJoinTeamRet{asked.req_role_id, 0});
  ASSERT_EQ(TeamSize(veteran), 2);
  EXPECT_EQ(Team(veteran).team_member_list[1].name, asked.req_role_name);

  // Creating a team while still in one starts over: the veteran stands alone again, and a
  // different role asks this time.
  veteran.Send(CSCreateTeam{});
  const TeamJoinReq next = veteran.Last<SCReqJoinTeamTransmit>()->req;
  EXPECT_NE(next.req_role_id, asked.req_role_id);
  // A 1 refuses and a 0 accepts. The yes sent after the refusal finds no request, so the team
  // stays at one.
  veteran.Send(CSReqJoinTeamRet{next.req_role_id, 1});
  veteran.Send(CSReqJoinTeamRet{next.req_role_id, 0});
  EXPECT_EQ(TeamSize(veteran), 1) << "refused, and answered once";
  ann_.Send(CSCreateTeam{});
  EXPECT_EQ(ann_.Count<SCReqJoinTeamTransmit>(), 0) << "only the veteran's";
}

}  // namespace
}  // namespace corvanth

namespace corvanth {
namespace {

// The GM way in keeps a join request's checks; it only forms a team that nobody is in.
TEST_F(NewTeamServerTest, JoiningATeamByGmCommandKeepsTheJoinChecks) {
  // Nobody is in team 7 yet, so the command forms it with that index and ann as its first member.
  // The same command from bo then counts as a request to join.
  ann_.Send(CSGMCommand{"jointeam", "7"});
  ASSERT_EQ(TeamSize(ann_), 1);
  EXPECT_EQ(TeamIndex(ann_), 7);
  bo_.Send(CSGMCommand{"jointeam", "7"});
  ann_.Wait();
  EXPECT_EQ(TeamSize(bo_), 0) << "the leader answers first";
  EXPECT_EQ(ann_.Count<SCReqJoinTeamTransmit>(), 1);
  // The must-check flag is turned off along with the narrow range, so the level range is the one
  // barrier left. Bo's level lies outside 300 to 400; once the range is 1 to 1000, the same
  // command lets it in.
  ann_.Send(CSChangeTeamLimit{.team_type = 0, .min_level = 300, .max_level = 400});
  ann_.Send(CSChangeMustCheck{0});
  bo_.Send(CSGMCommand{"jointeam", "7"});
  EXPECT_EQ(TeamSize(bo_), 0) << "outside the team's level range";
  ann_.Send(CSChangeTeamLimit{.team_type = 0, .min_level = 1, .max_level = 1000});
  bo_.Send(CSGMCommand{"jointeam", "7"});
  EXPECT_EQ(TeamSize(bo_), 2);
}

}  // namespace
}  // namespace corvanth
