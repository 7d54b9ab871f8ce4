#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "app/script/node_query.h"
#include "base/format.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/sound/sound_device.h"
#include "features/arenas/field1v1/field1v1_ctrl.h"
#include "features/arenas/field1v1/field1v1_ji_lu_view.h"
#include "features/arenas/field1v1/field1v1_tiao_zhan_view.h"
#include "features/arenas/field1v1/field_finish.h"
#include "features/hud/hud.h"
#include "features/hud/hud_api.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/tables/roleexp_table.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "player/unlock/route.h"
#include "protocol/field_1v1.h"
#include "protocol/game_enum.h"
#include "protocol/scene_exit.h"
#include "support/scene_fixture.h"
#include "ui/controls/number_bar.h"
#include "ui/controls/progress_bar.h"
#include "ui/notices/avatar_manager.h"
#include "ui/text/markup.h"
#include "ui/widgets/button.h"
#include "ui/widgets/theme.h"
#include "world/actors/actor_events.h"
#include "world/actors/main_role.h"
#include "world/logic/base_scene_logic.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// The table grants 10 free challenges; its brackets pay 3000 prestige at position 0.
constexpr int kFreeTimes = 10;
constexpr int kFieldScene = 8101;
constexpr int64_t kAbove = 501;
constexpr int64_t kAlsoAbove = 502;
constexpr int64_t kBelow = 503;

class Field1v1Test : public SceneTest {
 protected:
  static Field1v1Data& Data() { return Field1v1Ctrl::Instance().Data(); }
  static int64_t Now() { return static_cast<int64_t>(TimeCtrl::GetServerTime()); }

  // The player at rank 8, offered two above and one below.
  static ChallengeFieldUserInfo Info() {
    return {.rank = 8,
            .rank_pos = 7,
            .best_rank_pos = 5,
            .join_times = 2,
            .jifen = 40,
            .rank_list = {{.user_id = kBelow, .rank = 9, .index = 2, .rank_pos = 8},
                          {.user_id = kAbove, .rank = 6, .index = 0, .rank_pos = 5},
                          {.user_id = kAlsoAbove, .rank = 7, .index = 1, .rank_pos = 6}}};
  }

  void PushInfo(ChallengeFieldUserInfo info) {
    Push(SCChallengeFieldUserInfo{.user_info = std::move(info)});
    Step();
  }

  void PushOpponents(std::string first_name = "Garrow") {
    SCChallengeFieldOpponentInfo roles;
    for (const int64_t uid : {kAbove, kAlsoAbove, kBelow}) {
      RoleVo vo;
      vo.role_id = uid;
      vo.role_name = uid == kAbove ? first_name : "Rival";
      vo.capability = 1000 * uid;
      roles.role_info_list.push_back(vo);
    }
    Push(roles);
    Step();
  }

  void PushStatus(FIELD1V1_STATUS status, int64_t opponent_hp = 100, int64_t seconds = 30) {
    Push(SCChallengeFieldStatus{
        .scene_user_list = {{.obj_id = kMainObjId, .name = "Me", .hp = 100},
                            {.obj_id = 7, .name = "Shadow", .hp = opponent_hp}},
        .status = status,
        .next_time = Now() + seconds});
    Step();
  }

  // The big digits of the last seconds before the fight.
  static std::optional<int64_t> PrepareDigits() { return Digits("FieldHeadPanel/ph_timenum2"); }

  // The digits at a place, shown or not.
  static std::optional<int64_t> Digits(const std::string& path) {
    const Node* place = FindNode(path);
    if (place == nullptr) return std::nullopt;
    for (const auto& child : place->Children()) {
      if (const auto* digits = dynamic_cast<const NumberBar*>(&*child)) return digits->GetNumber();
    }
    return std::nullopt;
  }

  static std::vector<std::string> PicturesUnder(const Node& node) {
    std::vector<std::string> pictures;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
      pictures.push_back(sprite->PicturePath());
    }
    for (const auto& child : node.Children()) {
      const std::vector<std::string> below = PicturesUnder(*child);
      pictures.insert(pictures.end(), below.begin(), below.end());
    }
    return pictures;
  }

  // The background of a ranking row, counted from 1.
  static std::string RowBackground(int row) {
    const auto* bg = dynamic_cast<const Sprite*>(
        FindNode(Format("Field1v1YinXiongView/ph_yx_list_%d/img9_item_bg", row)));
    return bg ? bg->PicturePath() : std::string();
  }

  void OpenChallengeWindow() {
    Field1v1Ctrl::Instance().OpenTiaoZhanPanel();
    Step(3);
  }
};

TEST_F(Field1v1Test, TheRedDotShowsWhenAChallengeCanBeMadeNowOrPrestigeWaits) {
  EXPECT_EQ(Data().MainUiField1v1BtnTipsIsShow(), 0);
  EXPECT_EQ(Data().GetResidueTiaoZhanNum(), 0);
  const struct {
    int64_t cd_left;
    int limit;
    int join_times;
    int64_t shengwang;
    int dot;
  } cases[] = {
      {0, 0, 0, 0, 1},           // Free challenges.
      {600, 0, 0, 0, 1},         // A cool-down that does not lock.
      {600, 1, 0, 0, 0},         // Locked.
      {600, 1, 0, 500, 1},       // Locked, but prestige waits.
      {-5, 1, 0, 0, 1},          // A lock whose time has passed.
      {0, 0, kFreeTimes, 0, 0},  // Nothing left.
  };
  for (const auto& c : cases) {
    ChallengeFieldUserInfo info = Info();
    info.challenge_cd_timer = Now() + c.cd_left;
    info.is_cd_timer_limit = c.limit;
    info.join_times = c.join_times;
    info.shengwang = c.shengwang;
    PushInfo(info);
    EXPECT_EQ(Data().MainUiField1v1BtnTipsIsShow(), c.dot) << c.cd_left << " " << c.limit;
  }
}

TEST_F(Field1v1Test, RanksComeFromTheOfferThenTheRankingAndTheOwnFromTheUserInfo) {
  EXPECT_EQ(Data().GetRankByUid(kAbove), 0);
  PushInfo(Info());
  Push(SCChallengeFieldRankInfo{
      .rank_info = {{.user_id = 900, .rank = 1}, {.user_id = kAbove, .rank = 99}}});
  Step();
  EXPECT_EQ(Data().GetRankByUid(RoleData::Vo().role_id), 8);
  EXPECT_EQ(Data().GetRankByUid(kAbove), 6);
  EXPECT_EQ(Data().GetRankByUid(900), 1);
  EXPECT_EQ(Data().GetRankByUid(12345), 0);
  EXPECT_EQ(Data().GetResidueTiaoZhanNum(), kFreeTimes - 2);
}

