/*
 * Follows the team tower dungeon from its rooms and careers to the waves and skills inside. The
 * tests push team, room, chat and run messages or tap the windows, then read the nodes, the
 * controller's model and the messages sent. The controller is a singleton that gives access to the
 * windows and holds the career slots, so the slots are cleared before each fixture test. The order
 * of the pushed team decides who leads. Places and chat rows count from 1, while career slots and
 * waves count from 0.
 */
#include <optional>
#include <utility>
#include <vector>

#include "base/format.h"
#include "engine/nodes/label.h"
#include "engine/nodes/progress_sprite.h"
#include "engine/stage/stage.h"
#include "features/dungeons/many_tower/many_tower_career_view.h"
#include "features/dungeons/many_tower/many_tower_chat_list.h"
#include "features/dungeons/many_tower/many_tower_ctrl.h"
#include "features/dungeons/many_tower/many_tower_info.h"
#include "features/dungeons/many_tower/many_tower_skill_view.h"
#include "features/dungeons/many_tower/many_tower_team_view.h"
#include "features/dungeons/many_tower/many_tower_view.h"
#include "features/dungeons/many_tower/team_many_tower_scene_logic.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/runtime/fu_ben_data.h"
#include "features/dungeons/tower_defence/tower_defence_api.h"
#include "features/hud/mainui_data.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/role/role_data.h"
#include "player/skills/skill_data.h"
#include "player/society/team_fb_rooms.h"
#include "protocol/chat.h"
#include "protocol/fuben.h"
#include "protocol/game_enum.h"
#include "protocol/many_tower.h"
#include "protocol/scene.h"
#include "protocol/skill.h"
#include "protocol/society.h"
#include "protocol/team_room.h"
#include "support/plate_check.h"
#include "support/scene_fixture.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/button.h"
#include "ui/widgets/edit_box.h"
#include "ui/widgets/scroll_view.h"

namespace corvanth {
namespace {

constexpr int kTowerScene = 7301;
constexpr TilePos kCourt{40, 29};
// The table has ten waves, the first thirty seconds after the start.
constexpr int kWaves = 10;
// Skills of the attack type in the table: 1 to 4.
constexpr int kAttackSkills[] = {1, 2, 3, 4};

ManyTowerCtrl& Ctrl() { return ManyTowerCtrl::Instance(); }
ManyTowerData& Model() { return Ctrl().Data(); }
// Read afresh on each call and not kept in a constant, because one test gives the role another id
// halfway.
int64_t Own() { return RoleData::Vo().role_id; }

// The last argument is the number of entries this member has already used, from which the room
// window works out how many are left.
TeamMember Member(int64_t role_id, std::string name, int used = 0) {
  return {.role_id = role_id,
          .name = std::move(name),
          .capability = 1000,
          .team_tower_defend_join_times = used};
}

// Whoever is listed first becomes the leader, so a test makes the player lead or follow by the
// order alone. The team index is fixed at 7, which the world call names and which the join test
// matches with its room 7. An empty list is allowed and has no leader.
SCTeamInfo Team(std::vector<TeamMember> members, int team_type = TEAM_TYPE::DUORENTAFANG) {
  if (!members.empty()) members.front().is_leader = true;
  return {.team_index = 7, .team_type = team_type, .team_member_list = std::move(members)};
}

TEST(ManyTowerRulesTest, TheRoomsKeepOneListPerTeamTypeAndTellEachArrival) {
  TeamFbRooms rooms;
  std::vector<int> heard;
  // The connection is held in a variable until the test ends, so that the listener hears all three
  // arrivals.
  const Token listening = rooms.RoomListChanged().Connect([&](int type) { heard.push_back(type); });
  EXPECT_TRUE(rooms.GetTeamFbRoomList(TEAM_TYPE::DUORENTAFANG).empty());
  rooms.OnTeamFbRoomInfo({.team_type = TEAM_TYPE::DUORENTAFANG, .room_list = {{.team_index = 4}}});
  rooms.OnTeamFbRoomInfo({.team_type = TEAM_TYPE::WUJINJITAN, .room_list = {{}, {}}});
  EXPECT_EQ(rooms.GetTeamFbRoomList(TEAM_TYPE::DUORENTAFANG).size(), 1U);
  EXPECT_EQ(rooms.GetTeamFbRoomList(TEAM_TYPE::WUJINJITAN).size(), 2U);
  // A message without rooms replaces the list by an empty one and is told like any other, which is
  // why three arrivals are heard.
  rooms.OnTeamFbRoomInfo({.team_type = TEAM_TYPE::DUORENTAFANG});
  EXPECT_TRUE(rooms.GetTeamFbRoomList(TEAM_TYPE::DUORENTAFANG).empty());
  // The numbers are the team types in order of arrival: 2 for DUORENTAFANG and 1 for WUJINJITAN.
  EXPECT_EQ(heard, (std::vector<int>{2, 1, 2}));
}

class ManyTowerTest : public SceneTest {
 protected:
  // The career slots live in the singleton's model and would outlast a test, so a career left by
  // one could clash with those set by the next.
  void SetUp() override {
    SceneTest::SetUp();
    Model().ClearCareerInfo();
  }

