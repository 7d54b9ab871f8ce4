/*
 * Plays the siege from the client's side: the fixture enters a scene and puts the role in a guild,
 * then tests push siege messages and check the panels, the flag buttons, the lord's figure, the
 * siege window and the skill bar. Most of it goes through the one GongChengCtrl, which opens the
 * views and holds the siege data, while taps that choose a target write to the scene's
 * MoveToPosCache. Sent requests pile up, so tests clear them before the action they watch. Waits
 * are tuned to the slides and timers, with some checks made on purpose while a slide is running.
 */
#include <string>
#include <vector>

#include "engine/nodes/sprite.h"
#include "features/common/roles/role_display.h"
#include "features/dungeons/daily/daily_ctrl.h"
#include "features/hud/hud.h"
#include "features/social/siege/gong_cheng_ctrl.h"
#include "features/social/siege/gong_cheng_follow_panel.h"
#include "features/social/siege/gong_cheng_follow_render.h"
#include "features/social/siege/gong_cheng_scene_logic.h"
#include "features/social/siege/gong_cheng_skill_bar.h"
#include "framework/language.h"
#include "player/day_counter/day_counter_data.h"
#include "player/role/role_data.h"
#include "protocol/activity.h"
#include "protocol/activity_type.h"
#include "protocol/browse.h"
#include "protocol/day_counter.h"
#include "protocol/fight.h"
#include "protocol/guild_activity.h"
#include "support/scene_fixture.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/button.h"
#include "world/scene/move_to_pos_cache.h"

namespace corvanth {
namespace {

constexpr int kOwnGuild = 7;
// Differs from kOwnGuild, so the player is an attacker unless a test passes kOwnGuild as the
// defenders.
constexpr int kDefenders = 9;
constexpr int kLordScene = GongChengCtrl::kLordScene;
constexpr int64_t kLord = 880001;
constexpr int64_t kNextLord = 880002;

GongChengCtrl& Ctrl() { return GongChengCtrl::Instance(); }

std::string FlagText(int percent) { return LangAt("GongCheng", "FollowBtnText", 2, percent); }

class GongChengTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    EnterScene();
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::guild_id, kOwnGuild);
  }

  // The defaults give a full flag and foreign defenders, so a bare PushScene(0, {}) makes the
  // player an attacker.
  void PushScene(int self_score, std::vector<GczGuildRankItem> ranks, int64_t flag_cur = 1000,
                 int64_t flag_max = 1000, int defenders = kDefenders) {
    Push(SCGongchengzhanSceneInfo{.self_score = self_score,
                                  .self_kill_num = 3,
                                  .self_assist_num = 4,
                                  .shoufang_camp = defenders,
                                  .flag_curhp = flag_cur,
                                  .flag_maxhp = flag_max,
                                  .self_guild_name = "Ravens",
                                  .rank_list = std::move(ranks)});
    Step();
  }

  void OpenPanel() {
    Ctrl().OpenGCZFollowView();
    Wait(0.5);
  }

  // Reads rows from 1 until a path has no node, so the length of the result is the number of rows
  // built, up to 8. Blank rows count too, since they still hold "--".
  static std::vector<std::string> RankColumn(std::string_view label) {
    std::vector<std::string> texts;
    for (int row = 1; row <= 8; ++row) {
      const std::string path = Format("GongChengFollowPanel/ph_rank_list_%d/%s", row, label);
      if (!FindNode(path)) break;
      texts.push_back(TextOf(path));
    }
    return texts;
  }

  // A lord of 0 with guild 0 stands for a city nobody holds.
  void PushLord(int64_t lord, int win_guild) {
    Push(SCGongchengzhanInfo{.win_guild_id = win_guild, .chengzhu = lord});
    Step();
  }
};