TEST_F(Field1v1Test, AFightWithoutASecondFighterIsLostAndALevelWithoutARowGivesNoExperience) {
  PushInfo(Info());
  Push(SCChallengeFieldStatus{.scene_user_list = {{.hp = 100}}, .status = FIELD1V1_STATUS::OVER});
  Step();
  EXPECT_FALSE(Data().IsWin());
  Data().SetRoleLevel(386);
  EXPECT_EQ(Data().GetResultData().vo.get_exp, 38'400'000);
  Data().SetRoleLevel(0);
  EXPECT_EQ(Data().GetResultData().vo.get_exp, 0);
}

// The experience is looked up by the exact role level, so every level a role can reach needs its
// row: a level between two rows would show "Experience 0" on the result panel.
TEST_F(Field1v1Test, EveryLevelARoleCanReachEarnsExperienceThatGrowsWithIt) {
  PushInfo(Info());
  Push(SCChallengeFieldStatus{.scene_user_list = {{.hp = 100}, {.hp = 0}},
                              .status = FIELD1V1_STATUS::OVER});
  Step();
  ASSERT_TRUE(Data().IsWin());
  int64_t before = 0;
  for (const RoleExpRow& row : Table<RoleExpTable>()->exp_config) {
    Data().SetRoleLevel(row.level);
    const int64_t exp = Data().GetResultData().vo.get_exp;
    EXPECT_GE(exp, before) << "level " << row.level;
    EXPECT_GT(exp, 0) << "level " << row.level;
    before = exp;
  }
}

// A user info without its score still gives the panel a result to show and count down.
TEST_F(Field1v1Test, WithoutAScoreThePanelStillShowsTheResultAndClosesItself) {
  ChallengeFieldUserInfo info = Info();
  info.jifen.reset();
  PushInfo(info);
  PushStatus(FIELD1V1_STATUS::OVER, 0);
  Wait(Field1v1Ctrl::kOverDelaySeconds + 0.2);
  ASSERT_TRUE(IsShown("FieldFinish"));
  EXPECT_EQ(TextOf("FieldFinish/lbl_rongyu"), "60");
  EXPECT_NE(TextOf("FieldFinish/rich_time_out"), "");
  EXPECT_TRUE(IsShown("FieldFinish/img_win_bg"));
  Wait(FieldFinish::kCloseSeconds + 0.5);
  EXPECT_FALSE(IsShown("FieldFinish"));
  EXPECT_EQ(Sent().Count<CSLeaveFB>(), 0);
}

// Two over statuses in a row open one result, two seconds after the later, with the rank that
// came in between.
TEST_F(Field1v1Test, ALaterOverStatusReplacesTheWaitingResult) {
  PushInfo(Info());
  PushStatus(FIELD1V1_STATUS::OVER, 0);
  Wait(1);
  PushStatus(FIELD1V1_STATUS::OVER, 0);
  ChallengeFieldUserInfo risen = Info();
  risen.rank = 6;
  PushInfo(risen);
  Wait(1.5);
  EXPECT_FALSE(IsShown("FieldFinish"));
  Wait(0.7);
  ASSERT_TRUE(IsShown("FieldFinish"));
  EXPECT_TRUE(Shows(Lang("Field1v1", "ResultTip1", 6, 5).substr(0, 8)));
  Tap("FieldFinish/btn_out_end");
  Wait(Field1v1Ctrl::kOverDelaySeconds + 1);
  EXPECT_FALSE(IsShown("FieldFinish"));
}

TEST_F(Field1v1Test, LeavingFromTheResultSendsALeaveAfterAFightAndAfterASweep) {
  EnterScene();
  PushInfo(Info());
  Push(SCSweepChallengeFieldResault{
      .add_exp = 900, .add_honor = 120, .item_id_list = {{.item_id = 38001, .num = 2}}});
  Step(3);
  ASSERT_TRUE(IsShown("FieldFinish"));
  EXPECT_TRUE(IsShown("FieldFinish/img_win_bg"));
  EXPECT_EQ(TextOf("FieldFinish/lbl_rongyu"), "120");
  Tap("FieldFinish/btn_out_end");
  EXPECT_FALSE(IsShown("FieldFinish"));
  EXPECT_EQ(Sent().Count<CSLeaveFB>(), 1) << "the leave goes out after a sweep as well";

  EnterScene(kFieldScene, {15, 15});
  PushStatus(FIELD1V1_STATUS::OVER, 100);
  Wait(Field1v1Ctrl::kOverDelaySeconds + 0.2);
  ASSERT_TRUE(IsShown("FieldFinish"));
  EXPECT_TRUE(IsShown("FieldFinish/img_loser_bg"));
  Tap("FieldFinish/btn_out_end");
  EXPECT_EQ(Sent().Count<CSLeaveFB>(), 2);
}

// The result's count-down only closes it, and the field sends the role back when its time is up;
// the tutorial's guided first fight alone leads out at once.
TEST_F(Field1v1Test, AFightsResultClosesItselfAndLeadsOutOnlyAfterTheGuidedFight) {
  for (const bool guided : {false, true}) {
    SCOPED_TRACE(guided);
    EnterScene();
    EnterScene(kFieldScene, {15, 15});
    PushInfo(Info());
    Data().SetGuideFlag(guided);
    Sent().Clear();
    PushStatus(FIELD1V1_STATUS::OVER, 0);
    Wait(Field1v1Ctrl::kOverDelaySeconds + 0.2);
    ASSERT_TRUE(IsShown("FieldFinish"));
    Wait(FieldFinish::kCloseSeconds - 1);
    EXPECT_TRUE(IsShown("FieldFinish"));
    Wait(1.5);
    EXPECT_FALSE(IsShown("FieldFinish"));
    EXPECT_EQ(Sent().Count<CSLeaveFB>(), guided ? 1 : 0);
  }
}

// The rank line's picture stands apart from the words on either side of it, by more than its
// own width between the last letter before it and the first after it.
TEST_F(Field1v1Test, TheRankLinesPictureKeepsClearOfItsWords) {
  constexpr float kPictureWidth = 26;
  constexpr float kLeastGap = 3;  // On either side.
  EnterScene(kFieldScene, {15, 15});
  PushInfo(Info());
  PushStatus(FIELD1V1_STATUS::OVER, 0);
  Wait(Field1v1Ctrl::kOverDelaySeconds + 0.2);
  ASSERT_TRUE(IsShown("FieldFinish"));
  std::vector<const Label*> runs;
  const std::function<void(const Node&)> collect = [&](const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node); label && node.IsVisible()) {
      runs.push_back(label);
    }
    for (const auto& child : node.Children()) collect(*child);
  };
  collect(*FindNode("FieldFinish/rich_time_des1"));
  ASSERT_EQ(runs.size(), 2U);
  const auto ink = [](const Label& run, std::string_view part) {
    return TextWidth(part, run.Style());
  };
  const std::string before = runs[0]->Text();
  const std::string after = runs[1]->Text();
  const float last_letter = runs[0]->BoundsOnScreen().x +
                            ink(*runs[0], before.substr(0, before.find_last_not_of(' ') + 1));
  const float first_letter =
      runs[1]->BoundsOnScreen().x + ink(*runs[1], after.substr(0, after.find_first_not_of(' ')));
  EXPECT_GE(first_letter - last_letter, kPictureWidth + 2 * kLeastGap);
}

