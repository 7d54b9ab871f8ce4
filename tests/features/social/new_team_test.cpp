/*
 * Checks the team finder from both ends: server messages are pushed in as SC structs, then the
 * model, the windows and the CS messages sent back are read. The first fixture works on model and
 * messages; the second builds on it and drives windows through node paths, taps and waits. A test
 * usually pushes state, lets it arrive with `Step` or `Wait`, acts, and reads the result.
 * Controller, society and role data are singletons, so a test sets the team, guild or level it
 * depends on, and clears `Sent()` where earlier traffic would blur a check.
 */
#include <gmock/gmock.h>

#include <vector>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "engine/nodes/label.h"
#include "features/social/team/new_team_controller.h"
#include "features/social/team/new_team_popups.h"
#include "features/social/team/new_team_view.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "framework/tables/team_equip_tables.h"
#include "framework/time_ctrl.h"
#include "player/role/role_data.h"
#include "player/society/society_ctrl.h"
#include "protocol/fuben.h"
#include "protocol/guild.h"
#include "protocol/new_team.h"
#include "protocol/society.h"
#include "support/client_fixture.h"
#include "support/hall_page_fixture.h"
#include "support/word_colors.h"
#include "ui/controls/progress_bar.h"
#include "ui/widgets/button.h"
#include "ui/widgets/slider.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// Ids of two roles other than the main one. They are neighbours, so `kOther + 1` would be
// `kThird`; further askers take `kThird + 1`, or an offset of 10 on both.
constexpr int64_t kOther = 9'001;
constexpr int64_t kThird = 9'002;

class NewTeamTest : public ClientTest {
 protected:
  static int64_t Own() { return RoleData::Vo().role_id; }
  static int Here() { return Scene::Instance().GetSceneId(); }
  static NewTeamData& Data() { return NewTeamController::Instance().Data(); }
  // Const, so a test changes the society's state through pushed messages or through `SocietyCtrl`,
  // not by writing to it here.
  static const SocietyData& Society() { return SocietyData::Instance(); }

  // The member stands in the main role's scene, so a test about distance has to move `scene_id`
  // itself. Fields not named here keep the record's defaults.
  static TeamMember Member(int64_t role_id, bool leader = false) {
    return {.role_id = role_id, .name = "M", .scene_id = Here(), .is_leader = leader};
  }
  // Sends a whole team record, not a change to one: pushing again with other members or another
  // leader flag is how the tests pass the lead on. The range 20 to 400 differs from the goals' own
  // ranges, which lets a test tell where a range came from.
  void PushTeam(std::vector<TeamMember> members, int team_type = 0, int fb_mode = 0) {
    Push(SCTeamInfo{.team_index = 7,
                    .team_type = team_type,
                    .team_member_list = std::move(members),
                    .teamfb_mode = fb_mode,
                    .limit_level = 20,
                    .max_level = 400});
    // Callers read the model as soon as this returns, so the record has to be taken in here.
    Step();
  }
  // Two members are the least that give the main role somebody to lead, and a second row to act
  // on.
  void PushLedTeam(int team_type = 0, int fb_mode = 0) {
    PushTeam({Member(Own(), true), Member(kOther)}, team_type, fb_mode);
  }
};

// Of three members one counts: the main role is left out, `away` stands in another scene, and
// `hanging` counts although it is offline.
TEST_F(NewTeamTest, TheTeamBonusCountsOthersHereWhoAreOnlineOrHangingUp) {
  EXPECT_EQ(TeamFinderSeams::Instance().team_members_here(), 0) << "no team";
  TeamMember hanging = Member(kOther);
  hanging.is_online = false;
  hanging.is_hang = true;
  TeamMember away = Member(kThird);
  away.scene_id = Here() + 1;
  PushTeam({Member(Own(), true), hanging, away});
  EXPECT_EQ(TeamFinderSeams::Instance().team_members_here(), 1);
  EXPECT_EQ(Data().GetTeamLimitLevel(), std::pair(20, 400)) << "a team's record sets the range";
}

// Goes through no team, leader and member in turn. `Sent()` is not cleared in between, so each
// count covers the whole test up to that point.
TEST_F(NewTeamTest, OpeningOnAGoalRetargetsOnlyALeadersTeamOfAnotherGoal) {
  // No team: the model takes the goal, nothing goes out.
  NewTeamController::Instance().Open(TeamFinderGoal{.team_type = 3, .fb_mode = 1});
  EXPECT_EQ(Data().GetTeamTypeAndMode(), std::pair(3, 1));
  // The goal's own least level, taken over without a team. The same 140 goes out later when a led
  // team is retargeted.
  EXPECT_EQ(Data().GetTeamLimitLevel().first, 140);
  EXPECT_EQ(Sent().Count<CSAutoHaveTeam>(), 0);

  // The record's goal 0/0 is what the next `Open` is measured against, so naming that goal again
  // sends no new limit.
  PushLedTeam(0, 0);
  NewTeamController::Instance().Open(TeamFinderGoal{.team_type = 0, .fb_mode = 0});
  EXPECT_EQ(Sent().Count<CSChangeTeamLimit>(), 0) << "the team's goal already";
  NewTeamController::Instance().Open(TeamFinderGoal{.team_type = 3, .fb_mode = 1});
  // The order matters: the match for the old goal, type 0, is ended with operate_type 1 before
  // operate_type 0 asks for a new one. 0 is also what a window opened with `is_match` sends.
  const std::vector<CSAutoHaveTeam> matches = Sent().All<CSAutoHaveTeam>();
  ASSERT_EQ(matches.size(), 2U);
  EXPECT_EQ(matches[0].operate_type, 1);
  EXPECT_EQ(matches[0].team_type, 0);
  EXPECT_EQ(matches[1].operate_type, 0);
  const CSChangeTeamLimit limit = *Sent().Last<CSChangeTeamLimit>();
  // The range sent is the new goal's, 140 to 1000, not the 20 to 400 the team had.
  EXPECT_EQ(std::tuple(limit.team_type, limit.teamfb_mode, limit.min_level, limit.max_level),
            std::tuple(3, 1, 140, 1000));

  // The lead is now with the other role. The count of 1 below is the leader's message from before,
  // so this third goal added none.
  PushTeam({Member(kOther, true), Member(Own())});
  NewTeamController::Instance().Open(TeamFinderGoal{.team_type = 5});
  EXPECT_EQ(Sent().Count<CSChangeTeamLimit>(), 1) << "a member sends nothing";
}

