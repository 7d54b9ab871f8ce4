#include "base/format.h"
#include "engine/nodes/sprite.h"
#include "features/growth/equip_shen/equipment_shen_ctrl.h"
#include "features/growth/equip_shen/equipment_shen_view.h"
#include "framework/resources/ui_folders.h"
#include "player/role/role_data.h"
#include "protocol/operate_result.h"
#include "support/client_fixture.h"
#include "support/item_fixture.h"
#include "support/pictures.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

// Part 0 has two levels and no grade; part 1 two grades and two infusion levels.
constexpr std::string_view kParts = R"({
  "uplevel": [
    {"index": 0, "level": 1, "name": "Crown", "stuff_id": 27801, "stuff_num": 1, "gongji": 10},
    {"index": 0, "level": 2, "name": "Crown", "stuff_id": 27801, "stuff_num": 2, "gongji": 20},
    {"index": 1, "level": 1, "name": "Robe", "stuff_id": 27801, "stuff_num": 1, "maxhp": 50}
  ],
  "jinjie": [
    {"part_index": 1, "grade": 1, "grade_name": "Dawn", "stuff_id": 27802, "stuff_num": 1,
     "bless_val_limit": 80, "pack_num": 4, "next_time": 0.5, "gongji": 30},
    {"part_index": 1, "grade": 2, "grade_name": "Ember", "stuff_id": 27802, "stuff_num": 1,
     "bless_val_limit": 100, "pack_num": 6, "next_time": 0.5, "gongji": 60}
  ],
  "shenzhu": [
    {"part_index": 1, "level": 1, "stuff_id": 27803, "stuff_num": 1, "gongji": 5, "hp": 40},
    {"part_index": 1, "level": 2, "stuff_id": 27803, "stuff_num": 2, "gongji": 9, "hp": 70}
  ],
  "suit": [
    {"suit_id": 1, "name": "Oath of Dawn", "total_level": 3, "gongji": 100},
    {"suit_id": 2, "name": "Oath of Embers", "total_level": 10, "gongji": 200}
  ]
})";

constexpr int JJ = EquipmentShenView::JJ;

class DivineWindowTest : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    WriteContent("scripts/config/auto_new/shenzhuangcfg_auto.json", kParts);
    // The divine arms open at level 150.
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 300);
  }

  static EquipmentShenView& View() { return EquipmentShenCtrl::Instance().GetView(); }

  void PushParts(std::map<int, ShenZhuangPart> parts) {
    Push(SCShenZhuangInfo{.part_list = std::move(parts)});
    Step();
  }
  void PushResult(int result) {
    Push(SCOperateResult{.operate = MODULE_OPERATE_TYPE::OP_SHENZHUANG_JINJIE, .result = result});
  }
  int Advances() { return Sent().Count<CSShenzhuangOperaReq>(); }

  // The advance tab on part 1, at grade 0 with some blessing.
  void OpenAdvance(int bless = 20) {
    PushParts({{1, {.index = 1, .level = 1, .jinjie_bless_val = bless}}});
    Play("route shen_equip#equipmentshen_jinjie");
    Tap("EquipmentShenView/ph_equip_cell_1");
    Step();
  }

  void StartAutomaticAdvance() {
    Tap("EquipmentShenView/btn_jj_auto");
    Tap("Alert/btn_ok");
  }

  static bool AdvanceEnabled() {
    return dynamic_cast<PushButton*>(FindNode("EquipmentShenView/btn_jj"))->IsEnabled();
  }
};

// A step that waits for its time when automatic advance ends would still buy material with gold.
TEST_F(DivineWindowTest, AnArmedAdvanceStepEndsWithEveryEndOfAutomaticMode) {
  const std::pair<std::string_view, std::function<void()>> endings[] = {
      {"another tab", [] { View().ChangeToIndex(EquipmentShenView::SZ); }},
      {"closing", [] { View().Close(); }},
      {"the server's stop", [this] { PushResult(0); }}};
  for (const auto& [name, end] : endings) {
    SCOPED_TRACE(name);
    Sent().Clear();
    OpenAdvance();
    StartAutomaticAdvance();
    ASSERT_EQ(Advances(), 1);
    EXPECT_EQ(Sent().Last<CSShenzhuangOperaReq>()->is_auto_buy, 1);
    EXPECT_FALSE(AdvanceEnabled());
    PushResult(1);
    ASSERT_TRUE(WaitFor([&] { return Advances() == 2; }, 1));
    PushResult(1);  // This step waits half a second from the last request.
    end();
    Wait(1);
    EXPECT_EQ(Advances(), 2);
    EXPECT_FALSE(EquipmentShenCtrl::Instance().GetJinJie().IsAuto());
    View().Open(JJ);
    Step(2);
    EXPECT_TRUE(AdvanceEnabled());
  }
}

