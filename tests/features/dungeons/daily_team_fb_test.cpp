/*
 * Tests the team dungeon page of the daily window: choosing a dungeon, listing, joining and making
 * rooms, and what a member sees inside one. The fixture sets a role that meets the level with no
 * entries used. Tests then push team, room and count messages, act by tap or by calling the page's
 * own handlers, and read the nodes and the recorded requests. The pushed team decides which half
 * of the page is live: outside a room it lists rooms and polls for them, inside one it shows the
 * members and polling stops.
 */
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/format.h"
#include "engine/nodes/sprite.h"
#include "features/dungeons/daily/daily_ctrl.h"
#include "features/dungeons/daily/daily_team_fb_page.h"
#include "features/dungeons/daily/daily_view.h"
#include "framework/language.h"
#include "player/role/role_data.h"
#include "player/society/society_data.h"
#include "protocol/chat.h"
#include "protocol/daily_fb.h"
#include "protocol/society.h"
#include "protocol/team_room.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

// From the shipped tables: both team dungeons open at this level; the tower defence is the first
// card, the altar the second.
constexpr int kTeamLevel = 132;
constexpr int kTowerCard = 1;
constexpr int kAltarCard = 2;
constexpr int kAltarEntries = 2;
constexpr int kAltarAssists = 3;
constexpr int kTeamIndex = 7;
// A scene the scene list names, and an id that it does not hold.
constexpr int kTowerScene = 7301;
constexpr int kNowhere = 999'999;

// Read at each call instead of being kept, so a test that starts the client again still gets the
// current role's id.
int64_t Own() { return RoleData::Vo().role_id; }

// Level and power are the same for each member, since the tests differ in who is there, who is
// ready and where they stand. The ready mark comes before the scene, so a member in a given scene
// needs both arguments.
TeamMember Member(int64_t role_id, std::string name, int ready = 0, int scene_id = 0) {
  return {.role_id = role_id,
          .name = std::move(name),
          .level = kTeamLevel,
          .capability = 1000,
          .scene_id = scene_id,
          .fbroom_read = ready};
}

SCTeamInfo Team(int team_type, std::vector<TeamMember> members) {
  // The first member leads, so the place of Own() in the list decides whether the role under test
  // is the leader. The check keeps front() off an empty list.
  if (!members.empty()) members.front().is_leader = true;
  return {.team_index = kTeamIndex, .team_type = team_type, .team_member_list = std::move(members)};
}

class DailyTeamFbTest : public ClientTest {
 protected:
  // The role starts exactly at the required level with its entries and assists unspent, so a test
  // that wants a refusal has to take one of these away.
  void SetUp() override {
    ClientTest::SetUp();
    RoleData::Instance().role_vo.level = kTeamLevel;
    RoleData::Instance().role_vo.capability = 5000;
    Counts(0, 0);
  }

  // Entries and assists used today in the altar; the tower defence untouched.
  void Counts(int altar_used, int assists_used) {
    Push(SCTeamFbDayCount{.count_list = {{.team_type = TEAM_TYPE::WUJINJITAN,
                                          .enter_times = altar_used,
                                          .assist_times = assists_used},
                                         {.team_type = TEAM_TYPE::DUORENTAFANG}}});
    Step(2);
  }
  // Without a card the page keeps the choice it makes for itself on showing; with one,
  // SelectDungeon overrides that choice. Either way the page has had time to settle before it is
  // handed back.
  DailyTeamFbPage& Open(std::optional<int> card = {}) {
    DailyCtrl::Instance().View().Open(DailyViewIndex::TeamFb);
    Wait(0.5);
    DailyTeamFbPage* page =
        DailyCtrl::Instance().View().FindPage<DailyTeamFbPage>(DailyViewIndex::TeamFb);
    EXPECT_NE(page, nullptr);
    if (card) page->SelectDungeon(*card);
    Step(2);
    return *page;
  }
  void PushTeam(SCTeamInfo team) {
    Push(team);
    Step(2);
  }
  void PushRooms(int team_type, std::vector<TeamFbRoom> rooms) {
    Push(SCTeamFbRoomInfo{.team_type = team_type, .room_list = std::move(rooms)});
    Step(2);
  }
  // For nodes inside the daily window. The alert and the room dialog are windows of their own, so
  // their paths are written without this prefix.
  static std::string Path(std::string_view node) { return "DailyView/" + std::string(node); }
  // Gives the latest room request, or nothing if none was sent. Where an action sends several, the
  // list request tends to come last, so tests that care about the action itself look at the first
  // one instead.
  std::optional<CSTeamFbRoomOperate> LastRoomRequest() {
    return Sent().Last<CSTeamFbRoomOperate>();
  }
};

