/*
 * Covers the babies' rules and their tab: activation, blessing, the automatic level-up, the tabs,
 * the skills and the look in the world. Two tests call static functions directly; the others share
 * a fixture that deals a bag and sets the player's sex and lover. They push the server's messages,
 * tap nodes, and read back texts, pictures and the requests sent. Pushed operate results drive the
 * automatic level-up from one step to the next. List nodes count from 1 while lines and baby ids
 * count from 0, so item 2 is baby 1.
 */
#include <string>
#include <vector>

#include "base/event_bus.h"
#include "base/format.h"
#include "engine/nodes/sprite.h"
#include "features/growth/mount_lines/mount_ling_chong_ctrl.h"
#include "features/growth/mount_lines/mount_ling_chong_display_box.h"
#include "features/social/marriage/marry_ctrl.h"
#include "features/social/marriage/marry_view.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "player/items/bag_ctrl.h"
#include "player/role/role_data.h"
#include "player/shop/operate_results.h"
#include "protocol/knapsack.h"
#include "protocol/marry_baby.h"
#include "protocol/operate_result.h"
#include "support/item_fixture.h"
#include "support/pictures.h"
#include "ui/widgets/button.h"
#include "ui/widgets/theme.h"
#include "world/objects/object_services.h"

namespace corvanth {
namespace {

namespace Req = BABY_REQ_TYPE;

constexpr int kBlessItem = 26149;
constexpr int kSecondCard = 22091;
constexpr std::string_view kTab = "MarryView/";

std::string Path(std::string_view node) { return std::string(kTab).append(node); }

// Bit n of the flags marks baby n of the line as activated, so 0b11 means babies 0 and 1. The
// records are placed by baby id, and a list that is too short leaves the later babies without one.
BabyTypeInfo Line(int64_t flags, std::vector<BabyGradeInfo> babies) {
  return {.baby_act_flag = flags, .baby_list = std::move(babies)};
}

MarryBabyData& Babies() { return MarryData::Instance().babies; }

TEST(MarryBabyRules, AUseIdDecodesByTheHundredsAndTheLastDigit) {
  struct Case {
    int use_id;
    BabyKey key;
  };
  const Case cases[] = {{-1, {0, -1}}, {3, {0, 3}},   {5, {0, 5}},  {99, {0, 99}},
                        {101, {1, 1}}, {102, {1, 2}}, {115, {1, 5}}};
  for (const Case& c : cases) {
    EXPECT_EQ(MarryBabyData::GetBabyUseTypeId(c.use_id), c.key) << c.use_id;
  }
}

TEST(MarryBabyRules, TheLevelUpPaceAndTheBarNeverDivideByNothing) {
  struct Pace {
    int howlong_per;
    double seconds;
  };
  // The delay is one second divided by the pace, but at least 0.1: a pace of 4 gives 0.25, while
  // 20 would give 0.05 and is raised to 0.1. Zero and negative paces also get 0.1.
  for (const Pace& c : {Pace{20, 0.1}, Pace{4, 0.25}, Pace{50, 0.1}, Pace{0, 0.1}, Pace{-2, 0.1}}) {
    EXPECT_DOUBLE_EQ(MarryBabyData::StepDelayOf(c.howlong_per), c.seconds) << c.howlong_per;
  }
  EXPECT_DOUBLE_EQ(MarryBabyData::BarPercent(50, 200), 25);
  EXPECT_DOUBLE_EQ(MarryBabyData::BarPercent(50, 0), 100) << "no bless needed: a full bar";
  EXPECT_DOUBLE_EQ(MarryBabyData::BarPercent(50, -1), 100);
}

class MarryBabiesTest : public ItemTest {
 protected:
  void SetUp() override {
    ItemTest::SetUp();
    RoleData& role = RoleData::Instance();
    role.SetMainRoleVoValue(&RoleVo::lover_uid, 501);
    // With sex 1 the own level appears under the man and the lover's under the woman; 0 swaps
    // them.
    role.SetMainRoleVoValue(&RoleVo::sex, 1);
    Deal({{0, {.item_id = kBlessItem, .num = 5}}});
    quick_buy_ = GlobalEventSystem::Bind(KnapsackEventType::KNAPSACK_LECK_ITEM,
                                         [this](int item, int) { quick_buys_.push_back(item); });
  }