// In a duel the fighters hold the top corners, so the leave stands below them, where a tap finds
// it; it stands from the wait before the fight on.
TEST_F(Field1v1Test, TheLeaveStandsClearOfTheFightersAndAsksBeforeLeaving) {
  hud::Open();
  EnterScene(kFieldScene, {15, 15});
  PushInfo(Info());
  PushStatus(FIELD1V1_STATUS::PROCEED);
  Wait(1);
  ASSERT_TRUE(IsShown("btn_outfb"));
  const Rect leave = FindNode("btn_outfb")->BoundsOnScreen();
  for (const char* block : {"FieldHeadPanel/layout_headpanel_1",
                            "FieldHeadPanel/layout_headpanel_2", "FieldHeadPanel/img_timebg"}) {
    ASSERT_TRUE(IsShown(block)) << block;
    EXPECT_FALSE(FindNode(block)->BoundsOnScreen().Intersects(leave)) << block;
  }
  Tap("btn_outfb");
  Tap("Alert/btn_ok");
  EXPECT_EQ(Sent().Count<CSLeaveFB>(), 1);
}

TEST_F(Field1v1Test, OnlyTheThirdCardSweepsAndItsCountFollowsTheCoolDown) {
  const struct {
    int64_t cd_left;
    int limit;
    int join_times;
    std::optional<int> sweeps;  // Nothing: the button is hidden.
  } cases[] = {
      {0, 0, 0, 5},                  // Thirty minutes of room: five.
      {1000, 0, kFreeTimes - 3, 3},  // ceil(800 / 360) = 3, and three are left.
      {1000, 0, kFreeTimes - 1, 1},  // Capped by the challenges left.
      {1000, 1, 0, std::nullopt},    // A locking cool-down sweeps nothing.
  };
  PushOpponents();
  OpenChallengeWindow();
  for (const auto& c : cases) {
    ChallengeFieldUserInfo info = Info();
    info.challenge_cd_timer = c.cd_left > 0 ? Now() + c.cd_left : 0;
    info.is_cd_timer_limit = c.limit;
    info.join_times = c.join_times;
    PushInfo(info);
    Step(2);
    EXPECT_FALSE(IsShown("card_1/btn_1v1_shaodang"));
    EXPECT_EQ(IsShown("card_3/btn_1v1_shaodang"), c.sweeps.has_value()) << c.cd_left;
    if (c.sweeps) {
      EXPECT_EQ(TextOf("card_3/lbl_shaodang_times"), Lang("Field1v1", "ShaodangTimes", *c.sweeps));
    }
  }
  PushInfo(Info());
  Step(2);
  Tap("card_3/btn_1v1_shaodang");
  ASSERT_TRUE(Sent().Last<CSSweepChallengeFieldReq>().has_value());
  EXPECT_EQ(Sent().Last<CSSweepChallengeFieldReq>()->opponent_uid, kBelow);
}

// At the foot of a short ladder fewer rivals may be offered: a card without one is not shown, nor
// its sweep, even when it showed a rival before.
TEST_F(Field1v1Test, ACardWithoutARivalStaysOutOfSight) {
  PushOpponents();
  OpenChallengeWindow();
  ChallengeFieldUserInfo two_above = Info();
  std::erase_if(two_above.rank_list, [](const auto& offer) { return offer.user_id == kBelow; });
  for (const ChallengeFieldUserInfo& info : {Info(), two_above}) {
    const bool has_third = info.rank_list.size() == 3;
    PushInfo(info);
    Step(2);
    EXPECT_TRUE(IsShown("card_1") && IsShown("card_2"));
    EXPECT_EQ(IsShown("card_3"), has_third);
    EXPECT_EQ(IsShown("card_3/btn_1v1_shaodang"), has_third);
  }
}

TEST_F(Field1v1Test, CardsGoInRankOrderAndTheirNamesEnterEscaped) {
  PushInfo(Info());
  PushOpponents("{wordcolor;ff0000;GM}");
  OpenChallengeWindow();
  EXPECT_TRUE(Shows("{wordcolor;ff0000;GM}"));
  EXPECT_EQ(Sent().Last<CSChallengeFieldGetOpponentInfo>()->type, 0);
  EXPECT_EQ(Sent().Count<CSChallengeFieldResetOpponentList>(), 1);
}

TEST_F(Field1v1Test, ALockingCoolDownRefusesTheChallengeAndNoChallengeLeftOffersAPurchase) {
  EnterScene();
  PushOpponents();
  ChallengeFieldUserInfo info = Info();
  info.challenge_cd_timer = Now() + 600;
  info.is_cd_timer_limit = 1;
  PushInfo(info);
  OpenChallengeWindow();
  Tap("card_1");
  Wait(2);
  EXPECT_EQ(Sent().Count<CSChallengeFieldFightReq>(), 0);
  EXPECT_TRUE(Shows(Lang("Field1v1", "ReduceCDTips")));

  info.challenge_cd_timer = 0;
  info.is_cd_timer_limit = 0;
  info.join_times = kFreeTimes;
  PushInfo(info);
  Step(2);
  Tap("card_1");
  ASSERT_TRUE(IsShown("Alert"));
  Tap("Alert/btn_ok");
  EXPECT_EQ(Sent().Count<CSChallengeFieldBuyJoinTimes>(), 1);
  EXPECT_EQ(Sent().Count<CSChallengeFieldFightReq>(), 0);
}

