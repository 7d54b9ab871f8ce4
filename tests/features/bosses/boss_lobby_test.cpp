/*
 * Exercises the boss lobby from its list rules to its windows: tabs and layers, following,
 * entering a ground, kill records, forenotices and the confirmation dialog. Most tests push server
 * messages to fill the boss data, open the lobby through the controller, tap nodes and then
 * compare the requests sent and the windows shown. Opening the lobby sends requests of its own, so
 * tests that look at a later tap's requests first clear the sent list. The dialog tests build a
 * BossAlert by themselves and need no lobby.
 */
#include "features/bosses/lobby/boss_lobby.h"
#include "base/format.h"
#include "engine/nodes/sprite.h"
#include "features/bosses/boss_ctrl.h"
#include "features/bosses/boss_follow.h"
#include "features/bosses/lobby/boss_alert.h"
#include "features/bosses/lobby/boss_kill_record_view.h"
#include "features/bosses/lobby/boss_list_page.h"
#include "features/bosses/lobby/boss_view.h"
#include "features/bosses/lobby/dabao_enter_consum_view.h"
#include "framework/constants/colors.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "player/activity/activity_seams.h"
#include "player/role/role_data.h"
#include "protocol/activity_type.h"
#include "protocol/boss.h"
#include "protocol/boss_cross.h"
#include "protocol/boss_sacred.h"
#include "protocol/boss_shengyin.h"
#include "protocol/game_enum.h"
#include "protocol/vip.h"
#include "support/client_fixture.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

// Of the content: world bosses 3001 to 3010 in grounds 300 to 309, dabao bosses 3101 to 3104 on
// two layers, VIP bosses 3201 to 3206 one a hall.
constexpr int kWorldBoss = 3001;
constexpr int kVipHallTwoBoss = 3202;

// Sets the boss's own level, the one field that these cases vary; the place in the argument
// becomes the place in the list.
std::vector<BossListRow> Levels(std::vector<int> levels) {
  std::vector<BossListRow> list;
  for (const int level : levels) list.push_back({.boss_level = level});
  return list;
}

TEST(BossListRulesTest, TheWorldListStartsAtTheBossOfTheRolesLevelOrTheLastBelowIt) {
  struct Case {
    std::vector<int> levels;
    int position;
  };
  const Case cases[] = {
      {{50, 60, 70}, 2},  // The boss of the role's own level.
      {{50, 55, 70}, 2},  // The last one below it.
      {{70, 80}, 1},      // All above: the first.
      {{10, 20, 30}, 3},  // All below: the last.
  };
  // Positions count from 1 and the role is level 60 throughout: with 50, 55 and 70 the last boss
  // not above it is 55, so 2.
  for (const Case& c : cases) {
    EXPECT_EQ(BossListPage::DefaultWorldPosition(Levels(c.levels), 60), c.position)
        << c.levels.front();
  }
}

TEST(BossListRulesTest, TheVipTabStartsOnTheHallOfTheVipLevel) {
  // The hall is the VIP level less 3, held between 1 and 6: VIP 5 gives 2, VIP 0 would give -3 and
  // becomes 1, and VIP 12 would give 9 and becomes 6.
  for (const auto& [vip, layer] : {std::pair{5, 2}, {3, 1}, {0, 1}, {12, 6}}) {
    EXPECT_EQ(BossListPage::DefaultVipLayer(vip), layer) << "VIP " << vip;
  }
}