// A row may ask for no wait between automatic requests; only a row that names no time waits the
// default tenth of a second.
TEST_F(DivineWindowTest, AutomaticRepeatsWaitTheNextGradesTimeOrTheDefaultWhenItHasNone) {
  const struct {
    std::string_view next_time;
    bool sends_on_the_next_frame;
  } cases[] = {{R"("next_time": 0, )", true}, {"", false}};
  for (const auto& [next_time, at_once] : cases) {
    SCOPED_TRACE(next_time);
    std::string parts(kParts);
    const std::string_view kRowTime = R"("next_time": 0.5, "gongji": 30)";
    parts.replace(parts.find(kRowTime), kRowTime.size(),
                  std::string(next_time) + R"("gongji": 30)");
    StartClient();
    WriteContent("scripts/config/auto_new/shenzhuangcfg_auto.json", parts);
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 300);
    OpenAdvance();
    StartAutomaticAdvance();
    PushResult(1);  // The first repeat of the window's life goes at once.
    ASSERT_EQ(Advances(), 2);
    PushResult(1);  // A few frames, well short of a tenth of a second.
    EXPECT_EQ(Advances(), at_once ? 3 : 2);
    Wait(0.1);
    EXPECT_EQ(Advances(), 3);
  }
}

TEST_F(DivineWindowTest, ADontAskAgainHoldsOnlyUntilATabIsShown) {
  OpenAdvance();
  Tap("EquipmentShenView/btn_jj_auto");
  Tap("Alert/check_dont_ask");
  Tap("Alert/btn_ok");
  PushResult(0);
  Tap("EquipmentShenView/btn_jj_auto");
  EXPECT_FALSE(IsShown("Alert"));
  EXPECT_EQ(Advances(), 2);
  PushResult(0);

  View().ChangeToIndex(EquipmentShenView::SJ);
  View().ChangeToIndex(JJ);
  Step();
  Tap("EquipmentShenView/btn_jj_auto");
  EXPECT_TRUE(IsShown("Alert"));
  EXPECT_EQ(Advances(), 2);
}

// The gain floats as a bare number.
// Before its first grade a part is headed as grade 0, with no name of its own.
TEST_F(DivineWindowTest, APartBelowItsFirstGradeIsHeadedAsGradeZero) {
  OpenAdvance();
  EXPECT_EQ(TextOf("EquipmentShenView/lbl_jj_head_now"), "Grade 0 divine gear");
  EXPECT_EQ(TextOf("EquipmentShenView/lbl_jj_name_now"), "");
  EXPECT_EQ(TextOf("EquipmentShenView/lbl_jj_name_next"), "Dawn");
}

TEST_F(DivineWindowTest, EachRiseOfTheBlessingFloatsOnce) {
  constexpr std::string_view kFloat = "EquipmentShenView/ph_jj_float/rich_floating";
  const auto floats = [&](std::string_view words) {
    return IsShown(kFloat) && TextOf(kFloat) == words;
  };
  OpenAdvance(20);
  PushParts({{1, {.index = 1, .level = 1, .jinjie_bless_val = 27}}});
  EXPECT_TRUE(floats("7"));
  Wait(2);
  PushParts({{1, {.index = 1, .level = 1, .jinjie_bless_val = 27}}});
  EXPECT_FALSE(floats("7"));
  // A fall short of 0 brings the base down with it, and the next rise floats from there.
  PushParts({{1, {.index = 1, .level = 1, .jinjie_bless_val = 20}}});
  PushParts({{1, {.index = 1, .level = 1, .jinjie_bless_val = 25}}});
  EXPECT_TRUE(floats("5"));
  Wait(2);
  // A new grade starts again from 0, and so does nothing float.
  PushParts({{1, {.index = 1, .level = 1, .grade = 1, .jinjie_bless_val = 0}}});
  PushParts({{0, {.index = 0, .level = 2}},
             {1, {.index = 1, .level = 1, .grade = 1, .jinjie_bless_val = 10}}});
  EXPECT_TRUE(floats("10"));
  Wait(2);
  Tap("EquipmentShenView/ph_equip_cell_0");
  Step();
  Tap("EquipmentShenView/ph_equip_cell_1");
  Step();
  EXPECT_FALSE(floats("10"));
  EXPECT_EQ(TextOf("EquipmentShenView/lbl_jj_progress"), "10/100");
}