// The dungeon hall opens the finder with the chosen boss's layer as the goal's mode; a layer
// without a goal row would leave the finder matching for the goal it had before, and a range above
// the boss's level would shut out a role that may fight it.
TEST_F(NewTeamTest, EveryBossOfTheHighArmouryOpensTheFinderOnItsOwnGoal) {
  const Table<HighTeamEquipFbTable> bosses;
  // With a single layer the loop could not show that the goal follows the boss.
  ASSERT_GT(bosses->layer.size(), 1U);
  for (const HighTeamEquipFbTable::Layer& boss : bosses->layer) {
    // No team is pushed in this test, so `Open` puts the goal straight into the model and it can
    // be read without a step.
    NewTeamController::Instance().Open(TeamFinderGoal{
        .team_type = TeamDataConst::GoalType::HighTeamEquipFb, .fb_mode = boss.layer});
    EXPECT_EQ(Data().GetTeamTypeAndMode(),
              std::pair(TeamDataConst::GoalType::HighTeamEquipFb, boss.layer))
        << boss.name;
    EXPECT_FALSE(Data().GetTeamFbName().empty()) << boss.name;
    EXPECT_LE(Data().GetTeamLimitLevel().first, boss.need_role_level)
        << boss.name << ": a role that may fight the boss is inside its own team's range";
  }
}

// Follows a request through its life: ignored without the lead, listed once per role, removed by
// its answer, and dropped when the lead goes to someone else.
TEST_F(NewTeamTest, AJoinRequestIsAnsweredOnceAndGoesWithTheLead) {
  Push(SCReqJoinTeamTransmit{{.req_role_id = kThird, .req_role_name = "Ivo"}});
  Step();
  EXPECT_EQ(Society().GetReqTeamListSize(), 0) << "only a leader keeps requests";
  PushLedTeam();
  // Three requests arrive in all, two from the same role, and two entries remain.
  for (int i = 0; i < 2; ++i) {
    Push(SCReqJoinTeamTransmit{{.req_role_id = kThird, .req_role_name = "Ivo"}});
  }
  Push(SCReqJoinTeamTransmit{{.req_role_id = kThird + 1, .req_role_name = "Uma"}});
  Step();
  ASSERT_EQ(Society().GetReqTeamListSize(), 2) << "a role that asks again shows once";
  SocietyCtrl& society = SocietyCtrl::Instance();
  // The first answer removes the entry and sends the reply. The second finds nothing to answer,
  // returns false and sends nothing, so one reply is counted.
  EXPECT_TRUE(society.AnswerJoinReq(kThird, 0));
  EXPECT_FALSE(society.AnswerJoinReq(kThird, 0));
  EXPECT_EQ(Sent().Count<CSReqJoinTeamRet>(), 1);
  // One request is still waiting here, the one from `kThird + 1`, so a size of 0 shows that losing
  // the lead emptied the list.
  PushTeam({Member(kOther, true), Member(Own())});
  EXPECT_EQ(Society().GetReqTeamListSize(), 0);
}

TEST_F(NewTeamTest, TheMatchStateAndTheNearbyListComeFromTheServer) {
  // Captured by reference in the handler, so it is declared before the token and outlives it.
  int changes = 0;
  const Token heard = GlobalEventSystem::Bind(OtherEventType::TEAM_INFO_CHANGE, [&] { ++changes; });
  // State 2 reads as not matching and state 1 as matching. Both raise the event, which is why two
  // pushes make two changes.
  Push(SCTeamMatchInfo{2});
  Step();
  EXPECT_FALSE(Data().GetIsMatching());
  Push(SCTeamMatchInfo{1});
  Step();
  EXPECT_TRUE(Data().GetIsMatching());
  EXPECT_EQ(changes, 2);

  // The main role comes both before and after the other one, so the check fails if only its first
  // entry is filtered out.
  Push(SCNearRoleListRet{{{.user_id = Own()}, {.user_id = kOther}, {.user_id = Own()}}});
  Step();
  ASSERT_EQ(Data().GetNearRoleList().size(), 1U);
  EXPECT_EQ(Data().GetNearRoleList()[0].user_id, kOther);
}

// The quick join lists the teams of the last answer alone, and says "no teams" only once told.
TEST_F(NewTeamTest, TheTeamListOfAGoalIsTheLastAnswerWhole) {
  // Empty until a first answer arrives, which keeps "not asked yet" apart from an answer that
  // holds no teams.
  EXPECT_FALSE(Data().GetNearTeamList());
  NewTeamController::Instance().OpenQuickView();
  Wait(0.5);
  EXPECT_FALSE(IsShown("NewTeamQuickView/layout_blank_tip2")) << "before any answer";
  Push(
      SCTeamListAck{.team_type = 3,
                    .teamfb_mode = 1,
                    .count = 2,
                    .team_list = {{.team_index = 4, .leader_name = "Aldric", .cur_member_num = 2},
                                  {.team_index = 5, .leader_name = "Brena", .cur_member_num = 1}}});
  Wait(0.5);
  ASSERT_TRUE(Data().GetNearTeamList());
  EXPECT_EQ(Data().GetNearTeamList()->teamfb_mode, 1);
  // Rows in node paths count from 1, so `ph_quick_list_2` is the second team of the answer.
  EXPECT_EQ(TextOf("NewTeamQuickView/ph_quick_list_2/lbl_role_name"), "Brena");
  // This answer carries no list at all. The two teams before it must go from the model, and their
  // rows from the window.
  Push(SCTeamListAck{.team_type = 1, .count = 0});
  Wait(0.5);
  EXPECT_EQ(Data().GetNearTeamList()->team_type, 1);
  EXPECT_TRUE(Data().GetNearTeamList()->team_list.empty()) << "replaced, not merged";
  EXPECT_TRUE(IsShown("NewTeamQuickView/layout_blank_tip2"));
  EXPECT_FALSE(FindNode("NewTeamQuickView/ph_quick_list_1/lbl_role_name"));
}

}  // namespace
}  // namespace corvanth