  // Baby (0, 0) grown, (0, 1) at grade 2; the second line has none yet.
  void PushBabies(int own_level = 30, int lover_level = 30, int use_baby_id = -1,
                  int64_t first_flags = 0b11) {
    // A record reads grade, bless value and the bits of its open skills, so {2, 120, 1} is grade 2
    // with 120 bless and the first skill open. Tests that follow a gain in bless count from this
    // 120.
    Push(SCBabyAllInfo{
        .baby_type_list = {Line(first_flags, {{10, 0, 0b1111}, {2, 120, 1}, {}, {}, {}, {}}),
                           Line(0, {{}, {}, {}})},
        .role_qy_equip_level = own_level,
        .lover_qy_equip_level = lover_level,
        .use_baby_id = use_baby_id});
    Step(2);
  }

  void OpenBabies() {
    MarryCtrl::Instance().Open(MARRY_TAB_TYPE::BB);
    Wait(0.3);
    // A failed ASSERT leaves only this helper; the calling test goes on after it.
    ASSERT_TRUE(IsShown(Path("btn_baby_levelup")));
  }

  // The item counts from 1, so SelectBaby(2) chooses the baby with id 1.
  void SelectBaby(int item) {
    Tap(Path(Format("ph_baby_list_%d", item)));
    Step(2);
  }

  // Answers a level-up step: 1 lets the automatic run go on, 0 ends it.
  void Result(int result) {
    Push(SCOperateResult{MODULE_OPERATE_TYPE::OP_BABY_JIE_UPGRADE, result});
    Step(2);
  }

  // Returns copies of the sent requests of one type in their order. An index into the result
  // therefore counts within that type, not among everything sent.
  std::vector<CSBabyOperaReq> Requests(int type) {
    std::vector<CSBabyOperaReq> found;
    for (const CSBabyOperaReq& request : Sent().All<CSBabyOperaReq>()) {
      if (request.opera_type == type) found.push_back(request);
    }
    return found;
  }

  static bool LevelUpEnabled() {
    const auto* button = dynamic_cast<const PushButton*>(FindNode(Path("btn_baby_levelup")));
    // A missing button counts as not enabled, so expecting false does not prove that the button is
    // there.
    return button && button->IsEnabled();
  }

  std::vector<int> quick_buys_;
  // Declared after the list, so it is destroyed before the list that its handler fills.
  Token quick_buy_;
};

TEST_F(MarryBabiesTest, TheListShowsEachBabyWhosePredecessorHasCome) {
  EXPECT_EQ(Babies().GetBabyNewListCfg(0).size(), 1U) << "before the flags, the first only";
  PushBabies(30, 30, -1, 0);
  EXPECT_EQ(Babies().GetBabyNewListCfg(0).size(), 1U);
  // Babies 0, 1 and 2 have come, and each brings the one after it into the list, hence ids 0 to 3.
  PushBabies(30, 30, -1, 0b111);
  std::vector<int> ids;
  for (const BabyActiveRow& row : Babies().GetBabyNewListCfg(0)) ids.push_back(row.id);
  EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 3}));
}