  void PushTeam(SCTeamInfo team) {
    Push(team);
    Step(2);
  }
  void OpenRoomWindow() {
    Ctrl().OpenTeamView();
    Wait(0.5);
  }
  void PushRooms(std::vector<TeamFbRoom> rooms) {
    Push(SCTeamFbRoomInfo{.team_type = TEAM_TYPE::DUORENTAFANG, .room_list = std::move(rooms)});
    Step(2);
  }
  void EnterTower() {
    EnterScene(kTowerScene, kCourt);
    Wait(0.5);
  }
  void PushRun(SCTeamTowerDefendInfo info) {
    Push(info);
    Step(2);
  }
  // Waves count from 0, so wave 4 is the fifth, while cleared is a plain number of waves. The next
  // wave is given in seconds from now and turned into a server time. The player holds the
  // attacker's part, which decides the skills that the skill view shows him. The tower stands at
  // 800 of 1000.
  static SCTeamTowerDefendInfo Run(int wave, int cleared, int64_t next_in = 20) {
    return {.life_tower_left_hp = 800,
            .life_tower_left_maxhp = 1000,
            .gongji_uid = Own(),
            .curr_wave = wave,
            .next_wave_refresh_time = static_cast<int64_t>(TimeCtrl::GetServerTime()) + next_in,
            .clear_wave = cleared};
  }
  // Adds a role to the given number of monsters, so that code which counts every moving object
  // would arrive at one too many. The tower itself counts among the monsters: Movers(1) is a field
  // with the tower alone.
  void Movers(int monsters) {
    SCAllObjMoveInfo info;
    for (int k = 0; k < monsters; ++k) {
      info.obj_move_info_list.push_back({.obj_id = 900 + k, .obj_type = SceneObjType::Monster});
    }
    info.obj_move_info_list.push_back({.obj_id = 990, .obj_type = SceneObjType::Role});
    Push(info);
  }
};

TEST_F(ManyTowerTest, ACareerHeldByAnotherPlaceIsRefusedAndNoneAlwaysClears) {
  ManyTowerData& data = Model();
  // The place counts from 1 and the slot from 0, so this fills slot 2 with career 2. Place 1 then
  // asks for the same career and stays without one.
  data.SetCareerInfo(3, 2);
  data.SetCareerInfo(1, 2);
  EXPECT_EQ(data.GetCareerInfo()[0].index, 0);
  EXPECT_EQ(data.GetCareerInfo()[2].index, 2);
  data.SetCareerInfo(3, 2);  // Its own career again is no clash.
  EXPECT_EQ(data.GetCareerInfo()[2].index, 2);
  data.SetCareerInfo(1, 1);
  data.SetCareerInfo(2, 1);
  EXPECT_EQ(data.GetCareerInfo()[1].index, 0);
  // Career 0 stands for none and is exempt from the clash, so places 1 and 3 may hold it together.
  data.SetCareerInfo(1, 0);
  data.SetCareerInfo(3, 0);
  EXPECT_EQ(data.GetCareerInfo(), ManyTowerCareerSlots{});
  data.SetCareerInfo(4, 1);  // No such place.
  data.SetCareerInfo(0, 1);
  EXPECT_EQ(data.GetCareerInfo(), ManyTowerCareerSlots{});
}

// ---- The room window ---------------------------------------------------------------------------

TEST_F(ManyTowerTest, CareersFollowTheirMembersWhenAPlaceEmpties) {
  PushTeam(Team({Member(Own(), "Aldric"), Member(201, "Marrow"), Member(202, "Ilse")}));
  OpenRoomWindow();
  // The slots come by reference, so writing to them skips the refusal in SetCareerInfo and leaves
  // their member ids as the pushed team set them.
  ManyTowerCareerSlots& slots = Model().GetCareerInfo();
  for (int k = 0; k < 3; ++k) slots[k].index = k + 1;
  PushTeam(Team({Member(Own(), "Aldric"), Member(202, "Ilse")}));
  Wait(0.2);
  // Each slot pairs a career with its member. Marrow leaves place 2, so Ilse moves up from place 3
  // and brings career 3 along; the slot she left goes back to zeros. Keeping careers by place
  // would have given her Marrow's career 2.
  const ManyTowerCareerSlots expected{{{1, Own()}, {3, 202}, {0, 0}}};
  EXPECT_EQ(Model().GetCareerInfo(), expected);
  // These panels count from 0, so number 1 is the second member's and number 2 the third's.
  EXPECT_TRUE(IsShown("ManyTowerTeamView/layout_panel_info_1"));
  EXPECT_FALSE(IsShown("ManyTowerTeamView/layout_panel_info_2"));
  PushTeam(Team({Member(Own(), "Aldric")}));
  Wait(0.2);
  EXPECT_FALSE(IsShown("ManyTowerTeamView/layout_panel_info_1"));
}

TEST_F(ManyTowerTest, EntriesLeftNeverFallBelowNone) {
  // One entry is allowed: none used leaves 1, one used leaves 0, and two used would leave -1,
  // which is shown as 0.
  PushTeam(Team({Member(Own(), "Aldric", 0), Member(201, "Marrow", 1), Member(202, "Ilse", 2)}));
  OpenRoomWindow();
  EXPECT_EQ(TextOf("ManyTowerTeamView/lbl_count_1"), Lang("ManyTower", "tiaozhan_count", 1));
  EXPECT_EQ(TextOf("ManyTowerTeamView/lbl_count_2"), Lang("ManyTower", "tiaozhan_count", 0));
  EXPECT_EQ(TextOf("ManyTowerTeamView/lbl_count_3"), Lang("ManyTower", "tiaozhan_count", 0));
}

TEST_F(ManyTowerTest, MembersNamesShowAsWrittenNotAsMarkup) {
  // Read as markup, this name would show as the single word Evil in red. Both the room window and
  // the room list must print the braces instead.
  const std::string name = "{wordcolor;ff0000;Evil}";
  PushTeam(Team({Member(Own(), "Aldric"), Member(201, name)}));
  OpenRoomWindow();
  EXPECT_EQ(TextOf("ManyTowerTeamView/rich_name_2"), name);
  PushRooms({{.team_index = 3, .leader_uid = 201, .leader_name = name, .menber_num = 1}});
  Ctrl().ViewOpen();
  Wait(0.5);
  EXPECT_TRUE(Shows(name));
}

// The room's chat names each speaker in green, after an indent the words are yellow for the
// player's own and white for another's.
TEST_F(ManyTowerTest, TheRoomChatColoursTheSpeakerAndTheOwnWords) {
  PushTeam(Team({Member(Own(), "Aldric"), Member(201, "Marrow")}));
  OpenRoomWindow();
  struct Line {
    int64_t from;
    std::string name;
    std::string words;
    Color color;
  };
  const Line lines[] = {{201, "Marrow", "Hold the gate.", COLOR3B::WHITE},
                        {Own(), "Aldric", "On my way.", COLOR3B::YELLOW}};
  for (const Line& line : lines) {
    Push(SCChannelChatAck{.sender = {.from_uid = line.from, .username = line.name},
                          .channel_type = CHANNEL_TYPE::TEAM,
                          .content = line.words});
  }
  Wait(0.5);
  for (size_t k = 0; k < std::size(lines); ++k) {
    SCOPED_TRACE(k);
    const std::string row = Format("ManyTowerTeamView/scroll_com_content_%d/", k + 1);
    const auto* name = dynamic_cast<const Label*>(FindNode(row + "lbl_name"));
    const auto* content = dynamic_cast<const Label*>(FindNode(row + "lbl_content"));
    ASSERT_NE(name, nullptr);
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(name->Text(), lines[k].name + ":");
    EXPECT_EQ(name->Style().color, COLOR3B::GREEN);
    // Three spaces stand before the words in the label's text itself, so the comparison has to
    // include them.
    EXPECT_EQ(content->Text(), "   " + lines[k].words);
    EXPECT_EQ(content->Style().color, lines[k].color);
  }
}

// The plainer room chat colours a name by the sender's sex and only the player's own words
// yellow, shows no words for what is not text, and draws a row again only for another message.
TEST_F(ManyTowerTest, ThePlainRoomChatNamesBySexAndRedrawsOnlyForANewMessage) {
  // The role takes an id other than the sender's 201, and Own() returns it from here on, so the
  // second line counts as the player's.
  RoleData::Instance().role_vo.role_id = 7;
  // The list is put straight into the interface group without a window around it, and is then
  // found by its own name.
  Stage::Instance().GetGameScene().RenderGroup(GRQ_UI).Add<TowerChatListView>().SetFrame(
      {0, 0, 420, 400});
  const auto line = [](int64_t id, int64_t from, int sex, std::string words,
                       CHAT_CONTENT_TYPE type = CHAT_CONTENT_TYPE::TEXT) {
    ChatMsgInfo info;
    info.msg_id = id;
    info.from_uid = from;
    info.username = "Ilse";
    info.sex = sex;
    info.content = std::move(words);
    info.content_type = type;
    return std::make_shared<const ChatMsgInfo>(std::move(info));
  };
  auto* list = dynamic_cast<TowerChatListView*>(FindNode("tower_chat_list"));
  ASSERT_NE(list, nullptr);
  struct Row {
    ChatLine line;
    Color name;
    std::string words;
    Color color;
  };
  // The third row covers two fallbacks: 9 is neither sex, so the name turns white, and an audio
  // message shows no words although its content is not empty.
  const Row rows[] = {
      {line(1, 201, GameEnum::FEMALE, "Hold the gate."), SEX_COLOR[GameEnum::FEMALE],
       "Hold the gate.", COLOR3B::WHITE},
      {line(2, Own(), GameEnum::MALE, "On my way."), SEX_COLOR[GameEnum::MALE], "On my way.",
       COLOR3B::YELLOW},
      {line(3, 201, 9, "voice", CHAT_CONTENT_TYPE::AUDIO), COLOR3B::WHITE, "", COLOR3B::WHITE}};
  list->SetDataList({rows[0].line, rows[1].line, rows[2].line});
  Step(2);
  for (size_t k = 0; k < std::size(rows); ++k) {
    SCOPED_TRACE(k);
    const std::string row = Format("tower_chat_list/row_%d/", k + 1);
    const auto* name = dynamic_cast<const Label*>(FindNode(row + "lbl_name"));
    const auto* words = dynamic_cast<const RichText*>(FindNode(row + "rich_content"));
    ASSERT_NE(name, nullptr);
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(name->Text(), "Ilse:");
    EXPECT_EQ(name->Style().color, rows[k].name);
    EXPECT_EQ(words->ShownText(), rows[k].words);
    EXPECT_EQ(words->Style().color, rows[k].color);
    // A row is the name's height plus 10 in each of the three cases, the one without words
    // included.
    EXPECT_EQ(name->Parent()->ContentSize().height, ChatSimpleMsgItem::NAME_H + 10);
  }
  // Rows are told apart by message id. This line keeps id 1, so the row is not drawn again and
  // shows its old words; id 4 below brings the new ones.
  list->SetDataList({line(1, 201, GameEnum::FEMALE, "Changed under the same id.")});
  Step(2);
  EXPECT_EQ(TextOf("tower_chat_list/row_1/rich_content"), "Hold the gate.");
  list->SetDataList({line(4, 201, GameEnum::FEMALE, "A new line.")});
  Step(2);
  EXPECT_EQ(TextOf("tower_chat_list/row_1/rich_content"), "A new line.");
}

// The room chat follows new lines while the player is at its newest; one who has scrolled back to
// read keeps his place.
TEST_F(ManyTowerTest, TheRoomChatFollowsNewLinesUnlessThePlayerScrolledBack) {
  PushTeam(Team({Member(Own(), "Aldric"), Member(201, "Marrow")}));
  OpenRoomWindow();
  // Counts on over all calls, so each line has its own text and the first twenty end in the row
  // numbered 20.
  int said = 0;
  const auto say = [&](int lines) {
    for (int k = 0; k < lines; ++k) {
      Push(SCChannelChatAck{.sender = {.from_uid = 201, .username = "Marrow"},
                            .channel_type = CHANNEL_TYPE::TEAM,
                            .content = Format("Line %d", ++said)});
    }
    Wait(0.5);
  };
  say(20);
  // The list that holds the rows, found from the newest one in view.
  ScrollView* chat = nullptr;
  // Climbs from the newest row through its parents until one is a scroll view. The search starts
  // at a row because the tree holds no fixed path to the list here.
  for (Node* node = FindNode("ManyTowerTeamView/scroll_com_content_20"); node && !chat;
       node = node->Parent()) {
    chat = dynamic_cast<ScrollView*>(node);
  }
  ASSERT_NE(chat, nullptr);
  // Twenty lines must be more than the window can show. Without room to scroll, top and end would
  // be the same and the checks below would prove nothing.
  ASSERT_GT(chat->MaxOffset(), 0);
  EXPECT_TRUE(chat->IsAtEnd());

  // From the top a new line must leave the offset at 0; from the bottom the next one must pull the
  // view along.
  chat->JumpToTop();
  say(1);
  EXPECT_EQ(chat->Offset(), 0);

  chat->JumpToBottom();
  say(1);
  EXPECT_TRUE(chat->IsAtEnd());
}

// The room's input cuts a line past sixty characters when the player presses return; the send
// button refuses an empty line and one of the longest a message may be, and sends anything else
// to the team channel, emptying the input.
TEST_F(ManyTowerTest, TheRoomSendsItsLineToTheTeamUnlessItIsEmptyOrTooLong) {
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 400);
  PushTeam(Team({Member(Own(), "Aldric"), Member(201, "Marrow")}));
  OpenRoomWindow();
  auto& input = dynamic_cast<EditBox&>(*FindNode("ManyTowerTeamView/edit_chatinput"));
  // The tap gives the input the focus, without which the return key would not reach it.
  Tap("ManyTowerTeamView/edit_chatinput");
  input.SetText(std::string(61, 'b'));
  Play("key enter");
  Wait(0.2);
  EXPECT_EQ(input.GetText(), std::string(60, 'b'));
  EXPECT_TRUE(Shows(Lang("Chat", "ContentToLong")));
  // The same tip is looked for again in the cases below, so this one is given time to go.
  Wait(3);
  struct Case {
    std::string text;
    std::string refusal;  // Empty when it is sent.
  };
  const Case cases[] = {
      {"", Lang("Chat", "NilContent")},
      {std::string(COMMON_CONSTS::MAX_CHAT_MSG_LEN, 'a'), Lang("Chat", "ContentToLong")},
      {"Ready at the gate.", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.size());
    // Setting the text does not press return, so the cut at sixty characters plays no part and the
    // longest message reaches the button whole.
    input.SetText(c.text);
    // Emptied for each case, so that a message found afterwards belongs to this tap and a refusal
    // can be told from an earlier sending.
    Sent().Clear();
    Tap("ManyTowerTeamView/btn_send");
    Wait(0.2);
    const auto sent = Sent().Last<CSChannelChatReq>();
    if (!c.refusal.empty()) {
      EXPECT_TRUE(Shows(c.refusal));
      EXPECT_FALSE(sent);
      continue;
    }
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->channel_type, CHANNEL_TYPE::TEAM);
    EXPECT_EQ(sent->content, c.text);
    EXPECT_EQ(input.GetText(), "");
  }
}