// The lobby as the controller keeps it, with the bosses alive and nobody following.
class BossLobbyTest : public ClientTest {
 protected:
  // The boss lists are pushed before a test opens the lobby, so its pages find their records at
  // once. No record is marked as followed, which the following test relies on when it expects 0 at
  // first.
  void SetUp() override {
    StartClient();
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 400);
    std::vector<BossRefreshInfo> world;
    for (int boss_id = 3001; boss_id <= 3010; ++boss_id) world.push_back({.boss_id = boss_id});
    Push(SCWorldBossInfo{.tire_value = 1, .boss_list = world});
    Push(SCDongKuBossAllInfo{.layer_count = 2,
                             .all_boss_list = {{{{.boss_id = 3101}, {.boss_id = 3102}}},
                                               {{{.boss_id = 3103}, {.boss_id = 3104}}}}});
    // Each hall gets the boss 3200 plus its number, so hall 2 holds 3202 and hall 1 holds 3201.
    for (int layer = 1; layer <= 6; ++layer) {
      Push(SCVipBossLayerInfo{.layer = layer, .boss_list = {{.boss_id = 3200 + layer}}});
    }
  }

  void SetVip(int level) { RoleData::Instance().SetMainRoleVoValue(&RoleVo::vip_level, level); }

  // Without a boss id the tab picks its own layer and boss; with one, the boss decides and may
  // even override the tab. The wait gives the window time to open before its nodes are looked up.
  void OpenAt(int tab, std::optional<int> boss_id = {}) {
    BossCtrl::Instance().Open(tab, boss_id);
    Wait(0.5);
  }

  BossView& Lobby() { return BossCtrl::Instance().Lobby().View(); }
  // Dereferences the found page unchecked, so open the lobby on that tab before calling it.
  BossListPage& Page(int tab) { return *Lobby().FindPage<BossListPage>(tab); }
  BossAlert& Reminder() { return Lobby().FollowReminder(); }

  // Several requests share this one message and differ in opera_type, so counting the message
  // alone would mix following with asking for lists. The matches stay in the order in which Sent()
  // gives them.
  std::vector<CSWorldBossReq> WorldRequests(int opera_type) {
    std::vector<CSWorldBossReq> found;
    for (const CSWorldBossReq& req : Sent().All<CSWorldBossReq>()) {
      if (req.opera_type == opera_type) found.push_back(req);
    }
    return found;
  }

  // Reads the client's own record, which shows whether following was marked there and not merely
  // requested. The boss must be one of those pushed in SetUp, as the record is dereferenced
  // unchecked.
  int Concern(int boss_id) {
    return BossCtrl::Instance().Data().GetBossRefreshInfoByBossId(boss_id)->is_concern;
  }
};

TEST_F(BossLobbyTest, TheLobbyIsHeadedByItsTitlePicture) {
  OpenAt(BossViewIndex::WorldBoss);
  EXPECT_THAT(TitlePictures("BossView"),
              testing::Contains(std::string(ResPath::GetWord("word_boss"))));
}

TEST_F(BossLobbyTest, OpeningAsksForEveryKindOnceAndAnotherTabAsksNothing) {
  OpenAt(BossViewIndex::WorldBoss);
  EXPECT_EQ(WorldRequests(BossReqType::ALLINFO).size(), 1u);
  EXPECT_EQ(WorldRequests(BossReqType::DROP_HISTORY).size(), 1u);
  EXPECT_EQ(Sent().Count<CSDongKuBossEnterReq>(), 1);
  EXPECT_EQ(Sent().Count<CSShangGuBossEnterReq>(), 1);
  const std::optional<CSCrossShengYinFbReq> totems = Sent().Last<CSCrossShengYinFbReq>();
  ASSERT_TRUE(totems.has_value());
  EXPECT_EQ(totems->opera_type, GameEnum::SHENGYINFB_TYPE_GET_REFRESH_TIME);
  // From here on the list holds just what the change of tab sends; the lobby is still open, so the
  // lists are not asked for again.
  Sent().Clear();
  OpenAt(BossViewIndex::VipBoss);
  EXPECT_EQ(Lobby().GetShowIndex(), BossViewIndex::VipBoss);
  EXPECT_EQ(Sent().Count<CSWorldBossReq>(), 0);
}

