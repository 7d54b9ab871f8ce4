/*
 * Drives the daily window's pop-ups and pages through a fake client: a test pushes server messages
 * or plugs in data, opens a window through DailyCtrl, taps nodes by path, then checks the shown
 * text and the requests that were sent. DailyPopupsTest holds the shared helpers, and the story
 * and tower fixtures build on it with their own set-up. Server state is pushed before the step
 * that reads it, and a wait after an opening or a push lets the interface catch up. Requests pile
 * up in Sent(), so a test that counts them from a given point clears it first.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/sound/sound_device.h"
#include "features/common/dungeons/fb_welkin_pre_view.h"
#include "features/dungeons/daily/daily_ctrl.h"
#include "features/dungeons/daily/daily_view.h"
#include "features/dungeons/daily/pop/daily_daily_fb_view.h"
#include "features/dungeons/daily/pop/daily_ju_qing_fb_view.h"
#include "features/dungeons/daily/pop/daily_popups.h"
#include "features/dungeons/daily/pop/daily_team_view.h"
#include "features/dungeons/daily/pop/peteq_reward_view.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/scene/scene_panels.h"
#include "features/events/day_activity/day_activity_windows.h"
#include "player/role/role_data.h"
#include "protocol/chat.h"
#include "protocol/daily_activity.h"
#include "protocol/daily_fb.h"
#include "protocol/fuben.h"
#include "protocol/society.h"
#include "protocol/team_room.h"
#include "protocol/vip.h"
#include "support/client_fixture.h"
#include "ui/controls/tabbar.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {
namespace {

using testing::HasSubstr;
using testing::Not;

// From the shipped dailyfbconfig_auto: the experience trial, two free entries a day, 30 gold for
// one more; and vip_auto, where VIP 0 may buy no experience entry and VIP 6 two.
constexpr int kExpTrial = kDailyFbExp;
constexpr int kExpTrialDayTimes = 3;
constexpr int kExpTrialGold = 50;
constexpr int kNoBuyingVip = 0;
constexpr int kBuyingVip = 6;
constexpr int kBuyingVipTimes = 2;

class DailyPopupsTest : public ClientTest {
 protected:
  // Both accessors go through the controller on each call, so the fixture itself keeps no
  // reference into the client's state.
  static DailyPopups& Popups() { return DailyCtrl::Instance().Popups(); }
  static DailyData& Data() { return DailyCtrl::Instance().Data(); }

  // Sets the VIP level the way the server does, by message, so whatever listens for a change hears
  // of it. It may be called again in mid-test to raise the level under an open window.
  void Vip(int level) {
    Push(SCVipInfo{.vip_level = level});
    Wait(0.2);
  }

  // Pushes a list holding this one dungeon's record. Fields that a caller leaves out keep their
  // defaults, so a record naming just free_times has no bought entries.
  void Progress(DailyFbProgress progress) {
    Push(SCDailyFbRoleInfo{.fb_list = {progress}});
    Wait(0.2);
  }

  // Looks the dungeon's row up by type and opens the pop-up on it. The row comes from the
  // configuration and not from the pushed progress, which is why the pop-up can be opened before
  // any progress has arrived.
  void OpenExpTrial() {
    DailyCtrl::Instance().OpenDailyFbView(*Popups().FindDailyFb(kExpTrial));
    Wait(1);
  }
};

// ---- Resource dungeon ----

TEST_F(DailyPopupsTest, AResourceDungeonShowsItsDayAndEntersFreeWhileEntriesLast) {
  // The allowance comes first because the pop-up also shows how many purchases are left: VIP 6
  // grants two and the record below has one bought, so one remains.
  Vip(kBuyingVip);
  Progress({.dailyfb_type = kExpTrial,
            .role_name = "Mirelle",
            .global_pass_min_time = 0,
            .self_pass_min_time = 125,
            .free_times = 1,
            .buy_times = 1});
  OpenExpTrial();
  EXPECT_EQ(TextOf("DailyDailyFbView/lbl_best_name"), "Mirelle");
  // No record time yet: empty, not a zero time.
  EXPECT_EQ(TextOf("DailyDailyFbView/lbl_best_time"), "");
  EXPECT_NE(TextOf("DailyDailyFbView/lbl_self_time"), "");
  // The total is the three daily entries plus the one bought, which makes 4; one free entry used
  // and one bought make the 2.
  EXPECT_EQ(TextOf("DailyDailyFbView/lbl_enter_times"), "2/4");
  EXPECT_EQ(TextOf("DailyDailyFbView/lbl_vip_left"), std::to_string(kBuyingVipTimes - 1));

  Tap("DailyDailyFbView/btn_enter_fb");
  const CSEnterFB enter = *Sent().Last<CSEnterFB>();
  EXPECT_EQ(enter.fb_type, FBCT_DAILY_FB);
  EXPECT_EQ(enter.param_1, kExpTrial);
  // param_2 tells a bought entry from a free one. It is 0 here because free entries remain, and so
  // no price is asked either.
  EXPECT_EQ(enter.param_2, 0);
  EXPECT_FALSE(IsShown("Alert"));
}

// Walks the same used-up dungeon through both outcomes in one showing of the window: refused
// without an allowance, then offered at a price once the VIP level has one.
TEST_F(DailyPopupsTest, UsedUpEntriesAreBoughtOnlyWithAVipAllowanceAndAfterThePriceIsAgreed) {
  // Three of three free entries are used and none is bought, so the next entry can come from a
  // purchase alone.
  Progress({.dailyfb_type = kExpTrial, .free_times = kExpTrialDayTimes});
  Vip(kNoBuyingVip);
  OpenExpTrial();
  Tap("DailyDailyFbView/btn_enter_fb");
  EXPECT_TRUE(Shows("A higher VIP level lets you buy more."));
  EXPECT_FALSE(IsShown("Alert"));
  // The refusal has to stop before the request as well as before the price dialog; a count of zero
  // shows that nothing reached the server.
  EXPECT_EQ(Sent().Count<CSEnterFB>(), 0);

  // The pop-up stays open while the level rises, so the next tap must judge by the new allowance
  // and not by the one in force when it opened.
  Vip(kBuyingVip);
  Wait(3);
  Tap("DailyDailyFbView/btn_enter_fb");
  EXPECT_TRUE(Shows(std::to_string(kExpTrialGold)));
  // Showing the price commits to nothing: the request waits for the dialog's OK, and the count
  // turns from 0 to 1 across that tap.
  EXPECT_EQ(Sent().Count<CSEnterFB>(), 0);
  Tap("Alert/btn_ok");
  ASSERT_EQ(Sent().Count<CSEnterFB>(), 1);
  EXPECT_EQ(Sent().Last<CSEnterFB>()->param_1, kExpTrial);
  // The 1 marks the entry as bought, where the free entry of the test above sends 0.
  EXPECT_EQ(Sent().Last<CSEnterFB>()->param_2, 1);
}

// No progress is pushed at all here. The name still comes from the row, but the entry count has no
// record to read, so it stays empty and the button neither sends a request nor asks a price.
TEST_F(DailyPopupsTest, WithoutItsProgressAResourceDungeonShowsItsRowAndEntersNothing) {
  OpenExpTrial();
  EXPECT_THAT(TextOf("DailyDailyFbView/lbl_fb_name"), Not(""));
  EXPECT_EQ(TextOf("DailyDailyFbView/lbl_enter_times"), "");
  Tap("DailyDailyFbView/btn_enter_fb");
  EXPECT_EQ(Sent().Count<CSEnterFB>(), 0);
  EXPECT_FALSE(IsShown("Alert"));
}

// ---- Team room ----

TEST_F(DailyPopupsTest, ARoomIsMadeWithTheTypedLimitAndTheTicksOutlastTheDialog) {
  constexpr int kTeamType = 2;
  // The dialog takes its first limit from the role's power, so the power must be set before the
  // dialog opens. The odd figure makes it easy to recognise in the text.
  RoleData::Instance().role_vo.capability = 54321;
  DailyCtrl::Instance().OpenDailyTeamView(kTeamType);
  Wait(1);
  EXPECT_EQ(TextOf("DailyTeamView/text_capability_limit"), "54321");
  Tap("DailyTeamView/btn_edit_limit");
  Wait(0.5);
  // The keypad's digits replace the limit instead of adding to it: 9 then 0 over 54321 gives 90,
  // not 5432190.
  Play("tap NumKeypad/btn_num_9\ntap NumKeypad/btn_num_0\ntap NumKeypad/btn_ok");
  EXPECT_EQ(TextOf("DailyTeamView/text_capability_limit"), "90");
  // Both ticks start off, so one tap turns each on. The tick decides whether the limit is sent at
  // all, and typing a number does not set it.
  Tap("DailyTeamView/btn_capblity_limit");
  Tap("DailyTeamView/btn_auto_start");
  // Clearing just before OK leaves exactly what the button sends, so the count of two and the
  // order below can be checked.
  Sent().Clear();
  Tap("DailyTeamView/btn_ok");

  const std::vector<CSTeamFbRoomOperate> sent = Sent().All<CSTeamFbRoomOperate>();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].operate_type, CREATE_ROOM);
  EXPECT_EQ(sent[0].param1, kTeamType);
  EXPECT_EQ(sent[0].param2, 90);
  EXPECT_EQ(sent[0].param3, 1);
  // The list is asked for after the room is made, so that the answer can already hold the new
  // room. Both requests carry the same team type.
  EXPECT_EQ(sent[1].operate_type, REQ_ROOM_LIST);
  EXPECT_EQ(sent[1].param1, kTeamType);
  Wait(1);
  EXPECT_FALSE(IsShown("DailyTeamView"));

  // Shown again: the limit is the role's power once more, and both ticks are as they were.
  DailyCtrl::Instance().OpenDailyTeamView(kTeamType);
  Wait(1);
  EXPECT_EQ(TextOf("DailyTeamView/text_capability_limit"), "54321");
  EXPECT_TRUE(IsShown("DailyTeamView/img_cap_limit_hook"));
  EXPECT_TRUE(IsShown("DailyTeamView/img_auto_start_hook"));
  // Untick the limit: the room then asks for none.
  Tap("DailyTeamView/btn_capblity_limit");
  Sent().Clear();
  Tap("DailyTeamView/btn_ok");
  // The field still shows 54321, yet 0 is sent: the tick, now off, overrides the number. The
  // creation is the first request after the clearing, hence front().
  EXPECT_EQ(Sent().All<CSTeamFbRoomOperate>().front().param2, 0);
}

// A dungeon scene's start puts the window and its entry pop-up away; the room dialog stays.
TEST_F(DailyPopupsTest, EnteringADungeonClosesTheWindowAndTheEntryPopUpOnly) {
  DailyCtrl::Instance().View().Open();
  OpenExpTrial();
  DailyCtrl::Instance().OpenDailyTeamView(1);
  Wait(1);
  // All three must be open beforehand, or the checks after the closing would pass for a window
  // that had never come up.
  ASSERT_TRUE(DailyCtrl::Instance().View().IsOpen());
  ASSERT_TRUE(Popups().DailyFbView().IsOpen());
  ASSERT_TRUE(Popups().TeamView().IsOpen());
  // Closes the panel directly instead of entering a scene, which keeps the test to what that
  // closing takes with it.
  dungeon::Panels().Close(ScenePanelName::kDaily);
  Wait(0.5);
  EXPECT_FALSE(DailyCtrl::Instance().View().IsOpen());
  EXPECT_FALSE(Popups().DailyFbView().IsOpen());
  EXPECT_TRUE(Popups().TeamView().IsOpen());
}

TEST_F(DailyPopupsTest, TheRoomDialogForgetsItsDungeonOnClosing) {
  DailyCtrl::Instance().OpenDailyTeamView(1);
  Wait(1);
  Tap("DailyTeamView/btn_cancel");
  Wait(1);
  // Opens the window itself, going round OpenDailyTeamView, so no team type is handed over. If the
  // type of the first showing had been kept, OK would make a room for it.
  Popups().TeamView().Open();
  Wait(1);
  Tap("DailyTeamView/btn_ok");
  EXPECT_EQ(Sent().Count<CSTeamFbRoomOperate>(), 0);
}

// ---- Weapon chapter's star chest ----

// Chapter 0's first chest needs 10 stars; the record says which chests are taken.
struct ChestCase {
  int stars;
  int is_fetched;
  bool enabled;
  bool effect;
  std::string caption;
};

TEST_F(DailyPopupsTest, AStarChestIsClaimableOnlyOnceEarnedAndNotTaken) {
  // The rows sit on both sides of the threshold. 9 stars is one short, 10 is exactly enough, and
  // 10 with the chest already taken locks the button again under another caption.
  const ChestCase cases[] = {
      {.stars = 9, .is_fetched = 0, .enabled = false, .effect = false, .caption = "Claim"},
      {.stars = 10, .is_fetched = 0, .enabled = true, .effect = true, .caption = "Claim"},
      {.stars = 10, .is_fetched = 1, .enabled = false, .effect = false, .caption = "Claimed"},
  };
  for (const ChestCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stars << " stars, fetched " << c.is_fetched);
    std::vector<WeaponFbLevel> levels;
    // Spreads the stars over levels at no more than three each. 9 gives 3, 3, 3 on three levels;
    // 10 gives 3, 3, 3, 1 on four. The last level takes the remainder, so the sum is exact.
    for (int level = 0, left = c.stars; left > 0; ++level, left -= 3) {
      levels.push_back({.chapter = 0, .level = level, .star = std::min(3, left)});
    }
    Push(SCWeaponFbInfo{.open_chapter = 0,
                        .level_list = {levels},
                        .is_fetched_list = {{{.is_fetched = c.is_fetched}}}});
    Wait(0.2);
    // The second argument counts chests from one, so 1 is the first chest, the one whose taken
    // flag was pushed above.
    DailyCtrl::Instance().OpenPeteqRewardView(0, 1);
    Wait(1);
    PushButton* button = dynamic_cast<PushButton*>(FindNode("PeteqRewardView/btn_get_reward"));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->IsEnabled(), c.enabled);
    EXPECT_EQ(TextOf("PeteqRewardView/btn_get_reward"), c.caption);
    EXPECT_TRUE(Shows("Opens at"));
    EXPECT_EQ(IsShown("PeteqRewardView/btn_get_reward/eff_claim"), c.effect);
    // The window is closed before the next row, so each case is read from a fresh showing and not
    // from one left open with the previous record.
    Popups().PeteqView().Close();
    Wait(1);
  }
}

TEST_F(DailyPopupsTest, AClaimSendsTheChestCountedFromNoughtAndCloses) {
  std::vector<WeaponFbLevel> levels;
  // Ten levels at three stars make 30, enough for the second chest to be claimed.
  for (int level = 0; level < 10; ++level)
    levels.push_back({.chapter = 0, .level = level, .star = 3});
  Push(SCWeaponFbInfo{.open_chapter = 0, .level_list = {levels}});
  Wait(0.2);
  DailyCtrl::Instance().OpenPeteqRewardView(0, 2);
  Wait(1);
  Tap("PeteqRewardView/btn_get_reward");
  const CSWeaponFbOperate claim = *Sent().Last<CSWeaponFbOperate>();
  EXPECT_EQ(claim.operate, WEAPONFB_FETCH_REWARD);
  EXPECT_EQ(claim.param1, 0);
  // The window was opened on chest 2 and the request says 1: the window counts chests from one and
  // the server from nought. Sending the window's number unchanged would name the chest after it.
  EXPECT_EQ(claim.param2, 1);
  Wait(1);
  EXPECT_FALSE(IsShown("PeteqRewardView"));
}

// ---- The daily ring bonus roll ----

TEST_F(DailyPopupsTest, TheDailyRollTakesOneTapAShowingAndTurnsTheCardItWon) {
  Push(SCPaoHuanRollPool{.roll_item_list = {{.item_id = 22010, .num = 3, .is_bind = 1}}});
  DailyCtrl::Instance().OpenPhRewardView();
  Wait(1);
  Tap("DailyPhRewardView/ph_card_list_view_2");
  // The second tap comes before any answer from the server and on a different card. It must be
  // dropped, or one showing would send two rolls.
  Tap("DailyPhRewardView/ph_card_list_view_3");
  ASSERT_EQ(Sent().Count<CSPaoHuanRollReq>(), 1);
  EXPECT_EQ(Sent().Last<CSPaoHuanRollReq>()->client_click_index, 2);
  // The answer repeats the tapped card's index, and that index picks the card to turn. Card 3 was
  // tapped too, but it keeps its cover.
  Push(SCPaoHuanRollInfo{.data = {.reason = 1, .clint_click_index = 2, .hit_seq = 0}});
  Wait(1);
  EXPECT_FALSE(IsShown("DailyPhRewardView/ph_card_list_view_2/img_reward_cover"));
  EXPECT_TRUE(IsShown("DailyPhRewardView/ph_card_list_view_3/img_reward_cover"));
}

// ---- The daily sky-tower preview ----

TEST_F(DailyPopupsTest, TheDailyPreviewReadsTheDailyPassLevel) {
  DailyCtrl::Instance().OpenWelkinPreView();
  Wait(1);
  // The daily model starts at level 0, which has no title: the first title is the next.
  EXPECT_EQ(TextOf("DailyWelkinPreView/label_name_cur"), "No title yet");
  EXPECT_EQ(TextOf("DailyWelkinPreView/label_name_next"), Data().GetCfgByLevel(1)->title_name);
  // The window is closed before the level changes, so the second showing starts from the new
  // level.
  Popups().WelkinPreView().Close();
  Wait(1);
  // The top level has no next title, so the right-hand side is hidden and the notice of the top
  // takes over.
  Data().SetPassLevel(Data().GetCfgMaxLevel());
  DailyCtrl::Instance().OpenWelkinPreView();
  Wait(1);
  EXPECT_TRUE(IsShown("DailyWelkinPreView/lbl_reach_top"));
  EXPECT_FALSE(IsShown("DailyWelkinPreView/layout_right_info"));
}

// ---- Ghost hunt page ----

TEST_F(DailyPopupsTest, TheGhostHuntCallIsTheLeadersAndSharesItsCoolDownWithTheHall) {
  const int64_t me = RoleData::Vo().role_id;
  // High enough to speak in the world channel.
  RoleData::Instance().role_vo.level = 400;
  Vip(kBuyingVip);
  DailyCtrl::Instance().View().Open(DailyViewIndex::CatchGhost);
  Wait(1);
  // Neither member carries the leader flag, so the role is in a team without leading it. The call
  // is then refused with a message, and nothing goes to the channel.
  Push(SCTeamInfo{.team_index = 4, .team_member_list = {{.role_id = me}, {.role_id = me + 1}}});
  Tap("DailyView/btn_enter_activity");
  EXPECT_TRUE(Shows("Only the team leader can call for members."));
  EXPECT_EQ(Sent().Count<CSChannelChatReq>(), 0);

  // The same team with the role as leader. The earlier refusal must not have started the
  // cool-down, or this first real call would be held back.
  Push(SCTeamInfo{.team_index = 4, .team_member_list = {{.role_id = me, .is_leader = true}}});
  Tap("DailyView/btn_enter_activity");
  ASSERT_EQ(Sent().Count<CSChannelChatReq>(), 1);
  EXPECT_THAT(Sent().Last<CSChannelChatReq>()->content, HasSubstr("team 4"));
  // The hall's page calls under the same key, so it waits out the same ten seconds.
  DailyCtrl::Instance().View().Close();
  DayActivityWindows::Instance().Open(10);
  Wait(1);
  Tap("ActivityView/page_10/btn_enter_activity");
  // Still 1 after the tap in the hall: the second page's call was held back by the first page's.
  EXPECT_EQ(Sent().Count<CSChannelChatReq>(), 1);
}

// ---- Story chapter ----

// Chapter 3 of a story whose role has come as far as chapter 3's first difficulty.
class StoryFixture final : public StoryChapterSource {
 public:
  std::vector<StoryDifficulty> levels;
  int open_chapter = 3;
  int open_level = 0;
  int64_t add_gold = 20;
  bool recycle = false;

  std::vector<StoryDifficulty> Levels(int) const override { return levels; }
  int OpenChapter() const override { return open_chapter; }
  int OpenLevel() const override { return open_level; }
  int64_t BuyTimesCostAddGold() const override { return add_gold; }
  int ChapterRes(int) const override { return 1; }
  std::string ChapterName(int) const override { return "The Drowned Shrine"; }
  bool IsAutoToNvwashi() const override { return recycle; }
  // Writes to the same field that IsAutoToNvwashi reads, so a test can see a tick made in the
  // window and the window can see it again.
  void SetIsAutoToNvwashi(bool value) override { recycle = value; }
};

class DailyStoryChapterTest : public DailyPopupsTest {
 protected:
  static constexpr int kChapter = 3;

  // The base set-up runs first because the source is plugged into the pop-ups of the client it
  // starts. Each difficulty gets one entry a day with none used, and the tests alter the rows from
  // there.
  void SetUp() override {
    DailyPopupsTest::SetUp();
    auto story = std::make_unique<StoryFixture>();
    for (int level = 0; level < DailyJuQingFbView::kDifficulties; ++level) {
      story->levels.push_back({.chapter = kChapter, .level = level, .day_times = 1});
    }
    // The raw pointer is taken before the move, since the pop-ups own the source afterwards. It is
    // valid as long as the source stays plugged in, and the fixture must not delete it.
    story_ = story.get();
    Popups().PlugStorySource(std::move(story));
  }

  void Open() {
    DailyCtrl::Instance().OpenJuQingFbView(
        {.chapter = kChapter, .chapter_name = "The Drowned Shrine"});
    Wait(1);
  }

  StoryFixture* story_ = nullptr;
};

TEST_F(DailyStoryChapterTest, OnlyTheDifficultiesOpenedCanBeChosenAndTheFirstIsAtOnce) {
  story_->levels[0].used_times = 1;
  Open();
  EXPECT_EQ(TextOf("DailyJuQingFbView/text_fb_name"), "The Drowned Shrine");
  // Used up, and still chosen: the entry is then bought.
  EXPECT_FALSE(IsShown("DailyJuQingFbView/ph_jq_difficulity_list_0/img_not_open_yet"));
  EXPECT_TRUE(IsShown("DailyJuQingFbView/ph_jq_difficulity_list_1/img_not_open_yet"));
  EXPECT_TRUE(IsShown("DailyJuQingFbView/ph_jq_difficulity_list_2/img_not_open_yet"));
  // The third difficulty is locked, so this tap must leave the first one chosen. The quick pass
  // after it proves that by sending level 0.
  Tap("DailyJuQingFbView/ph_jq_difficulity_list_2");
  Tap("DailyJuQingFbView/btn_quick_pass");
  const CSStoryFBAutoReq pass = *Sent().Last<CSStoryFBAutoReq>();
  EXPECT_EQ(pass.chapter, kChapter);
  EXPECT_EQ(pass.level, 0);
  EXPECT_EQ(pass.is_recycle, 0);
  // The tick is the model's, and the quick pass follows it.
  Tap("DailyJuQingFbView/layout_check_quick");
  EXPECT_TRUE(story_->recycle);
  Tap("DailyJuQingFbView/btn_quick_pass");
  EXPECT_EQ(Sent().Last<CSStoryFBAutoReq>()->is_recycle, 1);
}

// A chapter beyond the role's progress still opens on its first difficulty's demands; the locked
// ones take no tap.
TEST_F(DailyStoryChapterTest, AClosedChapterShowsItsFirstDifficultyAndTakesNoTap) {
  // The role has reached chapter 2 and the window shows chapter 3, so even the first difficulty
  // carries the lock that it lacked in the test above.
  story_->open_chapter = kChapter - 1;
  story_->levels[0].role_level = 70;
  // The two levels differ so that a tap that got through would change the text: 70 belongs to the
  // first difficulty and 90 to the second.
  story_->levels[1].role_level = 90;
  Open();
  const std::string first = TextOf("DailyJuQingFbView/lbl_level");
  EXPECT_FALSE(first.empty());
  EXPECT_TRUE(IsShown("DailyJuQingFbView/ph_jq_difficulity_list_0/img_not_open_yet"));
  Tap("DailyJuQingFbView/ph_jq_difficulity_list_1");
  EXPECT_EQ(TextOf("DailyJuQingFbView/lbl_level"), first);
}

TEST_F(DailyStoryChapterTest, AUsedUpDifficultyBuysItsEntryAtTheNextStepOfThePrice) {
  story_->open_level = 2;
  story_->levels[0].used_times = 1;
  // Two entries are already bought on top of the daily one, so 1 + 2 gives both the used count and
  // the total, shown as 3/3. The next purchase is the third, and at 20 gold a step it costs 20 * 3
  // = 60.
  story_->levels[0].buy_times = 2;
  Open();
  EXPECT_EQ(TextOf("DailyJuQingFbView/ph_jq_difficulity_list_0/text_num_times"), "3/3");
  Tap("DailyJuQingFbView/btn_enter_fb");
  EXPECT_TRUE(Shows("60"));
  EXPECT_EQ(Sent().Count<CSEnterFB>(), 0);
  Tap("Alert/btn_ok");
  const CSEnterFB bought = *Sent().Last<CSEnterFB>();
  EXPECT_EQ(bought.fb_type, FBCT_STORYFB);
  EXPECT_EQ(bought.param_1, kChapter);
  EXPECT_EQ(bought.param_2, 0);
  // As with the resource dungeon, 1 marks a bought entry and 0 a free one, but a story entry
  // carries it in param_3, because param_1 and param_2 hold the chapter and the difficulty.
  EXPECT_EQ(bought.param_3, 1);
  // A difficulty with its entry left enters free, at once.
  Tap("DailyJuQingFbView/ph_jq_difficulity_list_1");
  Tap("DailyJuQingFbView/btn_enter_fb");
  EXPECT_EQ(Sent().Last<CSEnterFB>()->param_2, 1);
  EXPECT_EQ(Sent().Last<CSEnterFB>()->param_3, 0);
}

// Each entry pop-up sounds as it opens. The sound plays once in a long while, so each window
// opens in a client of its own.
class DailyPopupSoundTest : public DailyStoryChapterTest,
                            public testing::WithParamInterface<std::string_view> {};

TEST_P(DailyPopupSoundTest, APopUpSoundsAsItOpens) {
  std::vector<std::string> played;
  // Listening has to begin before the window opens, or the sound would be missed. The token keeps
  // the connection for the length of the test and, being declared after the list it fills, is
  // destroyed before it.
  const Token listening = SoundDevice::Instance().on_effect.Connect(
      [&played](const std::string& path) { played.push_back(path); });
  const std::string_view window = GetParam();
  if (window == "DailyDailyFbView") OpenExpTrial();
  if (window == "DailyJuQingFbView") Open();
  if (window == "DailyTeamView") {
    DailyCtrl::Instance().OpenDailyTeamView(1);
    Wait(1);
  }
  ASSERT_TRUE(IsShown(window));
  // Asks that the sound be among those played, so other effects on the way do not matter.
  EXPECT_THAT(played, testing::Contains("res/audio/other/open_close_ui.mp3"));
}

INSTANTIATE_TEST_SUITE_P(EachPopUp, DailyPopupSoundTest,
                         testing::Values("DailyDailyFbView", "DailyJuQingFbView", "DailyTeamView"));

// ---- Tower chooser page ----

class DailyTowerChooserTest : public DailyPopupsTest {
 protected:
  // The wushuang page plugs in under the towers' tab; a bare page stands in for the closed
  // card's, so that a tap that got through would show.
  struct StandIn : TabPage {};

  void SetUp() override {
    DailyPopupsTest::SetUp();
    stand_ins_ += TabRegistry::AddPage("daily", {.index = kClosedPage, .page = PageOf<StandIn>()});
    DailyCtrl::Instance().View().Open(DailyViewIndex::PaTaFb);
    Wait(1);
  }

  static constexpr int kWushuangPage = DailyViewIndex::PaTaFb * DailyViewIndex::kSubPageBase + 1;
  static constexpr int kClosedPage = kWushuangPage + 1;
  Scope stand_ins_;
};

TEST_F(DailyTowerChooserTest, AnOpenCardTurnsToItsPageOfTheTabAndNoOtherCardDoes) {
  // Three cards fill one page, which needs no dots.
  EXPECT_FALSE(IsShown("DailyView/radio_daily_grid_page2/page_dot_1"));
  Tap("DailyView/ph_daily_activity_list2_2");
  Wait(0.5);
  EXPECT_EQ(DailyCtrl::Instance().View().GetShowIndex(), DailyViewIndex::PaTaFb);
  // The first card is the sky tower's page, the climbing tower's own, under the towers' tab.
  Tap("DailyView/ph_daily_activity_list2_0");
  Wait(0.5);
  EXPECT_EQ(DailyCtrl::Instance().View().GetShowIndex(), kWushuangPage - 1);
  EXPECT_TRUE(IsShown("DailyView/ph_terrace_item_1"));
  // Returns to the chooser, because the cards belong to that page and the next one could not be
  // tapped from the sky tower's.
  DailyCtrl::Instance().View().ChangeToIndex(DailyViewIndex::PaTaFb);
  Wait(0.5);
  Tap("DailyView/ph_daily_activity_list2_1");
  Wait(0.5);
  DailyView& view = DailyCtrl::Instance().View();
  EXPECT_EQ(view.GetShowIndex(), kWushuangPage);
  // The page under the towers' tab has no entry of its own: the towers' entry stays lit.
  ASSERT_TRUE(view.GetTabbar());
  EXPECT_EQ(view.GetTabbar()->GetToggleByIndex(kWushuangPage), nullptr);
  EXPECT_EQ(view.GetTabbar()->GetCurSelectIndex(), DailyViewIndex::PaTaFb);
}

}  // namespace
}  // namespace corvanth