TEST_F(GongChengTest, ThePanelRanksGuildsAndMarksTheDefenders) {
  OpenPanel();
  ASSERT_TRUE(IsShown("GongChengFollowPanel"));
  // With no scene message yet, the list already has five placeholder rows.
  EXPECT_EQ(RankColumn("lbl_name"), std::vector<std::string>(5, "--"));
  EXPECT_EQ(TextOf("GongChengFollowPanel/ph_my_rank/lbl_score"), "--");

  // Three guilds are padded to five rows. The player's guild comes second with 40, so its own line
  // below the list must also say 2.
  PushScene(0, {{kDefenders, "Wolves", 90}, {kOwnGuild, "Ravens", 40}, {11, "Owls", 10}});
  EXPECT_EQ(RankColumn("lbl_name"),
            (std::vector<std::string>{"Wolves", "Ravens", "Owls", "--", "--"}));
  EXPECT_EQ(RankColumn("lbl_rank")[1], "2");
  const auto mark = [](int row) {
    return FindNode(Format("GongChengFollowPanel/ph_rank_list_%d/img_sm", row));
  };
  ASSERT_NE(mark(1), nullptr);
  // Row 1 is guild 9, the defenders, and gets gc_0; row 2 is an attacking guild and gets gc_1.
  EXPECT_NE(static_cast<Sprite*>(mark(1))->PicturePath().find("gc_0"), std::string::npos);
  EXPECT_NE(static_cast<Sprite*>(mark(2))->PicturePath().find("gc_1"), std::string::npos);
  EXPECT_EQ(mark(4), nullptr) << "an empty row carries no mark";
  EXPECT_EQ(TextOf("GongChengFollowPanel/ph_my_rank/lbl_rank"), "2");
  EXPECT_EQ(TextOf("GongChengFollowPanel/lbl_kill_num"), "3/4");
  // The second number is the next score to reach: 250 at a score of 0. At 6000 it stays at 5000,
  // the score itself is not cut down, and lbl_get_all appears.
  EXPECT_EQ(TextOf("GongChengFollowPanel/lbl_score_num"), "0/250");
  EXPECT_FALSE(IsShown("GongChengFollowPanel/lbl_get_all"));

  std::vector<GczGuildRankItem> seven;
  // Seven guilds are more than the five padded rows, so the list has to grow instead of dropping
  // the last two.
  for (int g = 1; g <= 7; ++g) seven.push_back({100 + g, Format("Guild %d", g), 10 * g});
  PushScene(6000, seven);
  EXPECT_EQ(Ctrl().FollowPanel().RankRowCount(), 7);
  EXPECT_EQ(TextOf("GongChengFollowPanel/lbl_score_num"), "6000/5000");
  EXPECT_TRUE(IsShown("GongChengFollowPanel/lbl_get_all"));
}

TEST_F(GongChengTest, ThePanelFoldsAwayAndBack) {
  OpenPanel();
  const float top_before =
      FindNode("GongChengFollowPanel/layout_gongcheng_guide")->BoundsOnScreen().Top();
  Tap("GongChengFollowPanel/btn_left");
  // The slide takes longer than 0.2 and no more than 0.4 seconds: the expand button is still
  // hidden at the first check and shown at the second. A change to the slide's length must keep it
  // between these two.
  Wait(0.2);
  EXPECT_FALSE(IsShown("GongChengFollowPanel/btn_right")) << "the slide is still running";
  Wait(0.2);
  EXPECT_TRUE(IsShown("GongChengFollowPanel/btn_right"));
  EXPECT_FALSE(Ctrl().FollowPanel().IsLayoutShown());
  // The expand button stands at the left edge, its top where the panel's top was.
  const Rect expand = FindNode("GongChengFollowPanel/btn_right")->BoundsOnScreen();
  EXPECT_NEAR(expand.Top(), top_before, 1);
  EXPECT_LT(expand.x, 40);
  Tap("GongChengFollowPanel/btn_right");
  Wait(0.4);
  EXPECT_TRUE(Ctrl().FollowPanel().IsLayoutShown());
  EXPECT_TRUE(IsShown("GongChengFollowPanel/btn_left"));
  // Closed mid-slide: the fold timer dies with the panel.
  // The reset unfolds the panel at once, wherever it was.
  Tap("GongChengFollowPanel/btn_left");
  Wait(0.4);
  // No wait follows, because InitLayout sets the unfolded place directly instead of sliding there.
  Ctrl().FollowPanel().InitLayout();
  EXPECT_TRUE(Ctrl().FollowPanel().IsLayoutShown());
  EXPECT_FALSE(IsShown("GongChengFollowPanel/btn_right"));
  EXPECT_NEAR(FindNode("GongChengFollowPanel/layout_gongcheng_guide")->BoundsOnScreen().Top(),
              top_before, 1);
  // The view is closed straight after the tap, while the fold is still running. The wait then
  // outlasts the fold, so a timer that lived on would fire within this test.
  Tap("GongChengFollowPanel/btn_left");
  Ctrl().CloseGCZFollowView();
  Wait(0.5);
  EXPECT_FALSE(IsShown("GongChengFollowPanel"));
}