// ---- The room test -----------------------------------------------------------------------------

TEST_F(DailyTeamFbTest, ATeamOfADungeonBecomesTheSelectedDungeonSoLeavingAndCallingWork) {
  DailyTeamFbPage& page = Open();
  // The middle card is the chosen dungeon from the first showing, and its rooms are asked for.
  ASSERT_TRUE(page.SelectedFb());
  EXPECT_EQ(page.SelectedFb()->fb_index, kTowerCard);
  EXPECT_EQ(LastRoomRequest()->param1, TEAM_TYPE::DUORENTAFANG);
  EXPECT_TRUE(page.IsPolling());
  // The window's title plate shows only while the role is in a dungeon's team.
  EXPECT_FALSE(IsShown(Path("layout_commmon_panel3")));
  // The page was opened on the tower defence, but the role's team belongs to the altar. The page
  // must move its choice to the team's dungeon, or the call and the leaving below would concern
  // the wrong one.
  PushTeam(Team(TEAM_TYPE::WUJINJITAN, {Member(Own(), "Aldric")}));
  ASSERT_TRUE(page.SelectedFb());
  EXPECT_TRUE(IsShown(Path("layout_commmon_panel3")));
  EXPECT_EQ(page.SelectedFb()->team_type, TEAM_TYPE::WUJINJITAN);
  EXPECT_TRUE(IsShown(Path("layout_teamfb_memberlist")));
  EXPECT_FALSE(IsShown(Path("layout_teamfb_teamlist")));
  // The call names the adopted dungeon.
  Sent().Clear();
  page.OnDrInvite();
  ASSERT_TRUE(Sent().Last<CSChannelChatReq>());
  EXPECT_NE(Sent().Last<CSChannelChatReq>()->content.find(page.SelectedFb()->fb_name),
            std::string::npos);
  // Leaving sends the exit, asks the altar's rooms again and polls.
  Sent().Clear();
  Tap(Path("btn_teamfb_outteam"));
  // Two requests: the exit, then the list of the dungeon just left. The second matters because the
  // page turns back to its room list and would otherwise show an old one.
  ASSERT_EQ(Sent().Count<CSTeamFbRoomOperate>(), 2);
  EXPECT_EQ(LastRoomRequest()->operate_type, REQ_ROOM_LIST);
  EXPECT_EQ(LastRoomRequest()->param1, TEAM_TYPE::WUJINJITAN);
  EXPECT_TRUE(page.IsPolling());
}