// A reminder closed unanswered leaves the boss unfollowed; once it is switched off, following
// goes out at once.
TEST_F(BossLobbyTest, FollowingIsMarkedOnlyWhenItsRequestGoesOut) {
  OpenAt(BossViewIndex::WorldBoss);
  const int boss_id = Page(BossViewIndex::WorldBoss).CurrentBossId();
  Sent().Clear();
  Tap("check_follow");
  ASSERT_TRUE(Reminder().IsOpen());
  // A close by the system counts as no answer: no request, no mark in the record and no tick on
  // the page.
  Reminder().Close(CloseReason::kSystem);
  Step(2);
  EXPECT_TRUE(WorldRequests(BossReqType::CONCERN).empty());
  EXPECT_EQ(Concern(boss_id), 0);
  EXPECT_FALSE(Page(BossViewIndex::WorldBoss).IsFollowTicked());

  Tap("check_follow");
  // Ticking this box before the OK is what lets the later follow skip the reminder.
  Tap("BossAlert/check_no_tip");
  Tap("BossAlert/btn_ok");
  ASSERT_EQ(WorldRequests(BossReqType::CONCERN).size(), 1u);
  EXPECT_EQ(WorldRequests(BossReqType::CONCERN)[0].param2, 1);
  EXPECT_EQ(Concern(boss_id), 1);

  Tap("check_follow");  // Stops at once.
  Tap("check_follow");  // Follows again, unasked.
  Step(2);
  EXPECT_FALSE(Reminder().IsOpen());
  // The requests add up over the whole test: the OK sent 1, stopping sent 0 and following again
  // sent 1, so param2 reads 1, 0, 1.
  const std::vector<CSWorldBossReq> sent = WorldRequests(BossReqType::CONCERN);
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[1].param2, 0);
  EXPECT_EQ(sent[2].param2, 1);
  EXPECT_EQ(Concern(boss_id), 1);
}

// Before the server has told of any world boss, none can be followed: the tick stays as it was.
class BossLobbyUntoldTest : public ClientTest {};

TEST_F(BossLobbyUntoldTest, ABossWithoutItsRecordIsNotFollowed) {
  StartClient();
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 400);
  BossCtrl::Instance().Open(BossViewIndex::WorldBoss, std::nullopt);
  Wait(0.5);
  const auto* page =
      BossCtrl::Instance().Lobby().View().FindPage<BossListPage>(BossViewIndex::WorldBoss);
  ASSERT_NE(page, nullptr);
  // Opening has already sent world boss requests, which would spoil the count of 0 below.
  Sent().Clear();
  Tap("check_follow");
  Step(2);
  EXPECT_FALSE(BossCtrl::Instance().Lobby().View().FollowReminder().IsOpen());
  EXPECT_FALSE(page->IsFollowTicked());
  EXPECT_EQ(Sent().Count<CSWorldBossReq>(), 0);
}

TEST_F(BossLobbyTest, WithoutVipTheDeeperHallsAreRefusedAndHuntingOnlyOpensTheGate) {
  SetVip(0);
  OpenAt(BossViewIndex::VipBoss);
  ASSERT_EQ(Page(BossViewIndex::VipBoss).SelectedLayer(), 1);
  // The refusal must leave the choice where it was, so hall 1 is still selected after the tap.
  Tap("BossView/\"Hall III\"");
  EXPECT_TRUE(Shows(Lang("Boss", "NoVip")));
  EXPECT_EQ(Page(BossViewIndex::VipBoss).SelectedLayer(), 1);

  Sent().Clear();
  Tap("btn_go");
  Step(2);
  // Hunting without VIP opens the gate window and shows a message instead of sending an entry
  // request of either kind.
  EXPECT_TRUE(BossCtrl::Instance().Lobby().VipGate().IsOpen());
  EXPECT_TRUE(Shows(Lang("Boss", "BeVipCanEnter")));
  EXPECT_EQ(Sent().Count<CSVipBossEnterReq>(), 0);
  EXPECT_EQ(Sent().Count<CSWorldBossReq>(), 0);
}

TEST_F(BossLobbyTest, AVipAtTheHallsLevelEntersAtOnce) {
  SetVip(4);  // Hall 1 by VIP 4 - 3; it asks for VIP 1.
  OpenAt(BossViewIndex::VipBoss);
  Sent().Clear();
  Tap("btn_go");
  const auto enter = Sent().Last<CSVipBossEnterReq>();
  ASSERT_TRUE(enter);
  EXPECT_EQ(enter->opera_type, BossReqType::ENTER);
  // The request carries the hall first and then its boss.
  EXPECT_EQ(enter->param1, 1);
  EXPECT_EQ(enter->param2, 3201);
}