TEST_F(GongChengTest, TheFlagButtonShowsItsHitPointsAndNeverDividesByZero) {
  struct Case {
    int64_t cur;
    int64_t max;
    int percent;
  };
  Ctrl().OpenGCZBtnRenderInMainuiChat();
  // The percentage is cut, not rounded: 999 of 1000 is 99.9 and shows 99, so 100 is kept for a
  // full flag. A maximum of 0 gives 0 whatever the current value, here 5.
  for (const Case& c :
       {Case{250, 1000, 25}, Case{1000, 1000, 100}, Case{999, 1000, 99}, Case{5, 0, 0}}) {
    PushScene(0, {}, c.cur, c.max);
    EXPECT_EQ(TextOf("GongChengFollowBtnRender/btn_flag"), FlagText(c.percent)) << c.cur;
  }
}

TEST_F(GongChengTest, OnlyAttackersTargetTheFlag) {
  Ctrl().OpenGCZBtnRenderInMainuiChat();
  // The reference is kept for the whole test, since each tap below writes its target into this
  // same cache.
  MoveToPosCache& cache = GetScene().GetMoveToPosCache();

  // A defender: the attackers' monster is out of reach, and the flag is walked to, not struck.
  PushScene(0, {}, 1000, 1000, kOwnGuild);
  EXPECT_FALSE(FindNode("GongChengFollowBtnRender/btn_atk_res")->IsTouchEnabled());
  EXPECT_TRUE(FindNode("GongChengFollowBtnRender/btn_def_res")->IsTouchEnabled());
  const auto icon_gray = [](std::string_view button) {
    // Relies on the order of children: the button's first child is the face, and the face's second
    // child is the icon. Putting another child before either one makes this read the wrong node.
    const Node* face = FindNode(Format("GongChengFollowBtnRender/%s", button))->Children()[0].get();
    return face->Children()[1]->IsGray();
  };
  EXPECT_TRUE(icon_gray("btn_atk_res"));
  EXPECT_FALSE(icon_gray("btn_def_res"));
  // The pictures sink under the finger and rise when it lifts.
  Node& def = *FindNode("GongChengFollowBtnRender/btn_def_res");
  const Vec2 middle = def.BoundsOnScreen().Center();
  const auto press = [&def, middle](TouchPhase phase) {
    // The touch is handed to the node directly so that the scale can be read between press and
    // release, which a whole Tap would not allow.
    def.HandleTouch({.phase = phase, .location = middle, .start = middle});
    return def.Children()[0]->Scale().x;
  };
  EXPECT_LT(press(TouchPhase::kBegan), 1);
  EXPECT_EQ(press(TouchPhase::kCancelled), 1);
  Tap("GongChengFollowBtnRender/btn_def_res");
  EXPECT_EQ(cache.target_cfg_id, 11);
  Tap("GongChengFollowBtnRender/btn_flag");
  // The tap before left 11 in the cache, so -1 shows that the flag button overwrites the old
  // monster rather than leaving it.
  EXPECT_EQ(cache.target_cfg_id, -1) << "a defender walks to the flag with no monster chosen";
  EXPECT_EQ(cache.x, 109);
  EXPECT_EQ(cache.y, 97);

  // Back to defenders of guild 9: the open row must switch its buttons to the attacker's side
  // without being opened again.
  PushScene(0, {});
  EXPECT_TRUE(FindNode("GongChengFollowBtnRender/btn_atk_res")->IsTouchEnabled());
  Tap("GongChengFollowBtnRender/btn_flag");
  EXPECT_EQ(cache.target_cfg_id, 13);
  Tap("GongChengFollowBtnRender/btn_atk_res");
  EXPECT_EQ(cache.target_cfg_id, 10);
  EXPECT_EQ(cache.target_obj_type, SceneObjType::Monster);
}

