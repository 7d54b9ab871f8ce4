/*
 * Follows the one-against-one arena from match to result by pushing server messages, stepping the
 * client and reading the data, the windows and the requests sent. A match result opens the dialog,
 * whose OK button or count-down asks for the hop, and the first self info after it opens the arena
 * window. A second fixture enters the fight ground, where the scene logic picks targets and the
 * head panel shows for the stay. Later cases go through the rank service that supplies the score
 * ranking, and the last one plays against the practice server. The match, the window and the
 * ground share the controller's data, so the order of pushes matters.
 */
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/count_down_manager.h"
#include "engine/nodes/sprite.h"
#include "features/arenas/kuafu_onevone/kf_field_head_panel.h"
#include "features/arenas/kuafu_onevone/kf_one_vone_fisish.h"
#include "features/arenas/kuafu_onevone/kuafu_onevone_ctrl.h"
#include "features/arenas/kuafu_onevone/kuafu_onevone_rank_pages.h"
#include "features/arenas/kuafu_onevone/kuafu_onevone_view.h"
#include "features/social/rank/rank_api.h"
#include "features/social/rank/rank_ctrl.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "framework/time_ctrl.h"
#include "player/activity/activity_data.h"
#include "player/activity/activity_seams.h"
#include "player/role/role_data.h"
#include "protocol/activity.h"
#include "protocol/activity_type.h"
#include "protocol/game_enum.h"
#include "protocol/kuafu_1v1.h"
#include "protocol/rank.h"
#include "protocol/scene_exit.h"
#include "support/client_fixture.h"
#include "support/scene_fixture.h"
#include "ui/controls/number_bar.h"
#include "ui/text/markup.h"
#include "world/actors/main_role.h"
#include "world/logic/kf_one_vone_scene_logic.h"
#include "world/logic/logic_consts.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

class KuafuOnevoneTest : public SceneTest {
 protected:
  static constexpr int64_t kMainRoleId = 7001;

  void SetUp() override {
    SceneTest::SetUp();
    // A fixed id lets the tests put the main role into a rank list or leave it out, since the own
    // place is found by this id.
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::role_id, kMainRoleId);
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 1);
    // Hops are recorded instead of made, so a test can check that exactly one was asked for and
    // the client stays where it is.
    hop_ = ActivitySeams::Instance().cross_start.Override(
        [this](int type, int) { hops_.push_back(type); });
  }

  static KuafuOnevoneData& Data() { return KuafuOnevoneCtrl::Instance().Data(); }

  // A result of 0 means that an opponent was found. A result of 1, pushed directly by other tests,
  // means that nobody was.
  void PushOpponent(std::string name = "Wren", int server_id = 0, int plat_type = 1) {
    Push(SCCross1v1MatchResult{.info = {.result = 0,
                                        .oppo_plat_type = plat_type,
                                        .oppo_sever_id = server_id,
                                        .oppo_name = std::move(name),
                                        .capability = 5000}});
    Step();
  }

  static Cross1v1RankEntry Entry(int64_t user_id, int64_t score) {
    return {.user_id = user_id, .rank_value = score};
  }

  Token hop_;
  std::vector<int> hops_;
};

// The fight ground, with the opponent at the far end and a monster beside the hero.
class KuafuOnevoneSceneTest : public KuafuOnevoneTest {
 protected:
  static constexpr int kGround = 5002;
  static constexpr TilePos kStart{14, 12};
  static constexpr int kOpponentObjId = 5;
  static constexpr int kMonsterObjId = 6;

  // The fight start must be set before the scene is entered, because the scene logic copies it on
  // entering. The monster stands one tile from the hero and the opponent eight, so a choice by
  // distance alone would take the monster.
  void EnterGround(int64_t fight_start) {
    Data().SetFightStart(fight_start);
    EnterScene(kGround, kStart);
    Push(PlayerAt(kOpponentObjId, {kStart.x + 8, kStart.y}));
    Push(MonsterAt(kMonsterObjId, {kStart.x + 1, kStart.y}));
    Step(2);
  }

  // Null outside the fight ground, where the scene has another logic. Chosen uses the result
  // unchecked, so it may be called only after EnterGround.
  static KfOneVOneSceneLogic* Logic() {
    return dynamic_cast<KfOneVOneSceneLogic*>(&GetScene().GetSceneLogic());
  }
  static SceneObj* Chosen() {
    // The range is passed as a squared distance, hence the product. It is widened to double before
    // multiplying.
    return Logic()->GetGuiJiMonsterEnemy(double{COMMON_CONSTS::SELECT_OBJ_DISTANCE} *
                                         COMMON_CONSTS::SELECT_OBJ_DISTANCE);
  }
};