TEST_F(BossLobbyTest, ABossNamedByTheOpenerChoosesItsTabAndLayer) {
  struct Case {
    int boss_id;
    int tab;
    int layer;
  };
  // VIP 6 would start on hall 3, and a role of level 400 on the lower caverns.
  SetVip(6);
  // Both cases ask for the world tab, yet the named boss wins: 3202 leads to the VIP tab on hall 2
  // and 3101 to the dabao tab on layer 1.
  for (const Case c : {Case{kVipHallTwoBoss, BossViewIndex::VipBoss, 2},
                       Case{3101, BossViewIndex::DabaoBoss, 1}}) {
    OpenAt(BossViewIndex::WorldBoss, c.boss_id);
    EXPECT_EQ(Lobby().GetShowIndex(), c.tab);
    EXPECT_EQ(Page(c.tab).SelectedLayer(), c.layer);
    EXPECT_EQ(Page(c.tab).CurrentBossId(), c.boss_id);
    // Closing between the cases makes each one a fresh opening, with no layer left over from the
    // one before.
    Lobby().Close();
    Step(2);
  }
  // With no boss named, the role's level decides again, and level 400 starts on layer 2.
  OpenAt(BossViewIndex::DabaoBoss);
  EXPECT_EQ(Page(BossViewIndex::DabaoBoss).SelectedLayer(), 2);
}

// Six VIP halls take two rows of buttons, the two cavern layers one, and the world tab none: the
// boss list reaches up to the last row there is.
TEST_F(BossLobbyTest, TheBossListTakesTheRoomOfTheLayerRowsThatATabLacks) {
  // Opens the tab before measuring, since the page's list has to be laid out for its own number of
  // layer rows.
  const auto list_height = [this](int tab) {
    OpenAt(tab);
    return Page(tab).GetNode("ph_boss_list").ContentSize().height;
  };
  const float vip = list_height(BossViewIndex::VipBoss);
  const float dabao = list_height(BossViewIndex::DabaoBoss);
  const float world = list_height(BossViewIndex::WorldBoss);
  constexpr float kLayerRow = 44 + 6;  // A row of buttons and the gap above it.
  // Two rows against one differ by a single row of 44 and its gap of 6, so the dabao list is 50
  // higher.
  EXPECT_FLOAT_EQ(dabao - vip, kLayerRow);
  // The world tab's gain is checked as a lower bound, more than half a row or 25, and not as an
  // exact height.
  EXPECT_GT(world, dabao + kLayerRow / 2);
}

// The chosen layer is told by its button's own picture and words alone; the chosen boss by the
// list's gold frame over its row.
TEST_F(BossLobbyTest, TheChosenLayerAndBossShowTheirOwnLooks) {
  SetVip(6);
  OpenAt(BossViewIndex::VipBoss);
  // Counts the direct children that are sprites, and gives -1 when the node itself is missing so
  // that this differs from a node without pictures.
  const auto sprites = [](std::string_view path) {
    const Node* node = FindNode(path);
    if (node == nullptr) return -1;
    int count = 0;
    for (const auto& child : node->Children())
      count += dynamic_cast<const Sprite*>(child.get()) ? 1 : 0;
    return count;
  };
  const auto background = [](int layer) {
    const auto* bg = dynamic_cast<const Sprite*>(
        FindNode(Format("BossView/ph_layer_list_%d/img_layer_bg", layer)));
    return bg ? bg->PicturePath() : std::string();
  };
  // VIP 6 starts on hall 3, so button 3 must wear the chosen picture and button 2 the ordinary
  // one.
  EXPECT_EQ(background(3), ResPath::GetCommon("btn_102"));
  EXPECT_EQ(background(2), ResPath::GetCommon("btn_101"));
  // Equal counts show that no extra frame is laid over the chosen button.
  EXPECT_EQ(sprites("BossView/ph_layer_list_3"), sprites("BossView/ph_layer_list_2"));
  const auto* frame = dynamic_cast<const Sprite*>(FindNode("BossView/ph_boss_list_1/img_select"));
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->PicturePath(), ResPath::GetBoss("world_boss_select"));
}