// A task-follow part that carries the transform button.
class TransformArea : public Node {
 public:
  // The name is what matters here, as GetBtnTransform must find this node once the part is plugged
  // into the HUD.
  TransformArea() { Add<Node>().SetName("btn_transform"); }
};

TEST_F(GongChengTest, TheSiegeHidesTheTransformButtonAndLeavesItAsItFoundIt) {
  constexpr int kSiegeScene = 1600;
  // Holds the HUD part in place; button points into that part and must not be used after
  // plugged.Clear().
  Scope plugged;
  plugged += Hud::AddPart<TransformArea>({.slot = HudSlot::kTaskFollow});
  Step();
  Node* button = SiegeBattleSceneLogic::GetBtnTransform();
  ASSERT_NE(button, nullptr);
  // Both starting looks are tried, because a logic that simply showed the button on leaving would
  // pass with true alone.
  for (const bool shown : {true, false}) {
    SCOPED_TRACE(shown);
    button->SetVisible(shown);
    EnterScene(kSiegeScene, {150, 180});
    EXPECT_FALSE(button->IsVisible());
    EnterScene();
    EXPECT_EQ(button->IsVisible(), shown);
  }
  // Giving back with nothing kept only keeps the look as it stands, for the next giving back.
  SiegeBattleSceneLogic logic;
  button->SetVisible(true);
  logic.SetBtnTransformVisible(true);
  EXPECT_TRUE(button->IsVisible());
  button->SetVisible(false);
  logic.SetBtnTransformVisible(true);
  EXPECT_TRUE(button->IsVisible());
  plugged.Clear();
  Step();
  EXPECT_EQ(SiegeBattleSceneLogic::GetBtnTransform(), nullptr);
  logic.SetBtnTransformVisible(false);  // No button: nothing to do, nothing fails.
}

TEST_F(GongChengTest, AClosedButtonRowIsRemovedAndASecondOpeningLeavesOne) {
  Ctrl().OpenGCZBtnRenderInMainuiChat();
  Ctrl().OpenGCZBtnRenderInMainuiChat();
  Node* row = Ctrl().FollowBtnRender();
  ASSERT_NE(row, nullptr);
  ASSERT_NE(row->Parent(), nullptr);
  int rows = 0;
  // Rows are counted by name under the shared parent, so a second row left by the second opening
  // would make this 2.
  for (const auto& child : row->Parent()->Children()) {
    if (child->Name() == "GongChengFollowBtnRender") ++rows;
  }
  EXPECT_EQ(rows, 1);
  Ctrl().CloseGCZFollowBtnRender();
  // The removal is checked after a Step, once the frame has run.
  Step();
  EXPECT_EQ(Ctrl().FollowBtnRender(), nullptr);
  EXPECT_FALSE(IsShown("GongChengFollowBtnRender"));
}

TEST_F(GongChengTest, TheEndOpensTheResultWonOnlyByTheFirstGuild) {
  // Rank 1 must show the winning title and rank 2 must not. The view has to be gone at the end of
  // each round, or the second round would find the first one's view and title.
  for (int rank : {1, 2}) {
    Push(SCGongchengzhanEndInfo{
        .self_score = 700, .self_rank = rank, .get_bind_coin = 1, .get_exp = 2, .get_honour = 3});
    Wait(0.5);
    ASSERT_TRUE(IsShown("FuBenStarView")) << rank;
    const auto* title = dynamic_cast<Sprite*>(FindNode("FuBenStarView/img_title"));
    ASSERT_NE(title, nullptr);
    const bool won = title->PicturePath().find("fuben_win_title") != std::string::npos;
    EXPECT_EQ(won, rank == 1) << rank;
    Tap("FuBenStarView/layout_fuben_star");
    Wait(0.5);
    ASSERT_FALSE(IsShown("FuBenStarView"));
  }
}

