/*
 * Plays the login flow from the sign-in form to the game and back through restarts, lost
 * connections and hops between servers, and checks how the windows look on the way. Actions go
 * through taps, typed scripts and pushed server messages; results are read from the shown nodes,
 * the messages sent, the login record and the practice server's own list of players. The login
 * record carries a session across a restart, so the replay tests write it before they leave the
 * game. Where timing matters, a step such as the scene preload or the HUD check is replaced by one
 * that the test controls, for as long as it holds the returned token. The last tests check role
 * names and the offered profession without going through the login windows.
 */
#include <algorithm>
#include <climits>
#include <set>
#include <tuple>

#include "base/files.h"
#include "base/maths.h"
#include "base/random.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/imaging.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/resources/resource_mgr.h"
#include "engine/stage/stage.h"
#include "features/hud/mainui_ctrl.h"
#include "features/login/connection_keeper.h"
#include "features/login/login_controller.h"
#include "features/login/login_record.h"
#include "features/login/main_prober.h"
#include "features/login/perload_ctrl.h"
#include "features/login/role_names.h"
#include "features/login/windows/login_view.h"
#include "framework/constants/colors.h"
#include "framework/game_net.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/restart.h"
#include "framework/scene_events.h"
#include "framework/values/vo_store.h"
#include "platform/key_value_store.h"
#include "platform/native_bridge.h"
#include "practice/server.h"
#include "protocol/connection.h"
#include "support/client_fixture.h"
#include "ui/widgets/edit_box.h"
#include "ui/widgets/edit_field.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

LoginController& Login() { return LoginController::Instance(); }

// The helpers build on one another: OpenRoles signs in first, and CreateNamed needs the creation
// window to be open already.
class LoginTest : public PracticeTest {
 protected:
  void SignIn(std::string_view account) {
    Play(Format("tap edit_idinput_1\ntype %s\ntap layout_btn_login", account));
  }

  // Leads to the role choice or the role creation, depending on the account. The steps at the end
  // give the server's role list time to arrive.
  void OpenRoles(std::string_view account) {
    SignIn(account);
    Tap("LoginView/btn_enter");
    Step(10);
  }

  // Writes into the box directly instead of typing. The node is used unchecked, so the creation
  // window must be open.
  void CreateNamed(std::string_view name) {
    static_cast<EditBox*>(FindNode("edit_name"))->SetText(name);
    Tap("RoleCreateView/btn_enter");
  }

  // What the cross-server hop does. Returns whether any choice was put to the player.
  bool ReplayShowsAScreen() {
    // The request for a replay has to be in the record before the game is left, since it is what
    // tells the next login to go on without the player.
    LoginRecord::AskForReplay();
    LoginController::ExitReq();
    bool shown = false;
    EXPECT_TRUE(WaitFor([&] {
      // Collected over all polls, so a window that flashes up for a moment still counts.
      shown |= IsShown("AgentLoginView") || IsShown("btn_enter") || IsShown("Alert");
      // Both conditions are needed: the player is still in the game at the start of the replay, so
      // being in the game alone would not show that the replay has run.
      return !LoginRecord::IsReplayAsked() && Login().IsInGame();
    }));
    return shown;
  }

  // Asks the server and not the client who is playing. It throws when nobody is in the game.
  std::string PlayerName() { return Server().Players().at(0)->role.role_name; }
};

using PreloadTest = ClientTest;

// A listener set later takes the place of the one before it and hears the loads to their end.
TEST_F(PreloadTest, ALaterListenerTakesThePlaceOfTheFirst) {
  PerloadCtrl& preload = PerloadCtrl::Instance();
  std::vector<double> first;
  std::vector<double> second;
  // With nothing asked for yet, the share already stands at complete and not at zero, so a caller
  // that waits for it does not hang.
  EXPECT_DOUBLE_EQ(preload.GetPercent(), PerloadCtrl::kComplete);
  preload.Start([&first](double percent) { first.push_back(percent); });
  EXPECT_DOUBLE_EQ(preload.GetPercent(), 0);
  // The token is kept to the end of the test so that the second listener stays connected. The
  // first has heard nothing by then, and must hear nothing afterwards.
  const Token kept =
      preload.SetCallbackFunc([&second](double percent) { second.push_back(percent); });
  ASSERT_TRUE(WaitFor([&] { return preload.GetPercent() >= PerloadCtrl::kComplete; }));
  EXPECT_THAT(first, testing::IsEmpty());
  // Seven atlases of equal weight: each completion moves the share by a seventh, not rounded.
  ASSERT_EQ(second.size(), 7U);
  for (size_t done = 1; done <= second.size(); ++done) {
    // After the third atlas, for example, the share is exactly three sevenths of kComplete.
    EXPECT_DOUBLE_EQ(second[done - 1], PerloadCtrl::kComplete * static_cast<double>(done) / 7);
  }

  // Asking again adds as much again to wait for: the finished half stays counted.
  preload.Start();
  // Seven loads are finished out of fourteen asked for, which gives one half.
  EXPECT_DOUBLE_EQ(preload.GetPercent(), PerloadCtrl::kComplete / 2);
  ASSERT_TRUE(WaitFor([&] { return preload.GetPercent() >= PerloadCtrl::kComplete; }));
}