TEST_F(BossLobbyTest, ADabaoHuntShowsTheTicketsItLacksAndStillEnters) {
  OpenAt(BossViewIndex::DabaoBoss);
  Sent().Clear();
  Tap("btn_go");
  Step(2);
  ASSERT_TRUE(BossCtrl::Instance().Lobby().EnterConsum().IsOpen());
  // No ticket held of the one needed; the dialog tells of the lack but does not block the entry.
  EXPECT_TRUE(Shows("0/1"));
  EXPECT_EQ(Sent().Count<CSDongKuBossEnterReq>(), 0);
  Tap("btn_enter");
  const auto enter = Sent().Last<CSDongKuBossEnterReq>();
  ASSERT_TRUE(enter);
  EXPECT_EQ(enter->opera_type, BossReqType::ENTER);
  EXPECT_EQ(enter->param1, Page(BossViewIndex::DabaoBoss).SelectedLayer());
  EXPECT_EQ(enter->param2, Page(BossViewIndex::DabaoBoss).CurrentBossId());
}

TEST_F(BossLobbyTest, OnACrossServerOnlyTheCrossKindsAreOpen) {
  GLOBAL_CONFIG().is_on_cross_server = true;
  Lobby().Open(BossViewIndex::KFBoss);
  Step(2);
  const std::vector<int> open = Lobby().OpenTabs();
  EXPECT_FALSE(std::count(open.begin(), open.end(), BossViewIndex::WorldBoss));
  Lobby().Close();
  // The flag is global, so it is put back before the lobby opens again; the world tab must then be
  // open as usual.
  GLOBAL_CONFIG().is_on_cross_server = false;
  Lobby().Open(BossViewIndex::WorldBoss);
  Step(2);
  EXPECT_EQ(Lobby().GetShowIndex(), BossViewIndex::WorldBoss);
}

TEST_F(BossLobbyTest, KillersNamesAreShownAsWrittenAndDrawNoMarkup) {
  OpenAt(BossViewIndex::WorldBoss);
  const int boss_id = Page(BossViewIndex::WorldBoss).CurrentBossId();
  const std::string name = "{color;ff0000;Ash}";
  Push(SCWorldBossOnDie{.boss_id = boss_id,
                        .next_refresh_time = static_cast<int64_t>(TimeCtrl::GetServerTime()) + 60,
                        .kill_boss_time = 100,
                        .killer_name = name});
  BossCtrl::Instance().OpenKillRecordView();
  Step(3);
  // The whole string, braces included, must be readable; had it been taken as markup, just the
  // name inside would show.
  EXPECT_TRUE(Shows(name));
}

// The chosen boss's kills; in the sacred mode the sacred boss's, until the window closes.
TEST_F(BossLobbyTest, TheKillRecordListsTheChosenBossOrTheSacredOneUntilItCloses) {
  OpenAt(BossViewIndex::WorldBoss);
  const int boss_id = Page(BossViewIndex::WorldBoss).CurrentBossId();
  Push(SCWorldBossOnDie{.boss_id = boss_id, .kill_boss_time = 100, .killer_name = "Wren"});
  BossKillRecordView& record = BossCtrl::Instance().Lobby().KillRecord();
  // Sacred kills are stored ahead, yet the first opening must still list the chosen boss's kills,
  // as the mode has not been switched on.
  record.SetSacredKills({{.kill_boss_time = 200, .last_killer_name = "Ashwing"}});
  BossCtrl::Instance().OpenKillRecordView();
  Step(3);
  EXPECT_TRUE(Shows("Wren"));
  BossCtrl::Instance().SetShengyuBossRecord(true);
  Step(3);
  EXPECT_TRUE(Shows("Ashwing"));
  EXPECT_FALSE(Shows("Wren"));
  // Closing ends the sacred mode, so the next opening is back to the chosen boss without anyone
  // switching it off.
  record.Close();
  Step(2);
  EXPECT_FALSE(record.IsSacredMode());
  BossCtrl::Instance().OpenKillRecordView();
  Step(3);
  EXPECT_TRUE(Shows("Wren"));
}