// Each page shows its last step as the end of the road; only infusion and advance stop there.
TEST_F(DivineWindowTest, EveryPageShowsTheLastStepAsTheEnd) {
  PushParts({{0, {.index = 0, .level = 0}}, {1, {.index = 1, .level = 1}}});
  Play("route shen_equip");
  Step();
  EXPECT_EQ(TextOf("EquipmentShenView/btn_sj_up"), "Activate");
  EXPECT_EQ(TextOf("EquipmentShenView/lbl_sj_stuff_num"), "0/1");

  PushParts(
      {{0, {.index = 0, .level = 2}}, {1, {.index = 1, .level = 1, .grade = 2, .szlevel = 2}}});
  EXPECT_EQ(TextOf("EquipmentShenView/btn_sj_up"), "Upgrade");
  EXPECT_EQ(TextOf("EquipmentShenView/lbl_sj_stuff_num"), "");
  EXPECT_TRUE(dynamic_cast<PushButton*>(FindNode("EquipmentShenView/btn_sj_up"))->IsEnabled());

  Tap("EquipmentShenView/ph_equip_cell_1");
  View().ChangeToIndex(JJ);
  Step();
  EXPECT_EQ(TextOf("EquipmentShenView/lbl_jj_name_next"), "Top grade");
  EXPECT_EQ(TextOf("EquipmentShenView/lbl_jj_head_next"), "At the top grade");
  EXPECT_EQ(TextOf("EquipmentShenView/btn_jj"), "Maxed");
  EXPECT_FALSE(AdvanceEnabled());

  View().ChangeToIndex(EquipmentShenView::SZ);
  Step();
  EXPECT_EQ(TextOf("EquipmentShenView/lbl_sz_name_next"), "Highest tier");
  EXPECT_EQ(TextOf("EquipmentShenView/btn_sz"), "Maxed");
  EXPECT_FALSE(dynamic_cast<PushButton*>(FindNode("EquipmentShenView/btn_sz"))->IsEnabled());
}

TEST_F(DivineWindowTest, TheRouteOpensTheDivineWindowAndItsButtonsSendTheSelectedPart) {
  PushParts({{1, {.index = 1, .level = 1, .szlevel = 1}}});
  Play("route shen_equip#equipmentshen_shenzhu");
  EXPECT_TRUE(IsShown("EquipmentShenView"));
  EXPECT_FALSE(IsShown("EquipmentView"));
  Tap("EquipmentShenView/ph_equip_cell_1");
  // The gain of the next tier is the plain number beside its rise mark.
  EXPECT_EQ(TextOf("EquipmentShenView/ph_sz_attr_list_1/lbl_attr_add"), "4");
  EXPECT_TRUE(IsShown("EquipmentShenView/ph_sz_attr_list_1/img_attr_up"));
  Tap("EquipmentShenView/btn_sz");
  ASSERT_EQ(Advances(), 1);
  EXPECT_EQ(Sent().Last<CSShenzhuangOperaReq>()->operate_type,
            SHENZHUANG_OPERATE_TYPE::SHENZHUANG_OPERATE_SHENZHU);
  EXPECT_EQ(Sent().Last<CSShenzhuangOperaReq>()->index, 1);
  View().ChangeToIndex(EquipmentShenView::SJ);
  Step();
  Tap("EquipmentShenView/btn_sj_up");
  EXPECT_EQ(Sent().Last<CSShenZhuangOperate>()->param1, 1);
}

// The three tabs wear the common tab plate, the chosen one its lit twin.
TEST_F(DivineWindowTest, TheTabsWearTheCommonTabPlate) {
  Play("route shen_equip#equipmentshen_jinjie");
  const auto plate = [](int tab) {
    const Node* button = FindNode(Format("EquipmentShenView/tabbar/tab_%d", tab));
    if (!button) return std::string("<not shown>");
    return dynamic_cast<const Sprite&>(*button->Children().front()->Children().front())
        .PicturePath();
  };
  EXPECT_EQ(plate(EquipmentShenView::SJ), ResPath::GetCommon("toggle_115"));
  EXPECT_EQ(plate(EquipmentShenView::JJ), ResPath::GetCommon("toggle_115_select"));
  EXPECT_EQ(plate(EquipmentShenView::SZ), ResPath::GetCommon("toggle_115"));
}