TEST_F(ManyTowerTest, OnlyALeaderListedFirstKicksAndPicksCareers) {
  PushTeam(Team({Member(Own(), "Aldric"), Member(201, "Marrow")}));
  OpenRoomWindow();
  EXPECT_TRUE(IsShown("ManyTowerTeamView/btn_out_1"));
  Tap("ManyTowerTeamView/btn_out_1");
  ASSERT_TRUE(Sent().Last<CSKickOutOfTeam>());
  // The buttons count from 0: number 1 belongs to the second member, whose id is 201.
  EXPECT_EQ(Sent().Last<CSKickOutOfTeam>()->role_id, 201);
  // The same two members in the other order. The player now stands second and no longer leads, so
  // the kick button goes and the career picker stays shut behind a tip.
  PushTeam(Team({Member(201, "Marrow"), Member(Own(), "Aldric")}));
  Wait(0.2);
  EXPECT_FALSE(IsShown("ManyTowerTeamView/btn_out_1"));
  Tap("ManyTowerTeamView/btn_selectcareer_1");
  Wait(0.3);
  EXPECT_TRUE(Shows(Lang("ManyTower", "NoLeaderTips")));
  EXPECT_FALSE(Ctrl().CareerView().IsOpen());
}

TEST_F(ManyTowerTest, AWorldCallNamesTheTeamAndWaitsOutItsInterval) {
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 300);
  PushTeam(Team({Member(Own(), "Aldric"), Member(201, "Marrow")}));
  OpenRoomWindow();
  // Two taps in one script: the first opens the invite menu, the second picks the world channel by
  // its translated words.
  const std::string call =
      "tap ManyTowerTeamView/btn_invite\ntap PopupMenu/\"" + Lang("Society", "WorldInviety") + "\"";
  Play(call);
  ASSERT_EQ(Sent().Count<CSChannelChatReq>(), 1);
  EXPECT_EQ(Sent().Last<CSChannelChatReq>()->content, Lang("Society", "TeamTowerInvite", 7));
  // The interval lies between the two waits: a call 5 seconds after the first is held back, and
  // one after 11 seconds goes out.
  Wait(5);
  Play(call);
  EXPECT_EQ(Sent().Count<CSChannelChatReq>(), 1);
  Wait(6);
  Play(call);
  EXPECT_EQ(Sent().Count<CSChannelChatReq>(), 2);
}