TEST_F(DailyTeamFbTest, TheWindowsCloseButtonAsksWhileInARoomAndOkLeavesBeforeClosing) {
  const DailyView& view = DailyCtrl::Instance().View();
  // First round without a team: the button closes the window and raises no question.
  Open(kTowerCard);
  Tap(Path("btn_close_window"));
  Step(2);
  EXPECT_FALSE(view.IsOpen()) << "out of a room it closes at once";
  Open(kTowerCard);
  PushTeam(Team(TEAM_TYPE::DUORENTAFANG, {Member(Own(), "Aldric")}));
  // Everything sent while opening is dropped here, so the zero count after Cancel and the first
  // type after OK speak for the close button alone.
  Sent().Clear();
  Tap(Path("btn_close_window"));
  Step(2);
  EXPECT_TRUE(view.IsOpen());
  Tap("Alert/btn_cancel");
  Step(2);
  EXPECT_TRUE(view.IsOpen());
  // Cancel must change nothing: the window stays and the server hears of no exit. The same button
  // can then be tapped again for the other answer.
  EXPECT_EQ(Sent().Count<CSTeamFbRoomOperate>(), 0);
  Tap(Path("btn_close_window"));
  Step(2);
  Tap("Alert/btn_ok");
  Step(2);
  ASSERT_GE(Sent().Count<CSTeamFbRoomOperate>(), 1);
  EXPECT_EQ(Sent().Types().front(), CSTeamFbRoomOperate::kType);
  // After OK the page still asks for the room list as it leaves, so the list request is the latest
  // one even though the window then closes.
  EXPECT_EQ(Sent().Last<CSTeamFbRoomOperate>()->operate_type, REQ_ROOM_LIST);
  EXPECT_FALSE(view.IsOpen());
}

// Folding the window away is no way out of the room: it asks nothing, sends nothing and leaves
// the team as it was.
TEST_F(DailyTeamFbTest, TheMinimiseButtonFoldsTheWindowAwayWithoutLeavingTheRoom) {
  const DailyView& view = DailyCtrl::Instance().View();
  Open(kTowerCard);
  PushTeam(Team(TEAM_TYPE::DUORENTAFANG, {Member(Own(), "Aldric"), Member(201, "Marrow")}));
  Sent().Clear();
  Tap(Path("btn_min_window"));
  Step(2);
  EXPECT_FALSE(view.IsOpen());
  EXPECT_FALSE(IsShown("Alert"));
  // The two counts are added so that either way of leaving, the room's exit or the team's, would
  // fail the check.
  EXPECT_EQ(Sent().Count<CSTeamFbRoomOperate>() + Sent().Count<CSExitTeam>(), 0);
  EXPECT_TRUE(SocietyData::Instance().GetIsInTeam());
}

// The close button asks its question through the page. Once the window is released the page is
// gone, and the button must work again without it, although the role is still in the team.
TEST_F(DailyTeamFbTest, ThePageGuardsTheCloseButtonOnlyUntilTheWindowIsReleased) {
  DailyView& view = DailyCtrl::Instance().View();
  Open(kTowerCard);
  PushTeam(Team(TEAM_TYPE::DUORENTAFANG, {Member(Own(), "Aldric")}));
  view.Close();
  view.Release();
  // Reopening on another tab is the point: the team page is not built, which the null page below
  // confirms, so nothing of it can still be guarding the button.
  view.Open(DailyViewIndex::RiChang);
  Wait(0.5);
  ASSERT_EQ(view.FindPage<DailyTeamFbPage>(DailyViewIndex::TeamFb), nullptr);
  Tap(Path("btn_close_window"));
  Step(2);
  EXPECT_FALSE(view.IsOpen());
  EXPECT_FALSE(IsShown("Alert"));
}

TEST_F(DailyTeamFbTest, TheCardsFollowTheEntriesUsedAndShowNoneBelowTheLevel) {
  Open(kAltarCard);
  const std::string entries = Path("ph_teamfb_typelist_2/text_teamfb_finish_times");
  EXPECT_EQ(TextOf(entries), std::to_string(kAltarEntries));
  Counts(1, 0);
  EXPECT_EQ(TextOf(entries), std::to_string(kAltarEntries - 1));
  // The level is written straight into the role data, and the count message after it has the cards
  // work out their entries again. No entry is used, so the 0 comes from the level alone.
  RoleData::Instance().role_vo.level = kTeamLevel - 1;
  Counts(0, 0);
  EXPECT_EQ(TextOf(entries), "0");
}

// ---- Rooms -------------------------------------------------------------------------------------