// A single baby's word before the full list still tells which babies are activated; the grades
// wait for the list.
TEST_F(MarryBabiesTest, ASingleBabysWordCountsBeforeTheFullList) {
  // The message holds the flags of both lines, 0b11 and 0b1, but the grade of one baby only. The
  // flags are taken over at once, while the grade has no record to go into yet.
  Push(SCBabyInfo{.baby_act_flag = {0b11, 0b1}, .baby_type = 0, .baby_id = 1, .grade = 4});
  Step(2);
  EXPECT_TRUE(Babies().IsActive(0, 1));
  EXPECT_FALSE(Babies().IsActive(0, 2));
  EXPECT_TRUE(Babies().IsActive(1, 0));
  EXPECT_EQ(Babies().GetBabyNewListCfg(0).size(), 3U) << "babies 0 and 1 bring the next";
  EXPECT_EQ(Babies().GetBabyListInfoByType(0, 1), nullptr) << "no entry before the list";
}

TEST_F(MarryBabiesTest, TheNextBabyOpensOnlyOnceItsPredecessorIsGrown) {
  PushBabies();
  EXPECT_FALSE(Babies().CanActivateNow(0, 2)) << "baby 1 stands at grade 2";
  // This lifts baby 1 from grade 2 to 10, the top grade. Baby 2's own bit stays unset, so it is
  // ready to be activated rather than active.
  Push(SCBabyInfo{.baby_act_flag = {0b11, 0}, .baby_type = 0, .baby_id = 1, .grade = 10});
  Step(2);
  EXPECT_TRUE(Babies().CanActivateNow(0, 2));
  EXPECT_EQ(Babies().GetBabyTypeFlag(), 0);
  EXPECT_EQ(Babies().GetBabyRemind(), 1);
}

// A later baby shows neither panel, and both its tips name the baby before it.
TEST_F(MarryBabiesTest, ALaterBabyNamesItsPredecessorInBothTips) {
  PushBabies();
  OpenBabies();
  // Item 3 is baby 2, which is not activated; the one before it, baby 1, has only reached grade 2.
  SelectBaby(3);
  const std::string before = Babies().GetBabyNameCfg(0, 1)->baby_name;
  EXPECT_FALSE(IsShown(Path("layout_baby_activate")));
  EXPECT_FALSE(IsShown(Path("layout_baby_noactivate")));
  EXPECT_NE(TextOf(Path("rich_baby_tips_2")).find(before), std::string::npos);
  EXPECT_NE(TextOf(Path("rich_baby_desc")).find(before), std::string::npos);
}

TEST_F(MarryBabiesTest, TheFirstBabyOpensByBothLevelsBeforeACardAndByACardOtherwise) {
  Deal({{0, {.item_id = kBlessItem, .num = 5}}, {3, {.item_id = kSecondCard, .num = 1}}});
  // The second line needs 50: the levels reach it, so the card stays.
  PushBabies(60, 60);
  OpenBabies();
  // Switches to the second line, where no baby is activated yet.
  Tap(Path("btn_baby_interface"));
  Step(2);
  // Requests sent while opening and switching are dropped, so the counts below belong to the press
  // alone.
  Sent().Clear();
  Tap(Path("btn_baby_levelup"));
  ASSERT_EQ(Requests(Req::BABY_REQ_TYPE_ACTIVE_BABY).size(), 1U);
  // The first parameter is the line, and the second line is 1.
  EXPECT_EQ(Requests(Req::BABY_REQ_TYPE_ACTIVE_BABY)[0].param_1, 1);
  EXPECT_EQ(Sent().All<CSUseItem>().size(), 0U);

  // One level short: the card is used.
  PushBabies(60, 49);
  // The own 60 is enough, but the lover's 49 misses the 50, and both levels have to reach it.
  Sent().Clear();
  Tap(Path("btn_baby_levelup"));
  EXPECT_EQ(Requests(Req::BABY_REQ_TYPE_ACTIVE_BABY).size(), 0U);
  ASSERT_EQ(Sent().All<CSUseItem>().size(), 1U);
  // The item is used by its place in the bag, the 3 under which the card was dealt.
  EXPECT_EQ(Sent().Last<CSUseItem>()->index, 3);

  // Neither: nothing to press.
  Deal({{0, {.item_id = kBlessItem, .num = 5}}});
  // Each deal stands for the whole bag, so leaving the card out takes it away.
  Step(2);
  EXPECT_FALSE(LevelUpEnabled());
}