TEST_F(BossLobbyTest, AForenoticeEntersTheBossesGroundOnItsLayer) {
  struct Case {
    int kind;
    int boss_id;
  };
  for (const Case c :
       {Case{BossSceneKind::kWorld, kWorldBoss}, Case{BossSceneKind::kDabao, 3103}}) {
    // Layer 9 matches neither boss. SetUp puts 3103 on the second layer, so an entry with 2 proves
    // that the layer was looked up from the boss.
    Push(SCWorldBossForenotice{.boss_type = c.kind, .boss_id = c.boss_id, .layer = 9});
    Step(2);
    Sent().Clear();
    Tap("btn_forenotice_go");
    Step(2);
    EXPECT_FALSE(IsShown("BossForenoticeView"));
    if (c.kind == BossSceneKind::kWorld) {
      ASSERT_TRUE(Sent().Last<CSWorldBossReq>());
      EXPECT_EQ(Sent().Last<CSWorldBossReq>()->param1, kWorldBoss);
    } else {
      const auto enter = Sent().Last<CSDongKuBossEnterReq>();
      ASSERT_TRUE(enter);
      EXPECT_EQ(enter->param1, 2);  // The boss's layer, not the notice's.
      EXPECT_EQ(enter->param2, 3103);
    }
  }
}

// The notice stands over whatever window is open, and a tap beside it puts it away, leaving the
// window as it was.
TEST_F(BossLobbyTest, AForenoticeOverAWindowGoesAtATapBesideIt) {
  Play("route role_view\nuntil RoleView");
  Push(SCWorldBossForenotice{.boss_type = BossSceneKind::kWorld, .boss_id = kWorldBoss});
  Step(2);
  ASSERT_TRUE(IsShown("BossForenoticeView"));
  SaveShot("boss_forenotice_over_a_window");
  // The point has to lie outside the notice, so a change of its size or place may call for another
  // one.
  Play("tap 300 400");
  Step(2);
  EXPECT_FALSE(IsShown("BossForenoticeView"));
  EXPECT_TRUE(IsShown("RoleView"));
}

// Every level is written after the name, the lowest too.
TEST(BossNameTest, TheLevelAlwaysFollowsTheName) {
  const struct {
    int level;
    const char* text;
  } cases[] = {{0, "Kaelor Lv.0"}, {1, "Kaelor Lv.1"}, {2, "Kaelor Lv.2"}, {150, "Kaelor Lv.150"}};
  for (const auto& [level, text] : cases) EXPECT_EQ(BossNameWithLevel("Kaelor", level), text);
}

// The cross-server and ancient bosses are found in their own lists; a sacred notice arrives too,
// and with a boss that no list holds its go button does nothing.
TEST_F(BossLobbyTest, AForenoticeFindsItsBossInTheCrossAndAncientListsToo) {
  std::vector<std::pair<int, int>> hops;
  // A recorder stands in for the jump to the cross-server ground, so the test can check the
  // activity and layer asked for.
  const Token hop = ActivitySeams::Instance().cross_start.Override(
      [&hops](int activity, int layer) { hops.emplace_back(activity, layer); });
  Push(SCCrossBossForenotice{.boss_id = 3411, .layer = 1});
  Step(2);
  EXPECT_EQ(TextOf("BossForenoticeView/lbl_boss_name"), "Rift Warden Kaelor Lv.150");
  Tap("btn_forenotice_go");
  Step(2);
  EXPECT_THAT(hops, testing::ElementsAre(std::pair(ACTIVITY_TYPE::KF_BOSS, 1)));
  EXPECT_FALSE(IsShown("BossForenoticeView"));

  Push(SCWorldBossForenotice{.boss_type = BossSceneKind::kShangGu, .boss_id = 3436, .layer = 1});
  Step(2);
  EXPECT_EQ(TextOf("BossForenoticeView/lbl_boss_name"), "Thornback Elder Lv.120");
  Sent().Clear();
  Tap("btn_forenotice_go");
  Step(2);
  ASSERT_TRUE(Sent().Last<CSShangGuBossEnterReq>());
  EXPECT_EQ(Sent().Last<CSShangGuBossEnterReq>()->param2, 3436);

  // No list pushed or looked up here holds 3301 as a sacred boss, so the tap finds no ground to go
  // to: the notice stays and nothing at all is sent.
  Push(SCSacredBossForenotice{.boss_id = 3301, .layer = 1});
  Step(2);
  ASSERT_TRUE(IsShown("BossForenoticeView"));
  Sent().Clear();
  Tap("btn_forenotice_go");
  Step(2);
  EXPECT_TRUE(IsShown("BossForenoticeView"));
  EXPECT_TRUE(Sent().Types().empty());
}