TEST_F(GongChengTest, TheLordStandsInTheCapitalOnlyAndLateRecordsAreDropped) {
  PushLord(kLord, kOwnGuild);
  // Outside kLordScene the figure may not exist yet or may be hidden; both are accepted.
  EXPECT_TRUE(Ctrl().LordModel() == nullptr || !Ctrl().LordModel()->IsVisible());
  // The owner is recorded even where no figure stands, so that entering the capital later can show
  // him without another push.
  EXPECT_EQ(Ctrl().Data().GetGongChengZhanOwnerInfo()->win_camp, kOwnGuild);

  // Cleared after the push, so the query found below was sent on entering the scene.
  Sent().Clear();
  EnterScene(kLordScene, {150, 180});
  ASSERT_NE(Ctrl().LordModel(), nullptr);
  EXPECT_TRUE(Ctrl().LordModel()->IsVisible());
  EXPECT_TRUE(Ctrl().LordPedestal()->IsVisible());
  ASSERT_TRUE(Sent().Last<CSQueryRoleInfo>());
  EXPECT_EQ(Sent().Last<CSQueryRoleInfo>()->target_uid, kLord);

  // The city changes hands before the first lord's record comes back.
  PushLord(kNextLord, kOwnGuild);
  RoleVo old_lord;
  old_lord.role_id = kLord;
  // This answer carries 880001 while the lord is already 880002, so it is dropped and the record
  // stays null. The next answer matches and is kept.
  Push(SCGetRoleBaseInfoAck{.role_info = old_lord});
  Step();
  EXPECT_EQ(Ctrl().Data().GetGongChengZhanOwnerVo(), nullptr);
  RoleVo new_lord;
  new_lord.role_id = kNextLord;
  Push(SCGetRoleBaseInfoAck{.role_info = new_lord});
  Step();
  ASSERT_NE(Ctrl().Data().GetGongChengZhanOwnerVo(), nullptr);
  EXPECT_EQ(Ctrl().Data().GetGongChengZhanOwnerVo()->role_id, kNextLord);

  // The model and pedestal are dereferenced after this push, so losing the lord must hide them and
  // not destroy them.
  PushLord(0, 0);
  EXPECT_FALSE(Ctrl().LordModel()->IsVisible()) << "hidden, not destroyed";
  EXPECT_FALSE(Ctrl().LordPedestal()->IsVisible());
}

TEST_F(GongChengTest, TheDailyWorkAsksForTheSiege) {
  Sent().Clear();
  DailyCtrl::Instance().send_siege_info();
  ASSERT_TRUE(Sent().Last<CSGongchengzhanOperate>());
  EXPECT_EQ(Sent().Last<CSGongchengzhanOperate>()->operate, SIEGE_OPERA_TYPE::REQ_INFO);
  // With the count left out, one is bought.
  GongChengCtrl::SendGCZBuyWeaponReq(4);
  EXPECT_EQ(Sent().Last<CSGCZBuyWeaponReq>()->num, 1);
}

TEST_F(GongChengTest, TheSiegeWindowAsksOnEachOpeningAndGuardsTheWayIn) {
  // The requests are cleared in each round, so a count of 1 means one question per opening. Only
  // the first round closes the window; the second leaves it open for the taps on btn_go_war.
  for (int opening = 1; opening <= 2; ++opening) {
    Sent().Clear();
    Ctrl().Open();
    Wait(0.5);
    ASSERT_TRUE(IsShown("GongChengView"));
    EXPECT_EQ(Sent().Count<CSGongchengzhanOperate>(), 1);
    EXPECT_EQ(Sent().Last<CSGongchengzhanOperate>()->operate, SIEGE_OPERA_TYPE::REQ_INFO);
    EXPECT_TRUE(IsShown("GongChengView/img_no_role")) << "no lord record yet";
    if (opening == 1) Tap("GongChengView/btn_close_window");
    Wait(0.5);
  }
  // A guild of 0 means none. This check comes first and leaves the window open.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::guild_id, 0);
  Tap("GongChengView/btn_go_war");
  EXPECT_TRUE(Shows(Lang("GongCheng", "NoGuild")));
  EXPECT_TRUE(IsShown("GongChengView"));
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::guild_id, kOwnGuild);
  Wait(3);
  Tap("GongChengView/btn_go_war");
  // With a guild again, the next guard answers: no message has set the siege activity to open, so
  // its notice of not having begun is shown.
  EXPECT_TRUE(Shows(Lang("Activity", "HuoDongWeiKaiQi")));
}