// ---- The career picker -------------------------------------------------------------------------

TEST_F(ManyTowerTest, ACareerHeldAnywhereIsGreyedAndAPickIsSentForItsMember) {
  PushTeam(Team({Member(Own(), "Aldric"), Member(201, "Marrow")}));
  OpenRoomWindow();
  // Place 2 holds career 1 and the picker is opened for that same place. The button is greyed all
  // the same, so a member cannot pick the career he already has.
  Model().GetCareerInfo()[1].index = 1;
  Ctrl().CareerViewOpen(2);
  Wait(0.5);
  EXPECT_FALSE(Ctrl().CareerView().Button("btn_career_1").IsEnabled());
  EXPECT_TRUE(Ctrl().CareerView().Button("btn_career_2").IsEnabled());
  // The reset sends career 0 for the member at the place, here 201, and empties the slot at once
  // without waiting for an answer.
  Tap("ManyTowerCareerView/btn_reset");
  ASSERT_TRUE(Sent().Last<CSManyTowerDefendSetAttrType>());
  EXPECT_EQ(Sent().Last<CSManyTowerDefendSetAttrType>()->uid, 201);
  EXPECT_EQ(Sent().Last<CSManyTowerDefendSetAttrType>()->attr_type, 0);
  EXPECT_EQ(Model().GetCareerInfo()[1].index, 0);
  // A place without a member changes the room's own slot and tells nobody.
  Ctrl().CareerViewOpen(3);
  Wait(0.5);
  Tap("ManyTowerCareerView/btn_career_3");
  // The count is still the one from the reset: place 3 has no member whose id could be sent, so
  // the pick stays in the local slot.
  EXPECT_EQ(Sent().Count<CSManyTowerDefendSetAttrType>(), 1);
  EXPECT_EQ(Model().GetCareerInfo()[2].index, 3);
  // A tap outside the picker closes it and changes nothing.
  Ctrl().CareerViewOpen(1);
  Wait(0.5);
  ASSERT_TRUE(IsShown("ManyTowerCareerView"));
  Play("tap 20 20");
  Wait(0.3);
  EXPECT_FALSE(IsShown("ManyTowerCareerView"));
  EXPECT_EQ(Sent().Count<CSManyTowerDefendSetAttrType>(), 1);
  EXPECT_EQ(Model().GetCareerInfo()[0].index, 0);
}