TEST_F(MarryBabiesTest, OnceTheCardIsGoneThePressIsOffAndNothingIsUsed) {
  Deal({{0, {.item_id = kBlessItem, .num = 5}}, {3, {.item_id = kSecondCard, .num = 1}}});
  // Levels of 10 are far from the needed 50, so the card alone keeps the button enabled.
  PushBabies(10, 10);
  OpenBabies();
  Tap(Path("btn_baby_interface"));
  Step(2);
  ASSERT_TRUE(LevelUpEnabled());
  Deal({{0, {.item_id = kBlessItem, .num = 5}}});
  Step(2);
  EXPECT_FALSE(LevelUpEnabled());
  Sent().Clear();
  Tap(Path("btn_baby_levelup"));
  EXPECT_EQ(Sent().All<CSUseItem>().size(), 0U) << "no use of an item that is not there";
}

TEST_F(MarryBabiesTest, TheMansAndTheWomansLevelsFollowThePlayersSex) {
  PushBabies(12, 25);
  OpenBabies();
  Tap(Path("btn_baby_interface"));
  Step(2);
  EXPECT_EQ(TextOf(Path("lbl_man_level")), "12/50");
  EXPECT_EQ(TextOf(Path("lbl_girl_level")), "25/50");
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::sex, 0);
  // The same levels are pushed again so that the labels are drawn after the sex has changed.
  PushBabies(12, 25);
  EXPECT_EQ(TextOf(Path("lbl_man_level")), "25/50");
  EXPECT_EQ(TextOf(Path("lbl_girl_level")), "12/50");
}

TEST_F(MarryBabiesTest, TheAutomaticLevelUpStepsOnEachResultAndFollowsTheSelection) {
  PushBabies();
  OpenBabies();
  SelectBaby(2);
  Sent().Clear();
  Tap(Path("btn_baby_levelup"));
  ASSERT_EQ(Requests(Req::BABY_REQ_TYPE_UPGRADE).size(), 1U);
  EXPECT_EQ(TextOf(Path("btn_baby_levelup")), Lang("Marry", "Stop"));
  // The bless rises from 120 to 130, which is the +10 that floats. The flags also activate baby 2
  // here, so the run has a baby to go on with once item 3 is selected.
  Push(SCBabyInfo{
      .baby_act_flag = {0b111, 0}, .baby_type = 0, .baby_id = 1, .bless_value = 130, .grade = 2});
  Result(1);
  // The next step is sent after the pace's delay and not within the result itself, so the test has
  // to wait before counting.
  Wait(0.3);
  EXPECT_EQ(Requests(Req::BABY_REQ_TYPE_UPGRADE).size(), 2U) << "the next step follows the result";
  EXPECT_TRUE(Shows("+10")) << "the bless gained floats";

  SelectBaby(3);
  Result(1);
  Wait(0.2);
  ASSERT_EQ(Requests(Req::BABY_REQ_TYPE_UPGRADE).size(), 3U);
  // The second parameter is the baby's id. The run reads the selection at each step, so choosing
  // item 3 moves it to baby 2 without another press.
  EXPECT_EQ(Requests(Req::BABY_REQ_TYPE_UPGRADE).back().param_2, 2) << "the baby selected now";

  Result(0);
  Wait(0.3);
  EXPECT_EQ(Requests(Req::BABY_REQ_TYPE_UPGRADE).size(), 3U) << "a refused step ends the run";
  EXPECT_EQ(TextOf(Path("btn_baby_levelup")), Lang("Marry", "QualityUp"));
}