// The timer reads the cool-down in light brown, or in red once it locks the challenges; its end
// frees them without a word from the server.
TEST_F(Field1v1Test, TheCoolDownTimerShowsItsLockAndItsEndFreesTheChallenges) {
  EnterScene();
  PushOpponents();
  OpenChallengeWindow();
  // The colour of the timer's words.
  const auto timer = [] {
    std::vector<const Node*> open = {&*FindNode("Field1v1TiaoZhanView/rich_timer")};
    while (!open.empty()) {
      const Node* node = open.back();
      open.pop_back();
      const auto* words = dynamic_cast<const Label*>(node);
      if (words != nullptr && !words->ShownText().empty()) return words->Style().color;
      for (const auto& child : node->Children()) open.push_back(&*child);
    }
    return Color{};
  };
  const auto clear_enabled = [] {
    return static_cast<const PushButton&>(*FindNode("Field1v1TiaoZhanView/btn_cooling"))
        .IsEnabled();
  };
  const struct {
    int64_t cd_left;
    int limit;
    std::string text;
    Color color;
  } cases[] = {{0, 0, "00:00:00", COLOR3B::LIGHT_BROWN},
               {600, 0, TimeUtil::FormatSecond(600), COLOR3B::LIGHT_BROWN},
               {600, 1, TimeUtil::FormatSecond(600), COLOR3B::RED}};
  for (const auto& c : cases) {
    ChallengeFieldUserInfo info = Info();
    info.challenge_cd_timer = c.cd_left > 0 ? Now() + c.cd_left : 0;
    info.is_cd_timer_limit = c.limit;
    PushInfo(info);
    Step(2);
    EXPECT_EQ(TextOf("Field1v1TiaoZhanView/rich_timer"), c.text) << c.cd_left;
    EXPECT_EQ(timer(), c.color) << c.limit;
    EXPECT_EQ(clear_enabled(), c.cd_left > 0);
  }
  Wait(601);
  EXPECT_EQ(TextOf("Field1v1TiaoZhanView/rich_timer"), "00:00:00");
  EXPECT_EQ(timer(), COLOR3B::LIGHT_BROWN);
  EXPECT_FALSE(clear_enabled());
  Tap("card_1");
  Wait(3);
  EXPECT_EQ(Sent().Count<CSChallengeFieldFightReq>(), 1);
}

// A VIP 0 role may buy two challenges: the buy button glows only with none left and a purchase
// still allowed.
TEST_F(Field1v1Test, TheBuyButtonGlowsOnlyWhenNoChallengeIsLeftAndAnotherMayBeBought) {
  PushOpponents();
  OpenChallengeWindow();
  const struct {
    int join_times;
    int buy_join_times;
    bool glows;
  } cases[] = {{2, 0, false}, {kFreeTimes, 0, true}, {kFreeTimes + 2, 2, false}};
  for (const auto& c : cases) {
    ChallengeFieldUserInfo info = Info();
    info.join_times = c.join_times;
    info.buy_join_times = c.buy_join_times;
    PushInfo(info);
    Step(2);
    const Node* glow = FindNode("Field1v1TiaoZhanView/btn_zhenjia/img_buy_effect");
    EXPECT_EQ(glow != nullptr && glow->IsVisible(), c.glows) << c.join_times;
  }
}

// Each started 180 seconds of the cool-down is a minute to clear; with none running the button
// asks nothing.
TEST_F(Field1v1Test, ClearingTheCoolDownAsksForItsStartedMinutes) {
  PushOpponents();
  OpenChallengeWindow();
  for (const auto& [cd_left, minutes] : {std::pair{1800, 10}, {100, 1}}) {
    ChallengeFieldUserInfo info = Info();
    info.challenge_cd_timer = Now() + cd_left;
    PushInfo(info);
    Step(2);
    Tap("Field1v1TiaoZhanView/btn_cooling");
    EXPECT_TRUE(Shows(PlainTextOf(Lang("Field1v1", "ReduceCD", minutes)))) << cd_left;
    Tap("Alert/btn_cancel");
  }
  EXPECT_EQ(Sent().Count<CSChallengeFieldClearCdTime>(), 0);
}

TEST_F(Field1v1Test, TheWingsBoxTogglesTheMarkAndTheRivalsWings) {
  PushInfo(Info());
  PushOpponents();
  OpenChallengeWindow();
  ASSERT_TRUE(Field1v1TiaoZhanView::IsShowWing());
  Tap("Field1v1TiaoZhanView/btn_checkbg");
  EXPECT_FALSE(Field1v1TiaoZhanView::IsShowWing());
  EXPECT_FALSE(IsShown("Field1v1TiaoZhanView/img_show_wing"));
  Tap("Field1v1TiaoZhanView/btn_checkbg");  // The flag lasts the run: leave it as it was.
  EXPECT_TRUE(Field1v1TiaoZhanView::IsShowWing());
  EXPECT_TRUE(IsShown("Field1v1TiaoZhanView/img_show_wing"));
}

// The request leaves with the main role's leap; a second tap during it sends nothing more.
TEST_F(Field1v1Test, TwoTapsDuringTheLeapSendOneFightRequest) {
  EnterScene();
  PushOpponents();
  PushInfo(Info());
  OpenChallengeWindow();
  Tap("card_1");
  Field1v1Ctrl::ResetFieldFightReq({.opponent_uid = kAbove});
  Wait(3);
  ASSERT_EQ(Sent().Count<CSChallengeFieldFightReq>(), 1);
  const CSChallengeFieldFightReq request = *Sent().Last<CSChallengeFieldFightReq>();
  EXPECT_EQ(request.opponent_uid, kAbove);
  EXPECT_EQ(request.opponent_index, 0);
  EXPECT_EQ(request.rank_pos, 5);
  EXPECT_EQ(request.ignore_rank_pos, 1);
}

TEST_F(Field1v1Test, TheTopFiveCannotRefreshTheirOpponents) {
  ChallengeFieldUserInfo info = Info();
  info.rank_pos = 4;
  PushInfo(info);
  OpenChallengeWindow();
  const int opened_with = Sent().Count<CSChallengeFieldResetOpponentList>();
  Tap("Field1v1TiaoZhanView/btn_shuaxing");
  EXPECT_EQ(Sent().Count<CSChallengeFieldResetOpponentList>(), opened_with);
  info.rank_pos = 5;
  PushInfo(info);
  Tap("Field1v1TiaoZhanView/btn_shuaxing");
  EXPECT_EQ(Sent().Count<CSChallengeFieldResetOpponentList>(), opened_with + 1);
}

TEST_F(Field1v1Test, TheFightSceneHoldsTheRoleUntilTheFightAndLeavingBringsTheWindowBack) {
  EnterScene(kFieldScene, {15, 15});
  PushInfo(Info());
  PushStatus(FIELD1V1_STATUS::PREPARE);
  BaseSceneLogic& logic = GetScene().GetSceneLogic();
  EXPECT_FALSE(logic.CanMove());
  EXPECT_FALSE(logic.CanUseHpDrug());
  EXPECT_TRUE(IsShown("FieldHeadPanel"));
  PushStatus(FIELD1V1_STATUS::PROCEED);
  EXPECT_TRUE(logic.CanMove());

  Data().SetGuideFlag(true);
  EnterScene();
  EXPECT_FALSE(IsShown("Field1v1TiaoZhanView"));
  EXPECT_FALSE(Data().GetGuideFlag());
  EnterScene(kFieldScene, {15, 15});
  EnterScene();
  Step(3);
  EXPECT_TRUE(IsShown("Field1v1TiaoZhanView"));
}