// ---- The room list -----------------------------------------------------------------------------

TEST_F(ManyTowerTest, JoiningAsksOnlyWhatItMust) {
  Ctrl().ViewOpen();
  ASSERT_TRUE(Sent().Last<CSTeamFbRoomOperate>());
  EXPECT_EQ(Sent().Last<CSTeamFbRoomOperate>()->operate_type, REQ_ROOM_LIST);
  // Three members fill a room. Room 3 is therefore full, 7 has one member and 8 has two.
  PushRooms({{.team_index = 3, .leader_uid = 301, .menber_num = 3},
             {.team_index = 7, .leader_uid = 302, .menber_num = 1},
             {.team_index = 8, .leader_uid = 303, .menber_num = 2}});
  Wait(0.5);
  Tap("ManyTowerView/btn_join_team");  // The first row is chosen by itself: full.
  EXPECT_TRUE(Shows(Lang("ManyTower", "TeamIsMaxMember")));
  EXPECT_EQ(Sent().Count<CSReqJoinTeam>(), 0);
  Tap("ManyTowerView/ph_team_list_2");
  Tap("ManyTowerView/btn_join_team");
  ASSERT_TRUE(Sent().Last<CSReqJoinTeam>());
  EXPECT_EQ(Sent().Last<CSReqJoinTeam>()->team_index, 7);
  const std::optional<CSTeamFbRoomOperate> join = Sent().Last<CSTeamFbRoomOperate>();
  EXPECT_EQ(join->operate_type, JOIN_ROOM);
  EXPECT_EQ(join->param1, TEAM_TYPE::DUORENTAFANG);
  EXPECT_EQ(join->param2, 7);
  // In that team already: the room window, and nothing more.
  PushTeam(Team({Member(302, "Seraphine"), Member(Own(), "Aldric")}));
  // Closed so that its opening by the next tap can be seen. Room 7 is still the chosen one and
  // carries the index of the pushed team, which is how the player counts as a member.
  Ctrl().TeamView().Close();
  Sent().Clear();
  Tap("ManyTowerView/btn_join_team");
  Wait(0.5);
  EXPECT_TRUE(Ctrl().TeamView().IsOpen());
  EXPECT_EQ(Sent().Count<CSReqJoinTeam>() + Sent().Count<CSTeamFbRoomOperate>(), 0);
  // A room gone from the list takes the selection to the first.
  PushRooms({{.team_index = 8, .leader_uid = 303, .menber_num = 2}});
  // Room 7 was chosen and is no longer listed, so the choice falls to the first row, now room 8.
  EXPECT_EQ(Ctrl().RoomList().Selected()->team_index, 8);
  // The chosen room is read as the latest list tells it: filled since, it counts as full.
  PushRooms({{.team_index = 8, .leader_uid = 303, .menber_num = 3}});
  EXPECT_EQ(Ctrl().RoomList().Selected()->menber_num, 3);
  // With no rooms left there is no first row to fall back to, and the choice is empty.
  PushRooms({});
  EXPECT_FALSE(Ctrl().RoomList().Selected());
}