// A result before the window was ever built, or after it was released, finds no loop to go on.
TEST_F(MarryBabiesTest, AStepResultWithoutTheBabyTabBuiltStartsNothing) {
  PushBabies();
  Result(1);
  OpenBabies();
  SelectBaby(2);
  Tap(Path("btn_baby_levelup"));
  // The window is closed while a run is still waiting for its result.
  MarryCtrl::Instance().CloseSelf();
  // Closing does not release the window at once; the assertion below makes sure that its nodes are
  // gone before the late result arrives.
  Wait(61);
  ASSERT_FALSE(MarryCtrl::Instance().View().GetRootNode()) << "released";
  Sent().Clear();
  Result(1);
  Wait(0.5);
  EXPECT_TRUE(Requests(Req::BABY_REQ_TYPE_UPGRADE).empty());
}

// Every tab shown stops the automatic level-up and clears the quick-buy's buying unasked.
TEST_F(MarryBabiesTest, AnotherTabStopsTheAutomaticLevelUpAndEveryTabClearsTheAutoBuy) {
  PushBabies();
  QuickBuy::SetAutoBuyFlag(true);
  OpenBabies();
  EXPECT_FALSE(QuickBuy::GetAutoBuyFlag()) << "the window shown";
  SelectBaby(2);
  Sent().Clear();
  Tap(Path("btn_baby_levelup"));
  ASSERT_EQ(Requests(Req::BABY_REQ_TYPE_UPGRADE).size(), 1U);
  // Set again, because opening the babies' tab has just cleared it and the next tab must clear it
  // by itself.
  QuickBuy::SetAutoBuyFlag(true);
  MarryCtrl::Instance().Open(MARRY_TAB_TYPE::JH);
  Wait(0.3);
  EXPECT_FALSE(QuickBuy::GetAutoBuyFlag()) << "another tab shown";
  // A result of 1 would carry a live run on to a second request, so the count staying at 1 shows
  // that the run has ended.
  Result(1);
  Wait(0.5);
  EXPECT_EQ(Requests(Req::BABY_REQ_TYPE_UPGRADE).size(), 1U) << "the run ended with the tab";
  OpenBabies();
  EXPECT_EQ(TextOf(Path("btn_baby_levelup")), Lang("Marry", "QualityUp"));
}

// The tabs wear the common button plate, lit while chosen, their titles light brown and the chosen
// one white.
TEST_F(MarryBabiesTest, TheTabsWearTheCommonButtonPlateInLightBrownAndWhite) {
  PushBabies();
  OpenBabies();
  const auto face = [](int tab) {
    auto* button = dynamic_cast<ToggleButton*>(FindNode(Format("MarryView/tabbar/tab_%d", tab)));
    if (!button) return std::pair(std::string("<not shown>"), Color{});
    // The plate is the first child of the button's first child. The cast to a reference throws if
    // that node is no sprite, while a missing button gives the "<not shown>" pair and fails the
    // comparison.
    const auto& plate =
        dynamic_cast<const Sprite&>(*button->Children().front()->Children().front());
    return std::pair(plate.PicturePath(), button->Caption().Style().color);
  };
  EXPECT_EQ(face(MARRY_TAB_TYPE::BB),
            std::pair(ResPath::GetCommon("btn_153_select"), COLOR3B::WHITE));
  EXPECT_EQ(face(MARRY_TAB_TYPE::JH),
            std::pair(ResPath::GetCommon("btn_153"), COLOR3B::LIGHT_BROWN));
  SaveShot("marry_tabs");
}

TEST_F(MarryBabiesTest, WithoutBlessingItemsTheQuickBuyOpensOnceAndTheNextPressStops) {
  Deal({});
  PushBabies();
  OpenBabies();
  SelectBaby(2);
  Sent().Clear();
  Tap(Path("btn_baby_levelup"));
  // The press does start a run, as the Stop caption shows, but with an empty bag it asks for the
  // item instead of sending a step.
  EXPECT_EQ(Requests(Req::BABY_REQ_TYPE_UPGRADE).size(), 0U);
  EXPECT_EQ(quick_buys_, std::vector<int>{kBlessItem});
  EXPECT_EQ(TextOf(Path("btn_baby_levelup")), Lang("Marry", "Stop"));
  Tap("QuickBuy/btn_close_window");
  Wait(0.5);
  // This press only stops the waiting run, so no second quick-buy event may follow.
  Tap(Path("btn_baby_levelup"));
  EXPECT_EQ(quick_buys_.size(), 1U);
  EXPECT_EQ(TextOf(Path("btn_baby_levelup")), Lang("Marry", "QualityUp"));
}