// The default background has six decorations and petals that hold their atlas while they fall; a
// channel's own picture stands alone.
TEST_F(LoginTest, OnlyTheDefaultBackgroundIsDecorated) {
  constexpr std::string_view kPetals = "res/xui/ps.png";
  // The default picture comes first, on the client that is already running. The second pass stores
  // a channel picture and starts the client anew, so that the login window is built with it.
  for (const bool channel_picture : {false, true}) {
    if (channel_picture) {
      const TemporaryFolder folder;
      ASSERT_TRUE(SavePng(Bitmap(4, 4, Color::Rgb(0x203040)), folder.Path() / "bg.png"));
      // The bytes are read before the temporary folder goes at the end of this block. They are PNG
      // data although the name ends in jpg.
      WriteContent("agentres/login_bg.jpg", *ReadFile(folder.Path() / "bg.png"));
      StartClient();
    }
    Step(5);
    const ResourceMgr& resources = ResourceMgr::Instance();
    const Node* decorations = FindNode("LoginView/layout_decorations");
    ASSERT_TRUE(decorations);
    // Only the animated figures are counted; other kinds of children do not matter here.
    const size_t figures = std::ranges::count_if(decorations->Children(), [](const auto& child) {
      return dynamic_cast<const AnimateSprite*>(child.get()) != nullptr;
    });
    EXPECT_EQ(figures, channel_picture ? 0u : 6u);
    // They stand at the middle of the default picture, (640, 360) of its 1280 by 720, however
    // the screen stretched it.
    const Rect backdrop = FindNode("LoginView/img_backdrop")->BoundsOnScreen();
    for (const auto& figure : decorations->Children()) {
      const Vec2 at = decorations->ConvertToScreen(figure->Position());
      EXPECT_NEAR(at.x, backdrop.x + backdrop.width / 2, 1);
      EXPECT_NEAR(at.y, backdrop.y + backdrop.height / 2, 1);
    }
    // Read just before the window goes, so that other holders of the atlas cancel out. Closing and
    // releasing the window must give back exactly one use with the default background and none
    // with the channel's picture.
    const int held = resources.PlistUseCount(kPetals);
    LoginView& view = Login().GetLoginView();
    view.Close();
    view.Release();
    EXPECT_EQ(resources.PlistUseCount(kPetals), channel_picture ? held : held - 1);
  }
}

TEST_F(LoginTest, AReplayEntersAsTheRoleThatWasJustCreated) {
  OpenRoles("veteran");
  Tap("role_slot_2");
  CreateNamed("Second");
  ASSERT_TRUE(WaitFor([] { return Login().IsInGame(); }));
  // The account had one role before this, and the request says so.
  EXPECT_EQ(Sent().Last<CSCreateRoleReq>()->had_create_role_num, 1);

  // With the login window still built, and after it was released.
  for (const double pause : {0, 10}) {
    Wait(pause);
    EXPECT_FALSE(ReplayShowsAScreen());
    EXPECT_EQ(PlayerName(), "Second");
  }
  // One request for the first entry after the creation, and one for each of the two replays.
  EXPECT_EQ(Sent().Count<CSUserEnterGSReq>(), 3);
}

TEST_F(LoginTest, AHopGoesToTheCrossServerUnderItsNameAndComesBack) {
  Play("enter veteran");
  // The hop leads back to the same practice server under another account name, which therefore
  // needs a role of its own to enter with.
  Server().Db().CreateRole("abroad", {.role_name = "Envoy", .prof = 1});
  const CrossServerRecord cross{2050, "abroad", "127.0.0.1", Server().LoginPort()};
  // Written before the replay, which then signs in under the record's account name and server
  // number instead of the home ones.
  LoginRecord::Write(LoginRecord::CROSS_SERVER_INFO, *cross.ToText());
  EXPECT_FALSE(ReplayShowsAScreen());
  EXPECT_TRUE(IS_ON_CROSSSERVER());
  EXPECT_EQ(PlayerName(), "Envoy");
  EXPECT_EQ(Sent().Last<CSLoginReq>()->plat_server_id, 2050);

  // No new cross-server record is written, so this second replay goes home, to the role that
  // entered first.
  EXPECT_FALSE(ReplayShowsAScreen());
  EXPECT_FALSE(IS_ON_CROSSSERVER());
  EXPECT_EQ(PlayerName(), "Aldric");
}

TEST_F(LoginTest, AReplayWithoutATargetReturnsToTheSignIn) {
  Play("enter veteran");
  // With 777 recorded the replay finds no server to enter. It must then drop its request and stop
  // at the sign-in, not stay pending.
  LoginRecord::Write(LoginRecord::PRVE_SRVER_ID, 777);
  LoginRecord::AskForReplay();
  LoginController::ExitReq();
  Play("until AgentLoginView");
  EXPECT_FALSE(LoginRecord::IsReplayAsked());
  EXPECT_EQ(Login().GetLoginState(), LOGIN_STATE_PLAT_LOGIN);
}

TEST_F(LoginTest, TheRecordRestoresTheAccountAndOnlyAPendingReplayKeepsItsCrossServer) {
  using namespace LoginRecord;
  Step(5);
  Write(PRVE_ACCOUNT_NAME, "hero");
  // Not a number, so it is restored as server 0 instead of stopping the restore. The "3" below it
  // is read as the number 3.
  Write(PRVE_SRVER_ID, "north");
  Write(PRVE_PLAT_FCM, "3");
  Write(PRVE_PLAT_SERVER_NAME, "Old Name");
  AccountVo account;
  RestoreAccount(account);
  EXPECT_EQ(std::tie(account.plat_name, account.plat_server_id, account.plat_fcm),
            std::make_tuple("hero", 0, 3));
  EXPECT_EQ(account.plat_server_name, "Old Name");
  // Once a cross-server record exists, its account name and server number take the place of the
  // restored ones: "hero" and 0 become "abroad" and 2050.
  Write(CROSS_SERVER_INFO, *CrossServerRecord{2050, "abroad", "127.0.0.1", 7000}.ToText());
  RestoreAccount(account);
  EXPECT_EQ(std::tie(account.plat_name, account.plat_server_id), std::make_tuple("abroad", 2050));

  Write(IS_RECONNECT_ING, "true");
  EXPECT_TRUE(ConnectionKeeper::GetIsReConnectIng());
  // The reconnect mark alone is not enough. Without an account name there is nobody to sign in
  // again, so no reconnect is under way.
  Write(PRVE_ACCOUNT_NAME, "");
  EXPECT_FALSE(ConnectionKeeper::GetIsReConnectIng());
  Write(IS_RECONNECT_ING, "false");
  // With no reconnect pending, a fresh login wipes the cross-server record, so an old hop cannot
  // steer it.
  Login().StartLogin();
  EXPECT_EQ(Text(CROSS_SERVER_INFO), "");
}

