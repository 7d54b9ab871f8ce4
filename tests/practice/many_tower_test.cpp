/*
 * Runs the client against a practice server through the team rooms of a tower dungeon: listing,
 * creating, joining, kicking, leaving and entering. The client tests act through its senders or
 * through taps and then poll its shared room, society and tower data, because a result shows only
 * once the server has answered. The order of steps matters: the room list has to arrive before a
 * room is picked from it, and the team has to stand before its members are read. The last test
 * needs no client and talks to the server through a bot.
 */
#include <algorithm>
#include <functional>

#include "base/format.h"
#include "engine/nodes/node.h"
#include "features/dungeons/many_tower/many_tower_ctrl.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "framework/language.h"
#include "player/role/role_data.h"
#include "player/society/society_ctrl.h"
#include "protocol/fuben.h"
#include "protocol/many_tower.h"
#include "protocol/society.h"
#include "protocol/team_room.h"
#include "support/client_fixture.h"
#include "support/practice_bot.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

using ManyTowerRunsTest = PracticeTest;

const SocietyData& Society() { return SocietyData::Instance(); }
// Counts the client's own copy of the list, so a test asks for the list or opens the view, then
// waits, before it relies on the number.
size_t Rooms() { return TeamFbRooms::Instance().GetTeamFbRoomList(TEAM_TYPE::DUORENTAFANG).size(); }
bool InTower() { return Scene::Instance().GetSceneType() == SceneType::ManyTowerFB; }

TEST_F(ManyTowerRunsTest, ARoomFillsWithCompanionsAndOnlyItsLeaderKicksAndLeadsIn) {
  Play("enter veteran");
  Wait(3);
  TeamFbRooms::SendTeamFbReqRoomList(TEAM_TYPE::DUORENTAFANG);
  ASSERT_TRUE(WaitFor([] { return Rooms() == 3; }, 5));
  // Outside a room of this dungeon nobody goes in.
  dungeon::SendEnterFB(ManyTowerCtrl::kEnterFbType, 0, 0);
  // When nothing should happen there is no state to poll for, so a fixed wait gives a wrongful
  // entry time to show.
  Wait(2);
  EXPECT_FALSE(InTower());

  SocietyCtrl::OnCreatTeam(TEAM_TYPE::DUORENTAFANG);
  TeamFbRooms::SendTeamFbCreateRoom(TEAM_TYPE::DUORENTAFANG, 500, false);
  // The player and two companions make three.
  ASSERT_TRUE(WaitFor([] { return Society().GetTeamMemberList().size() == 3; }, 10));
  EXPECT_TRUE(Society().GetIsTeamLeader());
  // The three standing rooms and the player's own.
  EXPECT_EQ(Rooms(), 4U);
  // The first companion waits, the second comes in ready.
  EXPECT_EQ(Society().GetTeamMemberList()[1].fbroom_read, 0);
  EXPECT_EQ(Society().GetTeamMemberList()[2].fbroom_read, 1);
  // Removing the last member leaves the first companion at index 1, and the run then starts with a
  // team of two.
  SocietyCtrl::SendKickOutOfTeam(Society().GetTeamMemberList()[2].role_id);
  ASSERT_TRUE(WaitFor([] { return Society().GetTeamMemberList().size() == 2; }, 5));

  dungeon::SendEnterFB(ManyTowerCtrl::kEnterFbType, 0, 0);
  ASSERT_TRUE(WaitFor(InTower, 10));
  // The run starts with its first wave thirty seconds away, and the leader may call it early.
  ASSERT_TRUE(WaitFor(
      [] { return ManyTowerCtrl::Instance().Data().GetManyTowerDefendInfo().reason == 1; }, 5));
  ManyTowerCtrl::SendTeamTowerDefendNextWave();
  ASSERT_TRUE(WaitFor(
      [] { return ManyTowerCtrl::Instance().Data().GetManyTowerDefendInfo().reason != 1; }, 5));
  // Waves count from 0, so the first one called reads as 0.
  EXPECT_EQ(ManyTowerCtrl::Instance().Data().GetManyTowerDefendInfo().curr_wave, 0);
  EXPECT_EQ(ManyTowerCtrl::Instance().Data().GetSelfAttrType(), 1);
}

TEST_F(ManyTowerRunsTest, AMemberWhoIsNotItsLeaderCannotBreakTheTeamUp) {
  Play("enter veteran");
  Wait(3);
  TeamFbRooms::SendTeamFbReqRoomList(TEAM_TYPE::DUORENTAFANG);
  ASSERT_TRUE(WaitFor([] { return Rooms() == 3; }, 5));
  // A copy, so that the team index and the leader's uid stay usable whatever later happens to the
  // client's list.
  const TeamFbRoom room = TeamFbRooms::Instance().GetTeamFbRoomList(TEAM_TYPE::DUORENTAFANG)[0];
  SocietyCtrl::SendReqJoinTeam(room.team_index);
  ASSERT_TRUE(WaitFor([] { return Society().GetIsInTeam(); }, 5));
  const size_t members = Society().GetTeamMemberList().size();
  EXPECT_FALSE(Society().GetIsTeamLeader());
  // Three things only a leader may do are sent in a row: break up the team, kick its leader, lead
  // it in. One unchanged member count then answers for the first two, and the scene for the third.
  SocietyCtrl::SendDismissTeam();
  SocietyCtrl::SendKickOutOfTeam(room.leader_uid);
  dungeon::SendEnterFB(ManyTowerCtrl::kEnterFbType, 0, 0);
  Wait(2);
  EXPECT_EQ(Society().GetTeamMemberList().size(), members);
  EXPECT_FALSE(InTower());
}

