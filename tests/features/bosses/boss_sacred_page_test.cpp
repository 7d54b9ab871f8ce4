/*
 * Drives the lobby's sacred boss page the way a player and a server would, and checks the layer it
 * suggests, its texts, its cards and the requests it sends. The fixture enters a scene and sets
 * the role, then each page test opens the page, taps nodes by path or pushes server messages, and
 * reads back node texts or the log of sent requests. The role, the boss controller and the flag
 * for following without asking are shared state that the set-up or the test itself must put right
 * before the page opens. Pushed data is given a wait before it is read from the page.
 */
#include "engine/nodes/label.h"
#include "features/bosses/boss_ctrl.h"
#include "features/bosses/lobby/boss_kill_record_view.h"
#include "features/bosses/lobby/boss_lobby.h"
#include "features/bosses/lobby/boss_view.h"
#include "features/bosses/lobby/boss_view_index.h"
#include "features/bosses/pages/sacred_boss_page.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/activity/activity_seams.h"
#include "player/role/role_data.h"
#include "protocol/activity_type.h"
#include "protocol/boss_sacred.h"
#include "protocol/cross_server.h"
#include "support/pictures.h"
#include "support/scene_fixture.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

using namespace SACRED_BOSS_OPERA_TYPE;

// Of the content: three layers, asking levels 80, 120 and 1100 and capabilities 200000, 600000
// and 2000000; three rare and ten base tires a day.
constexpr int kSacredScene = 331;
constexpr int kRareTires = 3;
constexpr int kBaseTires = 10;
// Comes back as the second parameter of the follow request for layer 1.
constexpr int kBoss = 3301;

BossCtrl& Ctrl() { return BossCtrl::Instance(); }

// The first number is the form and the list holds its signs, with 10 standing for the sign for
// ten. Form 1 is a lone digit and form 2 spells the ten out, as in 19 = {10, 9} or 30 = {3, 10}.
// Form 3 lists just the two digits, so 47 is {4, 7}, with no 10 in the list.
TEST(SacredLayerNumeral, OneToNineStandAloneAndTensTakeTheSignForTen) {
  struct Case {
    int layer;
    SacredLayerNumeral numeral;
  };
  const Case cases[] = {
      {1, {1, {1}}},      {9, {1, {9}}},      {10, {2, {10}}},
      {11, {2, {10, 1}}}, {19, {2, {10, 9}}}, {20, {2, {2, 10}}},
      {21, {3, {2, 1}}},  {30, {2, {3, 10}}}, {47, {3, {4, 7}}},
  };
  for (const Case& c : cases) EXPECT_EQ(SacredLayerNumeralOf(c.layer), c.numeral) << c.layer;
}

class SacredBossPageTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    EnterScene();
    // Level 150 and capability 700000 pass layer 2 (120 and 600000) but not layer 3, so the page
    // opens on layer 2. The reward and the hop tests count on that.
    Role(150, 700'000);
    // The flag is static and outlives a test. Left true by an earlier one, it would keep the
    // follow test from seeing its dialog.
    ShengyuBossItemRender::follows_without_asking = false;
  }

  // Writes straight into the role's data without a server message, so the tests set the role
  // before they open the page.
  static void Role(int level, int64_t capability) {
    RoleData::Instance().role_vo.level = level;
    RoleData::Instance().role_vo.capability = capability;
  }

  // The wait gives the page time to open and settle. Callers check the result for null, and fetch
  // the page again after changing scene.
  SacredBossPage* OpenPage() {
    Ctrl().Open(BossViewIndex::ShengYuBoss);
    Wait(1);
    return Ctrl().Lobby().View().FindPage<SacredBossPage>(BossViewIndex::ShengYuBoss);
  }

  // Looks at the newest sacred request. Opening the page sends several, so tests clear the log
  // before the tap they mean to check.
  std::optional<CSSacredBossReq> LastSacred() { return Sent().Last<CSSacredBossReq>(); }
};