// Each way out of the room window leaves as much as it says: folding it away keeps everything,
// going back asks for the rooms, closing asks first and then dismisses a leader's team or leaves a
// member's, and quitting leaves the team and the room.
TEST_F(ManyTowerTest, EachWayOutOfTheRoomWindowLeavesWhatItSays) {
  // Each row gives the button, whether the player leads, the question asked, and how often four
  // messages must go out. Closing as the leader, for example, dismisses the team once and asks for
  // the rooms once, but sends no exit; quitting as a member leaves the team, leaves the room and
  // asks for the list.
  const struct {
    const char* tap;
    bool leader;
    const char* asks;  // The dialog's text key, if one opens.
    int exits, dismisses, room_lists, room_exits;
  } cases[] = {
      {"btn_min_window", false, nullptr, 0, 0, 0, 0},
      {"btn_return", false, nullptr, 0, 0, 1, 0},
      {"btn_close_window", false, "MemberQuit", 1, 0, 0, 0},
      {"btn_close_window", true, "LeaderQuit", 0, 1, 1, 0},
      {"btn_quit", false, "QuitTeamTip", 1, 0, 1, 1},
  };
  // One message type carries every room operation, so a plain count would mix asking for the list
  // with leaving a room.
  const auto operations = [this](int type) {
    int count = 0;
    for (const CSTeamFbRoomOperate& sent : Sent().All<CSTeamFbRoomOperate>()) {
      count += sent.operate_type == type ? 1 : 0;
    }
    return count;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Format("%s %d", c.tap, c.leader));
    PushTeam(c.leader ? Team({Member(Own(), "Aldric"), Member(201, "Marrow")})
                      : Team({Member(201, "Marrow"), Member(Own(), "Aldric")}));
    OpenRoomWindow();
    Sent().Clear();
    Tap(Format("ManyTowerTeamView/%s", c.tap));
    Wait(0.5);
    if (c.asks) {
      // The tap is a plain character pointer, so one side is made a string to compare the letters
      // and not the addresses. Only the quit button takes its question from the ManyTower texts.
      const std::string module = c.tap == std::string("btn_quit") ? "ManyTower" : "SpecialTeamFB";
      EXPECT_TRUE(Shows(Lang(module, c.asks)));
      // The question alone must not close anything; the window goes after the answer.
      EXPECT_TRUE(Ctrl().TeamView().IsOpen());
      Tap("Alert/btn_ok");
      Wait(0.5);
    }
    EXPECT_FALSE(Ctrl().TeamView().IsOpen());
    EXPECT_EQ(Sent().Count<CSExitTeam>(), c.exits);
    EXPECT_EQ(Sent().Count<CSDismissTeam>(), c.dismisses);
    EXPECT_EQ(operations(REQ_ROOM_LIST), c.room_lists);
    EXPECT_EQ(operations(EXIT_ROOM), c.room_exits);
  }
}

TEST_F(ManyTowerTest, ARoomIsMadeForAFreshTeamWithTheStandingLimit) {
  // A career is left in a slot on purpose, so that the check after the making of the room shows it
  // cleared.
  Model().GetCareerInfo()[0].index = 2;
  Ctrl().ViewOpen();
  Wait(0.5);
  Tap("ManyTowerView/btn_create_team");
  ASSERT_TRUE(Sent().Last<CSCreateTeam>());
  EXPECT_EQ(Sent().Last<CSCreateTeam>()->team_type, TEAM_TYPE::DUORENTAFANG);
  const std::optional<CSTeamFbRoomOperate> create = Sent().Last<CSTeamFbRoomOperate>();
  EXPECT_EQ(create->operate_type, CREATE_ROOM);
  EXPECT_EQ(create->param1, TEAM_TYPE::DUORENTAFANG);
  EXPECT_EQ(create->param2, 500);
  EXPECT_EQ(create->param3, 0);
  EXPECT_EQ(Model().GetCareerInfo(), ManyTowerCareerSlots{});
  Wait(0.5);
  EXPECT_TRUE(Ctrl().TeamView().IsOpen());
}

TEST_F(ManyTowerTest, TheRoomListOpensWithTheRoomWindowOnlyForThisDungeonsTeam) {
  // A team of type 0 belongs to no room of this dungeon, so the list opens alone. The same team
  // with the right type brings the room window with it.
  PushTeam(Team({Member(Own(), "Aldric")}, 0));
  Ctrl().ViewOpen();
  Wait(0.5);
  EXPECT_TRUE(Ctrl().RoomList().IsOpen());
  EXPECT_FALSE(Ctrl().TeamView().IsOpen());
  Ctrl().CloseView();
  PushTeam(Team({Member(Own(), "Aldric")}));
  Ctrl().ViewOpen();
  Wait(0.5);
  EXPECT_TRUE(Ctrl().TeamView().IsOpen());
  Ctrl().TeamView().Close();
  Ctrl().CloseView();
  EnterTower();
  // Inside a dungeon the opening is refused before it asks for anything. The list of messages is
  // emptied to prove that no request for rooms went out.
  Sent().Clear();
  Ctrl().ViewOpen();
  Wait(0.5);
  EXPECT_FALSE(Ctrl().RoomList().IsOpen());
  EXPECT_EQ(Sent().Count<CSTeamFbRoomOperate>(), 0);
  EXPECT_TRUE(Shows(Lang("Common", "UnOpenInFbTip")));
}

// ---- Inside the dungeon ------------------------------------------------------------------------

TEST_F(ManyTowerTest, ThePanelsStandWhileTheTeamIsInside) {
  EnterTower();
  EXPECT_TRUE(Ctrl().FbInfo().IsOpen());
  ASSERT_TRUE(Ctrl().SkillView());
  EXPECT_TRUE(Ctrl().SkillView()->IsOpen());
  ManyTowerSkillView* first = Ctrl().SkillView();
  Ctrl().FbSkillOpen();
  // A second opening must keep the existing view. A new one would lose the skills and cool-downs
  // shown on the first.
  EXPECT_EQ(Ctrl().SkillView(), first);
  EnterScene(kField, kMeadow);
  Wait(0.5);
  EXPECT_FALSE(Ctrl().FbInfo().IsOpen());
  // After leaving, the skill view is gone and its pointer null, while the info panel can still be
  // asked whether it is open. The closing call that follows must therefore bear having no view.
  EXPECT_FALSE(Ctrl().SkillView());
  Ctrl().FbSkillClose();  // None to close.
}