// The channel's view signed in another account while the hero played; a hop then loses the game.
TEST_F(LoginTest, AReplayForAnAccountWithoutRolesReturnsToTheSignIn) {
  for (const char* account : {"stranger", "banned"}) {
    Play("enter veteran");
    // Signing in from here replaces the account while the hero's game still runs, so the replay
    // asks for the roles of an account that has none to enter with.
    Login().AgentLoginViewOpen();
    SignIn(account);
    // Back at the channel's view before the hop.
    Login().AgentLoginViewOpen();
    LoginRecord::AskForReplay();
    LoginController::ExitReq();
    EXPECT_TRUE(WaitFor([] { return !LoginRecord::IsReplayAsked(); })) << account;
    Play("until AgentLoginView");
    // Gives the second account a clean start, so what the first one left behind does not decide
    // its result.
    ReStart();
    Step();
  }
  Play("enter veteran");
}

TEST_F(LoginTest, EveryLoadingWaitsForItsOwnScene) {
  Play("enter veteran");
  // Holds the preload's completion callback, so the test itself decides when loading ends.
  std::function<void()> finish_preload;
  Scope scope;
  scope += LoginSeams::Instance().preload_scene.Override([&](int, std::function<void()> done) {
    finish_preload = std::move(done);
    return Token();
  });
  LoginRecord::AskForReplay();
  LoginController::ExitReq();
  Wait(2);
  // This loading event arrives while the preload is still unfinished and must not let the player
  // in. The two enter requests are the first entry and the replay.
  GlobalEventSystem::Fire(SceneEventType::SCENE_LOADING_STATE_ENTER, 101);
  EXPECT_EQ(Sent().Count<CSUserEnterGSReq>(), 2);
  EXPECT_FALSE(Login().IsInGame());

  int quits = 0;
  scope += GlobalEventSystem::Bind(SceneEventType::SCENE_LOADING_STATE_QUIT, [&] { ++quits; });
  // With the preload finished, the same event does complete the entry, and the end of loading is
  // announced once.
  finish_preload();
  GlobalEventSystem::Fire(SceneEventType::SCENE_LOADING_STATE_ENTER, 101);
  EXPECT_TRUE(Login().IsInGame());
  EXPECT_EQ(quits, 1);
}

// The first role is chosen as the window shows, and the chosen entry's ring turns about its head.
TEST_F(LoginTest, TheChosenRoleWearsTheTurningRing) {
  OpenRoles("veteran");
  ASSERT_TRUE(IsShown("role_slot_1"));
  EXPECT_TRUE(IsShown("role_slot_1/effect_select"));
  // The account has a role in the first slot and none in the second, so the second shows its head
  // circle but neither ring nor name plate.
  EXPECT_FALSE(IsShown("role_slot_2/effect_select"));
  EXPECT_TRUE(IsShown("role_slot_1/img_name_bg"));
  EXPECT_FALSE(IsShown("role_slot_2/img_name_bg")) << "an empty slot has no name plate";
  EXPECT_TRUE(IsShown("role_slot_2/img_head_circle"));
  SaveShot("role_select_ring");
}

TEST_F(LoginTest, TheChosenProfessionWearsTheTurningRingBehindItsRow) {
  OpenRoles("newcomer");
  const auto rings_on = [](int chosen) {
    for (int prof = 1; prof <= kProfessionCount; ++prof) {
      // Looks at the row of every profession, so a ring left behind on the former choice is found
      // as well as a missing one. The negative order puts the ring behind its siblings.
      const Node* ring = FindNode(Format("RoleCreateView/layout_select_%d/effect_select", prof));
      EXPECT_EQ(ring != nullptr, prof == chosen) << prof;
      if (ring) EXPECT_LT(ring->ZOrder(), 0) << "behind the head, the ribbon and the name";
    }
  };
  // The profession's picture and both of its description pictures follow the choice.
  const auto descriptions_of = [](int prof) {
    std::vector<std::string> shown;
    for (const char* node : {"img_prof", "img_des1", "img_des2"}) {
      const auto* sprite = dynamic_cast<const Sprite*>(FindNode(Format("RoleCreateView/%s", node)));
      // A missing picture goes into the list under its node's name, so a failure tells which of
      // the three was not there.
      shown.push_back(sprite ? sprite->PicturePath() : Format("<no %s>", node));
    }
    EXPECT_THAT(shown, testing::ElementsAre(ResPath::GetRoleCreate(Format("prof%d", prof)),
                                            ResPath::GetRoleCreate(Format("prof%d_des1", prof)),
                                            ResPath::GetRoleCreate(Format("prof%d_des2", prof))));
  };
  const int first = Login().GetDefaultProf();
  rings_on(first);
  descriptions_of(first);
  // The next profession, with the last one wrapping round to 1, so the choice moves whichever
  // profession was offered first.
  const int other = first % kProfessionCount + 1;
  Tap(Format("RoleCreateView/layout_select_%d", other));
  rings_on(other);
  descriptions_of(other);
  // The name box lies on its own picture, not on the common box.
  const Node* name_box = FindNode("RoleCreateView/edit_name");
  ASSERT_TRUE(name_box && !name_box->Children().empty());
  const auto* box = dynamic_cast<const Sprite*>(name_box->Children().front().get());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->PicturePath(), ResPath::GetBit8("inputbg"));
  EXPECT_FLOAT_EQ(FindNode("RoleCreateView/btn_enter")->Scale().x, 1.2F);
  EXPECT_EQ(FindNode("RoleCreateView/layout_radiobutton")->ZOrder(), 102);
  SaveShot("role_create_ring");
}

TEST_F(LoginTest, TheLoadingPanelCoversTheScreenUntilTheSceneIsReady) {
  OpenRoles("veteran");
  // Never calls the completion it is given, so the loading panel stays up until the test ends.
  const Token never_done = LoginSeams::Instance().preload_scene.Override(
      [](int, const std::function<void()>&) { return Token(); });
  Tap("CombineSelectRoleView/btn_enter");
  Wait(2);
  SaveShot("loading");
  // Which tip is shown is left open; the text just has to be one of the list.
  EXPECT_THAT(LangList("MapLoading", "Tips"), testing::Contains(TextOf("LoginView/progress_txt")));
  EXPECT_FALSE(IsShown("btn_enter"));
}