TEST_F(DailyTeamFbTest, JoiningAndCreatingAreCheckedInOrderAndSendNothingWhenRefused) {
  // One situation and what joining and creating should do in it. The two differ: creating needs an
  // entry of one's own, while joining can use an assist and also depends on the chosen room.
  struct Case {
    const char* what;
    int level;
    int altar_used;
    int assists_used;
    bool picks_room;
    int64_t room_limit;
    const char* join_error;    // Null: the join goes out.
    const char* create_error;  // Null: the room is made.
  };
  // Each refusal passes the checks before it: level, then what is left today, then a chosen room,
  // then the room's limit. In the third row both altar entries are used but no assist is, so
  // joining passes and creating does not. The last row sets a limit of 9,000,000 against a power
  // of 5000.
  const Case cases[] = {
      {"below the level", kTeamLevel - 1, 0, 0, true, 0, "LevelNotEnough", "LevelNotEnough"},
      {"nothing left", kTeamLevel, kAltarEntries, kAltarAssists, true, 0, "TodayNoTimes",
       "TodayNoTimes"},
      {"assists only: join, not create", kTeamLevel, kAltarEntries, 0, true, 0, nullptr,
       "TodayNoTimes"},
      {"no room picked", kTeamLevel, 0, 0, false, 0, "PleaseSelectTeam", nullptr},
      {"too weak for the room", kTeamLevel, 0, 0, true, 9'000'000, "SelectTeamCapLimit", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new client for each row, so no choice, dialog or count carries over. The role's level and
    // power must then be set again, as the fixture's set-up ran for the earlier client.
    StartClient();
    RoleData::Instance().role_vo.level = c.level;
    RoleData::Instance().role_vo.capability = 5000;
    Counts(c.altar_used, c.assists_used);
    DailyTeamFbPage& page = Open(kAltarCard);
    // The room goes into the list before it is picked, with the same index and limit, so the
    // choice matches a room that the page knows.
    PushRooms(TEAM_TYPE::WUJINJITAN, {{.team_index = 3, .limit_capability = c.room_limit}});
    if (c.picks_room)
      page.SelectTeamFbTeamCallBack({.team_index = 3, .limit_capability = c.room_limit});
    Sent().Clear();
    page.OnTeamFbQuickGoInTeam();
    if (c.join_error) {
      EXPECT_EQ(Sent().Count<CSTeamFbRoomOperate>(), 0);
    } else {
      ASSERT_TRUE(LastRoomRequest());
      // The join is the first request after the clearing, and others may follow it, so the last
      // one is not used here. Its param2 is the room's index, 3.
      EXPECT_EQ(Sent().All<CSTeamFbRoomOperate>().front().operate_type, JOIN_ROOM);
      EXPECT_EQ(Sent().All<CSTeamFbRoomOperate>().front().param2, 3);
    }
    Sent().Clear();
    page.OnTeamFbCreateTeam();
    Step(2);
    // A creation that passes its checks asks for the room's terms before anything is sent.
    EXPECT_EQ(IsShown("DailyTeamView"), c.create_error == nullptr);
    EXPECT_EQ(Sent().Count<CSTeamFbRoomOperate>(), 0);
    // A refused creation leaves no dialog, so there is no OK to tap.
    if (c.create_error) continue;
    Tap("DailyTeamView/btn_ok");
    ASSERT_GE(Sent().Count<CSTeamFbRoomOperate>(), 1);
    // The dialog's OK sends the creation, for the altar chosen on the page.
    EXPECT_EQ(Sent().All<CSTeamFbRoomOperate>().front().operate_type, CREATE_ROOM);
    EXPECT_EQ(Sent().All<CSTeamFbRoomOperate>().front().param1, TEAM_TYPE::WUJINJITAN);
  }
}

TEST_F(DailyTeamFbTest, AroleInATeamLeavesItFirstAndCancellingSendsNothing) {
  DailyTeamFbPage& page = Open(kAltarCard);
  // The role is in a team of type 0 with another member, so joining a room means giving that team
  // up, and the page asks before doing so.
  PushTeam(Team(0, {Member(Own(), "Aldric"), Member(201, "Marrow")}));
  PushRooms(TEAM_TYPE::WUJINJITAN, {{.team_index = 3}});
  page.SelectTeamFbTeamCallBack({.team_index = 3});
  Sent().Clear();
  page.OnTeamFbQuickGoInTeam();
  Step(2);
  Tap("Alert/btn_cancel");
  // Cancelling must hold back both halves: leaving the team without joining would be as wrong as
  // joining while still in it.
  EXPECT_EQ(Sent().Count<CSExitTeam>() + Sent().Count<CSTeamFbRoomOperate>(), 0);
  page.OnTeamFbQuickGoInTeam();
  Step(2);
  Tap("Alert/btn_ok");
  // The exit has to go out before the join, so that the server takes the role out of its old team
  // first.
  EXPECT_EQ(Sent().Types().front(), CSExitTeam::kType);
  EXPECT_EQ(Sent().All<CSTeamFbRoomOperate>().front().operate_type, JOIN_ROOM);
}

TEST_F(DailyTeamFbTest, ARefreshedListKeepsTheChosenRoomOnlyWhileItIsThere) {
  DailyTeamFbPage& page = Open(kTowerCard);
  PushRooms(TEAM_TYPE::DUORENTAFANG, {{.team_index = 3}, {.team_index = 5, .menber_num = 2}});
  page.SelectTeamFbTeamCallBack({.team_index = 5});
  // Room 5 moves from the second place to the first and gains a member. The choice follows the
  // room's index and not its place in the list, and the 3 shows that the fresh record replaced the
  // stored one.
  PushRooms(TEAM_TYPE::DUORENTAFANG, {{.team_index = 5, .menber_num = 3}, {.team_index = 8}});
  ASSERT_TRUE(page.SelectedRoom());
  EXPECT_EQ(page.SelectedRoom()->menber_num, 3);
  // The chosen room has left the list, so the choice is dropped and joining asks for a new one
  // instead of sending an index that is gone.
  PushRooms(TEAM_TYPE::DUORENTAFANG, {{.team_index = 8}});
  EXPECT_FALSE(page.SelectedRoom());
  page.OnTeamFbQuickGoInTeam();
  EXPECT_TRUE(Shows(Lang("Daily", "PleaseSelectTeam")));
  PushRooms(TEAM_TYPE::DUORENTAFANG, {});
  EXPECT_TRUE(IsShown(Path("img_word_no_room")));
  // Checks the node's type as well, since a text node under the same name would pass the test for
  // being shown.
  EXPECT_NE(dynamic_cast<const Sprite*>(FindNode(Path("img_word_no_room"))), nullptr)
      << "the empty list says so in a word picture";
  SaveShot("daily_team_no_room");
}

// The page opens with the middle card chosen by nobody, and a tap on that card chooses it: its
// rooms are asked, and an empty answer says so.
// The page chooses its middle card on showing; a tap on that card chooses it again and asks for
// its rooms anew, as a tap on a side card does.
TEST_F(DailyTeamFbTest, ATapOnTheMiddleCardChoosesItAndShowsItsRooms) {
  DailyTeamFbPage& page = Open();
  ASSERT_TRUE(page.SelectedFb());
  // The page already asked for rooms when it opened. Clearing that request makes the one found
  // below the tap's own.
  Sent().Clear();
  Tap(Path("ph_teamfb_typelist_1"));
  ASSERT_TRUE(page.SelectedFb());
  EXPECT_EQ(page.SelectedFb()->fb_index, kTowerCard);
  ASSERT_TRUE(LastRoomRequest());
  EXPECT_EQ(LastRoomRequest()->operate_type, REQ_ROOM_LIST);
  EXPECT_EQ(LastRoomRequest()->param1, TEAM_TYPE::DUORENTAFANG);
  EXPECT_TRUE(page.IsPolling());
  PushRooms(TEAM_TYPE::DUORENTAFANG, {});
  EXPECT_TRUE(IsShown(Path("img_word_no_room")));
  // A filled list after an empty one must bring its row up. The cells of this list are counted
  // from one, unlike the member cells, which start at 0.
  PushRooms(TEAM_TYPE::DUORENTAFANG, {{.team_index = 3, .leader_name = "Wenna"}});
  EXPECT_EQ(TextOf(Path("ph_teamfb_teamlist_1/text_teamleader_name")), "Wenna");
}

TEST_F(DailyTeamFbTest, TheListIsAskedEveryThreeSecondsOnlyWhileThePageShowsRooms) {
  DailyTeamFbPage& page = Open(kTowerCard);
  Sent().Clear();
  // Three whole intervals and half a second more, so the third request falls well inside the wait
  // and the fourth well outside it.
  Wait(DailyTeamFbPage::kRoomListSeconds * 3 + 0.5);
  EXPECT_EQ(Sent().Count<CSTeamFbRoomOperate>(), 3);
  PushTeam(Team(TEAM_TYPE::DUORENTAFANG, {Member(Own(), "Aldric")}));
  EXPECT_FALSE(page.IsPolling());
  Sent().Clear();
  // Two intervals would have brought two requests had the timer gone on running inside the room.
  Wait(DailyTeamFbPage::kRoomListSeconds * 2);
  EXPECT_EQ(Sent().Count<CSTeamFbRoomOperate>(), 0);
}

// ---- Inside a room -----------------------------------------------------------------------------

TEST_F(DailyTeamFbTest, ReadyInviteAndRemoveFollowWhoLeadsAndHowManyThereAre) {
  DailyTeamFbPage& page = Open(kTowerCard);
  // Member cells count from 0, in the order of the pushed list, so cell 0 is the leader's.
  const auto member_cell = [](int index) {
    return Path("ph_teamfb_memberlist_" + std::to_string(index));
  };
  // A leader alone: start, the invite over the second place.
  PushTeam(Team(TEAM_TYPE::DUORENTAFANG, {Member(Own(), "Aldric")}));
  EXPECT_EQ(TextOf(Path("btn_teamfb_ready")), Lang("Daily", "KaiQiFb"));
  EXPECT_TRUE(IsShown(member_cell(1) + "/btn_teamfb_invite"));
  EXPECT_FALSE(IsShown(member_cell(0) + "/btn_teamfb_invite"));
  // An empty place shows nothing, not even its frame; the second holds only the invite.
  const auto shown_below = [](const Node& node) {
    int shown = 0;
    const std::function<void(const Node&)> walk = [&](const Node& each) {
      for (const std::unique_ptr<Node>& child : each.Children()) {
        if (!child->IsVisible()) continue;
        ++shown;
        walk(*child);
      }
    };
    walk(node);
    return shown;
  };
  const Node* empty_place = FindNode(member_cell(2) + "/ph_teamfb_memberitem");
  ASSERT_NE(empty_place, nullptr);
  EXPECT_EQ(shown_below(*empty_place), 0);
  Sent().Clear();
  Tap(Path("btn_teamfb_ready"));
  // The leader's button uses the same request as a member's ready mark, with 1 in param1.
  EXPECT_EQ(LastRoomRequest()->param1, 1);
  // A full room: no invite; the leader may remove the others, never itself.
  PushTeam(Team(TEAM_TYPE::DUORENTAFANG, {Member(Own(), "Aldric"), Member(201, "Marrow"),
                                          Member(202, "Ilse"), Member(203, "Oswin")}));
  for (int k = 0; k < DailyTeamFbPage::kRoomPlaces; ++k) {
    EXPECT_FALSE(IsShown(member_cell(k) + "/btn_teamfb_invite"));
    // Cell 0 is the role itself, so k > 0 covers the three it may remove.
    EXPECT_EQ(IsShown(member_cell(k) + "/img_team_remove"), k > 0);
  }
  Sent().Clear();
  Tap(member_cell(2) + "/img_team_remove");
  EXPECT_EQ(LastRoomRequest()->operate_type, KICK_OUT);
  // The request names the member by role id, 202, and not by cell 2. The server knows nothing of
  // the cells.
  EXPECT_EQ(LastRoomRequest()->param1, 202);
  // A ready member: it may take the mark back, and sees neither invite nor remove.
  PushTeam(Team(TEAM_TYPE::DUORENTAFANG, {Member(201, "Marrow"), Member(Own(), "Aldric", 1)}));
  EXPECT_TRUE(page.IsReadyToFight());
  EXPECT_EQ(TextOf(Path("btn_teamfb_ready")), Lang("Daily", "CancelJiuXu"));
  // Cell 2 is the first empty place here, where a leader would be offered the invite.
  EXPECT_FALSE(IsShown(member_cell(2) + "/btn_teamfb_invite"));
  EXPECT_FALSE(IsShown(member_cell(0) + "/img_team_remove"));
  Sent().Clear();
  Tap(Path("btn_teamfb_ready"));
  // Ready already, so the button takes the mark back with 0, where it sent 1 before.
  EXPECT_EQ(LastRoomRequest()->param1, 0);
}

TEST_F(DailyTeamFbTest, AReusedMemberCellForgetsThePlaceItShowedBefore) {
  Open(kTowerCard);
  const std::string place = Path("ph_teamfb_memberlist_1/text_role_place_num");
  PushTeam(Team(TEAM_TYPE::DUORENTAFANG,
                {Member(Own(), "Aldric", 0, 0), Member(201, "Marrow", 0, kTowerScene)}));
  // Makes sure that the first member did put a place name in the cell; otherwise the empty text
  // below would prove nothing.
  ASSERT_NE(TextOf(place), "");
  // A different member takes the same cell, in a scene that has no name. The label must be cleared
  // in that case too, or it would go on showing the first member's place.
  PushTeam(Team(TEAM_TYPE::DUORENTAFANG,
                {Member(Own(), "Aldric", 0, 0), Member(202, "Ilse", 0, kNowhere)}));
  EXPECT_EQ(TextOf(place), "");
}

TEST_F(DailyTeamFbTest, TheCallNamesTheDungeonAndTheRoomAndWaitsOutItsInterval) {
  // Gives the role a name so that the search for it in the call has something to find if the text
  // should ever carry it.
  RoleData::Instance().role_vo.role_name = "Aldric";
  DailyTeamFbPage& page = Open(kAltarCard);
  PushTeam(Team(TEAM_TYPE::WUJINJITAN, {Member(Own(), "Aldric")}));
  ASSERT_TRUE(page.SelectedFb());
  Sent().Clear();
  page.OnDrInvite();
  // The second call follows at once and falls within the interval, so it is swallowed and the
  // count stays at 1.
  page.OnDrInvite();
  ASSERT_EQ(Sent().Count<CSChannelChatReq>(), 1);
  const std::string text = Sent().Last<CSChannelChatReq>()->content;
  // The room is written as the team type and the team's index joined by a dash, so it ends in -7
  // here. The whole sentence is compared, which also fixes the dungeon's name in its place.
  EXPECT_EQ(text, Format("Companions wanted for %s! Room %d-%d. Come and join us.",
                         page.SelectedFb()->fb_name, TEAM_TYPE::WUJINJITAN, kTeamIndex));
  EXPECT_EQ(text.find("Aldric"), std::string::npos) << "the channel names the caller";
  // Half a second beyond the ten-second interval, so the next call is clearly past it and goes out
  // as the second.
  Wait(10.5);
  page.OnDrInvite();
  EXPECT_EQ(Sent().Count<CSChannelChatReq>(), 2);
}

}  // namespace
}  // namespace corvanth