TEST_F(MarryBabiesTest, AGrownBabyShowsItsTopGrade) {
  PushBabies();
  OpenBabies();
  // Nothing has been selected yet, so the tab shows baby 0, which stands at grade 10 and has no
  // further attributes to gain.
  EXPECT_EQ(TextOf(Path("lbl_baby_exp")), "max");
  EXPECT_EQ(TextOf(Path("lbl_gongji_add")), "0");
  EXPECT_EQ(TextOf(Path("btn_baby_levelup")), Lang("Medal", "AlreadyMaxGrade"));
  EXPECT_FALSE(LevelUpEnabled());
  EXPECT_TRUE(IsShown(Path("img_jihuo_flag")));
  SelectBaby(1);
  const auto* chosen = dynamic_cast<const Sprite*>(FindNode(Path("ph_baby_list_1/img_select")));
  ASSERT_NE(chosen, nullptr) << "the chosen baby is lit";
  EXPECT_EQ(chosen->PicturePath(), ResPath::GetBabay("select_bg_100"));
  SaveShot("baby_list");
}

TEST_F(MarryBabiesTest, SwitchingTheLineSelectsTheBabyInUseAndShowingOneSendsIt) {
  PushBabies(60, 60, 101, 0b11);
  Push(SCBabyAllInfo{
      .baby_type_list = {Line(0b11, {{10}, {2}, {}, {}, {}, {}}), Line(0b11, {{10}, {1}, {}})},
      .use_baby_id = 101});
  Step(2);
  OpenBabies();
  Tap(Path("btn_baby_interface"));
  Step(2);
  // Switching lines lands on the baby in use, (1, 1), and not on the first of the list.
  EXPECT_EQ(TextOf(Path("lbl_baby_name")), Babies().GetBabyNameCfg(1, 1)->baby_name);
  EXPECT_FALSE(IsShown(Path("btn_baby_huanhua"))) << "the baby in use";
  // Item 1 is baby (1, 0), which is not in use, so the button to show it can be pressed.
  SelectBaby(1);
  Sent().Clear();
  Tap(Path("btn_baby_huanhua"));
  ASSERT_EQ(Requests(Req::BABY_REQ_TYPE_CHANGE_BABY).size(), 1U);
  EXPECT_EQ(Requests(Req::BABY_REQ_TYPE_CHANGE_BABY)[0].param_1, 1);
  EXPECT_EQ(Requests(Req::BABY_REQ_TYPE_CHANGE_BABY)[0].param_2, 0);
}

