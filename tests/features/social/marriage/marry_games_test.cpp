/*
 * Plays the couple's dungeon and the dice game through a running client: a test pushes server
 * messages, taps nodes by their path, lets time pass, and then checks the shown texts and windows
 * and the requests sent. The games keep the last state pushed to them, so the order of pushes
 * within a test matters, and some tests depend on a first state having nothing before it. Requests
 * pile up in Sent() until it is cleared, so counts are relative to the last Clear. The final test
 * drives a dice reel by itself, without a client.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "base/format.h"
#include "base/handle.h"
#include "base/random.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/sprite.h"
#include "features/hud/hud_api.h"
#include "features/social/marriage/dice_reel.h"
#include "features/social/marriage/marry_ctrl.h"
#include "features/social/marriage/marry_dice.h"
#include "features/social/marriage/marry_fb_views.h"
#include "features/social/marriage/marry_games.h"
#include "features/social/marriage/marry_view.h"
#include "features/social/marriage/qing_yuan_scene_logic.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "protocol/chat.h"
#include "protocol/fuben.h"
#include "protocol/marry.h"
#include "protocol/marry_dungeon.h"
#include "protocol/role.h"
#include "protocol/society.h"
#include "support/client_fixture.h"
#include "ui/render_unit.h"
#include "world/effects/particle_effect_sys.h"
#include "world/effects/particle_effects.h"
#include "world/logic/scene_logic.h"

namespace corvanth {
namespace {

// SetUp puts the server clock here, so the deadlines in pushed messages can be written as offsets
// from it.
constexpr double kNow = 1'800'000'000;
constexpr int64_t kLover = 501;
// The shipped table: one free entry, two purchases at 50 gold, three free throws.
constexpr int kPrice = 50;
// A lover's name that has the form of rich-text markup, which shows whether a dialog escapes the
// names it inserts.
constexpr std::string_view kForger = "Ash{wordcolor;ff0000;x}";

std::string Tab(std::string_view node) { return std::string("MarryView/").append(node); }

class MarryGamesTest : public ClientTest {
 protected:
  // The player is married from the start, because most buttons here need a lover; the tests for
  // the unmarried case set lover_uid back to 0.
  void SetUp() override {
    StartClient();
    TimeCtrl::SetServerTime(kNow);
    RoleData& role = RoleData::Instance();
    role.SetMainRoleVoValue(&RoleVo::lover_name, std::string(kForger));
    role.SetMainRoleVoValue(&RoleVo::lover_uid, kLover);
  }

  // Clears the requests that opening the tab sent, so that later counts cover just what the test
  // does. A failed assertion here ends this helper but not the calling test.
  void OpenTab(int tab, std::string_view node) {
    MarryCtrl::Instance().Open(tab);
    Wait(0.3);
    ASSERT_TRUE(IsShown(Tab(node)));
    Sent().Clear();
  }

  MarryCoupleGames& Games() { return MarryCtrl::Instance().Games(); }
  static std::string Marry(std::string_view key) { return Lang("Marry", key); }
};

// ---- The couple dungeon's tab ----

TEST_F(MarryGamesTest, NoEntryLeftRefusesEnteringAndCallingWhileBoughtEntriesCount) {
  // The single free entry is used: 1 - 1 = 0 left.
  Push(SCQingyuanInfo{.join_fb_times = 1});
  OpenTab(MARRY_TAB_TYPE::FB, "btn_ingo_fb");
  EXPECT_EQ(TextOf(Tab("lbl_fb_tips7")), "0 left");
  for (const std::string_view button : {"btn_ingo_fb", "btn_call_fb", "btn_call_friend"}) {
    Tap(Tab(button));
    EXPECT_TRUE(Shows(Marry("MarryFbLimitTips"))) << button;
  }
  EXPECT_EQ(Sent().Count<CSEnterFB>(), 0);
  EXPECT_EQ(Sent().Count<CSFriendInfoReq>(), 0);
  EXPECT_EQ(Sent().Count<CSInviteUser>(), 0);

  // Only none refuses: a count below it goes to the server, which judges it.
  Push(SCQingyuanInfo{.join_fb_times = 2});
  Wait(0.1);
  Tap(Tab("btn_call_friend"));
  EXPECT_EQ(Sent().Count<CSFriendInfoReq>(), 1);
  // Closes the friend picker that the tap opened, so the tab is in front again for the next taps.
  Play("key back\ngone MarryFriendView");

  // An entry the lover bought counts in all three, and entering closes the window.
  Push(SCQingyuanInfo{.join_fb_times = 1, .buy_fb_join_times = 1, .lover_buy_fb_times = 1});
  Wait(0.1);
  // 1 free + 1 bought - 1 joined = 1. The lover's purchase is already within buy_fb_join_times;
  // adding lover_buy_fb_times as well would give 2.
  EXPECT_EQ(TextOf(Tab("lbl_fb_tips7")), "1 left");
  Tap(Tab("btn_ingo_fb"));
  ASSERT_TRUE(Sent().Last<CSEnterFB>());
  EXPECT_EQ(Sent().Last<CSEnterFB>()->fb_type, FBCT_QINGYUAN);
  Wait(0.5);
  EXPECT_FALSE(IsShown(Tab("btn_ingo_fb")));
}

// Each case gets one check further than the case before it: the lover must be a friend, then
// online, then not already in the player's team, and then the invitation goes out.
TEST_F(MarryGamesTest, CallingThePartnerRefusesInTheOrderOfItsChecks) {
  Push(SCQingyuanInfo{});
  OpenTab(MARRY_TAB_TYPE::FB, "btn_call_fb");
  struct Case {
    std::vector<FriendInfo> friends;
    std::vector<TeamMember> team;
    std::string_view refusal;  // Empty: the lover is invited.
  };
  const FriendInfo online{.user_id = kLover, .gamename = "Wren", .is_online = true};
  const FriendInfo offline{.user_id = kLover, .gamename = "Wren", .is_online = false};
  const std::vector<TeamMember> pair{{.role_id = 7}, {.role_id = kLover}};
  const Case cases[] = {{{}, {}, "FbNotFriends"},
                        {{offline}, {}, "FbFriendsOnline"},
                        {{online}, pair, "FbCallBeyond"},
                        {{online}, {}, ""}};
  for (const Case& test : cases) {
    Push(SCFriendInfoAck{test.friends});
    // An empty member list goes with team_index 0, which stands for no team; any other index will
    // do for the pair.
    Push(SCTeamInfo{.team_index = test.team.empty() ? 0 : 3, .team_member_list = test.team});
    Wait(0.1);
    // The pushes come before the clearing, so the count below belongs to the tap alone.
    Sent().Clear();
    Tap(Tab("btn_call_fb"));
    if (test.refusal.empty()) {
      ASSERT_TRUE(Sent().Last<CSInviteUser>());
      EXPECT_EQ(Sent().Last<CSInviteUser>()->role_id, kLover);
    } else {
      EXPECT_TRUE(Shows(Marry(test.refusal))) << test.refusal;
      EXPECT_EQ(Sent().Count<CSInviteUser>(), 0) << test.refusal;
    }
  }
  // This comes after the loop because the cases above need a lover. Without one, both buttons
  // refuse on the client and no request leaves.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::lover_uid, int64_t{0});
  Tap(Tab("btn_call_fb"));
  EXPECT_TRUE(Shows(Marry("FbCallPartner")));
  Tap(Tab("btn_lover_buy"));
  EXPECT_TRUE(Shows(Marry("NoLover")));
  EXPECT_EQ(Sent().Count<CSQingYuanOperaReq>(), 0);
}

TEST_F(MarryGamesTest, BuyingAnEntryPaysBoundGoldAtOnceAndAsksWhenGoldMustHelp) {
  Push(SCQingyuanInfo{});
  OpenTab(MARRY_TAB_TYPE::FB, "btn_role_buy");
  // Bound gold alone covers the price of 50, so nothing has to be confirmed and the 100 gold stays
  // out of it.
  Push(SCMoneyChange{.gold = 100, .bind_gold = kPrice});
  Tap(Tab("btn_role_buy"));
  EXPECT_EQ(Sent().Count<CSQingYuanOperaReq>(), 1) << "bound gold equal to the price";
  EXPECT_FALSE(IsShown("Alert"));

  // Bound gold is one short, but 1 + 49 = 50 still pays. Since ordinary gold would be spent, the
  // request waits for the player's OK.
  Push(SCMoneyChange{.gold = 1, .bind_gold = kPrice - 1});
  Sent().Clear();
  Tap(Tab("btn_role_buy"));
  Wait(0.2);
  EXPECT_EQ(Sent().Count<CSQingYuanOperaReq>(), 0);
  EXPECT_THAT(TextOf("Alert/rich_dialog"), testing::HasSubstr(std::to_string(kPrice)));
  Tap("Alert/btn_ok");
  ASSERT_TRUE(Sent().Last<CSQingYuanOperaReq>());
  EXPECT_EQ(Sent().Last<CSQingYuanOperaReq>()->opera_type,
            QINGYUAN_OPERA_TYPE::QINGYUAN_OPERA_TYPE_BUY_QINGYUAN_FB);

  // 0 + 49 is below 50, so the purchase is refused at once, without a question.
  Push(SCMoneyChange{.gold = 0, .bind_gold = kPrice - 1});
  Sent().Clear();
  Tap(Tab("btn_role_buy"));
  EXPECT_TRUE(Shows(Lang("Common", "NoEnoughGold")));

  // At the purchase limit the player may still ask the lover.
  Push(SCQingyuanInfo{.self_buy_jion_fb_times = 2});
  // Money is plentiful here, which leaves the purchase limit of two as the one reason to refuse.
  Push(SCMoneyChange{.gold = 1000, .bind_gold = 1000});
  Wait(0.1);
  Tap(Tab("btn_role_buy"));
  EXPECT_TRUE(Shows(Lang("YunBiao", "GouMaiTips2")));
  EXPECT_EQ(Sent().Count<CSQingYuanOperaReq>(), 0);
  Tap(Tab("btn_lover_buy"));
  // Asking the lover uses the same message with another opera_type, and the player's own limit
  // does not block it.
  EXPECT_EQ(Sent().Last<CSQingYuanOperaReq>()->opera_type,
            QINGYUAN_OPERA_TYPE::QINGYUAN_OPERA_TYPE_BUY_QINGYUAN_FB_REQ);
}

// The lover's request turns into a HUD tip; its question names the price, its OK answers the
// lover who asked, and any answer takes the tip down.
TEST_F(MarryGamesTest, TheLoversRequestAsksWithThePriceAndBuysOnOk) {
  // The request shows up as a tip on the HUD, so the HUD has to be open before the message
  // arrives.
  hud::Open();
  Wait(1);
  Push(SCQingYuanAllInfo{.info_type = QINGYUAN_INFO_TYPE::QINGYUAN_OPERA_TYPE_BUY_QINGYUAN_FB_RET,
                         .param2 = kLover});
  Wait(0.3);
  Sent().Clear();
  Tap("tip_8");
  Wait(0.2);
  EXPECT_THAT(TextOf("Alert/rich_dialog"), testing::HasSubstr(std::to_string(kPrice)));
  Tap("Alert/btn_ok");
  ASSERT_TRUE(Sent().Last<CSQingYuanOperaReq>());
  EXPECT_EQ(Sent().Last<CSQingYuanOperaReq>()->opera_type,
            QINGYUAN_OPERA_TYPE::QINGYUAN_OPERA_TYPE_BUY_QINGYUAN_FB);
  // The asker's id came in as param2 and goes back as param1, which tells the server whose request
  // is being answered.
  EXPECT_EQ(Sent().Last<CSQingYuanOperaReq>()->param1, kLover);
  Wait(0.2);
  EXPECT_FALSE(IsShown("tip_8"));
}

TEST_F(MarryGamesTest, TheFriendPickerLeavesTheLoverOutAndInvitesTheFirst) {
  // The player's sex is set to the opposite of both friends, so that the lover's id is what keeps
  // the first of them out of the list.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::sex, 1);
  Push(SCFriendInfoAck{
      {{.user_id = kLover, .gamename = "Wren", .sex = 0},
       {.user_id = 77, .gamename = "Tamsin", .sex = 0, .prof = 1, .vip_level = 3}}});
  Games().OpenFriendView();
  Wait(0.3);
  EXPECT_TRUE(IsShown("MarryFriendView/ph_fbfriend_list_1"));
  EXPECT_FALSE(IsShown("MarryFriendView/ph_fbfriend_list_2"));
  EXPECT_EQ(TextOf("MarryFriendView/ph_fbfriend_list_1/lbl_gamename"), "Tamsin");
  Sent().Clear();
  // No row was tapped before this, so the invitation shows that the first row is chosen by
  // default.
  Tap("MarryFriendView/btn_goto_fb");
  EXPECT_EQ(Sent().Last<CSInviteUser>()->role_id, 77);
}

// ---- In the dungeon ----

TEST_F(MarryGamesTest, TheChoiceSendsTheCardsMarkOnceAndRunningOutSendsNone) {
  Push(SCQingyuanFBInfo{.kill_monster_num = 20,
                        .is_pass = 1,
                        .choose_end_timestamp = static_cast<int64_t>(kNow) + 15,
                        .rand_num_list = {5, 2, 6}});
  Wait(0.3);
  ASSERT_TRUE(IsShown("MarryFbChooseView/btn_choose_2"));
  Sent().Clear();
  Tap("MarryFbChooseView/btn_choose_2");
  ASSERT_TRUE(Sent().Last<CSQingYuanFBChooseInfo>());
  EXPECT_EQ(Sent().Last<CSQingYuanFBChooseInfo>()->choose_index, 2) << "the mark, not the button";
  // Calls the handler directly, since the aim is a second choice after the first was sent. It must
  // be dropped, and the count stays at 1.
  Games().ChooseView().OnClickChooseHandler(3);
  EXPECT_EQ(Sent().Count<CSQingYuanFBChooseInfo>(), 1) << "one choice is final";
  Games().ChooseView().Close();
  Wait(0.3);

  // The second run starts from a new pushed state with a short deadline, after the first window
  // has been closed.
  Sent().Clear();
  Push(SCQingyuanFBInfo{.is_pass = 1,
                        .choose_end_timestamp = static_cast<int64_t>(kNow) + 2,
                        .rand_num_list = {1, 3, 4}});
  Wait(0.3);
  ASSERT_TRUE(IsShown("MarryFbChooseView"));
  // The deadline is a server time, kNow + 2, so the clock moves one second past it and the wait
  // lets the countdown notice. Running out sends choose_index 0, which means no card.
  TimeCtrl::SetServerTime(kNow + 3);
  Wait(3);
  EXPECT_EQ(Sent().Last<CSQingYuanFBChooseInfo>()->choose_index, 0);
  EXPECT_FALSE(IsShown("MarryFbChooseView"));
}

TEST_F(MarryGamesTest, TheFinishedChoiceClosesTheWindowAndShowsTheRewardOfItsKind) {
  Push(SCQingyuanFBInfo{.is_pass = 1,
                        .choose_end_timestamp = static_cast<int64_t>(kNow) + 15,
                        .rand_num_list = {1, 2, 3}});
  Wait(0.3);
  ASSERT_TRUE(IsShown("MarryFbChooseView"));
  // The same cards arrive again, now with is_choose_finish set; is_same picks the text about
  // matching marks in the win window.
  Push(SCQingyuanFBInfo{.is_pass = 1,
                        .is_finish = 1,
                        .choose_end_timestamp = static_cast<int64_t>(kNow) + 15,
                        .is_choose_finish = 1,
                        .is_same = 1,
                        .get_exp = 1200,
                        .rand_num_list = {1, 2, 3}});
  // Half a second in, the choice is gone and the win is not up yet; two seconds in, it is. The two
  // checks bracket the delay.
  Wait(0.5);
  EXPECT_FALSE(IsShown("MarryFbChooseView"));
  EXPECT_FALSE(IsShown("FuBenCommonWinView")) << "the win waits a moment and a half";
  Wait(1.5);
  EXPECT_TRUE(IsShown("FuBenCommonWinView"));
  EXPECT_THAT(TextOf("FuBenCommonWinView/lbl_title_tips"), testing::HasSubstr("marks matched"));
  EXPECT_FALSE(IsShown("FuBenCommonWinView/layout_star")) << "the couple's win shows no stars";
}

// The grove's own logic opens the task panel on entering and brings the tab back on leaving,
// but only while an entry or a purchase is left.
TEST_F(MarryGamesTest, TheGrovesLogicOpensThePanelAndReopensTheTabWhileSomethingIsLeft) {
  // The test owns this logic and calls Enter and Out itself, so no real scene change takes place.
  // The cast proves that the factory picked the grove's own class for this scene type.
  const std::unique_ptr<BaseSceneLogic> logic = SceneLogic::Create(SceneType::QingYuanFB);
  ASSERT_NE(dynamic_cast<QingYuanSceneLogic*>(logic.get()), nullptr);
  // The free entry is used and both purchases are spent, so leaving finds nothing to bring the
  // player back for.
  Push(SCQingyuanInfo{.join_fb_times = 1, .self_buy_jion_fb_times = 2});
  logic->Enter(SceneType::Common, SceneType::QingYuanFB);
  Wait(0.3);
  EXPECT_TRUE(IsShown("MarryFbTaskView"));
  // Gives the scene a state, so that the check after Out proves it was cleared and not just never
  // set.
  Push(SCQingyuanFBInfo{.kill_monster_num = 20});
  Wait(0.1);
  logic->Out(SceneType::QingYuanFB, SceneType::Common);
  Wait(0.3);
  EXPECT_FALSE(IsShown("MarryFbTaskView"));
  EXPECT_FALSE(Games().Fb().scene.Received()) << "the next run starts without the last one's kills";
  EXPECT_FALSE(IsShown("MarryView")) << "nothing is left to do there today";

  // One purchase of the two is still open, which is enough for the tab to come back although no
  // entry is left.
  Push(SCQingyuanInfo{.join_fb_times = 1, .self_buy_jion_fb_times = 1});
  logic->Enter(SceneType::Common, SceneType::QingYuanFB);
  logic->Out(SceneType::QingYuanFB, SceneType::Common);
  Wait(0.3);
  EXPECT_TRUE(IsShown(Tab("btn_role_buy")));
}

TEST_F(MarryGamesTest, TheTaskPanelShowsTheWordPictureFromTheTablesKills) {
  Games().OpenFbTaskView();
  Wait(0.3);
  // 19 is the last count without the picture and 20 the first with it; the same 20 is the total in
  // the label.
  for (const int kills : {19, 20}) {
    Push(SCQingyuanFBInfo{.kill_monster_num = kills});
    Wait(0.1);
    EXPECT_EQ(TextOf("MarryFbTaskView/lbl_monster_num"), std::to_string(kills) + "/20");
    EXPECT_EQ(IsShown("MarryFbTaskView/img_word_tip"), kills == 20) << kills;
  }
}

TEST_F(MarryGamesTest, TheWaveTipsKeepTheMostWavesOfEachIntimacyInTableOrder) {
  Games().OpenFbTips();
  Wait(1);
  // Each row shows its waves plus one.
  for (const char* waves : {"2", "3", "4", "5"}) {
    EXPECT_TRUE(IsShown(Format("MarryFbTips/ph_fbtips_list/\"%s\"", waves))) << waves;
  }
  const MarryFb& fb = Games().Fb();
  // The table may hold several rows for one intimacy; the list keeps the one with the most waves
  // and leaves the order of the table as it is.
  const std::vector<FbWavesRow> tips = fb.GetFbTipsList();
  ASSERT_EQ(tips.size(), 4U);
  EXPECT_EQ(tips[0].intimacy, 0);
  EXPECT_EQ(tips[0].waves_num, 1);
  EXPECT_EQ(tips[2].intimacy, 3000);
  EXPECT_EQ(tips[2].waves_num, 3);
  // The waves open to an intimacy: the last row reached before one that asks for more.
  for (const auto& [intimacy, waves] : {std::pair{-1, 0}, std::pair{0, 1}, std::pair{2999, 2},
                                        std::pair{3000, 3}, std::pair{99999, 4}}) {
    // Below the first row the answer is 0 rather than an error. 2999 still has the 2 waves of the
    // row before 3000, and past the last row its 4 waves hold.
    EXPECT_EQ(fb.GetMaxWaveNum(intimacy), waves) << intimacy;
  }
}

TEST_F(MarryGamesTest, TheDungeonDotWaitsForTheDaysCounts) {
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::marry_yonghengzhilu), 0) << "nothing told";
  Push(SCQingyuanInfo{.join_fb_times = 0});
  Wait(0.1);
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::marry_yonghengzhilu), 1);
  // The dot goes out although entries could still be bought: it stands for the free entry, not for
  // what gold can add.
  Push(SCQingyuanInfo{.join_fb_times = 1});
  Wait(0.1);
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::marry_yonghengzhilu), 0)
      << "the free one used";
}

// ---- The dice ----

TEST_F(MarryGamesTest, DiceCountsAndPricesFollowTheStateAndTheTables) {
  MarryDice& dice = Games().Dice();
  // Before any server state the counts and the button mode have quiet defaults, so the tab can ask
  // for them at any time.
  EXPECT_EQ(dice.GetDianChunRemainNum(), 0);
  // 1 means that no reward is waiting, so the missing state must not look like one to claim.
  EXPECT_EQ(dice.GetCoupleDianChunGetRewardFlage(), 1) << "no reward state yet";
  EXPECT_EQ(dice.StartMode(kNow), DICE_BTN_MODE::NONE);
  Push(SCCoupleDianChunInfo{.self_dice_data = {6, 6, 6, 6, 6},
                            .qingyuan_dice_data = {0, 6, 1},
                            .couple_dianchun_count = 5,
                            .buy_couple_dianchun_count = 3});
  Wait(0.1);
  // 3 free + 3 bought - 5 thrown = 1.
  EXPECT_EQ(dice.GetDianChunRemainNum(), 1);
  EXPECT_EQ(dice.GetVipBuyRemainNum(), 0);
  EXPECT_EQ(dice.GetRemoveCDGold(), MarryDice::kNoCdPrice) << "no row for five throws";
  EXPECT_EQ(MarryDice::CountSixes(dice.info->self_dice_data), 5);
  EXPECT_EQ(MarryDice::CountSixes(dice.info->qingyuan_dice_data), 1);
  // The partner's row has three dice here, so reading further must give 0, the face of a die not
  // thrown, and not run past the end.
  EXPECT_EQ(MarryDice::FaceAt(dice.info->qingyuan_dice_data, 4), 0) << "past the row";
  const std::vector<DiceRewardRow> tiers = dice.GetChunRewardList();
  ASSERT_FALSE(tiers.empty());
  // The tier with the highest count comes first.
  EXPECT_TRUE(std::ranges::is_sorted(tiers, std::greater{}, &DiceRewardRow::dianchun_count));
}

TEST_F(MarryGamesTest, TheStartButtonThrowsChangesFateOrClaimsAndTheWindowOutranksTheReward) {
  // Flag 0 leaves a reward waiting while the fate window runs to kNow + 10. Both apply at once,
  // which is what lets the test see the window win.
  Push(SCCoupleDianChunGetRewardInfo{.get_reward_flage = 0});
  Push(
      SCCoupleDianChunInfo{.self_dice_data = {1, 2, 3, 4, 5},
                           .couple_dianchun_changelife_time_stamp = static_cast<int64_t>(kNow) + 10,
                           .couple_dianchun_count = 1});
  OpenTab(MARRY_TAB_TYPE::DC, "btn_chun_start");
  EXPECT_THAT(TextOf(Tab("btn_chun_start")), testing::HasSubstr(Marry("NiTianGaiMing")));
  // The label ends in the seconds left, in brackets; the pattern accepts any number because some
  // time has passed since the push.
  EXPECT_THAT(TextOf(Tab("btn_chun_start")), testing::ContainsRegex("\\([0-9]+\\)$"));
  Tap(Tab("btn_chun_start"));
  Wait(0.2);
  Tap("Alert/btn_ok");
  ASSERT_TRUE(Sent().Last<CSDianChunReq>());
  EXPECT_EQ(Sent().Last<CSDianChunReq>()->type, DIAN_CHUN_REQ_TYPE::CHANGE);
  // Changing fate from the button sends param 0, where tapping a single die sends that die's
  // place.
  EXPECT_EQ(Sent().Last<CSDianChunReq>()->param, 0);

  // The window ends: the reward waits, and a claim is sent.
  TimeCtrl::SetServerTime(kNow + 11);
  Wait(11);
  EXPECT_EQ(TextOf(Tab("btn_chun_start")), Lang("Common", "LingQuJiangLi"));
  Sent().Clear();
  Tap(Tab("btn_chun_start"));
  EXPECT_EQ(Sent().Count<CSCoupleDianChunGetRewardReq>(), 1);

  // No throws and no purchases left still sends a throw, which the server refuses.
  Push(SCCoupleDianChunGetRewardInfo{.get_reward_flage = 1, .double_reward = 2});
  // 3 free + 3 bought - 6 thrown = 0, and flag 1 leaves nothing to claim, so the button falls back
  // to throwing.
  Push(SCCoupleDianChunInfo{.couple_dianchun_count = 6, .buy_couple_dianchun_count = 3});
  Wait(0.2);
  EXPECT_TRUE(IsShown(Tab("img_double")));
  Sent().Clear();
  Tap(Tab("btn_chun_start"));
  ASSERT_TRUE(Sent().Last<CSDianChunReq>());
  EXPECT_EQ(Sent().Last<CSDianChunReq>()->param, 1);
}

TEST_F(MarryGamesTest, TheDiceDotWaitsForPlaysLeftAndACoolDownPast) {
  MarryDice& dice = Games().Dice();
  EXPECT_EQ(dice.GetDianChunRemindNum(kNow), 0) << "nothing told";
  Push(SCCoupleDianChunInfo{.couple_dianchun_cd_time_stamp = static_cast<int64_t>(kNow)});
  Wait(0.1);
  EXPECT_EQ(dice.GetDianChunRemindNum(kNow), 0) << "the cool-down ends this second";
  // The time is an argument, so the test can look one second ahead without moving the clock. The
  // end must lie strictly in the past: equal gives 0, one second later gives 1.
  EXPECT_EQ(dice.GetDianChunRemindNum(kNow + 1), 1);
  // Here the cool-down is long over, so the three throws used are the sole reason for 0, even with
  // purchases still open.
  Push(SCCoupleDianChunInfo{.couple_dianchun_cd_time_stamp = static_cast<int64_t>(kNow) - 5,
                            .couple_dianchun_count = 3});
  Wait(0.1);
  EXPECT_EQ(dice.GetDianChunRemindNum(kNow), 0) << "the free plays are spent";
}

TEST_F(MarryGamesTest, TheCoolDownAsksWithItsPriceAndADieChangesByItsPlace) {
  // With two throws made, the cool-down costs the 20 gold that the question names.
  Push(SCCoupleDianChunInfo{.self_dice_data = {1, 2, 3, 4, 5},
                            .couple_dianchun_cd_time_stamp = static_cast<int64_t>(kNow) + 30,
                            .couple_dianchun_count = 2});
  OpenTab(MARRY_TAB_TYPE::DC, "btn_chun_start");
  Tap(Tab("btn_chun_start"));
  Wait(0.2);
  EXPECT_THAT(TextOf("Alert/rich_dialog"), testing::HasSubstr("20"));
  // The wait runs out while the question is open. OK checks it again and shows a tip, so the
  // player does not pay for a wait that is over.
  TimeCtrl::SetServerTime(kNow + 31);
  Tap("Alert/btn_ok");
  EXPECT_TRUE(Shows(Marry("RemoveCDTimeTips"))) << "the wait ended meanwhile";
  EXPECT_EQ(Sent().Count<CSDianChunReq>(), 0);

  // Dice are counted from 1, so the third one sends param 3.
  Tap(Tab("ph_dice_3"));
  Wait(0.2);
  Tap("Alert/btn_ok");
  ASSERT_TRUE(Sent().Last<CSDianChunReq>());
  EXPECT_EQ(Sent().Last<CSDianChunReq>()->type, DIAN_CHUN_REQ_TYPE::CHANGE);
  EXPECT_EQ(Sent().Last<CSDianChunReq>()->param, 3);
}

// The lover hears of a throw that the player bought: never on the first dice state after start-up,
// which has nothing to compare with, nor of one bought by somebody else or brought by a throw.
TEST_F(MarryGamesTest, ADoubledRewardLightsThirtyFireworksWithinTwoSecondsOnlyInTheWindow) {
  // Counts the fireworks that start over some seconds. A handle tells a firework still burning
  // from a new one that took the place of one gone.
  std::vector<Handle<Node>> seen;
  // Looks every 0.05 seconds and counts each firework the first time it is found. Since seen
  // outlives a call, one that still burns from an earlier call is not counted again.
  const auto started_within = [this, &seen](double seconds) {
    int started = 0;
    for (double t = 0; t < seconds; t += 0.05) {
      Wait(0.05);
      for (const std::unique_ptr<Node>& node : HandleRenderUnit().AboveUi().Children()) {
        const auto* sprite = dynamic_cast<const AnimateSprite*>(node.get());
        // Other effects may share this layer, so the picture path picks out the fireworks.
        if (!sprite || sprite->Path() != ResPath::GetEffectAnimPath(3089)) continue;
        const bool known = std::ranges::any_of(
            seen, [&](const Handle<Node>& old) { return old.Get() == node.get(); });
        if (known) continue;
        seen.emplace_back(*node);
        ++started;
      }
    }
    return started;
  };
  Push(SCCoupleDianChunGetRewardInfo{.get_reward_flage = 1, .double_reward = 2});
  EXPECT_EQ(started_within(2.5), 0) << "the window is closed";
  OpenTab(MARRY_TAB_TYPE::DC, "btn_chun_start");
  Push(SCCoupleDianChunGetRewardInfo{.get_reward_flage = 1, .double_reward = 1});
  EXPECT_EQ(started_within(2.5), 0) << "not doubled";
  // The same message that did nothing while the window was closed now starts the show.
  Push(SCCoupleDianChunGetRewardInfo{.get_reward_flage = 1, .double_reward = 2});
  // The extra tenth of a second leaves room for the last look to find a firework started right at
  // two seconds.
  EXPECT_EQ(started_within(2.1), 30);
  EXPECT_EQ(started_within(1), 0) << "all within two seconds";
}

// Types 0 and 1 rain red flowers, 2 blue ones, any other none.
TEST_F(MarryGamesTest, AWeddingRainsTheFlowersOfItsKind) {
  ParticleEffectSys& effects = ParticleEffectSys::Instance();
  // Counts the particle nodes directly under the UI root, whatever their kind; telling the kinds
  // apart is left to StopEffect below.
  const auto raining = [] {
    return std::ranges::count_if(HandleRenderUnit().UiRoot().Children(),
                                 [](const auto& child) { return child->Name() == "particle"; });
  };
  const struct {
    int marry_type;
    const ParticleEffect* rain;
  } cases[] = {
      {0, &Effect_Red_Flower}, {1, &Effect_Red_Flower}, {2, &Effect_Blue_Flower}, {3, nullptr}};
  for (const auto& c : cases) {
    Push(SCMarrySpecialEffect{.marry_type = c.marry_type});
    Step(2);
    if (c.rain == nullptr) {
      EXPECT_EQ(raining(), 0) << c.marry_type;
      continue;
    }
    EXPECT_GT(raining(), 0) << c.marry_type;
    // Stopping that kind of rain stops all that fell.
    effects.StopEffect(c.rain->name, true);
    Step();
    EXPECT_EQ(raining(), 0) << c.marry_type;
  }
}

// A line goes out when the purchase count has risen since the last state, the reason is 1 and the
// buyer is the player. The steps build on each other and must keep their order: 3 to 4 by the
// player sends one, and a repeated 4 sends none.
TEST_F(MarryGamesTest, TheLoverHearsOnlyOfALaterThrowThePlayerBought) {
  const int64_t me = RoleData::Vo().role_id;
  const struct {
    int bought;
    int reason;
    int64_t by;
    int chats;                     // Private lines sent so far.
  } steps[] = {{2, 1, me, 0},      // The first state.
               {3, 1, me + 1, 0},  // The lover bought it.
               {4, 1, me, 1},
               {4, 1, me, 1},   // The same count again.
               {5, 0, me, 1}};  // Not a purchase.
  Sent().Clear();
  for (const auto& step : steps) {
    Push(SCCoupleDianChunInfo{
        .buy_couple_dianchun_count = step.bought, .reason = step.reason, .role_id = step.by});
    Wait(0.1);
    EXPECT_EQ(Sent().Count<CSSingleChatReq>(), step.chats) << step.bought;
  }
  ASSERT_TRUE(Sent().Last<CSSingleChatReq>());
  EXPECT_EQ(Sent().Last<CSSingleChatReq>()->to_uid, kLover);
}

// Once the dice have rested, a player away from the marriage window is called back to them; the
// call goes by itself after ten seconds, and a rest already over or watched in the window calls
// nobody.
TEST_F(MarryGamesTest, RestedDiceCallThePlayerBackOnlyWhileTheWindowIsClosed) {
  // Counts from the current server time, as earlier waits have moved it. The cast drops the
  // fraction, so a rest of 5 ends more than 4 and at most 5 seconds from now, which is why the
  // checks below stand at 4 and 6 seconds.
  const auto rest_for = [this](double seconds) {
    Push(SCCoupleDianChunInfo{.couple_dianchun_cd_time_stamp =
                                  static_cast<int64_t>(TimeCtrl::GetServerTime() + seconds)});
  };
  rest_for(-5);
  Wait(1);
  EXPECT_FALSE(IsShown("Alert")) << "a rest already over";
  rest_for(5);
  Wait(4);
  EXPECT_FALSE(IsShown("Alert"));
  Wait(2);
  EXPECT_THAT(TextOf("Alert/rich_dialog"), testing::HasSubstr(Marry("DianChunCDEndTips")));
  EXPECT_TRUE(Shows(Marry("XianZaiJiuQu")));
  Wait(10);
  EXPECT_FALSE(IsShown("Alert")) << "it goes by itself";

  rest_for(3);
  Wait(4);
  Tap("Alert/btn_ok");
  Wait(0.3);
  EXPECT_TRUE(IsShown(Tab("btn_chun_start"))) << "the call opens the dice";
  // The OK above left the dice tab open. The times match the round before, so the open window is
  // the one difference that keeps the call away.
  rest_for(3);
  Wait(4);
  EXPECT_FALSE(IsShown("Alert")) << "the window stands open";
}

TEST_F(MarryGamesTest, PresenceIsToldOnShowingAndLeavingAndTheInvitationEscapesTheName) {
  MarryCtrl::Instance().Open(MARRY_TAB_TYPE::DC);
  Wait(0.3);
  EXPECT_EQ(Sent().Last<CSInviteLoverReq>()->type, INVITE_LOVER_TYPE::PRESENT);
  EXPECT_EQ(TextOf(Tab("text_fere_status")), Marry("NoFere"));
  // The message tells that the partner is there, and the status text turns from absent to present.
  Push(SCInviteLoverInfo{INVITE_LOVER_TYPE::PRESENT});
  Wait(0.1);
  EXPECT_EQ(TextOf(Tab("text_fere_status")), Marry("HaveFere"));
  Sent().Clear();
  Tap(Tab("btn_chun_invite"));
  EXPECT_TRUE(Shows(Marry("YiYaoQing")));
  MarryCtrl::Instance().View().Close();
  Wait(0.3);
  EXPECT_EQ(Sent().Count<CSCoupleDianChunCloseReq>(), 1);
  // Covers both the tap and the closing: a partner who is present is not invited again, and
  // leaving has a message of its own.
  EXPECT_EQ(Sent().Count<CSInviteLoverReq>(), 0);

  Push(SCInviteLoverInfo{INVITE_LOVER_TYPE::INVITE});
  Wait(0.3);
  // The name's markup shows as typed rather than colouring the words.
  EXPECT_THAT(TextOf("Alert/rich_dialog"), testing::HasSubstr(std::string(kForger)));
  // Five seconds without an answer count as a refusal, which is sent to the lover's side as
  // DECLINE.
  Wait(5);
  EXPECT_FALSE(IsShown("Alert"));
  EXPECT_EQ(Sent().Last<CSInviteLoverReq>()->type, INVITE_LOVER_TYPE::DECLINE);
}

// Every shown sprite below the node whose picture path holds the words, on the screen; a picture
// whose centre lies outside its parent is clipped away there.
void CollectPictures(const Node& node, std::string_view words, std::vector<Rect>& found) {
  // A hidden node hides everything below it, so the walk stops here.
  if (!node.IsVisible()) return;
  if (const auto* sprite = dynamic_cast<const Sprite*>(&node);
      sprite && sprite->PicturePath().find(words) != std::string::npos) {
    const Rect bounds = sprite->BoundsOnScreen();
    const Node* parent = sprite->Parent();
    // Clipping is tested against the direct parent alone, and a node without a parent counts as
    // unclipped.
    if (!parent || parent->BoundsOnScreen().Contains(bounds.Center())) found.push_back(bounds);
  }
  for (const auto& child : node.Children()) CollectPictures(*child, words, found);
}

// Only the partner's dice are given, so the faces found at rest must be these five.
TEST_F(MarryGamesTest, ThePartnersDiceRestInsideTheirSlots) {
  Push(SCCoupleDianChunInfo{.qingyuan_dice_data = {1, 2, 3, 4, 5}, .couple_dianchun_count = 1});
  OpenTab(MARRY_TAB_TYPE::DC, "ph_dice_1");
  Wait(15);  // The last die rests after some 8 s.
  std::vector<Rect> faces;
  std::vector<Rect> slots;
  CollectPictures(*FindNode("MarryView"), "marry_end_", faces);
  CollectPictures(*FindNode("MarryView"), "dice_slot", slots);
  ASSERT_EQ(faces.size(), 5U);
  constexpr float kPartnerSlot = 60;
  // The slot picture is used in other sizes too; dropping widths other than 60 leaves the
  // partner's five slots.
  std::erase_if(slots, [](const Rect& slot) { return slot.width != kPartnerSlot; });
  ASSERT_EQ(slots.size(), 5U);
  // Sorting both lists from left to right pairs each die with its slot, whatever order the tree
  // holds them in.
  std::ranges::sort(faces, {}, &Rect::x);
  std::ranges::sort(slots, {}, &Rect::x);
  for (size_t k = 0; k < faces.size(); ++k) {
    EXPECT_NEAR(faces[k].Center().x, slots[k].Center().x, 1) << "die " << k + 1;
    EXPECT_NEAR(faces[k].Center().y, slots[k].Center().y, 1) << "die " << k + 1;
  }
  SaveShot("marry_dice_partner_slots");
}

// Steps the reel by hand with a seeded random source, so the run is the same each time and needs
// no waiting.
TEST(DiceReelTest, TheThirdDieSlowsAfterTwoAndAHalfSecondsAndRestsOnItsFace) {
  DiceReel reel;
  reel.Set(4, true, 3);
  EXPECT_DOUBLE_EQ(reel.SlowDownAt(), 2.5);
  Random random(7);
  while (reel.Clock() < 2.5 - DiceReel::kTick / 2) reel.Step(random);
  // The loop stops half a tick short of 2.5, so rounding in the summed ticks cannot add or drop a
  // step. The speed is still the full 10 here, and the next step is the first to slow down.
  EXPECT_DOUBLE_EQ(reel.Speed(), 10);
  reel.Step(random);
  EXPECT_LT(reel.Speed(), 10);
  // The cap of 2000 steps makes a reel that does not come to rest fail the test instead of hanging
  // it.
  for (int step = 0; step < 2000 && reel.Spinning(); ++step) reel.Step(random);
  EXPECT_FALSE(reel.Spinning());
  EXPECT_EQ(reel.Face(0), 4);
  EXPECT_DOUBLE_EQ(reel.Y(0), DiceReel::kShown);

  // Face 0 overrides the request to spin, and also clears the face left from the throw before.
  reel.Set(0, true, 1);
  EXPECT_FALSE(reel.Spinning()) << "a die not thrown does not spin";
  EXPECT_FALSE(reel.FaceShown());
}

}  // namespace
}  // namespace corvanth