TEST_F(GongChengTest, TheDailyRewardOpensToTheHoldingGuildUntilFetched) {
  // A count of 0 means nothing is fetched yet, so the button below is disabled only because the
  // player's guild does not hold the city.
  DayCounterData::Instance().SetDayCount(DAY_COUNT::DAYCOUNT_ID_GCZ_DAILY_REWARD_TIMES, 0);
  Ctrl().Open();
  Wait(0.5);
  EXPECT_FALSE(static_cast<PushButton*>(FindNode("GongChengView/btn_daily_reward"))->IsEnabled());
  PushLord(kLord, kOwnGuild);
  EXPECT_TRUE(static_cast<PushButton*>(FindNode("GongChengView/btn_daily_reward"))->IsEnabled());
  Sent().Clear();
  Tap("GongChengView/btn_daily_reward");
  EXPECT_EQ(Sent().Last<CSGongchengzhanOperate>()->operate, SIEGE_OPERA_TYPE::FETCH_DAY_REWARD);
  // Stands in for the server counting the claim. The button does not follow at once, which is why
  // the wait is a little longer than half a second.
  DayCounterData::Instance().SetDayCount(DAY_COUNT::DAYCOUNT_ID_GCZ_DAILY_REWARD_TIMES, 1);
  Wait(0.6);
  EXPECT_FALSE(static_cast<PushButton*>(FindNode("GongChengView/btn_daily_reward"))->IsEnabled())
      << "the button is set again half a second after the claim";
}

// The lord's look is fetched once the city has one, and the open window puts him in place of the
// empty throne.
TEST_F(GongChengTest, TheSiegeWindowShowsTheLordWhenHisLookComes) {
  Ctrl().Open();
  Wait(0.5);
  ASSERT_TRUE(IsShown("GongChengView/img_no_role"));
  EXPECT_FALSE(IsShown("GongChengView/role_model"));
  Sent().Clear();
  PushLord(kLord, kOwnGuild);
  ASSERT_TRUE(Sent().Last<CSQueryRoleInfo>());
  EXPECT_EQ(Sent().Last<CSQueryRoleInfo>()->target_uid, kLord);
  RoleVo lord;
  // The id must be the current lord's, or the answer would be dropped as a late record and the
  // throne would stay empty.
  lord.role_id = kLord;
  Push(SCGetRoleBaseInfoAck{.role_info = lord});
  Wait(0.2);
  EXPECT_FALSE(IsShown("GongChengView/img_no_role"));
  EXPECT_TRUE(IsShown("GongChengView/role_model"));
  PushLord(0, 0);
  Wait(0.2);
  EXPECT_TRUE(IsShown("GongChengView/img_no_role")) << "a city without a lord shows nobody";
  EXPECT_FALSE(IsShown("GongChengView/role_model"));
}

TEST_F(GongChengTest, GoingToWarWhileTheSiegeIsOpenEntersItsRoomAndCloses) {
  // Without this status the same tap only shows a notice. The guild check is already met by the
  // guild set in SetUp.
  Push(SCActivityStatus{.activity_type = ACTIVITY_TYPE::GONGCHENGZHAN,
                        .status = static_cast<int>(ACTIVITY_STATUS::OPEN)});
  Ctrl().Open();
  Wait(0.5);
  Sent().Clear();
  Tap("GongChengView/btn_go_war");
  ASSERT_EQ(Sent().Count<CSActivityEnterReq>(), 1);
  EXPECT_EQ(Sent().Last<CSActivityEnterReq>()->activity_type, ACTIVITY_TYPE::GONGCHENGZHAN);
  EXPECT_EQ(Sent().Last<CSActivityEnterReq>()->room_index, 0);
  Wait(0.5);
  EXPECT_FALSE(IsShown("GongChengView"));
}