// ---- The boss dialog ----

class BossAlertTest : public ClientTest {};

TEST_F(BossAlertTest, ItTellsHowItWasClosedAndCallsItsCloseActionOnlyForOtherCloses) {
  int closes = 0;
  BossAlert alert({.content = "Go?",
                   .ok = [](bool, const std::any&) { return true; },
                   .close = [&closes] { ++closes; }});
  alert.Open();
  Step(2);
  Tap("BossAlert/btn_ok");
  EXPECT_EQ(alert.LastCloseKind(), BossAlert::CloseKind::kOk);
  EXPECT_EQ(closes, 0);

  alert.Open();
  Step(2);
  Tap("BossAlert/btn_close_alert");
  EXPECT_EQ(alert.LastCloseKind(), BossAlert::CloseKind::kOther);
  EXPECT_EQ(closes, 1);

  // Open for 4 seconds it is still there, and at 5.5 it has passed its 5 and is gone. Closing by
  // time counts as another close, which brings the calls to 2.
  alert.SetAutoCloseTime(5);
  alert.Open();
  Wait(4);
  EXPECT_TRUE(alert.IsOpen());
  Wait(1.5);
  EXPECT_FALSE(alert.IsOpen());
  EXPECT_EQ(closes, 2);
}

TEST_F(BossAlertTest, AFalseAnswerKeepsItOpenAndATickedBoxAnswersLaterOpeningsUnasked) {
  int oks = 0;
  bool keep = true;
  BossAlert alert({.ok =
                       [&](bool, const std::any&) {
                         ++oks;
                         // The answer follows the captured flag, so the same dialog first refuses
                         // to close and later agrees.
                         return !keep;
                       },
                   .show_check_box = true});
  alert.SetCheckBoxDefaultSelect(false);
  alert.Open();
  Step(2);
  Tap("BossAlert/btn_ok");
  EXPECT_TRUE(alert.IsOpen());
  keep = false;
  Tap("BossAlert/check_no_tip");
  Tap("BossAlert/btn_ok");
  EXPECT_FALSE(alert.IsOpen());
  EXPECT_EQ(oks, 2);
  // With the box ticked, opening runs the OK action at once instead of showing the dialog, which
  // is why the count goes from 2 to 3 with no tap.
  alert.Open();
  Step(2);
  EXPECT_FALSE(alert.IsOpen());
  EXPECT_EQ(oks, 3);
  EXPECT_FALSE(alert.GetIsShowTips());
}

// A label without a colour of its own is deep brown; one given its colour keeps it.
TEST_F(BossAlertTest, ALabelIsDeepBrownUnlessGivenItsOwnColour) {
  BossAlert alert({.content = "Go?"});
  for (const auto& [color, expected] :
       {std::pair{std::optional<Color>{}, COLOR3B::DEEP_BROWN},
        std::pair{std::optional<Color>{COLOR3B::GREEN}, COLOR3B::GREEN}}) {
    // The label is set before each opening, and the dialog is closed at the end of each round so
    // that the next one opens with its own colour.
    alert.SetLableString("Follow it", 0, 0, color);
    alert.Open();
    Step(2);
    const auto* label = dynamic_cast<const RichText*>(FindNode("BossAlert/rich_label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Style().color, expected);
    EXPECT_EQ(label->Style().size, 20);
    alert.Close();
    Step(2);
  }
}

}  // namespace
}  // namespace corvanth
