/*
 * Checks the emblem page of the guild window: how merit becomes a percentage, how the orb fills,
 * which stars light up, and when the upgrade mark and button respond. The page draws on three
 * inputs the tests set separately: the role's merit, the emblem level pushed in SCXianshuInfo, and
 * the guild level in the guild data. OpenAt sets the first two before opening the page on its tab.
 * Later changes are pushed at the open page, and a test steps frames or waits before it reads the
 * result.
 */
#include <set>
#include <string>
#include <vector>

#include "base/format.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/social/guild/emblem/guild_longhui_page.h"
#include "features/social/guild/guild_ctrl.h"
#include "features/social/guild/window/guild_view.h"
#include "features/social/guild/window/guild_view_index.h"
#include "framework/language.h"
#include "player/role/role_data.h"
#include "protocol/guild_storage.h"
#include "support/client_fixture.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr int kOwnGuild = 7;
// Level 5 costs 3600 merit and guild level 5; level 30 is the top.
constexpr int kLevel = 5;
constexpr int64_t kCost = 3600;
constexpr int kTopLevel = 30;

GuildCtrl& Ctrl() { return GuildCtrl::Instance(); }

class GuildEmblemTest : public ClientTest {
 protected:
  // The guild level equals kLevel, which is just enough for the next raise, so merit alone decides
  // until a test lowers it.
  void SetUp() override {
    ClientTest::SetUp();
    RoleData& role = RoleData::Instance();
    role.SetMainRoleVoValue(&RoleVo::role_id, int64_t{1001});
    role.SetMainRoleVoValue(&RoleVo::guild_id, kOwnGuild);
    Ctrl().Data().GUILDVO.guild_id = kOwnGuild;
    Ctrl().Data().GUILDVO.guild_level = kLevel;
  }

  // Merit and level go in before the page opens, so it starts from the values under test and not
  // from a change seen while shown. The second of waiting lets the opening finish.
  void OpenAt(int level, int64_t merit) {
    SetMerit(merit);
    Push(SCXianshuInfo{level});
    Ctrl().Open(GuildViewIndex::LH);
    Wait(1);
  }

  static void SetMerit(int64_t merit) {
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::longhun, merit);
  }
  static GuildLonghuiPage& Page() {
    return *Ctrl().GetGuildView().FindPage<GuildLonghuiPage>(GuildViewIndex::LH);
  }
  // Names are relative to GuildView. The cast is to a reference, so a node of another type throws
  // std::bad_cast and fails the test instead of reading as empty text.
  static std::string TextOf(std::string_view name) {
    return dynamic_cast<Label&>(*FindNode(Format("GuildView/%s", name))).Text();
  }
  static std::string PictureOf(std::string_view name) {
    return dynamic_cast<Sprite&>(*FindNode(Format("GuildView/%s", name))).PicturePath();
  }
  // A star counts as lit when its picture path contains "start_3_select"; each comparison adds 0
  // or 1.
  static int LitStars() {
    int lit = 0;
    for (int i = 1; i <= GuildLonghuiPage::kStars; ++i) {
      lit += PictureOf(Format("img_lh_star_%d", i)).find("start_3_select") != std::string::npos;
    }
    return lit;
  }

  // The percentages the orb shows, frame by frame, until its fill is over.
  std::vector<int> FillSeen() {
    // The value before the first step is kept too, and a value is added only when it differs from
    // the last one, so frames without movement leave no repeats.
    std::vector<int> seen{Page().ShownPercent()};
    // The limit of 200 frames ends the loop even if a fill never finishes.
    for (int frame = 0; frame < 200 && Page().IsFilling(); ++frame) {
      Step();
      if (seen.back() != Page().ShownPercent()) seen.push_back(Page().ShownPercent());
    }
    return seen;
  }
};