TEST_F(LoginTest, TheRoleRequestWaitsForTheHudAndLeavesOnce) {
  OpenRoles("veteran");
  bool hud_loaded = false;
  const Token hud = LoginSeams::Instance().is_hud_loaded.Override([&] { return hud_loaded; });
  // The HUD is reported as not loaded, so choosing the role must hold the request back. Later
  // calls send it once the HUD is there, and the second of them must find that it has already
  // gone.
  Tap("CombineSelectRoleView/btn_enter");
  EXPECT_EQ(Sent().Count<CSRoleReq>(), 0);
  hud_loaded = true;
  Login().TrySendRoleReq();
  Login().TrySendRoleReq();
  EXPECT_EQ(Sent().Count<CSRoleReq>(), 1);
}

TEST_F(LoginTest, RoleListsLeadToSelectionCreationOrTheAlert) {
  const std::vector<RoleListEntry> one = {{.role_id = 5, .role_name = "Solo", .prof = 12}};
  // Starts a fresh client for each reply, so no window is left from the case before. Gives the
  // first of the three windows that is shown, with the alert looked for first, or an empty text
  // when there is none.
  const auto outcome = [&](MessageRef reply, bool signed_in = true) {
    StartClient();
    Play("until AgentLoginView");
    if (signed_in) SignIn("someone");
    Push(reply);
    for (const char* window : {"Alert", "RoleCreateView", "CombineSelectRoleView"}) {
      if (IsShown(window)) return std::string(window);
    }
    return std::string();
  };
  // A role list that arrives before anybody has signed in opens nothing.
  EXPECT_EQ(outcome(SCRoleListAck{.result = LoginResult::kNoRole}, false), "");
  EXPECT_EQ(outcome(SCRoleListAck{}), "Alert");
  EXPECT_EQ(outcome(SCRoleListAck{.result = INT_MIN, .count = 9}), "Alert");
  // Just the first 20 bytes are looked for, so the rest of the message is not checked.
  EXPECT_TRUE(Shows(Lang("Login", "ServerError").substr(0, 20)));
  // An empty merged list leads to role creation, while an error code without roles leads to the
  // alert. When an entry does come with the error code, the entry wins and the choice is shown.
  EXPECT_EQ(outcome(SCMergeRoleListAck{}), "RoleCreateView");
  EXPECT_EQ(outcome(SCMergeRoleListAck{.result = -4}), "Alert");
  EXPECT_EQ(outcome(SCMergeRoleListAck{-4, 9, one}), "CombineSelectRoleView");
  EXPECT_EQ(TextOf("lbl_prof"), "Songweaver");
  const std::vector<RoleListEntry> two = {one.front(), {.role_id = 6, .role_name = "Pair"}};
  // The reply claims one role but carries two, and both must be kept: the list itself decides, not
  // its count.
  EXPECT_EQ(outcome(SCMergeRoleListAck{0, 1, two}), "CombineSelectRoleView");
  EXPECT_EQ(VoStore::Account().role_list.size(), 2U) << "a merged list keeps every entry";
}

TEST_F(LoginTest, TheFifthStillOnlineReplyGivesUpWithOneAlert) {
  Play("enter veteran");
  // Drops the messages of the first entry, so the count below is about the retries alone.
  Sent().Clear();
  // Four replies in quick succession bring no alert and a single new request, not four.
  for (int reply = 1; reply <= 4; ++reply) {
    GameNet::Instance().Deliver(SCUserEnterGSAck{EnterGameResult::kStillOnline});
  }
  EXPECT_FALSE(IsShown("Alert"));
  ASSERT_TRUE(WaitFor([&] { return Sent().Count<CSUserEnterGSReq>() == 1; }, 0.2));
  GameNet::Instance().Deliver(SCUserEnterGSAck{EnterGameResult::kStillOnline});
  Tap("Alert/\"Quit\"");
  EXPECT_TRUE(NativeBridge::IsGameEnded());
  // Closing the alert must not uncover a second one.
  EXPECT_FALSE(IsShown("Alert"));
}

TEST_F(LoginTest, ALoginElsewhereWaitsForThePlayerInsteadOfRestarting) {
  Play("enter veteran");
  Push(SCChangeThread{});
  // Waits past the moment at which an ordinary drop would have restarted the game; the message
  // must still be there.
  Wait(Auto_ReStart_Time + 2);
  EXPECT_TRUE(Shows("another device"));
  Tap("Alert/btn_ok");
  Play("enter veteran");
}

// The restart after a lost connection brings the hunter back hunting, and only once.
TEST_F(LoginTest, AHuntThatADropCutShortGoesOnAfterTheRestart) {
  // Looks the scene logic up at each call, because a restart may replace it.
  const auto hunting = [] { return Scene::Instance().GetSceneLogic().GetIsGuaiJiing(); };
  Play("enter veteran");
  Scene::Instance().GetSceneLogic().SetGuaiJi(GUAI_JI_TYPE::MONSTER);
  Server().DropConnections();
  Wait(Auto_ReStart_Time + 2);
  Play("enter veteran");
  EXPECT_TRUE(hunting());
  // The stored mark is put back once it has been used, so it cannot start another hunt.
  EXPECT_EQ(NativeBridge::getDataCache("GUA_JI_TYPE"), "false");

  // Hunting is switched off before the second drop, so the player must come back standing still.
  Scene::Instance().GetSceneLogic().SetGuaiJi(GUAI_JI_TYPE::NOT);
  Server().DropConnections();
  Wait(Auto_ReStart_Time + 2);
  Play("enter veteran");
  EXPECT_FALSE(hunting());
}

TEST_F(LoginTest, TheLoginConnectionBeatsAndItsLossIsReported) {
  OpenRoles("veteran");
  // Two beats go out in 21 seconds, so another would fall due in the 11 seconds after the drop.
  // The unchanged count shows that the beat stops with the connection.
  Wait(21);
  EXPECT_EQ(Sent().Count<CSLHeartBeat>(), 2);
  Server().DropConnections();
  Wait(11);
  EXPECT_EQ(Sent().Count<CSLHeartBeat>(), 2);
  Tap("Alert/\"Sign In Again\"");
  EXPECT_FALSE(IsShown("CombineSelectRoleView"));
  Play("enter veteran");
}