// A room whose maker leaves goes on under the companion who came first, and its row in the list
// gives his power as his place in the room does.
TEST_F(ManyTowerRunsTest, ARoomItsMakerLeftShowsItsNewLeadersPower) {
  Play("enter veteran");
  Wait(3);
  SocietyCtrl::OnCreatTeam(TEAM_TYPE::DUORENTAFANG);
  TeamFbRooms::SendTeamFbCreateRoom(TEAM_TYPE::DUORENTAFANG, 500, false);
  ASSERT_TRUE(WaitFor([] { return Society().GetTeamMemberList().size() == 3; }, 10));
  // Copied before leaving, because the checks below need his id, power and name once the player is
  // out of the team.
  const TeamMember heir = Society().GetTeamMemberList()[1];
  SocietyCtrl::SendExitTeam();
  ASSERT_TRUE(WaitFor([] { return !Society().GetIsInTeam(); }, 5));
  TeamFbRooms::SendTeamFbReqRoomList(TEAM_TYPE::DUORENTAFANG);
  // Searches the list afresh at each call and gives null until a room led by the heir is listed,
  // so the wait below can poll it. The pointer leads into the client's list and should not be kept
  // across an update.
  const auto row = [&heir]() -> const TeamFbRoom* {
    for (const TeamFbRoom& room :
         TeamFbRooms::Instance().GetTeamFbRoomList(TEAM_TYPE::DUORENTAFANG)) {
      if (room.leader_uid == heir.role_id) return &room;
    }
    return nullptr;
  };
  ASSERT_TRUE(WaitFor([&row] { return row() != nullptr; }, 5));
  // Without this, the comparison below would also pass if both powers were 0.
  EXPECT_GT(heir.capability, 0);
  EXPECT_EQ(row()->leader_capability, heir.capability);
  EXPECT_EQ(row()->leader_name, heir.name);
}

// One standing room is full and turns a joiner away before anything is sent; in the first, the
// leader's companion has stepped away with the day's entry spent, and the room shows it.
TEST_F(ManyTowerRunsTest, AFullRoomTurnsAJoinerAwayAndAnAbsentMemberShowsGreyWithoutEntries) {
  Play("enter veteran");
  Wait(3);
  Play("route manytowerfb");
  ASSERT_TRUE(WaitFor([] { return Rooms() == 3; }, 5));
  Wait(0.5);
  const std::vector<TeamFbRoom>& rooms =
      TeamFbRooms::Instance().GetTeamFbRoomList(TEAM_TYPE::DUORENTAFANG);
  // The last of three rooms is the full one, which is why the taps below pick the third row.
  ASSERT_EQ(rooms.back().menber_num, 3);
  // Forgets what opening the view sent, so that the counts below cover the two taps alone.
  Sent().Clear();
  Tap("ManyTowerView/ph_team_list_3");
  Tap("ManyTowerView/btn_join_team");
  Wait(0.3);
  EXPECT_TRUE(Shows(Lang("ManyTower", "TeamIsMaxMember")));
  EXPECT_EQ(Sent().Count<CSTeamFbRoomOperate>(), 0);
  EXPECT_EQ(Sent().Count<CSReqJoinTeam>(), 0);

  Tap("ManyTowerView/ph_team_list_1");
  Tap("ManyTowerView/btn_join_team");
  ASSERT_TRUE(WaitFor([] { return Society().GetTeamMemberList().size() == 3; }, 5));
  Wait(0.5);
  const TeamMember& away = Society().GetTeamMemberList()[1];
  EXPECT_FALSE(away.is_online);
  EXPECT_EQ(TextOf("ManyTowerTeamView/lbl_count_2"), Lang("ManyTower", "tiaozhan_count", 0));
  EXPECT_EQ(TextOf("ManyTowerTeamView/lbl_count_3"), Lang("ManyTower", "tiaozhan_count", 1));
  // A std::function rather than an auto lambda, because it calls itself for the children. A node
  // counts as grey if it or anything below it is grey, at whatever depth.
  const std::function<bool(const Node&)> any_grey = [&any_grey](const Node& node) {
    return node.IsGray() || std::any_of(node.Children().begin(), node.Children().end(),
                                        [&any_grey](const std::unique_ptr<Node>& child) {
                                          return any_grey(*child);
                                        });
  };
  // A missing node counts as not grey, so the positive check on the second head also proves that
  // the head is there.
  const auto grey_head = [&any_grey](std::string_view place) {
    const Node* head = FindNode(Format("ManyTowerTeamView/%s", place));
    return head != nullptr && any_grey(*head);
  };
  EXPECT_TRUE(grey_head("img_head_2"));
  EXPECT_FALSE(grey_head("img_head_3"));
}

// The server keeps picks only for members of the sender's own team, whatever uids it is sent.
TEST(ManyTowerPicksTest, APickIsTakenOnlyForAMemberOfTheSendersTeam) {
  const std::unique_ptr<practice::Server> server = StartPracticeServer();
  PracticeBot bot(*server, "ann");
  // One uid is a stranger's and the other is the bot's own: without a team even a pick for oneself
  // goes unanswered.
  for (const int64_t uid : {int64_t{7'000'001}, bot.GetRole().role_id}) {
    bot.Send(CSManyTowerDefendSetAttrType{.uid = uid, .attr_type = 1});
    EXPECT_EQ(bot.Count<SCManyTowerDefendAttrType>(), 0) << "no team: " << uid;
  }
}

}  // namespace
}  // namespace corvanth