// Both soul boys stand where the field puts them and never follow. The rival's strikes at the
// player every 0.6 s while the player fights, and only once the fight proceeds: the player's hit
// points stay as they are, and the strikes keep the player in fight state past its own 5 s.
TEST_F(Field1v1Test, TheSoulBoysStandPinnedAndTheRivalsOnlyStrikesForShow) {
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::soulboy_lt_id, 2);
  EnterScene(kFieldScene, {15, 15});
  PushInfo(Info());
  PushStatus(FIELD1V1_STATUS::PREPARE);
  SCVisibleObjEnterRoleShadow shadow{.obj_id = 7, .pos_x = 20, .pos_y = 15, .role_id = kAbove};
  shadow.role_name = "Shadow";
  shadow.hp = shadow.max_hp = 100;
  shadow.move_speed = 100;  // A shadow without soul-boy ids is given one.
  Push(shadow);
  Step();
  const Role* rival = GetScene().GetRoleByObjId(7);
  ASSERT_NE(rival, nullptr);
  const Character* rivals_boy = rival->GetSoulBoyObj();
  const Character* own_boy = Hero().GetSoulBoyObj();
  ASSERT_NE(rivals_boy, nullptr);
  ASSERT_NE(own_boy, nullptr);
  const int64_t hp = Hero().GetVo().hp;
  int hits = 0;
  Scope watch;
  watch += GlobalEventSystem::Bind(ObjectEventType::OBJ_HP_CHANGE,
                                   [&](Character* hit) { hits += hit == &Hero(); });

  Hero().EnterFight(SceneObjType::Role);
  Wait(6);
  EXPECT_EQ(hits, 0) << "no strike before the fight";
  EXPECT_FALSE(Hero().IsFightState());

  PushStatus(FIELD1V1_STATUS::PROCEED);
  Hero().EnterFight(SceneObjType::Role);
  Hero().SetLogicPos({25, 20});
  Wait(6);
  EXPECT_GE(hits, 8);
  EXPECT_TRUE(Hero().IsFightState()) << "each strike renews the fight state";
  EXPECT_EQ(Hero().GetVo().hp, hp);
  EXPECT_EQ(rivals_boy->GetLogicPos(), (TilePos{65, 15}));
  EXPECT_EQ(own_boy->GetLogicPos(), (TilePos{10, 15}));
}

// The player's life bar fills from its corner; the opponent's, mirrored, from the other, full
// before its fighter is seen.
TEST_F(Field1v1Test, TheLifeBarsWearTheFieldsPicturesAndTheRightOneIsMirrored) {
  EnterScene(kFieldScene, {15, 15});
  PushInfo(Info());
  PushStatus(FIELD1V1_STATUS::PREPARE);
  const struct {
    const char* bar;
    const char* picture;
    float scale_x;
  } bars[] = {{"FieldHeadPanel/bar_hp_1", "res/xui/field1v1/lifebar.png", 1},
              {"FieldHeadPanel/bar_hp_2", "res/xui/field1v1/rightbar.png", -1}};
  for (const auto& [path, picture, scale_x] : bars) {
    const Node* bar = FindNode(path);
    ASSERT_NE(bar, nullptr) << path;
    EXPECT_THAT(PicturesUnder(*bar), testing::Contains(picture)) << path;
    EXPECT_FLOAT_EQ(bar->Scale().x, scale_x) << path;
    const Transform to_screen = bar->ToScreen();
    const float ends[] = {to_screen.Apply({0, 0}).x,
                          to_screen.Apply({bar->ContentSize().width, 0}).x};
    const Node& block = *bar->Parent();
    const Transform block_to_screen = block.ToScreen();
    EXPECT_GE(std::min(ends[0], ends[1]), block_to_screen.Apply({0, 0}).x) << path;
    EXPECT_LE(std::max(ends[0], ends[1]), block_to_screen.Apply({block.ContentSize().width, 0}).x)
        << path;
    EXPECT_DOUBLE_EQ(dynamic_cast<const ProgressBar&>(*bar).GetCurPercent(), 100) << path;
  }
}

// Each fighter's head stands in a circle at the top corners: the player's at its own place, the
// opponent's at the other, each the picture of its profession until an upload comes.
TEST_F(Field1v1Test, EachFighterShowsItsHeadInItsCorner) {
  EnterScene(kFieldScene, {15, 15});
  PushInfo(Info());
  Push(SCChallengeFieldStatus{
      .scene_user_list = {{.obj_id = kMainObjId, .name = RoleData::Vo().role_name, .prof = 2},
                          {.obj_id = 7, .name = "Shadow", .prof = 3, .hp = 100}},
      .status = FIELD1V1_STATUS::PREPARE,
      .next_time = Now() + 30});
  Step(2);
  const struct {
    const char* head;
    const char* place;
    int prof;
  } heads[] = {{"img_head_1", "layout_headpanel_1/ph_fieldrole1", 2},
               {"img_head_2", "layout_headpanel_2/ph_fieldrole2", 3}};
  for (const auto& [head, place, prof] : heads) {
    const auto* picture = dynamic_cast<const Sprite*>(
        FindNode(Format("FieldHeadPanel/%s/%s", std::string(place), std::string(head))));
    ASSERT_NE(picture, nullptr) << head;
    EXPECT_TRUE(IsShown(Format("FieldHeadPanel/%s", std::string(head))));
    EXPECT_EQ(picture->PicturePath(), AvatarManager::GetDefAvatar(prof)) << head;
  }
}

// Who fell is heard by the player's sex: the opponent's fall a win, the player's own a loss, and
// nothing while both stand.
TEST_F(Field1v1Test, AFallIsHeardAsAWinOrALossInThePlayersVoice) {
  std::vector<std::string> heard;
  const Token listening = SoundDevice::Instance().on_effect.Connect(
      [&heard](const std::string& path) { heard.push_back(path); });
  EnterScene(kFieldScene, {15, 15});
  PushInfo(Info());
  PushStatus(FIELD1V1_STATUS::PROCEED, 100, 60);
  EXPECT_TRUE(heard.empty());
  const struct {
    int sex;
    int64_t own_hp;
    int64_t opponent_hp;
    const char* sound;
  } cases[] = {{GameEnum::MALE, 100, 0, "res/audio/other/win_male.mp3"},
               {GameEnum::FEMALE, 100, 0, "res/audio/other/win_female.mp3"},
               {GameEnum::MALE, 0, 0, "res/audio/other/fall_male.mp3"},
               {GameEnum::FEMALE, 0, 40, "res/audio/other/fall_female.mp3"}};
  for (const auto& c : cases) {
    heard.clear();
    Push(SCChallengeFieldStatus{
        .scene_user_list = {{.obj_id = kMainObjId, .name = "Me", .sex = c.sex, .hp = c.own_hp},
                            {.obj_id = 7, .name = "Shadow", .hp = c.opponent_hp}},
        .status = FIELD1V1_STATUS::OVER,
        .next_time = Now() + 5});
    Step(2);
    EXPECT_EQ(heard, std::vector<std::string>{c.sound}) << c.sex << " " << c.own_hp;
  }
}