TEST_F(ManyTowerTest, TheInfoPanelShowsTheRun) {
  EnterTower();
  SCTeamTowerDefendInfo start = Run(0, 0);
  // With this reason the countdown runs over the thirty seconds before the first wave and not over
  // the 20 that Run carries. After 1.5 seconds 28.5 are left, shown rounded up as 00:29; two
  // seconds later it reads 00:27. No wave is under way yet, so the current one shows as 0.
  start.reason = 1;
  PushRun(start);
  Wait(1.5);
  EXPECT_EQ(TextOf("ManyTowerInfo/label_next_time"), "00:29");
  EXPECT_EQ(TextOf("ManyTowerInfo/label_current_wave"), "0");
  Wait(2);
  EXPECT_EQ(TextOf("ManyTowerInfo/label_next_time"), "00:27");
  SCTeamTowerDefendInfo hit = Run(4, 3, 12);
  // 259 of 1000 is 25.9 percent and shows as 25%, cut and not rounded.
  hit.life_tower_left_hp = 259;
  PushRun(hit);
  EXPECT_EQ(TextOf("ManyTowerInfo/label_left_percent"), "25%");
  EXPECT_EQ(TextOf("ManyTowerInfo/label_current_wave"), "5");
  EXPECT_EQ(TextOf("ManyTowerInfo/label_wipeout_wave"), "3");
  EXPECT_EQ(TextOf("ManyTowerInfo/label_allwave1"), "/10");
  // The life is redrawn, but the wave is not: wave 6 would show as 7, and the label keeps the 5
  // from before.
  hit.life_tower_left_hp = 0;
  hit.curr_wave = 6;
  PushRun(hit);
  EXPECT_EQ(TextOf("ManyTowerInfo/label_left_percent"), "0%");
  EXPECT_EQ(TextOf("ManyTowerInfo/label_current_wave"), "5");  // A fallen tower stops the redraw.
}

TEST_F(ManyTowerTest, TheInfoPanelsWordsStandInsideItsPlate) {
  EnterTower();
  // The run is pushed first so that the labels hold real words when their places are measured.
  PushRun(Run(4, 3));
  const Node* plate = FindNode("ManyTowerInfo/img_plate");
  ASSERT_NE(plate, nullptr);
  ExpectWordsOnThePlate(*FindNode("ManyTowerInfo/layout_left_panel"), *plate);
}

TEST_F(ManyTowerTest, TheNextWaveIsTheLeadersAndNeverPastTheLast) {
  EnterTower();
  PushTeam(Team({Member(201, "Marrow"), Member(Own(), "Aldric")}));
  PushRun(Run(3, 3));
  Tap("ManyTowerInfo/btn_tower_refresh");
  EXPECT_TRUE(Shows(Lang("ManyTower", "NoLeaderTips2")));
  // A member cannot tick the box either, so it has to stay off after his tap.
  Tap("ManyTowerInfo/btn_nohint_checkbox");
  EXPECT_FALSE(Ctrl().FbInfo().AutoNextWave());
  PushTeam(Team({Member(Own(), "Aldric"), Member(201, "Marrow")}));
  Tap("ManyTowerInfo/btn_tower_refresh");
  Tap("Alert/btn_ok");
  EXPECT_EQ(Sent().Count<CSTeamTowerDefendNextWave>(), 1);
  // kWaves - 1 is the last wave, as they count from 0. The leader is still asked, but his yes
  // brings a tip, and the number of requests stays at one.
  PushRun(Run(kWaves - 1, 8));
  Tap("ManyTowerInfo/btn_tower_refresh");
  Tap("Alert/btn_ok");
  EXPECT_TRUE(Shows(Lang("Dungeon", "WaveFull")));
  EXPECT_EQ(Sent().Count<CSTeamTowerDefendNextWave>(), 1);
}

TEST_F(ManyTowerTest, TheBoxBringsEachWaveOnceAndLeavesTheLastToTheServer) {
  EnterTower();
  PushTeam(Team({Member(Own(), "Aldric")}));
  Tap("ManyTowerInfo/btn_nohint_checkbox");
  ASSERT_TRUE(Ctrl().FbInfo().AutoNextWave());
  // The field thins out: one request, when only the tower is left.
  PushRun(Run(2, 2));
  for (const int movers : {3, 2, 1, 1}) {
    Movers(movers);
    Wait(0.5);
  }
  EXPECT_EQ(Sent().Count<CSTeamTowerDefendNextWave>(), 1);
  // A wave wiped out asks once, however many steps pass.
  PushRun(Run(3, 4));
  Wait(5);
  EXPECT_EQ(Sent().Count<CSTeamTowerDefendNextWave>(), 2);
  // At the last wave the box asks once as well, with no tip of its own: the server refuses.
  PushRun(Run(kWaves - 1, kWaves));
  Wait(5);
  EXPECT_EQ(Sent().Count<CSTeamTowerDefendNextWave>(), 3);
  EXPECT_FALSE(Shows(Lang("Dungeon", "WaveFull")));
  // The next visit asks for its waves afresh, the one the last visit ended on included.
  Ctrl().FbInfoClose();
  Ctrl().FbInfoOpen();
  Step(2);
  PushRun(Run(kWaves - 1, kWaves));
  Wait(1);
  EXPECT_EQ(Sent().Count<CSTeamTowerDefendNextWave>(), 4);
}

TEST_F(ManyTowerTest, SceneSkillsShowTheFirstFourOfTheRolesOwnType) {
  EnterTower();
  SCTeamTowerDefendInfo run = Run(0, 0);
  // Five skills are sent but the view has room for four, and the fifth belongs to another type.
  // The four buttons must follow the order of the attack skills.
  run.skill_list = {{{1}, {2}, {3}, {4}, {5}}};
  PushRun(run);
  ManyTowerSkillView& view = *Ctrl().SkillView();
  for (int k = 0; k < ManyTowerSkillView::kItems; ++k) {
    ASSERT_TRUE(view.Item(k)->Data());
    EXPECT_EQ(view.Item(k)->Data()->skill_id, kAttackSkills[k]);
  }
  // Skill 5 is the defence type's: the attacker's button keeps what it showed.
  run.skill_list = {{{5}}};
  PushRun(run);
  EXPECT_EQ(view.Item(0)->Data()->skill_id, 1);
}