// The result is held between 0 and 100: 5000 of 1000 gives 100 and -30 of 100 gives 0. A cost of
// zero or below reads as full. The row of 29 of 100 expects 28 because in double arithmetic 29.0 /
// 100 * 100 comes to 28.999999999999996, which is then cut; the same sum in whole numbers would
// give 29 and fail here.
TEST_F(GuildEmblemTest, TheOrbReadsTheMeritShareCutToAWholePercentAndACostOfNothingReadsFull) {
  struct Case {
    int64_t merit;
    int64_t cost;
    int percent;
  };
  for (const Case& test : std::vector<Case>{{250, 1000, 25},
                                            {29, 100, 28},
                                            {999, 1000, 99},
                                            {1000, 1000, 100},
                                            {5000, 1000, 100},
                                            {0, 1000, 0},
                                            {-30, 100, 0},
                                            {10, 0, 100},
                                            {10, -5, 100}}) {
    EXPECT_EQ(EmblemFillPercent(test.merit, test.cost), test.percent)
        << test.merit << " of " << test.cost;
  }
}

TEST_F(GuildEmblemTest, SmallGainsSetTheOrbAtOnceAndLargerOnesFillItInStepsOfFive) {
  // 3600 / 4 is 900 merit, a quarter of the cost.
  OpenAt(kLevel, kCost / 4);  // 25 %
  EXPECT_EQ(Page().ShownPercent(), 25);
  EXPECT_EQ(Page().LastAnimatedPercent(), 25);
  EXPECT_EQ(TextOf("lbl_cur_xianshu"), "25%");

  // 972 merit is 27 %, two points more than before; so small a gain is shown without a fill.
  SetMerit(kCost * 27 / 100);
  Wait(0.1);
  EXPECT_FALSE(Page().IsFilling());
  EXPECT_EQ(Page().ShownPercent(), 27);

  // 1116 merit is 31 %. The single step lets the page notice the change and begin its fill, since
  // FillSeen stops at once when nothing is filling.
  SetMerit(kCost * 31 / 100);
  Step();
  const std::vector<int> seen = FillSeen();
  EXPECT_EQ(seen.back(), 31);
  // The fill lands on 35, the next multiple of five beyond 31, before it settles on 31. The set is
  // used because only the presence of 35 matters here, not its place.
  EXPECT_TRUE(std::set<int>(seen.begin(), seen.end()).contains(35)) << "one step overshoots";
  EXPECT_EQ(Page().LastAnimatedPercent(), 31);
}

TEST_F(GuildEmblemTest, ALevelUpWhileShownBurstsAndKeepsTheLastFillAndAnotherTabForgetsTheLevel) {
  OpenAt(kLevel, kCost / 4);
  // The merit stays at 900, so only the dearer raise lowers the share.
  Push(SCXianshuInfo{kLevel + 1});  // The next raise costs more: 18 %.
  Step();
  EXPECT_EQ(Page().BurstsPlayed(), 1);
  EXPECT_TRUE(Page().IsFilling()) << "after a level-up the orb fills again";
  // Read one frame after the level-up, while the new fill is still running, so the last finished
  // percentage remains the 25 from opening.
  EXPECT_EQ(Page().LastAnimatedPercent(), 25);

  Ctrl().GetGuildView().ChangeToIndex(GuildViewIndex::XX);
  Wait(0.2);
  // The second level-up arrives while another tab is up. Back on the emblem tab the page takes the
  // new level as its starting point, so the burst count stays at 1.
  Push(SCXianshuInfo{kLevel + 2});
  Ctrl().GetGuildView().ChangeToIndex(GuildViewIndex::LH);
  Wait(0.2);
  EXPECT_EQ(Page().BurstsPlayed(), 1);
}