TEST_F(KuafuOnevoneTest, TheTopKeepsItsFirstFiveNamedAsTheListsNameAnOpponent) {
  std::vector<Cross1v1TopFighter> top;
  for (int k = 0; k < 7; ++k) {
    // Fighter 1 alone has another platform, which puts the WaiYu word before its name. Fighter 0
    // has server 0, which is shown as s1, the same as server 1.
    top.push_back({.plat_type = k == 1 ? 1 : 0,
                   .role_id = 100 + k,
                   .name = "T" + std::to_string(k),
                   .oppo_server_id = k,
                   .score = 3000 - k});
  }
  Data().Set1V1ShowRank(top, 0);
  const std::vector<Cross1v1TopFighter>& kept = Data().Get1V1ShowRank();
  ASSERT_EQ(kept.size(), KuafuOnevoneData::kShowRankSize);
  EXPECT_EQ(kept[0].name, "T0_s1");
  EXPECT_EQ(kept[1].name, Lang("Common", "WaiYu") + "_T1_s1");
  EXPECT_EQ(kept[4].role_id, 104);
  // The fifth fighter has k = 4, so its score is 3000 - 4 = 2996. The two after it are dropped.
  EXPECT_EQ(kept[4].score, 2996);
  // An empty list replaces the old one, so no fighters of an earlier week stay behind.
  Data().Set1V1ShowRank({}, 0);
  EXPECT_TRUE(Data().Get1V1ShowRank().empty());
}