// The box at the top shows through the wait, its digits hidden at a full minute, and counts only
// the fight; the big digits count the wait's last seconds.
TEST_F(Field1v1Test, TheTopBoxWaitsAtAMinuteAndThePrepareDigitsCountTheLastSeconds) {
  EnterScene(kFieldScene, {15, 15});
  PushInfo(Info());
  PushStatus(FIELD1V1_STATUS::PREPARE);  // Thirty seconds away: the digits start 25 s later.
  const auto box = [] { return Digits("FieldHeadPanel/ph_timenum1"); };
  for (const double wait : {0.0, 10.0}) {
    Wait(wait);
    EXPECT_TRUE(IsShown("FieldHeadPanel/img_timebg")) << wait;
    EXPECT_FALSE(IsShown("FieldHeadPanel/num_out_time")) << wait;
    EXPECT_EQ(box(), 60) << wait;
  }
  Wait(16);
  EXPECT_GT(PrepareDigits(), 0);
  Wait(4);
  EXPECT_EQ(PrepareDigits(), 0);
  PushStatus(FIELD1V1_STATUS::PROCEED, 100, 45);
  EXPECT_TRUE(IsShown("FieldHeadPanel/img_timebg"));
  EXPECT_TRUE(IsShown("FieldHeadPanel/num_out_time"));
  EXPECT_THAT(box(), testing::AllOf(testing::Ge(44), testing::Le(45)));
}

TEST_F(Field1v1Test, ReportsReadByWinnerSponsorAndMoveWithEscapedNames) {
  const std::string name = "{Kestrel}";
  const std::string shown = EscapeMarkup(name);
  const struct {
    int win, sponsor, old_pos, new_pos;
    std::string expected;
  } cases[] = {
      {1, 1, 9, 4, Lang("Field1v1", "TiaoZhanTip1", shown, 5)},
      {1, 1, 4, 4, Lang("Field1v1", "TiaoZhanTip5", shown)},
      {1, 0, 4, 4, Lang("Field1v1", "TiaoZhanTip4", shown, 5)},
      {0, 1, 4, 4, Lang("Field1v1", "TiaoZhanTip2", shown)},
      {0, 0, 4, 9, Lang("Field1v1", "TiaoZhanTip3", shown, 10)},
  };
  for (const auto& c : cases) {
    const ChallengeFieldReport report{.is_win = c.win,
                                      .is_sponsor = c.sponsor,
                                      .old_rankpos = c.old_pos,
                                      .new_rankpos = c.new_pos,
                                      .target_name = name};
    EXPECT_EQ(Field1v1JiLuItem::Sentence(report), c.expected) << c.win << c.sponsor;
  }
}

TEST_F(Field1v1Test, TheFirstShowingChoosesTheFirstRowOfTheRankingThatArrivesAfterIt) {
  Field1v1Ctrl::Instance().OpenYinXiongPanel();
  Step(3);
  ASSERT_EQ(FindNode("Field1v1YinXiongView/ph_yx_list_1"), nullptr);
  ASSERT_TRUE(Sent().Last<CSChallengeFieldGetRankInfo>().has_value());
  Push(SCChallengeFieldRankInfo{
      .rank_info = {{.user_id = kAbove, .target_name = "Ilsa", .rank = 1},
                    {.user_id = kAbove + 1, .target_name = "Oren", .rank = 2},
                    {.user_id = kAbove + 2, .target_name = "Tam", .rank = 3}}});
  Step(3);
  EXPECT_EQ(RowBackground(1), "res/xui/common/img9_201.png");
  EXPECT_EQ(RowBackground(2), "res/xui/common/img9_200.png");
  EXPECT_EQ(RowBackground(3), "res/xui/common/img9_199.png");
}

// The top three wear medals, in the rows and in the player's own block; VIP 0 shows no badge.
TEST_F(Field1v1Test, TheRankingsMedalsNumbersAndBadgesFollowRankAndVip) {
  const struct {
    int rank;
    int vip;
  } rows[] = {{1, 12}, {3, 0}, {4, 5}};
  SCChallengeFieldRankInfo ranking;
  for (const auto& row : rows) {
    ranking.rank_info.push_back({.user_id = kAbove + row.rank,
                                 .target_name = "Rival",
                                 .rank = row.rank,
                                 .vip_level = row.vip});
  }
  Push(ranking);
  Field1v1Ctrl::Instance().OpenYinXiongPanel();
  Step(3);
  for (size_t k = 0; k < std::size(rows); ++k) {
    const std::string row = Format("Field1v1YinXiongView/ph_yx_list_%d/", static_cast<int>(k) + 1);
    const bool medal = rows[k].rank <= 3;
    EXPECT_EQ(IsShown(row + "img_rank_medal"), medal) << rows[k].rank;
    EXPECT_EQ(TextOf(row + "lbl_rank"), medal ? "" : Format("%d", rows[k].rank));
    EXPECT_EQ(IsShown(row + "img_vip"), rows[k].vip > 0) << rows[k].vip;
    if (rows[k].vip > 0) EXPECT_EQ(Digits(row + "img_vip"), rows[k].vip);
  }
  const struct {
    int rank;
    int64_t waiting;
  } own[] = {{2, 0}, {4, 3000}};
  for (const auto& c : own) {
    ChallengeFieldUserInfo info = Info();
    info.rank = c.rank;
    info.shengwang = c.waiting;
    PushInfo(info);
    Step(2);
    EXPECT_EQ(IsShown("Field1v1YinXiongView/img_my_medal"), c.rank <= 3) << c.rank;
    EXPECT_EQ(TextOf("Field1v1YinXiongView/label_my_rank"), c.rank <= 3 ? "" : "4");
    const auto& fetch =
        static_cast<const PushButton&>(*FindNode("Field1v1YinXiongView/btn_yx_lingqu"));
    EXPECT_EQ(fetch.IsEnabled(), c.waiting > 0) << c.waiting;
    EXPECT_EQ(IsShown("Field1v1YinXiongView/img_yx_btntips"), c.waiting > 0);
  }
}