// Refused connects are each told with their number, and the fifth gives the attempt up.
TEST_F(LoginTest, FailedConnectsAreToldByNumberUntilTheFifthGivesUp) {
  SignIn("veteran");
  // Nothing listens on this local port, so each connect is refused at once instead of running into
  // a timeout.
  constexpr int kClosedPort = 1;
  Login().Connections().StartLoginAt("127.0.0.1", kClosedPort);
  const std::string retry = Lang("Login", "ReconnectLoginServer");
  // The tips take their turns on the screen, so each is looked for until the last has shown.
  std::set<int> told;
  EXPECT_TRUE(WaitFor(
      [&] {
        // Also looks for a fifth number, which must not appear, because the fifth failure raises
        // the alert instead. The set gathers numbers over many polls, since one poll need not see
        // them all.
        for (int number = 1; number <= 5; ++number) {
          if (Shows(retry + std::to_string(number))) told.insert(number);
        }
        return told.size() >= 4 && IsShown("Alert");
      },
      20));
  EXPECT_THAT(told, testing::ElementsAre(1, 2, 3, 4));
  EXPECT_TRUE(Shows(Lang("Login", "ConnectLoginServerFailTip").substr(0, 20)));
  EXPECT_TRUE(IsShown("Alert/\"Sign In Again\""));
}

TEST_F(LoginTest, AnOrdinaryDropCountsTheRestartDownOnItsOnlyButton) {
  Play("enter veteran");
  // Read while the player is still connected, because the server's list is where the name comes
  // from.
  const std::string name = PlayerName();
  Server().DropConnections();
  ASSERT_TRUE(WaitFor([] { return IsShown("Alert"); }));
  const std::string restart = Lang("Login", "AutoReStart");
  EXPECT_TRUE(Shows(restart + "(5)"));
  EXPECT_TRUE(Shows(name));
  EXPECT_FALSE(IsShown("Alert/btn_cancel") || IsShown("Alert/btn_close_window"));
  // After 1.2 seconds the button has counted from 5 to 4. The further 4 seconds take the total to
  // 5.2, just past the restart.
  Wait(1.2);
  EXPECT_TRUE(Shows(restart + "(4)"));
  Wait(4);
  Play("enter veteran");
}

// One animation at a time; a removal with none shown changes nothing.
TEST_F(LoginTest, TheConnectingAnimationIsShownOnceAndAgainAfterItsRemoval) {
  SignIn("veteran");
  // Finds one animation and counts the nodes of the same name beside it, so a second one drawn
  // over the first would show up.
  const auto count = [] {
    const Node* shown = FindNode("connecting_effect");
    if (!shown) return 0;
    return static_cast<int>(std::ranges::count_if(
        shown->Parent()->Children(),
        [](const auto& child) { return child->Name() == "connecting_effect"; }));
  };
  Login().RemoveConnectingEffect();
  Login().ShowConnectingEffect(true);
  Login().ShowConnectingEffect(true);
  EXPECT_EQ(count(), 1);
  // Removed and shown again with no step in between: the old animation must not block the new one,
  // nor may its delayed removal take the new one away, which the count after the next step checks.
  Login().RemoveConnectingEffect();
  Login().ShowConnectingEffect(true);
  EXPECT_EQ(count(), 1);
  Step(1);
  EXPECT_EQ(count(), 1);
  Login().RemoveConnectingEffect();
  Login().RemoveConnectingEffect();
  Step(1);
  EXPECT_EQ(count(), 0);
}

// The device losing its network is an ordinary drop, with its count-down to the restart.
TEST_F(LoginTest, TheDeviceLosingItsNetworkCountsDownToARestart) {
  Play("enter veteran");
  // A state of 1 means no loss and raises no alert; 0 starts the same count-down as a dropped
  // connection.
  MainuiCtrl::NetStateChanged(1);
  EXPECT_FALSE(IsShown("Alert"));
  MainuiCtrl::NetStateChanged(0);
  EXPECT_TRUE(Shows(Lang("Login", "AutoReStart") + "(5)"));
  // Half a second longer than the count-down, so the restart has taken place before the account
  // enters again.
  Wait(5.5);
  Play("enter veteran");
}

// The busy alert goes at a tap anywhere, and the next try gets in.
TEST_F(LoginTest, ABusyServerSaysSoAndLetsThePlayerTryAgain) {
  OpenRoles("busy");
  EXPECT_TRUE(Shows(Lang("Login", "ServerBusy").substr(0, 20)));
  EXPECT_TRUE(IsShown("Alert/\"" + Lang("Common", "Confirm") + "\""));
  // A point near the corner of the screen, well away from the alert's button.
  Play("tap 5 5");
  EXPECT_FALSE(IsShown("Alert"));
  Tap("LoginView/btn_enter");
  Step(10);
  // Which of the two windows opens depends on the account's roles and does not matter here; either
  // shows that the second try was let in.
  EXPECT_TRUE(IsShown("CombineSelectRoleView") || IsShown("RoleCreateView"));
}

TEST_F(LoginTest, ARefusedNameKeepsTheWindowAndTheWayBackToTheRoles) {
  OpenRoles("veteran");
  Tap("role_slot_3");
  EXPECT_EQ(TextOf("RoleCreateView/lbl_prof"), "Songweaver") << "the rarest profession";
  // Two taps follow each other without a pause and one request goes out, so the second name is not
  // sent. The first belongs to a role that exists, which brings the refusal.
  CreateNamed("Aldric");
  CreateNamed("Hasty");
  Play("until \"That name is taken.\"");
  EXPECT_EQ(Sent().Count<CSCreateRoleReq>(), 1);
  EXPECT_EQ(Sent().Last<CSCreateRoleReq>()->sex, 0);
  // A tap a second and more after the first request sends again.
  Wait(1.5);
  CreateNamed("Aldric");
  EXPECT_EQ(Sent().Count<CSCreateRoleReq>(), 2);

  Tap("RoleCreateView/btn_return");
  Tap("CombineSelectRoleView/btn_enter");
  // Coming back from the creation leaves no role chosen, so entering is refused until the player
  // picks one.
  EXPECT_TRUE(Shows("Choose a hero first"));
  Tap("CombineSelectRoleView/btn_return");
  // Leaving the role choice also closes the connection, so the next Enter has to connect and fetch
  // the roles again.
  EXPECT_FALSE(GameNet::Instance().IsLoginServerConnected());
  Play("tap LoginView/btn_enter\nuntil CombineSelectRoleView/lbl_prof Swordsman");
}