// Tens of the level give the grade and units give the stars: 23 is grade 2 with three lit, 19 is
// grade 1 with nine, 20 is grade 2 with none. By that rule level 30 would light none, but as the
// top level it lights them all.
TEST_F(GuildEmblemTest, StarsCountTheLevelWithinItsGradeAndTheTopLevelIsFullAndShut) {
  struct Case {
    int level;
    int lit;
    std::string grade_units;
    bool tens_shown;
  };
  OpenAt(0, 0);
  for (const Case& test :
       std::vector<Case>{{23, 3, "num_gold_2", false},
                         {19, 9, "num_gold_1", false},
                         {20, 0, "num_gold_2", false},
                         {kTopLevel, GuildLonghuiPage::kStars, "num_gold_3", false}}) {
    SCOPED_TRACE(test.level);
    Push(SCXianshuInfo{test.level});
    Wait(0.1);
    EXPECT_EQ(LitStars(), test.lit);
    EXPECT_NE(PictureOf("img_jie2").find(test.grade_units), std::string::npos);
    EXPECT_EQ(FindNode("GuildView/img_jie1") != nullptr, test.tens_shown);
  }
  // The page was opened with no merit at all, so the full orb comes from the top level and not
  // from a share.
  EXPECT_EQ(TextOf("lbl_cur_xianshu"), "100%");
  EXPECT_EQ(Page().ShownPercent(), 100);
  EXPECT_FALSE(dynamic_cast<PushButton&>(*FindNode("GuildView/btn_up_longhui")).IsEnabled());
}

TEST_F(GuildEmblemTest, TheMarkNeedsFullMeritAndTheGuildLevelWhileTheButtonAlwaysAsks) {
  OpenAt(kLevel, kCost);
  EXPECT_TRUE(IsShown("GuildView/img_longzhu_remind"));
  Ctrl().Data().GUILDVO.guild_level = kLevel - 1;
  // The guild level is written straight into the data, so the page is told to redraw. The merit
  // change further down needs no such call.
  Ctrl().GuildViewFlush(GuildViewIndex::LH);
  Wait(0.1);
  EXPECT_FALSE(IsShown("GuildView/img_longzhu_remind"));
  SetMerit(kCost - 1);
  Wait(0.1);
  EXPECT_EQ(TextOf("lbl_lh_nend_hun"), Format("%d/%d", kCost - 1, kCost));

  // At this point neither condition holds, with 3599 of 3600 merit and a guild one level short,
  // and still a tap must send the request: the button does not check them itself.
  Sent().Clear();
  Tap("GuildView/btn_up_longhui");
  ASSERT_TRUE(Sent().Last<CSXianshuOperate>());
  EXPECT_EQ(Sent().Last<CSXianshuOperate>()->operate, XIANSHU_OPERA_TYPE::XIANSHU_UPLEVEL);
  Tap("GuildView/btn_lh_junxian");
  Wait(0.3);
  EXPECT_EQ(Ctrl().GetGuildView().GetShowIndex(), GuildViewIndex::JX);
}

TEST_F(GuildEmblemTest, AttributeLinesShowGainsAndNameAttackByProfession) {
  struct Case {
    int prof;
    std::string attack;
  };
  for (const Case& test : std::vector<Case>{{1, LangAt("Common", "AttrNameList", "gong_ji")},
                                            {3, LangAt("Common", "AttrNameList", "fa_gong_ji")}}) {
    SCOPED_TRACE(test.prof);
    // The profession is set before the page opens, and the page is closed after each round, so the
    // next profession's attack name is read from a fresh opening.
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::prof, test.prof);
    OpenAt(0, 0);  // Nothing yet; level 1 brings health, attack and defence.
    EXPECT_EQ(TextOf("lbl_lh_attr_n2"), test.attack);
    EXPECT_EQ(TextOf("lbl_lh_attr_v2"), "0");
    // At level 0 the value is "0" while the gain is already marked, because level 1 brings attack.
    // The fourth line has no attribute behind it and stays blank, with no mark.
    EXPECT_TRUE(IsShown("GuildView/img_lh_attr_2"));
    EXPECT_EQ(TextOf("lbl_lh_attr_n4"), "");
    EXPECT_FALSE(IsShown("GuildView/img_lh_attr_4"));
    Ctrl().Close();
    Wait(0.2);
  }
}

}  // namespace
}  // namespace corvanth