TEST_F(ManyTowerTest, ACoolDownMasksTheButtonOfItsSkillOnly) {
  EnterTower();
  SCTeamTowerDefendInfo run = Run(0, 0);
  run.skill_list = {{{1}, {2}, {3}, {4}}};
  PushRun(run);
  ManyTowerSkillView& view = *Ctrl().SkillView();
  // Each scene type has a block of 50 skill indices, so base + 3 is skill 3 of this dungeon, shown
  // by the button at position 2.
  const int base = SkillData::SCENE_SKILL_ID_START + static_cast<int>(SceneType::ManyTowerFB) * 50;
  // Neither call may mask a button: the first index lies before this dungeon's block, and the
  // second is within it but has a length below zero.
  Ctrl().SetCdBySkillIndex(SkillData::SCENE_SKILL_ID_START, 5);
  Ctrl().SetCdBySkillIndex(base + 4, -2);
  Wait(0.2);
  for (int k = 0; k < ManyTowerSkillView::kItems; ++k) EXPECT_FALSE(view.Item(k)->InSkillCd());
  Ctrl().SetCdBySkillIndex(base + 3, 4);
  Wait(0.2);
  EXPECT_TRUE(view.Item(2)->InSkillCd());
  EXPECT_FALSE(view.Item(0)->InSkillCd());
  // A cool-down of no length is none: it neither masks nor ends the one that runs.
  Ctrl().SetCdBySkillIndex(base + 3, 0);
  Wait(0.2);
  EXPECT_TRUE(view.Item(2)->InSkillCd());
  Tap("ManyTowerSkillView/ph_skill_3");
  EXPECT_TRUE(Shows(Lang("Common", "SkillInCd")));
  // Together with the short waits above this passes the four seconds, so the mask must have ended
  // by itself.
  Wait(4);
  EXPECT_FALSE(view.Item(2)->InSkillCd());
}

TEST_F(ManyTowerTest, TheSkillsSlideToTheMiddleHighOrLowInThreeTenths) {
  EnterTower();
  ManyTowerSkillView& view = *Ctrl().SkillView();
  const float middle = Stage::Instance().ScreenSize().width / 2;
  // Halfway through the 0.3 seconds the view must not yet have arrived, which tells a slide from a
  // jump; after 0.35 it must stand exactly at its goal. The second round starts from the height
  // where the first one ended.
  for (const auto& [high, height] : {std::pair{true, 215.0F}, std::pair{false, 100.0F}}) {
    view.MoveToMiddle(high);
    Wait(0.15);
    EXPECT_NE(view.GetRootNode()->Position(), (Vec2{middle, height})) << high;
    Wait(0.2);
    EXPECT_EQ(view.GetRootNode()->Position(), (Vec2{middle, height})) << high;
  }
}

// The team's own tower logic is played here on the field, as no scene type selects it.
TEST_F(ManyTowerTest, TheTeamLogicGivesTheSkillWheelAwayAMomentInAndLeavesTheTeamOnLeaving) {
  EnterScene();
  PushTeam(Team({Member(Own(), "Aldric"), Member(201, "Marrow")}));
  // Switched off beforehand, so that finding it on after leaving proves that Out turned it back
  // on.
  tower_defence::SetTeamTowerAutoRefresh(false);
  const auto replaced = [] { return MainuiData::Instance().is_skill_bar_replaced; };
  {
    TeamManyTowerSceneLogic logic;
    logic.SetSceneType(SceneType::ManyTowerFB);
    logic.Enter(SceneType::Common, SceneType::ManyTowerFB);
    EXPECT_TRUE(Ctrl().FbInfo().IsOpen());
    ASSERT_TRUE(Ctrl().SkillView());
    EXPECT_FALSE(replaced());
    // The wheel is given away only after a delay. The extra 0.2 seconds keep the check clear of
    // the moment itself.
    Wait(TeamManyTowerSceneLogic::kSkillBarDelay + 0.2);
    EXPECT_TRUE(replaced());

    Sent().Clear();
    logic.Out(SceneType::ManyTowerFB, SceneType::Common);
    EXPECT_FALSE(Ctrl().FbInfo().IsOpen());
    EXPECT_FALSE(Ctrl().SkillView());
    EXPECT_FALSE(replaced());
    EXPECT_TRUE(tower_defence::TeamTowerAutoRefresh());
    EXPECT_EQ(Sent().Count<CSExitTeam>(), 1);
  }
  // Left before the moment is up, the wheel stays where it is.
  TeamManyTowerSceneLogic logic;
  logic.Enter(SceneType::Common, SceneType::ManyTowerFB);
  logic.Out(SceneType::ManyTowerFB, SceneType::Common);
  // Waiting on after an early exit shows that the pending change was dropped and does not strike
  // once the player is outside.
  Wait(1);
  EXPECT_FALSE(replaced());
}

TEST_F(ManyTowerTest, TheTeamLogicTakesEveryTowerSkillOutOfTheSkillModel) {
  EnterTower();
  // The run names skills by their base ids, while the skill model files them under ids moved into
  // the scene's block, so each lookup needs this step.
  const auto scene_id = [](int base_id) {
    return SkillData::TransferSkillId(base_id, SceneType::ManyTowerFB);
  };
  // Index 0 holds an ordinary skill from outside the tower, which the removal has to leave alone.
  SCSkillListInfoAck skills{.skill_list = {{0, {.index = 0, .skill_id = 1, .level = 1}}}};
  for (const int base_id : {1, 2, 5}) {
    const int id = scene_id(base_id);
    skills.skill_list[id] = {.index = id, .skill_id = id, .level = 1};
  }
  Push(skills);
  SCTeamTowerDefendInfo run = Run(0, 0);
  // Only 1 and 5 are in the run, though 2 is filed under a tower id too. Skill 5 is of the defence
  // type and still goes, since the removal follows the run's list and not the player's part.
  run.skill_list = {{{1}, {5}}};
  PushRun(run);
  const auto filed = [](int index) { return SkillData::Instance().GetSkillInfoByIndex(index); };
  TeamManyTowerSceneLogic::RemoveAllSceneSkill();
  EXPECT_FALSE(filed(scene_id(1)) || filed(scene_id(5)));
  EXPECT_TRUE(filed(scene_id(2))) << "not among the tower's own";
  EXPECT_TRUE(filed(0));
}

}  // namespace
}  // namespace corvanth