TEST_F(LoginTest, TheDevelopmentFormTakesAccountNamesOfAtMostFiftyBytes) {
  Play("until AgentLoginView/edit_idinput_1");
  auto* box = static_cast<EditBox*>(FindNode("AgentLoginView/edit_idinput_1"));
  // Each of these characters takes three bytes in UTF-8, so 17 of them make 51. The limit counts
  // bytes, and a check by characters would let this name through.
  const std::string kChinese17 =
      "名名名名名名名名名名名名名名名名名";  // 51 bytes in 17 characters.
  // A refused name must not be stored, so the remembered account is compared after each refusal.
  // The account of exactly 50 bytes is stored.
  const std::string remembered = DeviceStore::Instance().Get("last_account");
  for (const std::string& name : {std::string(51, 'a'), kChinese17, std::string()}) {
    box->SetText(name);
    Tap("AgentLoginView/layout_btn_login");
    EXPECT_TRUE(Shows(Lang("Login", "IdErro"))) << name;
    EXPECT_TRUE(IsShown("AgentLoginView/edit_idinput_1")) << name;
    EXPECT_EQ(DeviceStore::Instance().Get("last_account"), remembered) << name;
  }
  const std::string fifty(50, 'a');
  box->SetText(fifty);
  Play("tap AgentLoginView/layout_btn_login\nuntil LoginView/btn_enter");
  EXPECT_EQ(DeviceStore::Instance().Get("last_account"), fifty);
}

TEST_F(LoginTest, TheDevelopmentFormWritesLargeAndItsButtonStandsEnlarged) {
  Play("until AgentLoginView/edit_idinput_1");
  // The boxes are measured through their line pitch, which has to equal the line height of text at
  // size 35.
  const float pitch = LineHeight({.size = 35});
  for (const std::string_view box : {"edit_idinput_1", "edit_passwordinput_1"}) {
    const Node* edit = FindNode(Format("AgentLoginView/%s", box));
    ASSERT_NE(edit, nullptr) << box;
    // The text field is found by its type among the box's children, and its presence is asserted
    // before it is used.
    const auto words = std::ranges::find_if(edit->Children(), [](const auto& child) {
      return dynamic_cast<const EditField*>(child.get()) != nullptr;
    });
    ASSERT_NE(words, edit->Children().end()) << box;
    EXPECT_FLOAT_EQ(static_cast<const EditField&>(**words).LinePitch(), pitch) << box;
  }
  EXPECT_FLOAT_EQ(FindNode("AgentLoginView/layout_btn_login")->Scale().x, 1.2F);
  SaveShot("development_form");
}

// The box offers the account signed in last; typing after the tap that opens it starts afresh,
// while a tap inside a box already being edited only moves the caret.
TEST_F(LoginTest, TheRememberedAccountIsReplacedByWhatIsTypedAfterTheFirstTap) {
  Play("enter veteran");
  ReStart();
  Play("until AgentLoginView/edit_idinput_1");
  const auto* box = static_cast<const EditBox*>(FindNode("AgentLoginView/edit_idinput_1"));
  EXPECT_EQ(box->GetText(), "veteran");
  // Typing the same name again tells the two behaviours apart: replacing gives "veteran", while
  // appending would give "veteranveteran".
  Play("tap edit_idinput_1\ntype veteran");
  EXPECT_EQ(box->GetText(), "veteran");
  // The box is already being edited, so this tap keeps the text and the typed 2 is added at the
  // end. The backspace below takes it away again.
  Play("tap edit_idinput_1\nkey end\ntype 2");
  EXPECT_EQ(box->GetText(), "veteran2");
  Play("key backspace\ntap layout_btn_login\nuntil LoginView/btn_enter");
  EXPECT_EQ(DeviceStore::Instance().Get("last_account"), "veteran");
}

TEST_F(LoginTest, TheServerPanelLightsTheChosenTabAndServerAndLeavesTheOtherServersBrown) {
  SignIn("newcomer");
  EXPECT_TRUE(IsShown("LoginView/img_logo"));
  Tap("LoginView/layout_chosen_server");
  // The logo gives way to the server panel, and the buttons with it.
  EXPECT_FALSE(IsShown("LoginView/img_logo"));
  EXPECT_FALSE(IsShown("LoginView/btn_enter"));
  // A missing picture comes back as a text with its path, so the comparison fails with a message
  // that names it.
  const auto picture = [](const std::string& path) {
    const auto* sprite = dynamic_cast<const Sprite*>(FindNode(path));
    return sprite ? sprite->PicturePath() : "<no picture at " + path + ">";
  };
  const auto colour = [](const std::string& path) {
    const auto* label = dynamic_cast<const Label*>(FindNode(path));
    return label ? label->Style().color : Color{};
  };
  for (const int tab : {1, 2}) {
    const std::string row = Format("LoginView/ph_selectsever_list_%d", tab);
    EXPECT_THAT(picture(row + "/img_bg"),
                testing::EndsWith(tab == 1 ? "/btn_107_select.png" : "/btn_107.png"));
  }
  EXPECT_EQ(colour("LoginView/ph_selectsever_list_1/lbl_txt"), COLOR3B::WHITE);
  EXPECT_EQ(colour("LoginView/ph_selectsever_list_2/lbl_txt"), COLOR3B::LIGHT_BROWN);
  // The panel's title is the login title picture, set on its plate.
  const Node* plate = FindNode("LoginView/layout_commmon_panel3");
  ASSERT_NE(plate, nullptr);
  ASSERT_EQ(plate->Children().size(), 1u);
  const auto* title = dynamic_cast<const Sprite*>(plate->Children().front().get());
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->PicturePath(), "res/xui/login/title.png");

  Tap("LoginView/ph_selectsever_list_3");
  int shown = 0;
  for (const ServerListEntry& server : GLOBAL_CONFIG().server_info.server_list) {
    const std::string row = Format("LoginView/layout_all/server_%d", server.id);
    // Servers of the other tabs are in the configuration but not on the screen, so they are passed
    // over. The count after the loop makes sure that it did not pass over all of them.
    if (!IsShown(row)) continue;
    ++shown;
    const bool chosen = server.id == 1;
    EXPECT_THAT(picture(row + "/img_bg"),
                testing::EndsWith(chosen ? "/btn_server_select.png" : "/btn_server_normal.png"))
        << server.id;
    EXPECT_EQ(colour(row + "/lbl_name"), chosen ? COLOR3B::WHITE : COLOR3B::LIGHT_BROWN)
        << server.id;
  }
  EXPECT_EQ(shown, 10);
  SaveShot("server_panel");

  // Its close button goes back to the login buttons, and the login window stays.
  Tap("LoginView/btn_close_window");
  EXPECT_TRUE(IsShown("LoginView"));
  EXPECT_FALSE(IsShown("LoginView/ph_login_server_list"));
  EXPECT_TRUE(IsShown("LoginView/layout_chosen_server"));
  EXPECT_TRUE(IsShown("LoginView/img_logo"));
}