TEST_F(KuafuOnevoneTest, ClaimedFlagsReadTheirBitAndAnythingOutsideTheWordIsUnclaimed) {
  // 5 is binary 101, so join rewards 0 and 2 are claimed. 0x80000000 sets only bit 31, the last
  // one of the word, which a signed reading could get wrong.
  Push(SCCrossActivity1V1SelfInfo{.cross_1v1_join_time_reward_flag = 5,
                                  .cross_1v1_fetch_score_reward_flag = 0x80000000U});
  Step();
  const struct {
    int seq;
    int join;
    int score;
  } cases[] = {{0, 1, 0}, {1, 0, 0}, {2, 1, 0}, {31, 0, 1}, {32, 0, 0}, {-1, 0, 0}, {99, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(Data().GetJionTimesRewardIsGet(c.seq), c.join) << c.seq;
    EXPECT_EQ(Data().GetGongXunRewardIsGet(c.seq), c.score) << c.seq;
  }
}

// The table's rows need 1, 3 and 5 matches.
TEST_F(KuafuOnevoneTest, TheJoinTimesRowIsTheFirstReachedAndUnclaimedOrNotYetReached) {
  // Flags 1 with 4 matches skip claimed row 0 and give row 1, which needs 3. Flags 3 give row 2,
  // whose 5 matches aren't reached yet. With all three claimed the last row stays, and with no
  // count known there is no row.
  const struct {
    uint32_t flags;
    std::optional<int> joined;
    std::optional<int> seq;
  } cases[] = {{1, 4, 1}, {3, 4, 2}, {7, 5, 2}, {0, 0, 0}, {0, std::nullopt, std::nullopt}};
  for (const auto& c : cases) {
    Push(SCCrossActivity1V1SelfInfo{.cross_1v1_join_time_reward_flag = c.flags});
    Step();
    const Cross1v1JoinTimesRow* row = Data().GetJoinTimesReward(c.joined);
    ASSERT_EQ(row != nullptr, c.seq.has_value());
    if (row) EXPECT_EQ(row->seq, *c.seq) << c.flags;
  }
}

TEST_F(KuafuOnevoneTest, AWeekOfSevenFightsKeepsTheLastFiveWithForeignNames) {
  SCCross1v1WeekRecord record;
  // Of fights 0 to 6 the last five are kept, so news[0] is P2 and news[4] is P6. Fight 5 gets no
  // add_score and falls back to match_fail_score, while fight 6 is from another platform and gains
  // 10 + 6 = 16.
  for (int k = 0; k < 7; ++k) {
    Cross1v1News news{.oppo_plat_type = k == 6 ? 1 : 0, .oppo_server_id = k, .oppo_name = "P"};
    news.oppo_name += std::to_string(k);
    if (k != 5) news.add_score = 10 + k;
    record.kf_1v1_news.push_back(news);
  }
  // Server 0 is shown as s1 here as well, as in the top list.
  record.kf_1v1_news[2].oppo_server_id = 0;
  Push(record);
  Step();
  const std::vector<Cross1v1NewsEntry>& news = Data().GetKf1V1News();
  ASSERT_EQ(news.size(), 5U);
  EXPECT_EQ(news[0].name, "P2_s1");
  EXPECT_EQ(news[3].name, "P5_s5");
  EXPECT_EQ(news[3].jifen, KuafuOnevoneData::ShowCfg().match_fail_score);
  EXPECT_EQ(news[4].name, Lang("Common", "WaiYu") + "_P6_s6");
  EXPECT_EQ(news[4].jifen, 16);
}

// Bands: position 1 needs 3000, 2 needs 2500, 3-10 need 2000, 11-50 need 1500, 51-100 need 1000.
TEST_F(KuafuOnevoneTest, ALowScoreMovesDownABandAndOneWhoTakesNoPlaceGetsNone) {
  // The role stands third, where 2000 is needed, but has 1600. It moves down to the band 11-50,
  // which asks 1500, and gets that band's first place, 11.
  Data().SetScoreRank({Entry(1, 2100), Entry(2, 2050), Entry(kMainRoleId, 1600)});
  EXPECT_EQ(Data().GetMyRewardRank(kMainRoleId), 11);
  // In second place 2600 meets the 2500 asked, so the place stays 2 even though the score is short
  // of the 3000 for place 1.
  Data().SetScoreRank({Entry(1, 3100), Entry(kMainRoleId, 2600)});
  EXPECT_EQ(Data().GetMyRewardRank(kMainRoleId), 2);
  Data().SetScoreRank({Entry(1, 3100), Entry(kMainRoleId, 900)});
  EXPECT_EQ(Data().GetMyRewardRank(kMainRoleId), std::nullopt) << "below every band it reaches";
  // An id that isn't on the list gives no place either, the same answer as a score below the
  // bands.
  EXPECT_EQ(Data().GetMyRewardRank(kMainRoleId + 1), std::nullopt);
}

TEST_F(KuafuOnevoneTest, FinishGainsFollowTheResultAndALevelWithoutARowGivesNoExperience) {
  // The first argument is the fight's result, 0 for a loss and 1 for a win, and the second is the
  // level. Levels 0 and 100000 have no row and give 0 rather than failing.
  EXPECT_EQ(KuafuOnevoneData::FinishExp(0, 1), 20);
  EXPECT_EQ(KuafuOnevoneData::FinishExp(1, 1), 40);
  EXPECT_EQ(KuafuOnevoneData::GetFinishGetItem(0).get_jifen, 20);
  EXPECT_EQ(KuafuOnevoneData::GetFinishGetItem(1).get_item.item_id, 26346);
  EXPECT_EQ(KuafuOnevoneData::FinishExp(1, 0), 0);
  EXPECT_EQ(KuafuOnevoneData::FinishExp(1, 100000), 0);
}

TEST_F(KuafuOnevoneTest, TheRankingRewardsCountFromOneAndEndWithParticipation) {
  const std::vector<Cross1v1RankingReward> rewards = KuafuOnevoneData::GetRankingReward();
  // At least two rows are needed so that the first place and the participation row are different
  // entries.
  ASSERT_GE(rewards.size(), 2U);
  EXPECT_EQ(rewards.front().min_rank_pos, 1);
  EXPECT_TRUE(rewards.back().is_canyu);
  EXPECT_EQ(rewards.back().reward_item.item_id, 28686);
}

// The table asks 1200, 1500, 2000 and 3000: with 1600 and the first claimed, the unclaimed come
// first by seq, and each row shows only the button or the one mark its state calls for.
TEST_F(KuafuOnevoneTest, ScoreRewardsListTheUnclaimedFirstEachWithItsOneMark) {
  // With 1600 points seq 1, which asks 1500, can be fetched, while 2000 and 3000 are out of reach.
  // Flag 1 marks seq 0 as claimed, so it goes to the end and the order is 1, 2, 3, 0.
  Push(SCCrossActivity1V1SelfInfo{.cross_score_1v1 = 1600, .cross_1v1_fetch_score_reward_flag = 1});
  Step();
  KuafuOnevoneCtrl::Instance().Open1v1RankView();
  Step(2);
  const Node* list = FindNode("KuafuOnevoneRankView/ph_gongxun_reward_list");
  ASSERT_NE(list, nullptr);
  std::vector<const JiFenRewardItemRender*> shown;
  // Walks the tree depth first and stops at each row, so the rows come out in the order the list
  // holds them, however deeply they are wrapped. It is a std::function because a plain lambda
  // can't call itself by name.
  std::function<void(const Node&)> collect = [&](const Node& node) {
    for (const std::unique_ptr<Node>& child : node.Children()) {
      if (const auto* row = dynamic_cast<const JiFenRewardItemRender*>(child.get())) {
        shown.push_back(row);
      } else {
        collect(*child);
      }
    }
  };
  collect(*list);
  const struct {
    int seq;
    bool button;
    bool claimed;
    bool below;
  } rows[] = {{1, true, false, false},
              {2, false, false, true},
              {3, false, false, true},
              {0, false, true, false}};
  // The sizes must agree before the loop, which indexes rows by the position in shown.
  ASSERT_EQ(shown.size(), std::size(rows));
  for (size_t k = 0; k < shown.size(); ++k) {
    const auto visible = [&](std::string_view name) {
      const Node* node = shown[k]->FindByName(name);
      // A node that isn't there counts as hidden, so a row may either leave out a mark or hide it.
      return node != nullptr && node->IsVisible();
    };
    EXPECT_EQ(shown[k]->GetData().seq, rows[k].seq) << k;
    EXPECT_EQ(visible("btn_get_reward"), rows[k].button) << k;
    EXPECT_EQ(visible("img_is_get"), rows[k].claimed) << k;
    EXPECT_EQ(visible("img_no_get"), rows[k].below) << k;
  }
  Tap("KuafuOnevoneRankView/btn_get_reward");
  ASSERT_TRUE(Sent().Last<CSCross1v1FetchRewardReq>());
  EXPECT_EQ(Sent().Last<CSCross1v1FetchRewardReq>()->fetch_type, CROSS_1V1_FETCH_REWARD_TYPE_SCORE);
  // Only the row of seq 1 shows a button, so the request must carry 1, the row's seq, and not its
  // position 0.
  EXPECT_EQ(Sent().Last<CSCross1v1FetchRewardReq>()->seq, 1);
}

TEST_F(KuafuOnevoneTest, TheCountDownEntersOnceAndClosesTheDialog) {
  PushOpponent();
  EXPECT_TRUE(IsShown("KuafuMatchDialog"));
  EXPECT_TRUE(Data().GetComeFromScene());
  Wait(KuafuOnevoneCtrl::kConfirmSeconds + 0.5);
  // Comparing the whole vector checks the activity type and also that the count-down asked for one
  // hop only.
  EXPECT_EQ(hops_, std::vector<int>{ACTIVITY_TYPE::KF_ONEVONE});
  EXPECT_FALSE(IsShown("KuafuMatchDialog"));
}

TEST_F(KuafuOnevoneTest, OkEntersAtOnceAndTheCountDownThenSendsNothing) {
  PushOpponent();
  Tap("KuafuMatchDialog/btn_ok");
  // Waits past the time when the count-down would have fired. OK must have removed it, or a second
  // hop would be asked for.
  Wait(KuafuOnevoneCtrl::kConfirmSeconds + 0.5);
  EXPECT_EQ(hops_.size(), 1U);
  EXPECT_FALSE(CountDownManager::HasCountDown(KuafuOnevoneCtrl::kConfirmCountDown));
}

TEST_F(KuafuOnevoneTest, GivingUpWithinTheCountDownAsksForNoHop) {
  PushOpponent();
  Tap("KuafuMatchDialog/btn_close_window");
  EXPECT_TRUE(IsShown("KuafuMatchDialog"));
  // The flag falls as soon as the close button is tapped, while the question is still open. The
  // dialog itself stays until the question is answered with OK.
  EXPECT_FALSE(Data().GetComeFromScene());
  Tap("Alert/btn_ok");
  Wait(KuafuOnevoneCtrl::kConfirmSeconds + 0.5);
  EXPECT_TRUE(hops_.empty());
  EXPECT_FALSE(IsShown("KuafuMatchDialog"));
}

TEST_F(KuafuOnevoneTest, TheOpponentsNameEntersTheDialogEscaped) {
  PushOpponent("{wordcolor;ff0000;GM}");
  // The name has the form of a markup tag. Without escaping, the dialog would read it as a colour
  // and the braces wouldn't be shown.
  EXPECT_TRUE(Shows("{wordcolor;ff0000;GM}"));
}

TEST_F(KuafuOnevoneTest, NoOpponentOffersAnotherMatchAndRefreshesTheFights) {
  Push(SCCross1v1MatchResult{.info = {.result = 1}});
  Step();
  // A failed match refreshes the week's fights at once. OK then asks for another match and never
  // for a hop, as there is nobody to meet.
  EXPECT_EQ(Sent().Count<CSCross1v1WeekRecordQuery>(), 1);
  Tap("KuafuMatchDialog/btn_ok");
  EXPECT_EQ(Sent().Count<CSCrossMatch1V1Req>(), 1);
  EXPECT_TRUE(hops_.empty());
}

// A found opponent leaves a give-up question on the close button; the next result without one
// takes it away, so that the button closes again, and after the duels close OK only closes.
TEST_F(KuafuOnevoneTest, AfterTheDuelsCloseNoOpponentOnlyClosesAndSoDoesTheCloseButton) {
  // This first match leaves the give-up question behind and accounts for the single hop counted at
  // the end.
  PushOpponent();
  Tap("KuafuMatchDialog/btn_ok");
  ActivityData::Instance().SetActivityStatus(ACTIVITY_TYPE::KF_ONEVONE, ACTIVITY_STATUS::CLOSE);
  Push(SCCross1v1MatchResult{.info = {.result = 1}});
  Step();
  EXPECT_TRUE(Shows(Lang("Kuafu1V1", "MatchFailTxt2")));
  // Once the activity is closed a failed match no longer asks for the week's fights, unlike the
  // failed match while it is open.
  EXPECT_EQ(Sent().Count<CSCross1v1WeekRecordQuery>(), 0);
  Tap("KuafuMatchDialog/btn_close_window");
  Step();
  EXPECT_FALSE(IsShown("KuafuMatchDialog"));
  EXPECT_FALSE(IsShown("Alert"));

  // The dialog is opened again to test the other button: OK now closes it without asking for a
  // match.
  Push(SCCross1v1MatchResult{.info = {.result = 1}});
  Step();
  Tap("KuafuMatchDialog/btn_ok");
  Step();
  EXPECT_FALSE(IsShown("KuafuMatchDialog"));
  EXPECT_EQ(Sent().Count<CSCrossMatch1V1Req>(), 0);
  EXPECT_EQ(hops_.size(), 1U);
}

TEST_F(KuafuOnevoneTest, AHeroInFlightIsToldSoAndAsksForNoMatchUntilLanded) {
  MainRole& hero = Scene::Instance().GetMainRole();
  hero.StartFlyingUp();
  KuafuOnevoneCtrl::SendCrossMatch1V1Req();
  Step();
  // The request is refused in the client before it is sent, so the count stays 0 and the player
  // sees a notice instead. After landing the same call goes through.
  EXPECT_EQ(Sent().Count<CSCrossMatch1V1Req>(), 0);
  EXPECT_TRUE(Shows(Lang("Fight", "FlyTransmitLimit")));
  hero.OnFlyingDownEnd();
  KuafuOnevoneCtrl::SendCrossMatch1V1Req();
  EXPECT_EQ(Sent().Count<CSCrossMatch1V1Req>(), 1);
}

TEST_F(KuafuOnevoneTest, TheFirstRecordAfterAMatchOpensTheArena) {
  PushOpponent();
  // The match sets the come-from-scene flag, which the next self info uses up by opening the
  // arena. Without the flag cleared, the check at the end would fail.
  Wait(KuafuOnevoneCtrl::kConfirmSeconds + 0.5);
  Push(SCCrossActivity1V1SelfInfo{.cross_score_1v1 = 1234});
  Step(3);
  EXPECT_TRUE(IsShown("KuafuOnevoneView"));
  EXPECT_EQ(TextOf("KuafuOnevoneView/lbl_jifen"), "1234");
  EXPECT_FALSE(Data().GetComeFromScene());
}

TEST_F(KuafuOnevoneTest, TheCloseButtonLeavesTheRankPageBeforeTheWindow) {
  KuafuOnevoneCtrl::Instance().Open();
  Step();
  EXPECT_TRUE(IsShown("KuafuOnevoneView/img_title_icon"));
  // Index 2 leaves the main page. The close button then first goes back to the main layout, and
  // only a second tap closes the window.
  KuafuOnevoneCtrl::Instance().View().ChangeIndex(2);
  Step();
  Tap("KuafuOnevoneView/btn_close_window");
  Step();
  EXPECT_TRUE(IsShown("KuafuOnevoneView/layout_kf_1v1"));
  Tap("KuafuOnevoneView/btn_close_window");
  Step();
  EXPECT_FALSE(IsShown("KuafuOnevoneView"));
}

TEST_F(KuafuOnevoneTest, WithMaxTenTwoBoughtAndSevenJoinedFiveAreLeft) {
  Push(SCCrossActivity1V1SelfInfo{.cross_day_join_1v1_count = 7, .today_buy_times = 2});
  KuafuOnevoneCtrl::Instance().Open();
  Step(3);
  // The day's maximum of 10 plus 2 bought less 7 joined leaves 5.
  EXPECT_EQ(TextOf("KuafuOnevoneView/lbl_surplus_times"), "5");
}

// A match answer starts the waiting text, which counts down in whole seconds and then asks to
// match again; a tap meanwhile warns and still asks.
TEST_F(KuafuOnevoneTest, TheWaitingTextCountsDownAndATapMeanwhileWarnsAndStillAsks) {
  KuafuOnevoneCtrl::Instance().Open();
  Step(3);
  Push(SCCross1v1MatchAck{.result = 1, .match_end_left_time = 8});
  Step();
  const auto match_text = [] { return TextOf("KuafuOnevoneView/rich_match_txt"); };
  // The label holds markup, so the expected text is stripped the same way before it is compared.
  EXPECT_EQ(match_text(), PlainTextOf(Lang("Kuafu1V1", "OnMatchTxt", 8)));
  Wait(1);
  EXPECT_EQ(match_text(), PlainTextOf(Lang("Kuafu1V1", "OnMatchTxt", 7)));
  Tap("KuafuOnevoneView/btn_matching");
  Step();
  EXPECT_TRUE(Shows(Lang("Kuafu1V1", "WaitingMatchTip")));
  // The tap sends one request though a match is already awaited. No answer is pushed for it, so
  // the running count-down goes on from 7.
  EXPECT_EQ(Sent().Count<CSCrossMatch1V1Req>(), 1);
  // Eight more seconds outlast the seven that are left, so the text falls back to the invitation
  // to match.
  Wait(8);
  EXPECT_EQ(match_text(), PlainTextOf(Lang("Kuafu1V1", "ClickMatchTxt")));
  EXPECT_FALSE(KuafuOnevoneCtrl::Instance().View().IsWaitMatch());
}

// The open activity's end says so and stops the waiting; a closing status heard while open
// stops it without a word; a closed window hears nothing.
TEST_F(KuafuOnevoneTest, TheActivitysEndStopsTheWaitingAndOnlyTheCountDownSaysSo) {
  const std::string closed = ActivityData::ClosedNotice(ACTIVITY_TYPE::KF_ONEVONE);
  const auto status = [this](ACTIVITY_STATUS value, int64_t next) {
    Push(SCActivityStatus{.activity_type = ACTIVITY_TYPE::KF_ONEVONE,
                          .status = static_cast<int>(value),
                          .next_status_switch_time = next});
    Step();
  };
  const int64_t now = TimeCtrl::GetServerTime();
  // The activity ends in 5 seconds, well before the 60 seconds of waiting pushed below, so what
  // stops the waiting is the activity's end and not its own count-down.
  status(ACTIVITY_STATUS::OPEN, now + 5);
  KuafuOnevoneCtrl::Instance().Open();
  Step(3);
  Push(SCCross1v1MatchAck{.result = 1, .match_end_left_time = 60});
  Step();
  ASSERT_TRUE(KuafuOnevoneCtrl::Instance().View().IsWaitMatch());
  Wait(6);
  EXPECT_TRUE(Shows(closed));
  EXPECT_FALSE(KuafuOnevoneCtrl::Instance().View().IsWaitMatch());
  // The end also resets the stored match answer, so that the window doesn't take up the waiting
  // again from old data.
  EXPECT_EQ(Data().Get1V1MacthInfo().result, 0);

  // A new answer starts the waiting once more, so that the second way of ending it, a closing
  // status from the server, can be tested by itself.
  Push(SCCross1v1MatchAck{.result = 1, .match_end_left_time = 60});
  Step();
  ASSERT_TRUE(KuafuOnevoneCtrl::Instance().View().IsWaitMatch());
  status(ACTIVITY_STATUS::CLOSE, 0);
  Step();
  EXPECT_FALSE(KuafuOnevoneCtrl::Instance().View().IsWaitMatch());

  KuafuOnevoneCtrl::Instance().Close();
  Step();
  Push(SCCross1v1MatchAck{.result = 1, .match_end_left_time = 60});
  Step();
  status(ACTIVITY_STATUS::CLOSE, 0);
  // The result stays 1 because it is the open window that listens to the status and resets the
  // answer. With the window closed, the data is left as it was pushed.
  EXPECT_EQ(Data().Get1V1MacthInfo().result, 1);
}

// Each opening asks for the week's list and the recent fights; the list's arrival redraws.
TEST_F(KuafuOnevoneTest, OpeningAsksForTheWeeksListWhoseArrivalRedrawsTheArena) {
  Push(SCCrossActivity1V1SelfInfo{.cross_score_1v1 = 100});
  for (int opening = 1; opening <= 2; ++opening) {
    KuafuOnevoneCtrl::Instance().Open();
    Step(3);
    // The count grows with each opening, which shows that a list from an earlier opening isn't
    // reused.
    EXPECT_EQ(Sent().Count<CSGetCross1V1RankList>(), opening);
    EXPECT_EQ(Sent().Count<CSCross1v1WeekRecordQuery>(), opening);
    // Only the first opening is closed again, as the redraw below needs the window open.
    if (opening == 1) KuafuOnevoneCtrl::Instance().Close();
  }
  // Writes the data without a message, so the label keeps 100. When the list arrives the window is
  // redrawn from the data and shows 250, though the list itself is empty.
  Data().SetSelfInfo({.cross_score_1v1 = 250});
  Step(3);
  EXPECT_EQ(TextOf("KuafuOnevoneView/lbl_jifen"), "100");
  Push(SCCross1V1RankList{});
  Step(3);
  EXPECT_EQ(TextOf("KuafuOnevoneView/lbl_jifen"), "250");
}

TEST_F(KuafuOnevoneTest, TheDelayedReadyRequestEndsWithThePanelsClose) {
  EnterScene();
  KuafuOnevoneCtrl& ctrl = KuafuOnevoneCtrl::Instance();
  ctrl.OpenHeadView();
  Step(2);
  ctrl.HeadView().SetPrepareTime(TimeCtrl::GetServerTime() + 30);
  ctrl.CloseHeadView();
  // Waits beyond the 30 seconds after which the request was due. Closing the panel must have
  // dropped it, so nothing is sent.
  Wait(40);
  EXPECT_EQ(Sent().Count<CSCross1v1FightReady>(), 0);

  ctrl.OpenHeadView();
  Step(2);
  ctrl.HeadView().SetPrepareTime(TimeCtrl::GetServerTime() + 3);
  Step();
  // Unlike the challenge field's, this wait shows neither number.
  EXPECT_FALSE(IsShown("FieldHeadPanel/num_out_time"));
  EXPECT_FALSE(IsShown("FieldHeadPanel/num_prepare_time"));
  Wait(4);
  // A count of one covers both halves: the panel that stayed open sent its request, and the closed
  // one didn't send a late one.
  EXPECT_EQ(Sent().Count<CSCross1v1FightReady>(), 1);
}

TEST_F(KuafuOnevoneTest, TheLifeBarKeepsItsValueWhileTheMaximumIsZero) {
  EnterScene();
  KuafuOnevoneCtrl& ctrl = KuafuOnevoneCtrl::Instance();
  Hero().GetVo().hp = 0;
  // A maximum of 0 gives no share to compute, so the bar keeps the 100 it started with instead of
  // dividing by zero. With 50 of 200 it then moves to 25.
  Hero().GetVo().max_hp = 0;
  RoleData::Instance().role_vo.obj_id = Hero().GetObjId();
  ctrl.OpenHeadView();
  Step(3);
  EXPECT_DOUBLE_EQ(ctrl.HeadView().LifePercent(0), 100);
  Hero().GetVo().hp = 50;
  Hero().GetVo().max_hp = 200;
  Step(3);
  EXPECT_DOUBLE_EQ(ctrl.HeadView().LifePercent(0), 25);
}

TEST_F(KuafuOnevoneTest, TheFinishViewLeavesOnceAfterFiveSeconds) {
  Push(SCCross1v1FightResult{.result = 0});
  Step(2);
  EXPECT_TRUE(IsShown("KfOneVoneFisish"));
  Wait(KfOneVoneFisish::kCloseSeconds + 1);
  EXPECT_FALSE(IsShown("KfOneVoneFisish"));
  // The view closes by itself and sends the leave request on the way. One is the exact count, so
  // closing must not send it twice.
  EXPECT_EQ(Sent().Count<CSLeaveFB>(), 1);
}

// The painting behind the result is a sky; the word over it tells a loss from a win.
TEST_F(KuafuOnevoneTest, TheFinishViewSaysWhetherTheFightWasWonOrLost) {
  for (const auto& [result, word] : {std::pair{0, "word_lose"}, std::pair{1, "word_win"}}) {
    Push(SCCross1v1FightResult{.result = result});
    Step(2);
    const auto* picture = dynamic_cast<const Sprite*>(FindNode("KfOneVoneFisish/img_result_word"));
    ASSERT_NE(picture, nullptr) << result;
    EXPECT_EQ(picture->PicturePath(), ResPath::GetKf1V1(word)) << result;
    // Lets the view close before the next result, so that the second picture is read from a view
    // opened for the win.
    Wait(KfOneVoneFisish::kCloseSeconds + 1);
  }
}

// The arena asks the rank service for its score list and keeps the lines in order; the main
// role's place follows its id, and another list leaves the arena's alone.
TEST_F(KuafuOnevoneTest, TheScoreRankingComesThroughTheRankServiceWithTheOwnPlace) {
  constexpr int kScoreList = CROSS_PERSON_RANK_TYPE::CROSS_PERSON_RANK_TYPE_1V1_SCORE;
  KuafuOnevoneCtrl::AskCrossScoreRank();
  ASSERT_TRUE(Sent().Last<CSCrossGetPersonRankList>());
  EXPECT_EQ(Sent().Last<CSCrossGetPersonRankList>()->rank_type, kScoreList);

  const auto line = [](int64_t id, int64_t score) {
    return CrossPersonRankItem{.user_id = id, .user_name = "Ash", .rank_value = score};
  };
  // The lines carry no place; it comes from their order, counted from 1. The main role's line is
  // second, so both rank_index and the own place are 2.
  Push(SCGetCrossPersonRankListAck{
      .rank_type = kScoreList,
      .rank_list = {line(9, 3000), line(kMainRoleId, 2500), line(8, 2000)}});
  Step();
  ASSERT_EQ(Data().GetScoreRank().size(), 3U);
  EXPECT_EQ(Data().GetScoreRank()[1].rank_index, 2);
  EXPECT_EQ(Data().GetScoreRank()[1].user_id, kMainRoleId);
  EXPECT_EQ(RankData::Instance().GetMyRank(RankKind::Cross, kScoreList), 2);

  // A list of another type must not replace the arena's. The next one is of the right type but
  // without the main role: it replaces all three lines and takes the own place away.
  Push(SCGetCrossPersonRankListAck{.rank_type = kScoreList + 1, .rank_list = {line(1, 1)}});
  Push(SCGetCrossPersonRankListAck{.rank_type = kScoreList, .rank_list = {line(9, 3000)}});
  Step();
  EXPECT_EQ(Data().GetScoreRank().size(), 1U);
  EXPECT_EQ(RankData::Instance().GetMyRank(RankKind::Cross, kScoreList), std::nullopt);
  // The rank service keeps the other type's list under its own key, though the arena passed over
  // it.
  EXPECT_EQ(RankData::Instance().GetRankData(RankKind::Cross, kScoreList + 1).size(), 1U);
}

// The own place's digits stand centred over the no-rank picture's place, one digit or two.
TEST_F(KuafuOnevoneTest, TheOwnPlacesDigitsStayCentredHoweverLong) {
  constexpr int kScoreList = CROSS_PERSON_RANK_TYPE::CROSS_PERSON_RANK_TYPE_1V1_SCORE;
  KuafuOnevoneCtrl::Instance().Open1v1RankView();
  Step(2);
  Tap("KuafuOnevoneRankView/tab_3");
  Step(2);
  // Builds a list of as many lines as the wanted place, with the main role last, so its place is
  // the list's length. Returns the x of the middle of the digits.
  const auto centre_at = [this](int place) {
    std::vector<CrossPersonRankItem> lines;
    for (int k = 1; k <= place; ++k) {
      lines.push_back({.user_id = k == place ? kMainRoleId : 100 + k, .rank_value = 5000 - k});
    }
    Push(SCGetCrossPersonRankListAck{.rank_type = kScoreList, .rank_list = lines});
    Step(2);
    const auto* bar = dynamic_cast<const NumberBar*>(FindNode("num_my_ranking"));
    EXPECT_TRUE(bar && bar->IsVisible() && !bar->Children().empty()) << place;
    // A fatal assertion can't be used in a lambda that returns a value, so the missing bar is
    // reported above and 0 is returned to avoid reading a child that isn't there.
    if (!bar || bar->Children().empty()) return 0.0F;
    EXPECT_EQ(bar->GetNumber(), place);
    // Position is that of the anchor point, so the anchor's share of the width is taken off to get
    // the bar's left edge.
    const float left = bar->Position().x - bar->Anchor().x * bar->ContentSize().width;
    return left + bar->Children().front()->Position().x + bar->GetNumberWidth() / 2;
  };
  const float one_digit = centre_at(7);
  // Place 12 has two digits and 7 has one, yet their middles may differ by no more than half a
  // unit.
  EXPECT_NEAR(centre_at(12), one_digit, 0.5F);
}

// Entering closes the last fight's finish view and shows the head panel for the stay.
TEST_F(KuafuOnevoneSceneTest, TheGroundShowsTheHeadPanelForTheStayAndFightsAtOnce) {
  // Leaves a finish view open on purpose, so that entering the ground has something to close.
  Push(SCCross1v1FightResult{.result = 1});
  Step(2);
  ASSERT_TRUE(IsShown("KfOneVoneFisish"));
  EnterGround(KfOneVOneSceneLogic::kNoFightStart);
  ASSERT_NE(Logic(), nullptr);
  EXPECT_FALSE(IsShown("KfOneVoneFisish"));
  // Entering must close the old view without its usual leave request, which would ask the server
  // to take the role out of the fight it has just entered.
  EXPECT_EQ(Sent().Count<CSLeaveFB>(), 0);
  EXPECT_TRUE(KuafuOnevoneCtrl::Instance().HeadView().IsOpen());
  // With no start to wait for, automatic battle is on as soon as the ground is entered.
  EXPECT_EQ(Logic()->GetGuaiJiType(), GUAI_JI_TYPE::MONSTER);

  EnterScene();
  EXPECT_FALSE(KuafuOnevoneCtrl::Instance().HeadView().IsOpen());
}

// Whatever the attack mode, the opponent is the only target, and none is chosen before the start
// copied on entering; a start heard later changes nothing.
TEST_F(KuafuOnevoneSceneTest, AutomaticBattleWaitsForTheStartThenTakesTheOpponentAlone) {
  // In peace mode other players normally aren't attacked, so this shows that the ground's own rule
  // decides who is an enemy.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::attack_mode, GameEnum::ATTACK_MODE_PEACE);
  EnterGround(static_cast<int64_t>(TimeCtrl::GetServerTime()) + 3);
  SceneObj* opponent = GetScene().GetObjectByObjId(kOpponentObjId);
  SceneObj* monster = GetScene().GetObjectByObjId(kMonsterObjId);
  ASSERT_NE(opponent, nullptr);
  ASSERT_NE(monster, nullptr);
  EXPECT_TRUE(GetScene().IsEnemy(*opponent));
  // The opponent is already an enemy here, but none is chosen until the start, 3 seconds ahead.
  // The wait of 4 seconds passes it.
  EXPECT_EQ(Chosen(), nullptr);
  Wait(4);
  EXPECT_EQ(Chosen(), opponent);
  EXPECT_TRUE(Logic()->IsGuiJiMonsterEnemy(*opponent));
  EXPECT_FALSE(Logic()->IsGuiJiMonsterEnemy(*monster));

  // A start 100 seconds ahead would hold the choice back if it were read anew. It has no effect,
  // as the logic uses the copy made on entering.
  Data().SetFightStart(static_cast<int64_t>(TimeCtrl::GetServerTime()) + 100);
  EXPECT_EQ(Chosen(), opponent);
  // Automatic battle set to ROLE is turned back to MONSTER by the next update, so the ground keeps
  // to the one kind its target choice works with.
  Logic()->SetGuaiJi(GUAI_JI_TYPE::ROLE);
  Logic()->GuaiJiRoleUpdate(0, 0);
  EXPECT_EQ(Logic()->GetGuaiJiType(), GUAI_JI_TYPE::MONSTER);
}

// The rank face, through which the arena asks for its score ranking.
constexpr RankKey kCrossScores{RankKind::Cross,
                               CROSS_PERSON_RANK_TYPE::CROSS_PERSON_RANK_TYPE_1V1_SCORE};
// A kind and type for which nobody has registered a list, used to check that the face answers
// quietly.
constexpr RankKey kUnanswered{RankKind::Person, 1};

TEST_F(ClientTest, ARankListIsAskedAndReadThroughTheFaceByKindAndType) {
  int heard = 0;
  // The token is held for the whole test so that the listener stays registered. It counts calls,
  // and no Step is needed since it is called within Push.
  const Token listener = RankApi::OnList(kCrossScores, [&] { ++heard; });
  RankApi::AskList(kCrossScores);
  ASSERT_TRUE(Sent().Last<CSCrossGetPersonRankList>());
  EXPECT_EQ(Sent().Last<CSCrossGetPersonRankList>()->rank_type, kCrossScores.type);

  Push(SCGetCrossPersonRankListAck{.rank_type = kCrossScores.type + 1, .rank_list = {{}}});
  EXPECT_EQ(heard, 0) << "another type's list";
  Push(SCGetCrossPersonRankListAck{.rank_type = kCrossScores.type,
                                   .rank_list = {{.user_id = 5, .user_name = "Ash"}, {}}});
  EXPECT_EQ(heard, 1);
  const std::vector<RankLine> lines = RankApi::Lines(kCrossScores);
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_EQ(lines[0].place, 1);
  EXPECT_EQ(lines[0].user_name, "Ash");
  // A line with no data still takes its place in the order, so the places run on without a gap.
  EXPECT_EQ(lines[1].place, 2);
}

TEST_F(ClientTest, AKindThatNobodyKeepsGivesNoListAndNoPlace) {
  // Drops whatever was sent during set-up, so the count below covers only this one request.
  Sent().Clear();
  RankApi::AskList(kUnanswered);
  EXPECT_EQ(Sent().Count<CSCrossGetPersonRankList>(), 0);
  EXPECT_TRUE(RankApi::Lines(kUnanswered).empty());
  EXPECT_EQ(RankApi::MyPlace(kUnanswered), std::nullopt);
}

// Against the practice server: a matching that finds nobody while the arena is open offers to go
// on matching.
class KuafuOnevonePracticeTest : public PracticeTest {};

TEST_F(KuafuOnevonePracticeTest, AMatchingThatFindsNobodyOffersAnother) {
  // The script enters the game, opens the duels and has the matching find nobody, so the failed
  // match comes from the practice server's own answer and not from a pushed message.
  Play("enter veteran\n/gm onevone:open\n/gm onevone:nobody\nwait 1");
  KuafuOnevoneCtrl::SendCrossMatch1V1Req();
  // Waits for the button to carry the go-on text, which also gives the answer time to arrive
  // before the dialog is read.
  Play("until KuafuMatchDialog/btn_ok " + Lang("Kuafu1V1", "GoOnMatch"));
  // MatchFailTxt1 is the text for an open arena. After the duels close, the same result is told
  // with MatchFailTxt2.
  EXPECT_EQ(TextOf("KuafuMatchDialog/rich_dialog"), PlainTextOf(Lang("Kuafu1V1", "MatchFailTxt1")));
  SaveShot("kuafu_onevone_nobody_found");
}

}  // namespace
}  // namespace corvanth