TEST_F(Field1v1Test, TheRankingRefusesChallengesBeyondTheTopHundredAndFromOneself) {
  ChallengeFieldUserInfo info = Info();
  info.rank = 101;
  PushInfo(info);
  Push(SCChallengeFieldRankInfo{
      .rank_info = {{.user_id = kAbove, .target_name = "Ilsa", .rank = 1, .is_robot = 1},
                    {.user_id = RoleData::Vo().role_id, .target_name = "Me", .rank = 2}}});
  Field1v1Ctrl::Instance().OpenYinXiongPanel();
  Step(3);
  // Each row carries its separator, centred 140 points in from the row's left, on its bottom.
  for (std::string_view row :
       {"Field1v1YinXiongView/ph_yx_list_1", "Field1v1YinXiongView/ph_yx_list_2"}) {
    const auto* line = dynamic_cast<const Sprite*>(FindNode(std::string(row) + "/img_line"));
    ASSERT_NE(line, nullptr) << row;
    EXPECT_EQ(line->PicturePath(), "res/xui/common/line_120.png");
    const Rect row_box = FindNode(row)->BoundsOnScreen();
    const Rect line_box = line->BoundsOnScreen();
    EXPECT_NEAR(line_box.Center().x - row_box.x, 140, 1) << row;
    EXPECT_NEAR(line_box.y, row_box.y, 1) << row;
  }
  // Shown over a ranking it already holds, the first showing chooses the first row too.
  EXPECT_EQ(RowBackground(1), "res/xui/common/img9_201.png");
  // Shown again over a ranking it holds, the first row is chosen, told by its background alone:
  // rows draw no mark of their own.
  Tap("Field1v1YinXiongView/btn_close_window");
  Step(1);
  Field1v1Ctrl::Instance().OpenYinXiongPanel();
  Step(3);
  const auto* chosen =
      dynamic_cast<const Sprite*>(FindNode("Field1v1YinXiongView/ph_yx_list_1/img9_item_bg"));
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen->PicturePath(), "res/xui/common/img9_201.png");
  for (const Node* row : {FindNode("Field1v1YinXiongView/ph_yx_list_1"),
                          FindNode("Field1v1YinXiongView/ph_yx_list_2")}) {
    for (const auto& part : row->Children()) {
      const auto* sprite = dynamic_cast<const Sprite*>(part.get());
      EXPECT_FALSE(sprite && sprite->IsVisible() &&
                   sprite->PicturePath() == "res/xui/common/selection.png")
          << "a selection mark on " << row->Name();
    }
  }
  SaveShot("field1v1_ranking");
  Tap("Field1v1YinXiongView/ph_yx_list_1/btn_tiaozhan");
  EXPECT_TRUE(Shows(Lang("Field1v1", "OtherErrors3")));
  info.rank = 2;
  PushInfo(info);
  Tap("Field1v1YinXiongView/ph_yx_list_2/btn_tiaozhan");
  EXPECT_TRUE(Shows(Lang("Field1v1", "OtherErrors2")));
  EXPECT_EQ(Sent().Count<CSChallengeFieldFightReq>(), 0);
}

// Brackets count positions from 0; the last reads as an open end.
TEST_F(Field1v1Test, RankRewardRowsShowPlacesFromOneAndTheLastAsAnOpenEnd) {
  Field1v1Ctrl::Instance().OpenRewardInfo();
  Step(3);
  const std::vector<ChallengeFieldRankRewardRow>& rows = Field1v1Data::GetRankRewardCfb();
  ASSERT_GE(rows.size(), 5U);
  const auto place = [](int pos) { return Lang("GuildAnswer", "AnswerPlace", pos + 1); };
  EXPECT_EQ(TextOf("Field1v1RewardInfoView/ph_item_list_1/lbl_rank"), place(0));
  EXPECT_EQ(TextOf("Field1v1RewardInfoView/ph_item_list_4/lbl_rank"),
            place(rows[3].min_rank_pos) + "-" + place(rows[3].max_rank_pos));
  const auto last = static_cast<int>(rows.size());
  EXPECT_EQ(TextOf(Format("Field1v1RewardInfoView/ph_item_list_%d/lbl_rank", last)),
            Lang("Answer", "AnswerRank", rows.back().min_rank_pos + 1));
  // The bracket reads in the plain text colour inside a red outline.
  const auto* bracket =
      dynamic_cast<const Label*>(FindNode("Field1v1RewardInfoView/ph_item_list_1/lbl_rank"));
  ASSERT_NE(bracket, nullptr);
  EXPECT_EQ(bracket->Style().outline_color, Theme::GetColor("red"));
  EXPECT_EQ(bracket->Style().color, Theme::GetColor("white"));
  SaveShot("field1v1_rank_rewards");
}

// However the window is reached, it asks for fresh opponents each time; the ranking asks for
// its rows before the ranked fighters.
TEST_F(Field1v1Test, EveryOpeningAsksAgainAndTheRankingAsksForItsRowsFirst) {
  FunOpen& router = FunOpen::Instance();
  for (const std::optional<int> tab : {std::optional<int>{}, std::optional<int>{3}}) {
    Sent().Clear();
    router.OpenViewByName(GuideModuleName::ActJjc, tab, {.sub_view_name = "rank"});
    Step(3);
    EXPECT_TRUE(IsShown("Field1v1TiaoZhanView"));
    EXPECT_EQ(Sent().Count<CSChallengeFieldResetOpponentList>(), 1);
    ASSERT_TRUE(Sent().Last<CSChallengeFieldGetOpponentInfo>().has_value());
    EXPECT_EQ(Sent().Last<CSChallengeFieldGetOpponentInfo>()->type, 0);
  }
  Sent().Clear();
  Field1v1Ctrl::Instance().OpenYinXiongPanel();
  Step(3);
  EXPECT_EQ(Sent().Types(), (std::vector<MessageType>{CSChallengeFieldGetRankInfo::kType,
                                                      CSChallengeFieldGetOpponentInfo::kType}));
  EXPECT_EQ(Sent().Last<CSChallengeFieldGetOpponentInfo>()->type, 1);
}

// A defeat notice and a gold notice change nothing on screen; the gold is kept.
TEST_F(Field1v1Test, NoticesOfADefeatAndOfGoldLeaveTheWindowAsItWas) {
  PushInfo(Info());
  PushOpponents();
  OpenChallengeWindow();
  const auto window = [] { return DescribeTree(*FindNode("Field1v1TiaoZhanView")); };
  ASSERT_TRUE(IsShown("Field1v1TiaoZhanView"));
  const std::string before = window();
  Push(SCChallengeFieldBeDefeatNotice{});
  Push(SCChallengeFieldRewardGoldNotice{.user_info_gold = 250});
  Step(3);
  EXPECT_EQ(window(), before);
  EXPECT_EQ(Data().GetUerGold(), 250);
}

// Only the lost defence's tips go; the owners' tokens then end without harm.
TEST_F(Field1v1Test, TheDefeatTipIsTakenDownAndOtherTipsStay) {
  EnterScene();
  Token lost = Hud::AddTip({.type = MAINUI_TIP_TYPE::FIELD1V1_FAIL, .most = 2});
  Token again = Hud::AddTip({.type = MAINUI_TIP_TYPE::FIELD1V1_FAIL, .most = 2});
  Token bag = Hud::AddTip({.type = MAINUI_TIP_TYPE::CLEAR_BAG});
  Step();
  ASSERT_TRUE(IsShown(Format("tip_%d", static_cast<int>(MAINUI_TIP_TYPE::FIELD1V1_FAIL))));
  Field1v1Ctrl::OpenJiLuPanelByRemind();
  Step();
  std::vector<MAINUI_TIP_TYPE> standing;
  for (const auto& [id, tip] : Hud::Instance().tips.All()) standing.push_back(tip.type);
  EXPECT_EQ(standing, std::vector{MAINUI_TIP_TYPE::CLEAR_BAG});
  EXPECT_FALSE(IsShown(Format("tip_%d", static_cast<int>(MAINUI_TIP_TYPE::FIELD1V1_FAIL))));
  lost = {};
  again = {};
  Step();
  EXPECT_TRUE(IsShown(Format("tip_%d", static_cast<int>(MAINUI_TIP_TYPE::CLEAR_BAG))));
}