// A newcomer's first panel is never half empty: the server it will enter stands under both
// headings, and only the lower one is marked as chosen.
TEST_F(LoginTest, ANewcomersServerPanelOffersTheConfiguredServerUnderBothHeadings) {
  SignIn("newcomer");
  Tap("LoginView/layout_chosen_server");
  const int configured = GLOBAL_CONFIG().server_info.last_server;
  for (const std::string_view grid : {"ph_recommond_server_list", "ph_server_list"}) {
    // The same server number stands in both grids, so the path has to name the grid to find the
    // right row.
    const std::string row = Format("LoginView/%s/server_%d", grid, configured);
    ASSERT_TRUE(IsShown(row)) << grid;
    const auto* background = dynamic_cast<const Sprite*>(FindNode(row + "/img_bg"));
    ASSERT_NE(background, nullptr) << grid;
    const bool marked = grid == "ph_server_list";
    EXPECT_THAT(background->PicturePath(),
                testing::EndsWith(marked ? "/btn_server_select.png" : "/btn_server_normal.png"))
        << grid;
  }
  SaveShot("server_panel_newcomer");
}

// Every tap is marked by a brief ring above the windows; its middle stays clear, so the words
// just tapped read through it at every frame.
TEST_F(LoginTest, TheTapsMarkLeavesTheTappedWordsReadable) {
  SignIn("newcomer");
  Tap("LoginView/layout_chosen_server");
  Tap("LoginView/ph_selectsever_list_3");
  // Lets the marks of the taps above fade first; otherwise the picture taken for comparison would
  // already contain one.
  Wait(1);
  const Vec2 words = FindNode("LoginView/ph_selectsever_list_3/lbl_txt")->BoundsOnScreen().Center();
  const auto middle = [&] {
    Stage& stage = Stage::Instance();
    const Bitmap shot = stage.Screenshot();
    std::vector<Color> pixels;
    // Five columns by three rows around the middle of the words, 15 points in all.
    for (int dx = -8; dx <= 8; dx += 4) {
      for (int dy = -5; dy <= 5; dy += 5) {
        // Stage units are turned into pixels by the density, and the row is flipped because the
        // picture counts from the top while the stage counts from the bottom. In a picture 720
        // high at density 1, a height of 100 lies in row 619.
        pixels.push_back(shot.At(FloorToInt((words.x + dx) * stage.Density()),
                                 shot.height - 1 - FloorToInt((words.y + dy) * stage.Density())));
      }
    }
    return pixels;
  };
  const std::vector<Color> plain = middle();
  Tap("LoginView/ph_selectsever_list_3");
  // Without a mark on the screen the comparisons below would pass without testing anything.
  ASSERT_TRUE(IsShown("click_effect"));
  // Each frame is compared before the step that leads to the next, so frame 0 is the one straight
  // after the tap. The differences of red, green and blue are added up and may reach 30 at any
  // point.
  for (int frame = 0; frame < 30; ++frame) {
    const std::vector<Color> marked = middle();
    for (size_t i = 0; i < plain.size(); ++i) {
      const int change = std::abs(marked[i].r - plain[i].r) + std::abs(marked[i].g - plain[i].g) +
                         std::abs(marked[i].b - plain[i].b);
      EXPECT_LE(change, 30) << "frame " << frame << ", point " << i;
    }
    if (frame == 2) SaveShot("server_panel_tapped");
    Step();
  }
}

TEST_F(LoginTest, TheScreensFollowTheWindowsWidth) {
  OpenRoles("newcomer");
  // One width above and one below the picture's 1280: at 1700 the background is stretched to 1700,
  // and at 1024 it keeps its 1280 and overhangs evenly on both sides.
  for (const int width : {1700, 1024}) {
    Stage::Instance().Resize(width, Stage::kHeight);
    Wait(1);
    SaveShot(Format("width_%d", width));
    // The background is centred and stretched only along a side shorter than the screen's.
    const auto& backdrop = dynamic_cast<const Sprite&>(*FindNode("LoginView/img_backdrop"));
    const Rect shown = backdrop.BoundsOnScreen();
    EXPECT_NEAR(shown.width, std::max<float>(width, backdrop.PictureSize().width), 1);
    EXPECT_NEAR(shown.height, std::max<float>(Stage::kHeight, backdrop.PictureSize().height), 1);
    EXPECT_NEAR(shown.Center().x, width / 2.0, 1);
    // The button keeps its distance of 24 from the right edge, which puts its side at 1676 and at
    // 1000.
    EXPECT_NEAR(FindNode("RoleCreateView/btn_enter")->BoundsOnScreen().Right(), width - 24, 1);
  }
}