TEST_F(DivineWindowTest, TheSuitTipShowsTheSuitInForceAndTheNext) {
  struct Case {
    int level;
    bool current;
    bool next;
    float width;
  };
  // Parts 0 and 1 at that level each: 0, 4 and 10 in all. The last suit has no next.
  for (const Case& c :
       {Case{0, false, true, 410}, Case{2, true, true, 820}, Case{5, true, false, 410}}) {
    SCOPED_TRACE(c.level);
    PushParts({{0, {.index = 0, .level = c.level}}, {1, {.index = 1, .level = c.level}}});
    EquipmentShenCtrl::Instance().OpenTipsView();
    Step(2);
    EXPECT_EQ(IsShown("EquipmentShenTips/layout_suit_now"), c.current);
    EXPECT_EQ(IsShown("EquipmentShenTips/layout_suit_next"), c.next);
    EXPECT_EQ(FindNode("EquipmentShenTips/img_tips_bg")->ContentSize().width, c.width);
    Tap("EquipmentShenTips/btn_close_window");
  }
}

class DivineDataTest : public ItemTest {
 protected:
  void SetUp() override {
    ItemTest::SetUp();
    WriteContent("scripts/config/auto_new/shenzhuangcfg_auto.json", kParts);
  }

  static EquipmentShenData& Data() { return EquipmentShenCtrl::Instance().GetData(); }
};

// Part 0 at level 1 needs two ore for level 2; part 1 is at its last level.
TEST_F(DivineDataTest, TheLevelUpDotNeedsTheWholeCostOfSomePartsNextLevel) {
  struct Case {
    int part_0_level;
    int ore;
    int dot;
  };
  for (const Case& c : {Case{1, 1, 0}, Case{1, 2, 1}, Case{2, 5, 0}}) {
    SCOPED_TRACE(testing::Message() << c.part_0_level << " " << c.ore);
    Deal({{0, {.item_id = 27801, .num = c.ore}}});
    Push(SCShenZhuangInfo{
        .part_list = {{0, {.index = 0, .level = c.part_0_level}}, {1, {.index = 1, .level = 1}}}});
    EXPECT_EQ(Data().GetEquipWuShuangRemindNum(), c.dot);
  }
}

TEST_F(DivineDataTest, SuitsFollowInOrderAndTheLastInfusionAddsNothing) {
  ASSERT_NE(Data().GetShenSuitCfg(0, true), nullptr);
  EXPECT_EQ(Data().GetShenSuitCfg(0, true)->suit_id, 1);
  EXPECT_EQ(Data().GetShenSuitCfg(0, false), nullptr);
  EXPECT_EQ(Data().GetShenSuitCfg(1, true)->suit_id, 2);
  EXPECT_EQ(Data().GetShenSuitCfg(2, true), nullptr);

  const auto adds = [](int level) {
    std::vector<std::pair<int64_t, int64_t>> values;
    for (const ShenZhuAttrLine& line : Data().GetSzAttrListData(1, level)) {
      values.emplace_back(line.attr_value, line.attr_add);
    }
    return values;
  };
  using Values = std::vector<std::pair<int64_t, int64_t>>;
  EXPECT_EQ(adds(1), (Values{{5, 4}, {40, 30}}));
  EXPECT_EQ(adds(2), (Values{{9, 0}, {70, 0}}));
  EXPECT_EQ(adds(0), Values{});
}

// A part is told by its level and the frame of its quality: the cell draws no picture of it.
TEST_F(DivineWindowTest, APartCellShowsItsLevelAndQualityFrameButNoPicture) {
  PushParts({{0, {.index = 0, .level = 0}},
             {1, {.index = 1, .level = 1}},
             {2, {.index = 2, .level = 5}}});
  Play("route shen_equip#equipmentshen_strength");
  struct Case {
    int index;
    std::string frame;
  };
  for (const Case& c : {Case{0, ""}, Case{1, ResPath::GetCommon("cell_quality_bg1")},
                        Case{2, ResPath::GetCommon("cell_quality_bg2")}}) {
    SCOPED_TRACE(c.index);
    const std::string cell = Format("EquipmentShenView/ph_equip_cell_%d", c.index);
    const std::vector<std::string> pictures = PicturesUnder(FindNode(cell));
    ASSERT_FALSE(pictures.empty());
    EXPECT_THAT(pictures, testing::Not(testing::Contains(testing::HasSubstr("divine_part"))));
    if (c.frame.empty()) {
      EXPECT_THAT(pictures, testing::Not(testing::Contains(testing::HasSubstr("quality"))));
    } else {
      EXPECT_THAT(pictures, testing::Contains(c.frame));
    }
  }
}

}  // namespace
}  // namespace corvanth