TEST_F(SacredBossPageTest, TheSuggestedLayerIsTheLastThatLevelAndCapabilityBothReach) {
  struct Case {
    int level;
    int64_t capability;
    int layer;
  };
  const Case cases[] = {
      {150, 700'000, 2},   // Both reach layer 2.
      {150, 300'000, 1},   // Capability holds it at 1.
      {2000, 300'000, 1},  // Level alone does not do.
      {50, 9'000'000, 1},  // Nothing qualifies: layer 1.
      {2000, 9'000'000, 3},
  };
  BossData& data = Ctrl().Data();
  for (const Case& c : cases) {
    EXPECT_EQ(data.GetSacredBossSelectLayer(c.level, c.capability), c.layer) << c.level;
  }
  SacredBossPage* page = OpenPage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->ChosenLayer(), 2);
}

TEST_F(SacredBossPageTest, OpeningTheLobbyAsksForTheDropsThePlayerAndEveryLayersFlushTimes) {
  // Drops whatever entering the scene sent, since the comparison below covers the number and order
  // of requests as well as their content.
  Sent().Clear();
  ASSERT_NE(OpenPage(), nullptr);
  std::vector<std::pair<int, int>> asked;
  for (const CSSacredBossReq& request : Sent().All<CSSacredBossReq>()) {
    asked.emplace_back(request.type, request.param1);
  }
  const std::vector<std::pair<int, int>> expected = {{SACRED_BOSS_OPERA_TYPE_DROP_RECORD, 1},
                                                     {SACRED_BOSS_OPERA_TYPE_PLAYER_INFO, 1},
                                                     {SACRED_BOSS_OPERA_TYPE_GET_FLUSH_INFO, 1},
                                                     {SACRED_BOSS_OPERA_TYPE_GET_FLUSH_INFO, 2},
                                                     {SACRED_BOSS_OPERA_TYPE_GET_FLUSH_INFO, 3}};
  EXPECT_EQ(asked, expected);
}

TEST_F(SacredBossPageTest, TiresUsedUpShowNoneLeftInRedAndACountDownReplacesTheBossIsUp) {
  ASSERT_NE(OpenPage(), nullptr);
  // Compares words without markup, so the colour given here has no part in the result; the colours
  // are checked on the raw markup below.
  const auto line = [](std::string_view key, int left, int allowed) {
    return PlainTextOf(Lang("Boss", key, C3b2Str(COLOR3B::DARK_RED), left, allowed));
  };
  // Three of three rare tires used leaves 0, and four of ten base tires leaves 6.
  Push(SCSacredBossPlayerInfo{.boss_tire = kRareTires, .join_tire = 4});
  Wait(1);
  EXPECT_EQ(TextOf("BossView/rich_rare_count"), line("ShengyuBossRareFall", 0, kRareTires));
  EXPECT_EQ(TextOf("BossView/rich_base_count"), line("ShengyuBossBaseFall", 6, kBaseTires));
  const std::string red = C3b2Str(COLOR3B::DARK_RED);
  const std::string green = C3b2Str(COLOR3B::DARK_GREEN);
  // Use beyond the allowance reads red just as use equal to it does; with 2 of 3 used the line is
  // green.
  for (const int used : {kRareTires, kRareTires + 1}) {
    const std::string spent = SacredBossPage::TireMarkup("ShengyuBossRareFall", kRareTires, used);
    EXPECT_NE(spent.find(red), std::string::npos) << used;
    EXPECT_EQ(spent.find(green), std::string::npos) << used;
  }
  EXPECT_NE(SacredBossPage::TireMarkup("ShengyuBossRareFall", kRareTires, 2).find(green),
            std::string::npos);

  EXPECT_EQ(TextOf("BossView/ph_shengyu_boss_list_2/lbl_need_level"), Lang("Boss", "BossRefresh"));
  // An hour ahead, so the boss is still down when the card is read after the wait.
  const auto back = static_cast<int64_t>(TimeCtrl::GetServerTime()) + 3600;
  Push(SCSacredBossSceneInfo{.layer = 2, .boss_info = {.boss_id = kBoss, .next_flush_time = back}});
  Wait(1);
  EXPECT_NE(TextOf("BossView/ph_shengyu_boss_list_2/lbl_need_level"), Lang("Boss", "BossRefresh"));
}

// The words of a rich text piece that reads `text`, or nothing.
const Label* PieceReading(const Node* node, std::string_view text) {
  // A missing node gives null, so the caller's assertion fails instead of the search crashing. The
  // search is depth first and wants the whole text to match, so "80" does not match "180".
  if (node == nullptr) return nullptr;
  if (const auto* label = dynamic_cast<const Label*>(node); label && label->Text() == text) {
    return label;
  }
  for (const auto& child : node->Children()) {
    if (const Label* found = PieceReading(child.get(), text)) return found;
  }
  return nullptr;
}

// Layer 3 asks for level 1100, which is peak level 730: it shows the peak mark and 730, coloured by
// the raw 1100 against the role's level, so a role of level 800 still reads it in red.
TEST_F(SacredBossPageTest, APeakRequirementShowsThePeakLevelColouredByTheRawOne) {
  struct Case {
    int role_level;
    Color color;
  };
  // The second role stands exactly at 1100, which already counts as reached.
  for (const Case& each : {Case{800, COLOR3B::DARK_RED}, Case{1100, COLOR3B::DARK_GREEN}}) {
    SCOPED_TRACE(each.role_level);
    Role(each.role_level, 700'000);
    ASSERT_NE(OpenPage(), nullptr);
    const Node* need = FindNode("BossView/ph_shengyu_boss_list_3/rich_need_level");
    EXPECT_THAT(PicturesUnder(need), testing::Contains(testing::HasSubstr("small_dianfeng_bg")));
    const Label* level = PieceReading(need, "730");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Style().color, each.color);
    const Node* plain = FindNode("BossView/ph_shengyu_boss_list_1/rich_need_level");
    EXPECT_THAT(PicturesUnder(plain),
                testing::Not(testing::Contains(testing::HasSubstr("small_dianfeng_bg"))));
    EXPECT_NE(PieceReading(plain, "80"), nullptr);
    // Closing the page makes the next case open it anew with its own role level.
    Ctrl().Lobby().View().Close();
    Wait(1);
  }
}

TEST_F(SacredBossPageTest, ChoosingALayerFillsItsRewardsAndLeavesTheRestAsTheyWere) {
  ASSERT_NE(OpenPage(), nullptr);  // Layer 2: four rare and two base rewards.
  EXPECT_TRUE(IsShown("BossView/ph_rarecell_4"));
  EXPECT_FALSE(IsShown("BossView/ph_basecell_3"));
  Tap("BossView/ph_shengyu_boss_list_3");  // Two rare and three base rewards.
  // Layer 3 has no fourth rare reward, yet the cell that layer 2 filled stays shown: choosing a
  // layer does not hide the cells it has no reward for.
  EXPECT_TRUE(IsShown("BossView/ph_rarecell_4"));
  EXPECT_TRUE(IsShown("BossView/ph_basecell_3"));
}

TEST_F(SacredBossPageTest, FollowingAsksOnceAndAfterATickedConfirmationNoMore) {
  ASSERT_NE(OpenPage(), nullptr);
  Sent().Clear();
  Tap("BossView/ph_shengyu_boss_list_1/layout_hook");
  EXPECT_EQ(Sent().Count<CSSacredBossReq>(), 0);  // The dialog asks first.
  Tap("BossAlert/check_no_tip");
  Tap("BossAlert/btn_ok");
  std::optional<CSSacredBossReq> request = LastSacred();
  ASSERT_TRUE(request.has_value());
  EXPECT_EQ(request->type, SACRED_BOSS_OPERA_TYPE_CONCERN_BOSS);
  EXPECT_EQ(request->param1, 1);
  EXPECT_EQ(request->param2, kBoss);
  EXPECT_FALSE(IsShown("BossView/ph_shengyu_boss_list_1/img_nohint_hook"));  // Until told.

  // Bit n of the word follows layer n; bit 0 follows none.
  Push(SCSacredBossPlayerInfo{.concern_flag = 0b11});
  Wait(1);
  // 0b11 sets bits 0 and 1, so layer 1 is followed; layer 2 would need bit 2, which is clear.
  EXPECT_TRUE(IsShown("BossView/ph_shengyu_boss_list_1/img_nohint_hook"));
  EXPECT_FALSE(IsShown("BossView/ph_shengyu_boss_list_2/img_nohint_hook"));
  Sent().Clear();
  Tap("BossView/ph_shengyu_boss_list_1/btn_nohint_checkbox");  // Stopping never asks.
  request = LastSacred();
  ASSERT_TRUE(request.has_value());
  EXPECT_EQ(request->type, SACRED_BOSS_OPERA_TYPE_UNCONCERN_BOSS);

  // The tick given on layer 1's dialog holds for the other layers too.
  Sent().Clear();
  Tap("BossView/ph_shengyu_boss_list_3/layout_hook");  // Another card sends at once.
  request = LastSacred();
  ASSERT_TRUE(request.has_value());
  EXPECT_EQ(request->type, SACRED_BOSS_OPERA_TYPE_CONCERN_BOSS);
  EXPECT_EQ(request->param1, 3);
  EXPECT_FALSE(IsShown("BossAlert"));
}

TEST_F(SacredBossPageTest, GoingToKillHopsWithTheLayerOrSaysWhyNot) {
  SacredBossPage* page = OpenPage();
  ASSERT_NE(page, nullptr);
  // With no override in place, the hop goes out as a cross-server request carrying the chosen
  // layer, and the layer is also kept in the boss data.
  Tap("BossView/btn_goto_kill_shengyuboss");
  EXPECT_EQ(Sent().Last<CSCrossStartReq>()->cross_activity_type, ACTIVITY_TYPE::KF_SHENGYU_BOSS);
  EXPECT_EQ(Sent().Last<CSCrossStartReq>()->param, 2);
  EXPECT_EQ(Ctrl().Data().GetShengyuBossBossLayer(), 2);

  std::optional<std::pair<int, int>> hop;
  // The override catches the hop in place of the request, for as long as the token lives.
  const Token provided = ActivitySeams::Instance().cross_start.Override(
      [&hop](int type, int layer) { hop = std::pair(type, layer); });
  Tap("BossView/ph_shengyu_boss_list_1");
  Tap("BossView/btn_goto_kill_shengyuboss");
  EXPECT_EQ(hop, std::pair(ACTIVITY_TYPE::KF_SHENGYU_BOSS, 1));

  // Forgets the earlier hop, so that a value at the end can come only from the tap made inside the
  // sacred scene.
  hop.reset();
  EnterScene(kSacredScene);
  page = OpenPage();
  ASSERT_NE(page, nullptr);
  Tap("BossView/btn_goto_kill_shengyuboss");
  EXPECT_TRUE(Shows(Lang("Boss", "ShengyuBossIntoTips")));
  EXPECT_FALSE(hop.has_value());
}

TEST_F(SacredBossPageTest, TheKillRecordOpensOnTheLayersKills) {
  ASSERT_NE(OpenPage(), nullptr);
  Sent().Clear();
  Tap("BossView/ph_shengyu_boss_list_1/btn_tips");
  const std::optional<CSSacredBossReq> request = LastSacred();
  ASSERT_TRUE(request.has_value());
  EXPECT_EQ(request->type, SACRED_BOSS_OPERA_TYPE_BOSS_KILL_RECORD);
  // The tap just asks for the record; the killer's name arrives with this answer for the same
  // layer.
  Push(SCSacredBossBossKillRecord{
      .layer = 1,
      .killer_record_list = {{.uuid = 7, .killer_name = "Ashen Vow", .dead_timestamp = 1}}});
  Wait(1);
  EXPECT_TRUE(Ctrl().Lobby().KillRecord().IsSacredMode());
  EXPECT_NE(TextOf("BossKillRecordView/ph_kill_list").find("Ashen Vow"), std::string::npos);
}

}  // namespace
}  // namespace corvanth