// Lotus Shore is paused: an ordinary account is told so and stays, a tester goes in all the same.
// The account's type is the verification's word, which the development form never asks for.
TEST_F(LoginTest, OnlyAnOrdinaryAccountWaitsOutAServersPause) {
  for (const int type : {PLAT_ACCOUNT_TYPE_COMMON, PLAT_ACCOUNT_TYPE_TEST}) {
    const bool enters = type == PLAT_ACCOUNT_TYPE_TEST;
    StartClient();
    SignIn("wanderer");
    // Set after the sign-in and before Enter, which is when the server's pause is weighed against
    // it. The fresh client of each pass keeps the two types apart.
    VoStore::Account().plat_account_type = type;
    Play("tap layout_chosen_server\ntap ph_selectsever_list/\"1-10\"\ntap server_9");
    Tap("LoginView/btn_enter");
    Step(10);
    EXPECT_EQ(Shows(Lang("Login", "ServerOpenTips3")), !enters) << type;
    EXPECT_EQ(IsShown("RoleCreateView"), enters) << type;
  }
}

// A second Enter while the first connects starts nothing; Back is ignored while a role is made,
// even with the login window's buttons in sight.
TEST_F(LoginTest, EnterConnectsOnceAndBackWaitsOutTheRoleCreation) {
  SignIn("wanderer");
  int connects = 0;
  // The tab after the number belongs to the text, so a step whose number merely begins with the
  // same digits is not counted.
  const std::string begun = Format("Step %d\t", MainProber::STEP_SERVER_LOGIN_BEG);
  const Token count = MainProber::Instance().on_report.Connect(
      [&](const std::string& report) { connects += report.starts_with(begun) ? 1 : 0; });
  Node* enter = FindNode("LoginView/btn_enter");
  ASSERT_TRUE(enter);
  // Both clicks come without a step between them, so the second meets a connection that is still
  // being made.
  enter->Click();
  enter->Click();
  Play("until RoleCreateView");
  EXPECT_EQ(connects, 1);
  ASSERT_EQ(Login().GetLoginState(), LOGIN_STATE_CREATE_ROLE);
  // Brings the login buttons back into sight while the state is still role creation. Back must
  // then neither close the connection nor open the sign-in.
  Login().GetLoginView().ShowServerChoice();
  Node* back = FindNode("LoginView/btn_return");
  ASSERT_TRUE(back);
  back->Click();
  Step(5);
  EXPECT_TRUE(GameNet::Instance().IsLoginServerConnected());
  EXPECT_FALSE(IsShown("AgentLoginView"));
}

TEST_F(LoginTest, TheOpeningCutSceneComesBeforeTheFirstRole) {
  // Provides a single story to play, written before the request for the opening animation is made.
  WriteContent("scripts/config/auto_new/story_auto.json", R"({"story_list": [
      {"id": 1, "trigger_type": 8, "show_list": {"1": {"show_id": 1, "next_time": "2"}}}]})");
  SignIn("newcomer");
  Login().AskForOpeningAnimation();
  Tap("LoginView/btn_enter");
  Play("until StoryModal");
  // The role creation has to wait until the cut scene has gone, so it must not be open beneath it.
  EXPECT_FALSE(IsShown("RoleCreateView"));
  Play("gone StoryModal\nuntil RoleCreateView");
}

using RoleNamesTest = ClientTest;

TEST_F(RoleNamesTest, NamesAreCheckedForLengthAndContent) {
  // The word filter is replaced by one that objects to a single name, so the other refusals for
  // content below come from the character check.
  const Token filter = LoginSeams::Instance().is_illegal_name.Override(
      [](std::string_view name) { return name == "Rude"; });
  const std::optional<std::string> fine;
  const std::string too_long = Lang("Login", "NameToLong");
  const std::string illegal = Lang("Common", "IllegalContent");
  // Six Chinese characters or twelve Latin letters just fit, and one more of either is too long,
  // so a Chinese character counts as two. The expected value is the reason for the refusal, or
  // none for a good name.
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"一二三四五六", fine},
      {"TwelveLetter", fine},
      {"一二三四五六七", too_long},
      {"ThirteenLette", too_long},
      {"a b", illegal},
      {"ab\n", illegal},
      {"a*", illegal},
      {"Rude", illegal},
      {"", Lang("Login", "EditName")}};
  for (const auto& [name, refusal] : cases) EXPECT_EQ(RoleNameRefusal(name), refusal) << name;
}

TEST_F(RoleNamesTest, TheOfferedProfessionHasTheFewestRolesBelowTheBound) {
  // Equal counts go to the lower number: 5, 3, 3, 9 offers profession 2. A count must lie below
  // 9,999,999 to be considered, so in the fourth case none qualifies and 1 is offered by default,
  // while in the last 9,999,998 does qualify.
  const struct {
    SCProfNumInfo counts;
    int offered;
  } cases[] = {{{}, 1},
               {{5, 3, 3, 9}, 2},
               {{7, 7, 7, 6}, 4},
               {{10'000'000, 9'999'999, 12'000'000, 10'000'001}, 1},
               {{12'000'000, 9'999'998, 10'000'000, 9'999'999}, 2}};
  for (const auto& [counts, offered] : cases) {
    Push(counts);
    EXPECT_EQ(LoginController::Instance().GetDefaultProf(), offered) << counts.prof1_num;
  }
}

TEST(RoleNames, ADrawSkipsLongNamesAndEndsWhenThereAreNoOthers) {
  Random random;
  RandomNameRow parts{.common_first = {"Al", "Fifteen-letters"}, .female_last = {"ia"}};
  // The long first name would give 17 letters and must be skipped. Twenty draws make it very
  // likely that it comes up, and each of them must still end in the one name that fits.
  for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(DrawRoleName(parts, false, random), "Alia");
  // There are no last names for this choice, so no name can be made. The draw must come back empty
  // instead of trying for ever.
  EXPECT_EQ(DrawRoleName(parts, true, random), "");
}

}  // namespace
}  // namespace corvanth