// A cell casts the role's skill of that place as a special skill; an empty one sends nothing.
TEST_F(GongChengTest, TheSkillBarCastsItsSkillsAndAsksForTheMissingOnes) {
  // Only one skill is sent, so cell 1 holds it and cell 2 is empty.
  Push(SCGCZRoleSkillList{{{.skill_index = 901, .name = "Rallying Horn", .bg_res = "1"}}});
  Ctrl().ShowSkillBar(true);
  Wait(0.5);
  ASSERT_TRUE(IsShown("GongChengSkillBar"));
  MoveToPosCache& cache = GetScene().GetMoveToPosCache();
  // The cast takes its place and target from this cache. Three different values let a mix-up of
  // the fields show in the request.
  cache.x = 30;
  cache.y = 41;
  cache.target_obj_id = 77;
  Sent().Clear();
  // The empty cell is tapped first, so that the count of 0 is read before the real cast adds one.
  Tap("GongChengSkillBar/ph_skill_cell2");
  EXPECT_TRUE(Shows(Lang("FuBen", "GoToBuySkill")));
  EXPECT_EQ(Sent().Count<CSPerformSkillReq>(), 0);
  Tap("GongChengSkillBar/ph_skill_cell1");
  const auto cast = Sent().Last<CSPerformSkillReq>();
  ASSERT_TRUE(cast);
  EXPECT_EQ(cast->skill_index, 901);
  EXPECT_EQ(cast->is_specialskill, 1);
  EXPECT_EQ(cast->pos_x, 30);
  EXPECT_EQ(cast->pos_y, 41);
  EXPECT_EQ(cast->target_id, 77);
}

TEST_F(GongChengTest, TheSkillBarSlidesAwayAndBackAndIgnoresTapsOnTheWay) {
  Ctrl().ShowSkillBar(true);
  Wait(0.5);
  GongChengSkillBar& bar = Ctrl().SkillBar();
  // Read after the bar has come to rest. The hidden place is this x plus kHiddenX, and the second
  // slide must return exactly here.
  const float shown_x = bar.Bar()->Position().x;
  Tap("GongChengSkillBar/btn_show_hide");
  // Falls inside the slide; together with the next wait it makes 0.4 seconds, by which time the
  // slide is over.
  Wait(0.1);
  EXPECT_TRUE(bar.IsMoving());
  bar.OnClickShowHide();  // A tap could not reach the button before it stands still.
  Wait(0.3);
  EXPECT_FALSE(bar.IsMoving());
  EXPECT_FALSE(bar.IsShowSkillBar());
  EXPECT_FLOAT_EQ(bar.Bar()->Position().x, shown_x + GongChengSkillBar::kHiddenX)
      << "the second tap did not turn it round";
  Tap("GongChengSkillBar/btn_show_hide");
  Wait(0.4);
  EXPECT_TRUE(bar.IsShowSkillBar());
  EXPECT_FLOAT_EQ(bar.Bar()->Position().x, shown_x);
  Ctrl().ShowSkillBar(false);
  Wait(0.3);
  EXPECT_FALSE(IsShown("GongChengSkillBar"));
}

// The text block grows by a line's height past two lines and stands that much lower in the
// task-follow panel; a line of columns puts each at its own x, and an empty block hides.
TEST_F(GongChengTest, TheTextBlockGrowsWithItsLinesAndPlacesItsColumns) {
  using Render = GongChengFollowRender;
  struct Case {
    size_t lines;
    float height;
  } cases[] = {{0, 80}, {1, 80}, {2, 80}, {3, 112}, {5, 176}};
  // Up to two lines fit in the base height of 80, and each further one adds 32: three lines give
  // 80 + 32 = 112, five give 80 + 96 = 176.
  for (const Case& c : cases) EXPECT_EQ(Render::HeightFor(c.lines), c.height) << c.lines;

  Render block;
  block.SetData(
      {{.text = "Guild"}, {.text = "Ravens@@1210", .posx_t = {5, 180}}, {.text = "Kills 3"}});
  EXPECT_TRUE(block.IsVisible());
  EXPECT_EQ(block.ContentSize().height, 112);
  // A two-line block would stand at kFollowHeight - 80 - 46, so the third line puts this one 32
  // lower.
  EXPECT_EQ(block.Position().y, Render::kFollowHeight - 112 - 46);
  ASSERT_NE(block.TextAt(2, 2), nullptr);
  EXPECT_EQ(block.TextAt(2, 1)->Position().x, 5);
  EXPECT_EQ(block.TextAt(2, 2)->Position().x, 180);
  EXPECT_EQ(block.TextAt(2, 1)->Position().y, 112 - 32 - 14);
  EXPECT_EQ(block.TextAt(3, 1)->Position().y, 112 - 64 - 14);

  block.ClearData();
  EXPECT_FALSE(block.IsVisible());
}

}  // namespace
}  // namespace corvanth