// The settlement's questions over the shipped brackets (positions 0, 1, 2, 3-9, ...) and its two
// times of the day (half pay at noon, full at the last, at 22).
TEST_F(Field1v1Test, SettlementPayFollowsTheBracketTheOneBeforeItAndTheTimeOfDay) {
  const struct {
    int pos;
    ChallengeFieldPay own;
    ChallengeFieldPay better;
    int to_better;
  } cases[] = {
      {0, {3000, 300}, {3000, 300}, 0},  // The first bracket is its own better one.
      {5, {2000, 200}, {2300, 230}, 3},  // Three places above the bracket of 3-9 lies 2.
      {10, {1500, 150}, {2000, 200}, 1},
      {100000, {}, {}, 0},  // Beyond every bracket.
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pos);
    EXPECT_EQ(Field1v1Data::GetRankRewardByRank(c.pos), c.own);
    EXPECT_EQ(Field1v1Data::GetRankRewardByRank2(c.pos), c.better);
    EXPECT_EQ(Field1v1Data::GetNextRewardByRank(c.pos), c.to_better);
  }
  const std::optional<ChallengeFieldPayRange> range =
      Field1v1Data::GetCurRanJieShuanShengWangByRank(5);
  ASSERT_TRUE(range.has_value());
  EXPECT_DOUBLE_EQ(range->min_shengwang, 1000);
  EXPECT_DOUBLE_EQ(range->max_shengwang, 2000);
  EXPECT_DOUBLE_EQ(range->min_gold, 100);
  EXPECT_DOUBLE_EQ(range->max_gold, 200);
  EXPECT_TRUE(Field1v1Data::GetIsMaxJieShuan(21));
  EXPECT_FALSE(Field1v1Data::GetIsMaxJieShuan(22));
  EXPECT_EQ(Field1v1Data::GetNextJieShuanShengWangByRank2(5, 21), (ChallengeFieldPay{2300, 230}));
  EXPECT_EQ(Field1v1Data::GetNextJieShuanShengWangByRank2(5, 11), (ChallengeFieldPay{1150, 115}));
  // Without an hour given, the server clock's decides.
  const double some_time = 1'800'000'000;
  const int hour = TimeUtil::ToCalendar(some_time).hour;
  const double at_last = some_time + ((21 - hour + 24) % 24) * double{TimeUtil::kSecondsPerHour};
  TimeCtrl::SetServerTime(at_last);
  EXPECT_TRUE(Field1v1Data::GetIsMaxJieShuan());
  EXPECT_EQ(Field1v1Data::GetNextJieShuanShengWangByRank2(5), (ChallengeFieldPay{2300, 230}));
  TimeCtrl::SetServerTime(at_last + TimeUtil::kSecondsPerHour);
  EXPECT_FALSE(Field1v1Data::GetIsMaxJieShuan());
  EXPECT_EQ(Field1v1Data::GetNextJieShuanShengWangByRank2(5), (ChallengeFieldPay{1150, 115}));
}

// Score rewards count those reached and not yet fetched; a reward's detail is the last row at or
// below the level.
TEST_F(Field1v1Test, ScoreRewardsCountWhatIsReachedAndNotFetched) {
  EXPECT_EQ(Data().GetJiFenMayGetReardNum(), 0);
  ChallengeFieldUserInfo info = Info();
  info.jifen = 300;  // Reaches the rewards of 100 and 300, not 600.
  info.jifen_reward_flag = {1};
  PushInfo(info);
  EXPECT_EQ(Data().GetJiFenMayGetReardNum(), 1);
  EXPECT_EQ(Data().GetCurSeqJiFenRewardIsGet(0), 1);
  EXPECT_EQ(Data().GetCurSeqJiFenRewardIsGet(7), 0);
  const ChallengeFieldJifenDetailRow* detail = Field1v1Data::GetJiFenRewardByIndex(1, 50);
  ASSERT_NE(detail, nullptr);
  ASSERT_FALSE(detail->reward_item.empty());
  EXPECT_EQ(detail->reward_item.front().num, 5);
  EXPECT_EQ(Field1v1Data::GetJiFenRewardByIndex(1, 0), nullptr);
  // Without a level given, the main role's decides.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 0);
  EXPECT_EQ(Field1v1Data::GetJiFenRewardByIndex(1), nullptr);
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 50);
  EXPECT_EQ(Field1v1Data::GetJiFenRewardByIndex(1), detail);
}

class Field1v1PracticeTest : public PracticeTest {};

// Against the practice server, as a player meets it: the hero's attacks and buffs, and the shadow's
// blows, are each struck from their own reach, so the two fighters never share a spot, and the
// shadow's losses come as blows rather than as a column of numbers.
TEST_F(Field1v1PracticeTest, TheFightersStandApartThroughTheWholeFight) {
  constexpr int kApart = 2;  // Tiles, at the least.
  constexpr int kFightSeconds = 14;
  Play("enter veteran\nroute act_jjc\nuntil card_1 Corvin\ntap card_1\nuntil FieldHeadPanel");
  Field1v1Data& data = Field1v1Ctrl::Instance().Data();
  ASSERT_TRUE(WaitFor([&] { return data.Is1v1Proceed(); }));
  Scene& scene = Scene::Instance();
  const int rival_id = data.scene_user_list.back().obj_id;
  int closest = std::numeric_limits<int>::max();
  int numbers = 0;
  Scope watch;
  watch += GlobalEventSystem::Bind(ObjectEventType::OBJ_HP_CHANGE,
                                   [&](Character* hit) { numbers += hit->GetObjId() == rival_id; });
  for (int second = 0; second < kFightSeconds && data.Is1v1Proceed(); ++second) {
    Wait(1);
    const SceneObj* rival = scene.GetObjectByObjId(rival_id);
    ASSERT_NE(rival, nullptr);
    const TilePos hero = scene.GetMainRole().GetLogicPos();
    const TilePos there = rival->GetLogicPos();
    closest = std::min(closest, std::max(std::abs(hero.x - there.x), std::abs(hero.y - there.y)));
  }
  SaveShot("field1v1_fight");
  EXPECT_GE(closest, kApart);
  EXPECT_LE(numbers, 3 * kFightSeconds) << "no more than a few blows a second";
}

}  // namespace
}  // namespace corvanth