namespace corvanth {
namespace {

// Adds what window tests need: opening the finder by its route and starting a ready check. Waits
// take the place of single steps, since a window needs time to appear before its nodes can be
// found.
class NewTeamWindowTest : public NewTeamTest {
 protected:
  void OpenFinder() {
    Play("route new_team");
    Wait(0.5);
  }
  // The ready check has no opening call of its own; it comes up from a team record whose enter
  // stamp lies ahead. The stamp is ten seconds after the server's current whole second, and the
  // wait here already uses up half a second of that.
  void PushReadyCheck(std::vector<TeamMember> members) {
    Push(SCTeamInfo{.team_index = 7,
                    .team_type = 1,
                    .team_member_list = std::move(members),
                    .team_fb_enter_timestamp = static_cast<int64_t>(TimeCtrl::GetServerTime()) + 10,
                    .to_team_type = 1});
    Wait(0.5);
  }
};

// A guild member already in a team is asked to take the hero in, not invited; offline members and
// the hero are not listed.
TEST_F(NewTeamWindowTest, AGuildMemberInATeamIsAskedToJoinThatTeam) {
  // The guild tab opens only for a role with a guild; with id 0 it shows a tip and the former tab
  // stays chosen.
  RoleData::Instance().role_vo.guild_id = 5;
  // Four records make two rows: the main role and the offline member drop out, so row 1 is
  // `kOther` and row 2 is `kThird`, who already has a team.
  Push(SCGuildMemberList{
      .count = 4,
      .member_list = {{.uid = Own(), .role_name = "Me", .is_online = 1},
                      {.uid = kOther, .role_name = "Ann", .is_online = 1},
                      {.uid = kThird, .role_name = "Bo", .is_online = 1, .team_index = 12},
                      {.uid = 9'003, .role_name = "Cy", .is_online = 0}}});
  NewTeamController::Instance().OpenInviteView();
  Wait(0.5);
  Play("tap NewTeamInviteView/btn_tab_3\nwait 0.5");
  // The tabs' titles read light brown, the chosen one white.
  const std::vector<std::string> titles = Language::Instance().List("NewTeam", "BtnList");
  // Checked before `titles[2]` is read below.
  ASSERT_EQ(titles.size(), 3U);
  EXPECT_EQ(TextOf("NewTeamInviteView/btn_tab_1"), titles[0]);
  EXPECT_EQ(ColorOfWordsIn(*FindNode("NewTeamInviteView/btn_tab_1"), titles[0]),
            COLOR3B::LIGHT_BROWN);
  EXPECT_EQ(ColorOfWordsIn(*FindNode("NewTeamInviteView/btn_tab_3"), titles[2]), COLOR3B::WHITE);
  SaveShot("new_team_invite_guild");
  EXPECT_EQ(TextOf("NewTeamInviteView/ph_invite_list_1/btn_invite"), Lang("NewTeam", "Invite"));
  EXPECT_EQ(TextOf("NewTeamInviteView/ph_invite_list_2/btn_invite"), Lang("NewTeam", "Apply"));
  EXPECT_FALSE(IsShown("NewTeamInviteView/ph_invite_list_3"));
  // Drops what opening the window and changing the tab sent, so the checks below see the tap's
  // messages alone.
  Sent().Clear();
  Tap("NewTeamInviteView/ph_invite_list_2/btn_invite");
  const std::optional<CSReqJoinTeam> asked = Sent().Last<CSReqJoinTeam>();
  ASSERT_TRUE(asked);
  // The team index comes from the guild member's record; the request names the team, not the
  // member.
  EXPECT_EQ(asked->team_index, 12);
  EXPECT_EQ(Sent().Count<CSInviteUser>(), 0);
}

// Only online friends are rows, and the friend list keeps the others. Without a team the invite
// founds one first; the row leaves at once.
TEST_F(NewTeamWindowTest, AFriendIsInvitedIntoATeamFoundedFirstAndLeavesTheList) {
  Push(SCFriendInfoAck{{{.user_id = kOther, .gamename = "Ann", .is_online = true},
                        {.user_id = kThird, .gamename = "Bo", .is_online = false}}});
  NewTeamController::Instance().OpenInviteView();
  Wait(0.5);
  EXPECT_TRUE(Shows("Ann"));
  EXPECT_FALSE(Shows("Bo"));
  EXPECT_EQ(Society().GetFriendList().size(), 2U);
  // The founding message below is expected only when the hero has no team yet.
  ASSERT_FALSE(Society().GetIsInTeam());
  Sent().Clear();
  Tap("NewTeamInviteView/ph_invite_list_1/btn_invite");
  // The whole sequence is compared, so an extra message or the reverse order fails. Both go out
  // within the one tap, before any answer from the server is pushed.
  EXPECT_EQ(Sent().Types(), (std::vector<MessageType>{CSCreateTeam::kType, CSInviteUser::kType}));
  EXPECT_EQ(Sent().Last<CSInviteUser>()->role_id, kOther);
  EXPECT_FALSE(Shows("Ann"));
}

// Without a guild the guild tab asks nothing and the friends' tab stays the one lit.
TEST_F(NewTeamWindowTest, TheGuildTabWithoutAGuildKeepsThePreviousTabChosen) {
  RoleData::Instance().role_vo.guild_id = 0;
  NewTeamController::Instance().OpenInviteView();
  Wait(0.5);
  Sent().Clear();
  Play("tap NewTeamInviteView/btn_tab_3\nwait 0.2");
  EXPECT_TRUE(Shows(Lang("Common", "PleaseJoinGuild")));
  EXPECT_EQ(Sent().Count<CSGetGuildInfo>(), 0);
  // The cast is unchecked and the result is used at once, so the tab's path has to name an
  // existing toggle button.
  const auto lit = [](int tab) {
    return static_cast<const ToggleButton*>(FindNode(Format("NewTeamInviteView/btn_tab_%d", tab)))
        ->IsOn();
  };
  EXPECT_TRUE(lit(1));
  EXPECT_FALSE(lit(3));
}

TEST_F(NewTeamWindowTest, RowsShowTheLeaderFirstThenTheMainRoleAndPlacesBeingMatched) {
  // Reads the rows straight from the model, so no window has to be open. An id of 0 marks a place
  // that is still being matched.
  const auto order = [] {
    std::vector<int64_t> ids;
    for (const TeamListRow& row : NewTeamView::Rows(Data())) ids.push_back(row.member.role_id);
    return ids;
  };
  // There are three places: alone and matching, the main role takes one and two stay open.
  Push(SCTeamMatchInfo{1});
  Step();
  EXPECT_EQ(order(), (std::vector<int64_t>{Own(), 0, 0})) << "alone, matching";
  // The members arrive in nearly the reverse of the expected order, so the rows must be sorted by
  // role, not by arrival. Matching is still on, but a full team leaves no open place.
  PushTeam({Member(kThird), Member(Own()), Member(kOther, true)});
  EXPECT_EQ(order(), (std::vector<int64_t>{kOther, Own(), kThird}));
  // Two members and a running match leave one open place, which stands last.
  PushTeam({Member(Own(), true), Member(kOther)});
  EXPECT_EQ(order(), (std::vector<int64_t>{Own(), kOther, 0}));
}

// The VIP badge and its digits show together on a row with a VIP level, and neither without one.
TEST_F(NewTeamWindowTest, AVipBadgeShowsOnlyOnARowWithAVipLevel) {
  TeamMember vip = Member(kOther);
  vip.vip_level = 6;
  TeamMember zero = Member(kThird);
  zero.vip_level = 0;
  PushTeam({Member(Own(), true), vip, zero});
  OpenFinder();
  EXPECT_FALSE(IsShown("NewTeamView/ph_team_list_1/img_vip")) << "the main role has no level";
  EXPECT_TRUE(IsShown("NewTeamView/ph_team_list_2/img_vip"));
  const Node* digits = FindNode("NewTeamView/ph_team_list_2/img_vip/ph_vip_digits");
  // Also guards `front()`, which needs at least one child.
  ASSERT_TRUE(digits && !digits->Children().empty());
  EXPECT_EQ(digits->Children().front()->ShownText(), "6");
  EXPECT_FALSE(IsShown("NewTeamView/ph_team_list_3/img_vip"));
  // The third mark is the one to look at: it takes the `people1` picture only because the team has
  // a third member.
  const auto* mark = static_cast<const Sprite*>(FindNode("NewTeamView/img_people3"));
  EXPECT_EQ(mark->PicturePath(), ResPath::GetNewTeam("people1")) << "three members, three marks";
  SaveShot("new_team_vip_badge");
}

// A member's row offers the menu's three entries to a leader, the last of which hands the lead
// over, and only the first two to a member.
TEST_F(NewTeamWindowTest, AMembersRowOffersTheMenusEntriesAndTheLastHandsTheLeadOver) {
  const std::vector<std::string> entries = LangList("NewTeam", "OpenMenu");
  ASSERT_EQ(entries.size(), 3U);
  PushLedTeam();
  OpenFinder();
  // The leader stands in row 1, so row 2 is the other member.
  Tap("NewTeamView/ph_team_list_2/lbl_role_name");
  ASSERT_TRUE(WaitFor([] { return IsShown("PopupMenu"); }, 2)) << "a tap on a row opens the menu";
  Play("tap PopupMenu/\"" + entries[2] + "\"");
  const std::optional<CSChangeTeamLeader> sent = Sent().Last<CSChangeTeamLeader>();
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->role_id, kOther);
  // Lets the first menu go, so the wait further down is met by the menu that the second tap opens.
  Wait(0.3);
  PushTeam({Member(Own()), Member(kOther, true)});
  // After the new record `kOther` leads and has moved up to row 1, so this is again a tap on
  // somebody else's row.
  Tap("NewTeamView/ph_team_list_1/lbl_role_name");
  ASSERT_TRUE(WaitFor([] { return IsShown("PopupMenu"); }, 2));
  EXPECT_TRUE(Shows(entries[0]) && Shows(entries[1]));
  EXPECT_FALSE(Shows(entries[2])) << "not the leader";
  SaveShot("new_team_member_menu");
}

TEST_F(NewTeamWindowTest, AMemberSeesNeitherMatchNorEnterAndALeaderEntersTheGoalsDungeon) {
  // The team is made before the window opens, so its buttons are judged on a member's view from
  // the start.
  PushTeam({Member(kOther, true), Member(Own())}, 3, 1);
  OpenFinder();
  const std::vector<std::string> titles = TitlePictures("NewTeamView");
  EXPECT_NE(std::ranges::find(titles, "res/xui/new_team/title.png"), titles.end());
  EXPECT_FALSE(IsShown("NewTeamView/btn_match"));
  EXPECT_FALSE(IsShown("NewTeamView/btn_create_team"));
  EXPECT_FALSE(IsShown("NewTeamView/btn_apply"));
  // The lead changes while the window is open; it has to take up the new record without being
  // reopened.
  PushTeam({Member(Own(), true), Member(kOther)}, 3, 1);
  Wait(0.3);
  EXPECT_EQ(TextOf("NewTeamView/lbl_fb_name"), "Ember Armoury");
  Tap("NewTeamView/btn_create_team");
  const std::optional<CSEnterFB> enter = Sent().Last<CSEnterFB>();
  ASSERT_TRUE(enter);
  // Goal type 3 with mode 1 leads to this dungeon type and these two parameters. The constant
  // becomes an int so that the tuples compare as numbers.
  EXPECT_EQ(std::tuple(enter->fb_type, enter->param_1, enter->param_2),
            std::tuple(int{TEAM_EQUIP}, 1, 1));
}

// Presence, first match wins: away in another scene while online or hanging up, offline when
// neither, else near; the main role is never away.
TEST_F(NewTeamWindowTest, PresenceReadsAwayOffLineOrNearInItsColour) {
  // One state of the other member with the word and colour its row must show. The cases cover
  // every mix of the three flags except online and hanging up at once.
  struct Case {
    bool other_scene;
    bool online;
    bool hang;
    std::string_view key;
    Color color;
  };
  const Case cases[] = {{true, true, false, "Away", COLOR3B::RED},
                        {true, false, true, "Away", COLOR3B::RED},
                        {true, false, false, "OffLine", COLOR3B::GRAY},
                        {false, false, false, "OffLine", COLOR3B::GRAY},
                        {false, false, true, "Near", COLOR3B::DARK_GREEN},
                        {false, true, false, "Near", COLOR3B::DARK_GREEN}};
  // Opened once for all cases: each record pushed in the loop has to refresh the rows already on
  // screen.
  OpenFinder();
  for (const Case& c : cases) {
    TeamMember other = Member(kOther);
    other.scene_id = c.other_scene ? Here() + 1 : Here();
    other.is_online = c.online;
    other.is_hang = c.hang;
    // The main role leads in each case, which fixes it in row 1 and the member under test in row
    // 2.
    TeamMember own = Member(Own(), true);
    own.scene_id = Here() + 1;  // The main role's own row never reads away.
    own.is_online = true;
    PushTeam({own, other});
    Wait(0.3);
    const std::string words = Lang("NewTeam", c.key);
    EXPECT_EQ(TextOf("NewTeamView/ph_team_list_2/lbl_near"), words) << c.key;
    EXPECT_EQ(ColorOfWordsIn(*FindNode("NewTeamView/ph_team_list_2/lbl_near"), words), c.color)
        << c.key;
    EXPECT_EQ(TextOf("NewTeamView/ph_team_list_1/lbl_near"), Lang("NewTeam", "Near"));
  }
}

// The bonus reads its digits and "%"; a sign shows only where the bar enables one.
TEST_F(NewTeamWindowTest, TheBonusBarDrawsDigitsThenPercentAndASignOnlyWhenEnabled) {
  NumberBar_NewTeam bar(ResPath::GetCommon("num_107_"));
  bar.SetNumber(30);
  EXPECT_EQ(bar.ShownText(), "30%");
  // Without a minus enabled the sign is dropped and the digits stay, so -45 reads "45%".
  bar.SetNumber(-45);
  EXPECT_EQ(bar.ShownText(), "45%");
  // The number is not set again: turning the sign on has to redraw the value already shown.
  bar.SetHasMinus(true);
  EXPECT_EQ(bar.ShownText(), "-45%");
  bar.SetNumber(0);
  // Zero counts as not negative and takes the plus, even with the minus enabled as well.
  bar.SetHasPlus(true);
  EXPECT_EQ(bar.ShownText(), "+0%");
}

TEST_F(NewTeamWindowTest, OpeningWithAMatchFlagStartsMatchingOnlyWhenTheServerIsNot) {
  NewTeamController::Instance().Open(TeamFinderGoal{.team_type = 1, .is_match = true});
  Wait(0.5);
  ASSERT_EQ(Sent().Count<CSAutoHaveTeam>(), 1);
  EXPECT_EQ(Sent().Last<CSAutoHaveTeam>()->operate_type, 0);
  EXPECT_EQ(Sent().Last<CSAutoHaveTeam>()->team_type, 1);
  // The server now reports a running match, which must keep the next `Open` from asking for
  // another.
  Push(SCTeamMatchInfo{1});
  // Closes the window, so that the second `Open` brings it up anew with the flag set.
  Play("key escape");
  NewTeamController::Instance().Open(TeamFinderGoal{.team_type = 1, .is_match = true});
  Wait(0.5);
  // Nothing was cleared, so a count of 1 means that the second opening sent nothing.
  EXPECT_EQ(Sent().Count<CSAutoHaveTeam>(), 1);
  EXPECT_EQ(TextOf("NewTeamView/btn_match"), Lang("NewTeam", "CancelMatch"));
}

TEST_F(NewTeamWindowTest, TheReadyCheckClosesWithItsTeamAndATeamOfOneSaysReadyUnasked) {
  PushReadyCheck({Member(Own(), true), Member(kOther)});
  EXPECT_TRUE(IsShown("NewTeamPrepareView"));
  // At most nine and a half seconds are left after the helper's wait; the clock goes up to the
  // next whole second and still reads ten.
  EXPECT_EQ(TextOf("NewTeamPrepareView/lbl_time"), "00:10") << "the shared clock of minutes";
  EXPECT_EQ(Sent().Last<CSTeamReadyStateChange>()->state, 1) << "the leader is ready at once";
  EXPECT_TRUE(CountDownManager::HasCountDown(NewTeamPrepareView::kCountDownKey));
  EXPECT_FALSE(CountDownManager::HasCountDown("prepare_time")) << "the panels' key is theirs";
  // An empty record stands for having no team. It must take down the window and its count down
  // together.
  Push(SCTeamInfo{});
  Wait(0.5);
  EXPECT_FALSE(IsShown("NewTeamPrepareView")) << "no team, no check";
  EXPECT_FALSE(CountDownManager::HasCountDown(NewTeamPrepareView::kCountDownKey));

  // The leader's earlier ready message has the same type and state, and would satisfy the last
  // check if it were kept.
  Sent().Clear();
  PushReadyCheck({Member(Own(), true)});
  EXPECT_FALSE(IsShown("NewTeamPrepareView"));
  EXPECT_EQ(Sent().Last<CSTeamReadyStateChange>()->state, 1);
}

TEST_F(NewTeamWindowTest, AMemberWhoWaitsIsAnsweredReadyWhenTheCountDownEnds) {
  PushReadyCheck({Member(kOther, true), Member(Own())});
  ASSERT_TRUE(IsShown("NewTeamPrepareView"));
  // Unlike a leader, a member is not reported ready when the check opens.
  EXPECT_EQ(Sent().Count<CSTeamReadyStateChange>(), 0);
  // With the half second inside the helper this makes 11.5 seconds, past the ten-second stamp.
  Wait(11);
  EXPECT_EQ(Sent().Last<CSTeamReadyStateChange>()->state, 1);
}

TEST_F(NewTeamWindowTest, TheRefusalWearsItsPictureAndWordsByTheRolesAnswer) {
  // Looks the button up at each call, so no pointer is kept across a push. A missing or different
  // node gives null, which the callers assert on before using it.
  const auto refusal = [] {
    auto* button = dynamic_cast<PushButton*>(FindNode("NewTeamPrepareView/btn_refuse"));
    EXPECT_TRUE(button);
    return button;
  };
  TeamMember own = Member(Own());
  PushReadyCheck({Member(kOther, true), own});
  ASSERT_TRUE(refusal());
  EXPECT_TRUE(refusal()->IsEnabled());
  EXPECT_THAT(PicturesUnder(refusal()), testing::Contains("res/xui/common/btn_103.png"));
  EXPECT_EQ(refusal()->Caption().Style().color, COLOR3B::LIGHT_BROWN) << "while it may";

  // The role has now given its answer, so the button must be off. The new picture has to be there
  // and the old one gone, since either check alone would pass with both drawn.
  own.fbroom_read = 1;
  PushReadyCheck({Member(kOther, true), own});
  ASSERT_TRUE(refusal());
  EXPECT_FALSE(refusal()->IsEnabled());
  EXPECT_THAT(PicturesUnder(refusal()), testing::Contains("res/xui/common/btn_104.png"));
  EXPECT_THAT(PicturesUnder(refusal()),
              testing::Not(testing::Contains("res/xui/common/btn_103.png")));
  EXPECT_EQ(refusal()->Caption().Style().color, COLOR3B::WHITE);
}

// The bar is full at 25 seconds and the count goes up to the next whole second.
TEST_F(NewTeamWindowTest, TheReadyBarFillsAtTwentyFiveSecondsAndCountsWholeSecondsUp) {
  // `stamp_in` is the number of seconds until entry, `waited` the time let pass before reading,
  // and `percent` the share of 25 seconds, which may go beyond 100.
  struct Case {
    int stamp_in;
    double waited;
    double percent;
    std::string label;
  };
  // In the last case 4.2 seconds are left after the wait. Rounded up that is 5, so the label reads
  // 00:05 and the bar 5 / 25 = 20 percent; without the rounding it would stand at 16.8.
  for (const Case& c : {Case{30, 0, 120, "00:30"}, Case{25, 0, 100, "00:25"},
                        Case{5, 0, 20, "00:05"}, Case{5, 0.8, 20, "00:05"}}) {
    // Ends the team of the case before, so that its check closes and the next one starts with its
    // own stamp.
    Push(SCTeamInfo{});
    Wait(0.2);
    // Read just before the push and followed by a single step, so almost none of the count has run
    // when a case without a wait is read.
    const auto now = static_cast<int64_t>(TimeCtrl::GetServerTime());
    Push(SCTeamInfo{.team_index = 7,
                    .team_type = 1,
                    .team_member_list = {Member(kOther, true), Member(Own())},
                    .team_fb_enter_timestamp = now + c.stamp_in,
                    .to_team_type = 1});
    Step();
    if (c.waited > 0) Wait(c.waited);
    SCOPED_TRACE(c.stamp_in);
    const Node* holder = FindNode("NewTeamPrepareView/prog_prepare_time");
    ASSERT_TRUE(holder);
    // The bar is found by its type among the placeholder's children; the first one counts.
    const ProgressBar* bar = nullptr;
    for (const auto& child : holder->Children()) {
      if (!bar) bar = dynamic_cast<const ProgressBar*>(child.get());
    }
    ASSERT_TRUE(bar);
    // From 100 up the test asks only for a full bar. The 30-second case works out at 120 percent,
    // and whether the bar keeps the surplus or stops at 100 is left open.
    if (c.percent >= 100) {
      EXPECT_GE(bar->GetCurPercent(), 100);
    } else {
      EXPECT_NEAR(bar->GetCurPercent(), c.percent, 0.01);
    }
    EXPECT_EQ(TextOf("NewTeamPrepareView/lbl_time"), c.label);
  }
}

// The tick shows the new choice at once, the flag the model holds stays the server's; refusing
// all answers each request in order and leaves the window open and empty.
TEST_F(NewTeamWindowTest, TheMustCheckTickFollowsTheTapAndRefusingAllKeepsTheWindowOpen) {
  PushLedTeam();
  // The order of the askers is the order in which the refusals are expected further down.
  for (const int64_t asker : {kOther + 10, kThird + 10}) {
    Push(SCReqJoinTeamTransmit{
        {.req_role_id = asker, .req_role_name = Format("Asker %d", asker), .req_role_level = 90}});
  }
  Step();
  NewTeamController::Instance().OpenApplyView();
  Wait(0.5);
  // The tick is the flag turned round: with a must-check of 1 it is hidden, and setting it asks
  // the server for 0.
  ASSERT_EQ(Society().GetTeamMustCheck(), 1);
  EXPECT_FALSE(IsShown("NewTeamApplyView/img_select1"));
  SaveShot("new_team_join_requests");
  Sent().Clear();
  Tap("NewTeamApplyView/btn_checkbg1");
  EXPECT_TRUE(IsShown("NewTeamApplyView/img_select1"));
  ASSERT_TRUE(Sent().Last<CSChangeMustCheck>());
  EXPECT_EQ(Sent().Last<CSChangeMustCheck>()->must_check, 0);
  EXPECT_EQ(Society().GetTeamMustCheck(), 1) << "the window does not change the model";

  Sent().Clear();
  Tap("NewTeamApplyView/btn_auto_refuse");
  Wait(0.3);
  const std::vector<CSReqJoinTeamRet> answers = Sent().All<CSReqJoinTeamRet>();
  ASSERT_EQ(answers.size(), 2U);
  EXPECT_EQ(answers[0].req_role_id, kOther + 10);
  EXPECT_EQ(answers[1].req_role_id, kThird + 10);
  // A result of 1 is the refusal.
  EXPECT_EQ(answers[0].result, 1);
  EXPECT_EQ(answers[1].result, 1);
  EXPECT_EQ(Society().GetReqTeamListSize(), 0);
  EXPECT_TRUE(IsShown("NewTeamApplyView")) << "refusing all leaves the window open";
  EXPECT_FALSE(IsShown("NewTeamApplyView/ph_apply_list_1"));
}

// The answered row goes at once, so no second tap can answer it again.
TEST_F(NewTeamWindowTest, AnAnsweredRequestLeavesAtOnceAndTheLastClosesTheList) {
  // A single request keeps the agree button's path unambiguous, and makes its answer the last one.
  PushLedTeam();
  Push(
      SCReqJoinTeamTransmit{{.req_role_id = kThird, .req_role_name = "Ivo", .req_role_level = 88}});
  Step();
  NewTeamController::Instance().OpenApplyView();
  Wait(0.5);
  EXPECT_TRUE(Shows("Ivo"));
  Tap("NewTeamApplyView/btn_agree");
  // Read without a wait, since the row must be gone before another tap could land on it. The
  // window itself gets a moment longer to close.
  EXPECT_FALSE(Shows("Ivo"));
  EXPECT_EQ(Sent().Count<CSReqJoinTeamRet>(), 1);
  Wait(0.3);
  EXPECT_FALSE(IsShown("NewTeamApplyView"));
}

}  // namespace
}  // namespace corvanth

namespace corvanth {
namespace {

// A drag and the steps both leave the level over the knob.
// In both pop-ups the chosen goal's name is white and every other light brown; a new choice moves
// the white along.
TEST_F(NewTeamWindowTest, TheChosenGoalsNameIsWhiteAndTheOthersLightBrown) {
  // Gives no value when the row is missing or its name is not a label, so the assertion on both
  // rows stops the test before either colour is read.
  const auto colour = [](std::string_view view, int row) {
    const auto* name =
        dynamic_cast<const Label*>(FindNode(Format("%s/ph_goal_list_%d/lbl_goal_name", view, row)));
    return name ? std::optional(name->Style().color) : std::nullopt;
  };
  // Quick join leaves out goals above the role's level; at 300 both pop-ups have the second row
  // this test needs.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 300);
  NewTeamController& ctrl = NewTeamController::Instance();
  for (const std::string_view view : {"NewTeamChangeGoalView", "NewTeamQuickView"}) {
    SCOPED_TRACE(view);
    view == "NewTeamQuickView" ? ctrl.OpenQuickView() : ctrl.OpenChangeGoalView();
    Wait(0.5);
    ASSERT_TRUE(colour(view, 1) && colour(view, 2));
    EXPECT_EQ(*colour(view, 1), COLOR3B::WHITE);
    // Kept so that row 1, once it loses the choice, is compared with the colour an unchosen row
    // really had.
    const Color unchosen = *colour(view, 2);
    EXPECT_EQ(unchosen, COLOR3B::LIGHT_BROWN);
    Tap(Format("%s/ph_goal_list_2", view));
    EXPECT_EQ(*colour(view, 2), COLOR3B::WHITE);
    EXPECT_EQ(*colour(view, 1), unchosen);
    // Closes this pop-up before the next turn opens the other one.
    Tap(Format("%s/btn_close_window", view));
    Wait(0.5);
  }
}

// Each bound steps within 1 and 1000, the lower one back to its goal's least level from 2; a
// confirm is refused for a range upside down, then one above the role, then a member's change,
// the first that fails alone, and a leader's range of one level goes to the server as it stands.
TEST_F(NewTeamWindowTest, TheGoalsBoundsStepWithinTheirLimitsAndAConfirmIsRefusedInTurn) {
  // Above the chosen goal's least level of 260 but well under the 800 or so the lower bound is
  // dragged to later, so one role level serves both the fitting range and the one too high.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 300);
  // The role starts as a mere member, so the third refusal stands behind the first two all along
  // and must not show before them.
  PushTeam({Member(kOther, true), Member(Own())});
  NewTeamController::Instance().OpenChangeGoalView();
  Wait(0.5);
  const std::string view = "NewTeamChangeGoalView/";
  // Index 2 is the row `ph_goal_list_3` in the window; `at` throws if fewer goals are offered.
  const TeamTargetRow altar = NewTeamChangeGoalView::Offered(Data()).at(2);
  ASSERT_EQ(altar.role_min_level, 260);
  const auto tap = [&](std::string_view node) { Play("tap " + view + std::string(node)); };
  const auto bounds = [&] {
    return std::pair(TextOf(view + "lbl_min_level"), TextOf(view + "lbl_max_level"));
  };
  const auto level = [](int value) { return RoleData::GetLevelString(value); };
  // Drags a bound's knob to a share of its track; past the left end reads level 1.
  const auto drag = [&](std::string_view placeholder, double share) {
    // Asserting inside the lambda leaves only the lambda: a missing slider is recorded as a
    // failure, but the test goes on.
    Slider* slider = nullptr;
    for (const auto& piece : FindNode(view + std::string(placeholder))->Children()) {
      if (auto* found = dynamic_cast<Slider*>(piece.get())) slider = found;
    }
    ASSERT_NE(slider, nullptr);
    const Rect track = slider->BoundsOnScreen();
    // The knob is the slider's last child. The drag starts at its centre and moves sideways only.
    const Vec2 knob = slider->Children().back()->BoundsOnScreen().Center();
    Play(Format("drag %d %d %d %d", static_cast<int>(knob.x), static_cast<int>(knob.y),
                static_cast<int>(track.x + track.width * share), static_cast<int>(knob.y)));
  };
  // Taps confirm and expects this tip alone, no message to the server and the window still open.
  const auto refused_with = [&](std::string_view key) {
    const size_t sent = Sent().Count<CSChangeTeamLimit>();
    tap("btn_confirm");
    EXPECT_TRUE(Shows(Lang("NewTeam", key))) << key;
    for (const std::string_view other : {"Tips", "Tips1", "NotLeaderTip"}) {
      if (other != key) EXPECT_FALSE(Shows(Lang("NewTeam", other))) << key << " over " << other;
    }
    EXPECT_EQ(Sent().Count<CSChangeTeamLimit>(), sent) << key;
    EXPECT_TRUE(IsShown(view + "btn_confirm")) << key;
    // Lets the tip fade. The next call checks that the other tips are absent, and one left over
    // from here would fail it.
    Wait(5);
  };

  // Choosing a goal sets both bounds to that goal's own, 260 and 1000. Later taps on the same row
  // use this to undo the drags.
  tap("ph_goal_list_3");
  EXPECT_EQ(bounds(), std::pair(level(260), level(1000)));
  tap("btn_add1");
  EXPECT_EQ(bounds().second, level(1000)) << "the top stays";
  drag("ph_sliding", -0.2);
  EXPECT_EQ(bounds().first, level(1));
  // From 1 the lower bound steps to 2; stepping down from there jumps to 260, not back to 1.
  tap("btn_add");
  EXPECT_EQ(bounds().first, level(2));
  tap("btn_sub");
  EXPECT_EQ(bounds().first, level(260)) << "below 2 the goal's own least level";
  // The upper bound has no such jump: it goes to 1, up to 2, down to 1, and the second step down
  // changes nothing.
  drag("ph_sliding1", -0.2);
  tap("btn_add1");
  tap("btn_sub1");
  tap("btn_sub1");
  EXPECT_EQ(bounds(), std::pair(level(260), level(1))) << "the highest stops at 1";

  // The range is now 260 to 1, upside down, and the role is no leader either, yet only the first
  // reason may show.
  refused_with("Tips");
  tap("ph_goal_list_3");
  // About 800 is still under the top of 1000, so the range is in order but starts above the role's
  // 300.
  drag("ph_sliding", 0.8);
  refused_with("Tips1");
  tap("ph_goal_list_3");
  // With 260 to 1000 the range fits a role of level 300, which leaves the missing lead as the only
  // reason to refuse.
  refused_with("NotLeaderTip");

  // The same window now belongs to a leader. The goal is chosen again before the drags, so the
  // message must carry that goal and not the 0/0 of the pushed team.
  PushLedTeam();
  tap("ph_goal_list_3");
  drag("ph_sliding", -0.2);
  drag("ph_sliding1", -0.2);
  tap("btn_confirm");
  const std::optional<CSChangeTeamLimit> sent = Sent().Last<CSChangeTeamLimit>();
  ASSERT_TRUE(sent);
  EXPECT_EQ(std::tuple(sent->team_type, sent->teamfb_mode, sent->min_level, sent->max_level),
            std::tuple(altar.team_type, altar.fb_mode, 1, 1));
  EXPECT_FALSE(IsShown(view + "btn_confirm"));
}

TEST_F(NewTeamWindowTest, TheGoalsLevelStandsOverTheKnobOfItsSlider) {
  NewTeamController::Instance().OpenChangeGoalView();
  Wait(0.5);
  // The holder carries the level's text and has to move with the knob; the checks below compare
  // the centres of the two to within one unit on screen.
  Node* holder = FindNode("NewTeamChangeGoalView/layout_min_level");
  ASSERT_NE(holder, nullptr);
  // The slider is its placeholder's child.
  Slider* slider = nullptr;
  for (const auto& piece : FindNode("NewTeamChangeGoalView/ph_sliding")->Children()) {
    if (auto* found = dynamic_cast<Slider*>(piece.get())) slider = found;
  }
  ASSERT_NE(slider, nullptr);
  EXPECT_THAT(PicturesUnder(slider), testing::ElementsAre(ResPath::GetNewTeam("setting_porg_bg"),
                                                          ResPath::GetNewTeam("setting_porg"),
                                                          ResPath::GetNewTeam("setting_btn")))
      << "the finder's own track, fill and knob";
  const auto knob_on_screen = [&] {
    return slider->Children().back()->BoundsOnScreen().Center().x;
  };
  const auto level_centre = [&] { return holder->BoundsOnScreen().Center().x; };
  EXPECT_NEAR(level_centre(), knob_on_screen(), 1);
  // A level stands its thousandth of the way along the track, from level 0 at the left end.
  const auto knob_share = [&] {
    // The knob's centre runs from half a knob inside the left end to half a knob inside the right,
    // so a knob's width is taken off the track. With a track of 420 and a knob of 20, a centre 210
    // along gives (210 - 10) / 400 = 0.5, which is level 500.
    const Rect box = slider->BoundsOnScreen();
    const float thumb = slider->Children().back()->BoundsOnScreen().width;
    return (knob_on_screen() - box.x - thumb / 2) / (box.width - thumb);
  };
  const Rect track = slider->BoundsOnScreen();
  // The drag starts at the middle of the track, not on the knob, so the slider has to answer to a
  // press anywhere along it.
  const Vec2 from = track.Center();
  Play(Format("drag %d %d %d %d", static_cast<int>(from.x), static_cast<int>(from.y),
              static_cast<int>(track.x + track.width * 0.8), static_cast<int>(from.y)));
  // Only a value past the middle is asked for here. The exact one is read back from the slider and
  // must agree with the knob, the text and the holder.
  EXPECT_GT(slider->Value(), 500);
  EXPECT_NEAR(knob_share(), slider->Value() / 1000.0, 1e-4);
  EXPECT_EQ(TextOf("NewTeamChangeGoalView/lbl_min_level"),
            RoleData::GetLevelString(slider->Value()));
  EXPECT_NEAR(level_centre(), knob_on_screen(), 1);
  SaveShot("new_team_goal_slider");
  // A step by the button moves the knob without a drag, and the level has to follow it just the
  // same.
  Play("tap NewTeamChangeGoalView/btn_add");
  EXPECT_NEAR(level_centre(), knob_on_screen(), 1);
  // At the top of its slider the highest level keeps clear of the button beside it.
  const auto* top = dynamic_cast<const Label*>(FindNode("NewTeamChangeGoalView/lbl_max_level"));
  ASSERT_NE(top, nullptr);
  // Measures the words as drawn, carried over to the screen, since the label's own box may be
  // wider or narrower than its text.
  const Rect words = top->ToScreen().Apply(top->TextBounds());
  EXPECT_LT(words.Right(), FindNode("NewTeamChangeGoalView/btn_add1")->BoundsOnScreen().x);
}

}  // namespace
}  // namespace corvanth

namespace corvanth {
namespace {

// Quick join drops the goal-less row and shows the next one as the teams on this map; every role,
// however new, is offered that one, and a goal above its level only once it gets there.
TEST_F(NewTeamTest, QuickJoinOffersEveryRoleTheTeamsOnThisMap) {
  // Level 1 is the strictest turn: the first row must then ask for no more than level 1, which
  // makes it open to every role.
  for (const int level : {1, 60, 300}) {
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, level);
    const std::vector<TeamTargetRow> offered = NewTeamQuickView::Offered(Data());
    // Stops here on an empty list, since `front()` below needs a row.
    ASSERT_FALSE(offered.empty()) << "level " << level;
    EXPECT_EQ(offered.front().team_type_name, Lang("NewTeam", "CurMapTeam")) << "level " << level;
    EXPECT_EQ(offered.front().fb_type, 0) << "level " << level;
    for (const TeamTargetRow& row : offered) EXPECT_LE(row.role_min_level, level);
  }
}

}  // namespace
}  // namespace corvanth