// Baby (0, 1) stands at grade 2: its first skill is open, its second opens at grade 4.
TEST_F(MarryBabiesTest, ASkillPressOpensTheGrowthBoxAtItsFixedPoint) {
  PushBabies();
  OpenBabies();
  SelectBaby(2);
  const std::vector<BabySkillRow> rows = Babies().GetBabySkillCfg(0, 1);
  ASSERT_GE(rows.size(), 2U);
  struct Case {
    int item;
    std::string body;
  };
  // The first skill is open and shows its description alone. The second is still closed at grade
  // 2, so an empty line and the grade it needs are added.
  const Case cases[] = {
      {1, rows[0].skill_describe},
      {2, rows[1].skill_describe + "\n\n" + Lang("Marry", "BabySkillTips", rows[1].act_need_grade)},
  };
  MountLingChongDisplayBox& box = MountLingChongCtrl::Instance().GetDisplayBox();
  for (const Case& c : cases) {
    Tap(Path(Format("ph_skill_list_%d", c.item)));
    ASSERT_TRUE(WaitFor([&box] { return box.IsOpen(); }, 5)) << c.item;
    const MountLingChongDisplayRecord& shown = box.Data();
    const BabySkillRow& row = rows[static_cast<size_t>(c.item - 1)];
    EXPECT_EQ(shown.icon, ResPath::GetBabay(row.skill_image));
    EXPECT_EQ(shown.icon_bg, ResPath::GetCommon("bg_141"));
    EXPECT_EQ(shown.icon_scale, 0.7);
    EXPECT_EQ(shown.icon_bg_scale, 0.7);
    EXPECT_EQ(shown.top_text, "{wordcolor;df22e7;" + row.skill_name + "}");
    EXPECT_EQ(shown.body_text, c.body) << c.item;
    EXPECT_EQ(shown.x, 700);
    EXPECT_EQ(shown.y, 354);
    EXPECT_FALSE(IsShown("DescTip"));
    // Looks through the pictures below the pressed item, since a selection mark would be a node of
    // its own there.
    EXPECT_THAT(PicturesUnder(FindNode(Path(Format("ph_skill_list_%d", c.item)))),
                testing::Not(testing::Contains(Theme::Style("selection").picture.value)))
        << "a pressed skill wears no selection mark";
    SaveShot(Format("baby_skill_box_%d", c.item));
    // The same box serves both skills. It is closed here so that IsOpen in the next round answers
    // for the new press and not for the old one.
    box.Close();
    Step(2);
  }
}

// A skill item that showed a baby with a record, redrawn for one without, shows the skill closed.
TEST_F(MarryBabiesTest, ASkillOfABabyWithoutARecordShowsClosed) {
  const std::string icon = Path("ph_skill_list_1/img_skill_icon");
  // The tab is opened before any baby information has arrived, so the skill is first drawn without
  // a record.
  OpenBabies();
  EXPECT_TRUE(FindNode(icon)->IsGray()) << "before the babies arrive";
  PushBabies();
  SelectBaby(2);
  ASSERT_FALSE(FindNode(icon)->IsGray()) << "baby (0, 1) has its first skill";

  // The flags still call baby 1 activated, but the list now ends after baby 0. The item must turn
  // gray again instead of keeping the look of its last drawing.
  Push(SCBabyAllInfo{.baby_type_list = {Line(0b11, {{10, 0, 0b1111}}), Line(0, {{}, {}, {}})},
                     .role_qy_equip_level = 30,
                     .lover_qy_equip_level = 30});
  Step(2);
  ASSERT_EQ(Babies().GetBabyListInfoByType(0, 1), nullptr);
  EXPECT_TRUE(FindNode(icon)->IsGray());
  Tap(Path("ph_skill_list_1"));
  MountLingChongDisplayBox& box = MountLingChongCtrl::Instance().GetDisplayBox();
  ASSERT_TRUE(WaitFor([&box] { return box.IsOpen(); }, 5));
  // The row is copied, so it does not depend on how long the list returned by the call lives.
  const BabySkillRow row = Babies().GetBabySkillCfg(0, 1).at(0);
  EXPECT_EQ(box.Data().body_text,
            row.skill_describe + "\n\n" + Lang("Marry", "BabySkillTips", row.act_need_grade))
      << "the grade it opens at is still ahead";
}

TEST_F(MarryBabiesTest, TheWorldDrawsTheBabyInUseFromItsNameRow) {
  const std::optional<BabyLook> look = ObjectServices::Instance().baby_look(102);
  ASSERT_TRUE(look.has_value());
  EXPECT_EQ(look->appe_image_id, 29);
  EXPECT_EQ(look->baby_name, Babies().GetBabyNameCfg(1, 2)->baby_name);
  // An id of -1 means that no baby is in use, and the look is then empty.
  EXPECT_FALSE(ObjectServices::Instance().baby_look(-1).has_value());
}

}  // namespace
}  // namespace corvanth
