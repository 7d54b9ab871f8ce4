/*
 * Checks the transformation model, its one-key upgrade runs and two pages of the meridian window
 * against a small sheet that the fixture writes itself. Pushed messages fill the model and redraw
 * the pages, while the requests going out are counted or read from the sent log. A run is moved on
 * by operate results and not by the level messages, so the cases push both and their order
 * matters. The expected numbers come from the rows in kRows, so changing a row means changing the
 * checks that use it.
 */
#include "base/format.h"
#include "engine/nodes/label.h"
#include "features/growth/meridian/huashen/huashen_ctrl.h"
#include "features/growth/meridian/huashen/huashen_level_page.h"
#include "features/growth/meridian/huashen/huashen_protected_page.h"
#include "features/growth/meridian/meridian_ctrl.h"
#include "features/growth/meridian/meridian_view.h"
#include "framework/constants/colors.h"
#include "framework/util/common_data_manager.h"
#include "protocol/operate_result.h"
#include "support/client_fixture.h"
#include "support/expected_log.h"

namespace corvanth {
namespace {

// One transformation of three levels, the case that once divided by zero, and one spirit whose
// first level needs no experience.
constexpr std::string_view kRows = R"({
  "other": [{"level_once_val": 1}],
  "huashen_info": [{"id": 0, "name": "Ember Form", "monster_id": 1009, "maxhp": 1000}],
  "huashen_level": [
    {"id": 0, "level": 1, "maxhp": 100, "fangyu": 10, "jinhua_val": 0, "stuff_id": 61300, "stuff_num": 2},
    {"id": 0, "level": 2, "maxhp": 200, "fangyu": 20, "jinhua_val": 120, "stuff_id": 61300, "stuff_num": 3},
    {"id": 0, "level": 3, "maxhp": 300, "fangyu": 30, "jinhua_val": 240, "stuff_id": 61300, "stuff_num": 4}
  ],
  "huashen_spirit": [
    {"id": 0, "level": 0, "consume_item_id": 61301, "consume_item_count": 1, "need_exp_val": 0},
    {"id": 0, "level": 1, "consume_item_id": 61301, "consume_item_count": 2, "need_exp_val": 200, "maxhp": 619, "gongji": 52, "fangyu": 42},
    {"id": 0, "level": 2, "consume_item_id": 61301, "consume_item_count": 3, "need_exp_val": 300, "maxhp": 900, "gongji": 80, "fangyu": 60}
  ]
})";

class HuaShenTest : public ClientTest {
 protected:
  // The rows are written before the base set-up, so that they are in place when the client reads
  // its sheets.
  void SetUp() override {
    WriteContent("scripts/config/auto_new/huashen_cfg_auto.json", kRows);
    ClientTest::SetUp();
  }

  static HuaShenCtrl& Ctrl() { return HuaShenCtrl::Instance(); }
  static HuaShenData& Data() { return Ctrl().GetData(); }
  static HuaShenAutoUpgrade& Upgrade() { return Ctrl().GetUpgrade(); }

  // The list has one entry, so this speaks of transformation 0 alone: an id is a position in the
  // list. The current id of -1 means that none is worn.
  void Info(int level, int progress, int active = 1) {
    Push(SCHuaShenAllInfo{.activie_flag = {active},
                          .cur_huashen_id = -1,
                          .level_info_list = {{.level = level, .jinhua_val = progress}}});
  }
  // Counts from the start of the test, since nothing clears the log in between; the expected
  // numbers therefore add up over a test. Requests of other types, such as raising a spirit, are
  // left out.
  int LevelRequests() {
    int count = 0;
    for (const CSHuaShenOperaReq& request : Sent().All<CSHuaShenOperaReq>()) {
      if (request.req_type == HUASHEN_REQ_TYPE::HUASHEN_REQ_TYPE_UP_LEVEL) ++count;
    }
    return count;
  }
  // The answer to a level request: 1 lets a run go on, 0 ends it.
  void Result(int result) {
    Push(SCOperateResult{.operate = MODULE_OPERATE_TYPE::OP_HUASHEN_UPLEVEL, .result = result});
  }
  // A failed ASSERT leaves this helper but not the test that called it.
  void OpenTab(int tab, std::string_view shown) {
    MeridianCtrl::Instance().Open(tab);
    ASSERT_TRUE(WaitFor([&] { return IsShown(shown); }, 5));
  }
};

TEST_F(HuaShenTest, TheTopIsTheHighestLevelOfThatTransformationsRows) {
  EXPECT_EQ(Data().GetMaxLevel(0), 3);
  EXPECT_EQ(Data().GetMaxLevel(4), 0);  // No rows at all.
  // A level without a row gives an empty attribute, so callers read 0 and need no check of their
  // own.
  EXPECT_EQ(Data().GetAttrByIdAndLevel(0, 9).max_hp, 0);
  EXPECT_EQ(Data().GetAttrByIdAndLevel(0, 2).max_hp, 200);
}

// A second model logs its line and leaves Instance() on the controller's, which keeps its state.
TEST_F(HuaShenTest, ASecondModelIsLoggedAndTheFirstStays) {
  Info(2, 30);
  {
    // Both objects live in this inner block, so the checks after it also cover the second model's
    // destruction, which must not take Instance() away from the first.
    const ExpectedLog logged(HuaShenData::kSecondCopyLog);
    const HuaShenData second;
    EXPECT_EQ(second.GetLevelJinHuaVal(0), 0);
  }
  EXPECT_EQ(&HuaShenData::Instance(), &Data());
  EXPECT_EQ(HuaShenData::Instance().GetLevelJinHuaVal(0), 30);
  ASSERT_EQ(Data().GetHuaShenSpriteAllCfg(0).size(), 3U);
  // The spirit's rows start at level 0, so index 2 is level 2.
  EXPECT_EQ(Data().GetHuaShenSpriteAllCfg(0)[2]->need_exp_val, 300);
  EXPECT_TRUE(Data().GetHuaShenSpriteAllCfg(1).empty());
}

TEST_F(HuaShenTest, TheTotalAddsEachTransformationAtItsOwnLevel) {
  EXPECT_EQ(Data().GetTotalAttrByIdAndLevel().max_hp, 0) << "nothing before the server says";
  Info(2, 0);
  // A level's row holds the whole value and not a step: level 2 gives 200, without the 100 of
  // level 1 or the 1000 of the huashen_info row.
  EXPECT_EQ(Data().GetTotalAttrByIdAndLevel().max_hp, 200);
  EXPECT_EQ(Data().GetTotalAttrByIdAndLevel().fang_yu, 20);
}

TEST_F(HuaShenTest, TheShownProgressIsTakenFromTheServerOnlyOnce) {
  Info(1, 30);
  EXPECT_EQ(Data().GetLevelJinHuaVal(0), 30);
  Info(1, 90);
  // The value stays at the first 30 although the server now says 90, so it must not be read as the
  // current progress.
  EXPECT_EQ(Data().GetLevelJinHuaVal(0), 30);
}

TEST_F(HuaShenTest, SpiritsOfOneTransformationLeaveTheOthersAndHostileIdsAreDropped) {
  Push(SCHuaShenSpiritInfo{.huashen_id = 1, .spirit_list = {{.level = 2, .exp_val = 5}}});
  Push(SCHuaShenSpiritInfo{.huashen_id = 0, .spirit_list = {{.level = 1, .exp_val = 7}}});
  // Neither 99 nor -1 is an id the model has a place for; both messages must be dropped without
  // touching the entries stored above.
  Push(SCHuaShenSpiritInfo{.huashen_id = 99, .spirit_list = {{.level = 9}}});
  Push(SCHuaShenSpiritInfo{.huashen_id = -1, .spirit_list = {{.level = 9}}});
  ASSERT_NE(Data().GetHuaShenSpriteCurInfo(1, 0), nullptr);
  EXPECT_EQ(Data().GetHuaShenSpriteCurInfo(1, 0)->level, 2);
  EXPECT_EQ(Data().GetHuaShenSpriteCurInfo(0, 0)->exp_val, 7);
  // Position 4 was not in the message for transformation 0 but is a valid place, so it gives a
  // zeroed entry. A null pointer is the answer for a transformation never heard of, such as 2, and
  // for a position of kSpirits, one past the last.
  EXPECT_EQ(Data().GetHuaShenSpriteCurInfo(0, 4)->level, 0);  // Missing entries read as 0.
  EXPECT_EQ(Data().GetHuaShenSpriteCurInfo(2, 0), nullptr);
  EXPECT_EQ(Data().GetHuaShenSpriteCurInfo(0, HuaShenData::kSpirits), nullptr);
}

TEST_F(HuaShenTest, AResultWithoutARunChangesNothing) {
  Info(1, 0);
  Result(0);
  Result(1);
  // Well over the tenth of a second a run pauses, so a request scheduled by mistake would have
  // gone out by now.
  Wait(0.5);
  EXPECT_EQ(LevelRequests(), 0);
  EXPECT_FALSE(Upgrade().IsAuto());
}

// A one-key run always buys, sends the next request only after a result of 1 and at least a
// tenth of a second later, and ends at the server's 0.
TEST_F(HuaShenTest, AOneKeyRunGoesOnAtEachOneAndStopsAtTheServersZero) {
  Info(1, 0);
  std::vector<bool> enabled;
  Token watch = Upgrade().buttons_enabled.Connect([&](bool on) { enabled.push_back(on); });
  Upgrade().AutoUpGrade(1);
  ASSERT_EQ(LevelRequests(), 1);
  EXPECT_EQ(Sent().Last<CSHuaShenOperaReq>()->param_2, 1);
  EXPECT_EQ(Sent().Last<CSHuaShenOperaReq>()->param_3, 1);
  Result(1);
  Wait(0.3);
  EXPECT_EQ(LevelRequests(), 2);
  Result(1);
  Wait(0.3);
  EXPECT_EQ(LevelRequests(), 3);
  Result(0);
  Wait(0.3);
  EXPECT_EQ(LevelRequests(), 3);
  EXPECT_FALSE(Upgrade().IsAuto());
  // One false for each of the three requests and a single true at the end: the buttons do not come
  // back between two requests of a run.
  EXPECT_EQ(enabled, (std::vector<bool>{false, false, false, true}));
}

TEST_F(HuaShenTest, ASelectionChangeEndsTheRunAndALateOneSchedulesNothing) {
  Info(1, 0);
  Upgrade().AutoUpGrade(1);
  // The choice ends the run although 0 is the sole transformation here. The result that follows
  // finds no run, so the count stays at the one request sent before.
  Upgrade().Select(0);
  Result(1);
  Wait(0.5);
  EXPECT_EQ(LevelRequests(), 1);
}

TEST_F(HuaShenTest, AtTheTopNothingIsSentAndTheRunEndsByItself) {
  Info(3, 0);
  // Level 3 is the last row, so the handler must stop before sending.
  Upgrade().OnUpGradeHandler(0);
  EXPECT_EQ(LevelRequests(), 0);
  Info(2, 0);
  Upgrade().AutoUpGrade(1);
  // The new level has to arrive before the result, so that the run finds itself at the top when
  // the result would move it on.
  Info(3, 0);
  Result(1);
  Wait(0.5);
  EXPECT_EQ(LevelRequests(), 1);
}

TEST_F(HuaShenTest, ProgressWithinALevelFloatsItsGainAndALevelUpFloatsNothing) {
  OpenTab(HuaShenLevelPage::kTab, "MeridianView/btn_upgrade");
  const std::string floated = "MeridianView/ph_piaozi/rich_floating";
  Info(1, 40);
  Wait(0.1);
  EXPECT_FALSE(IsShown(floated)) << "the first word sets the mark to grow from";
  // The gain is counted from the mark of the message before: 70 - 40 = 30.
  Info(1, 70);
  Wait(0.1);
  EXPECT_EQ(TextOf(floated), "30");
  // Lets the first floating text go away, so that the next check cannot find it by mistake.
  Wait(3);
  Info(2, 0);
  Wait(0.1);
  EXPECT_FALSE(IsShown(floated)) << "progress that drops with a new level is no gain";
  // The level-up moved the mark to 0, so the gain is 25 - 0 = 25 and is not measured from the old
  // 70.
  Info(2, 25);
  Wait(0.1);
  EXPECT_EQ(TextOf(floated), "25");
}

TEST_F(HuaShenTest, TheLevelPageShowsTheTopAndTheWornState) {
  OpenTab(HuaShenLevelPage::kTab, "MeridianView/btn_upgrade");
  EXPECT_EQ(TextOf("MeridianView/lbl_process_text"), "--/--");
  // The cast to a reference throws if the node is not a label, so a wrong node cannot pass
  // unnoticed.
  const auto stuff_color = [] {
    return dynamic_cast<const Label&>(*FindNode("MeridianView/lbl_stuff")).Style().color;
  };
  // Taken before any message has coloured the label, to compare with at the top level.
  const Color unset = stuff_color();
  // Written out because Info sends -1 as the current id; here transformation 0 is worn, which
  // turns the button to taking off.
  Push(SCHuaShenAllInfo{.activie_flag = {1},
                        .cur_huashen_id = 0,
                        .level_info_list = {{.level = 2, .jinhua_val = 60}}});
  Wait(0.1);
  // The need is taken from the row of the next level: at level 2 it is the 240 of level 3, not the
  // 120 of its own row.
  EXPECT_EQ(TextOf("MeridianView/lbl_process_text"), "60/240");
  EXPECT_EQ(TextOf("MeridianView/label_name_attr"), "Ember Form");
  EXPECT_EQ(dynamic_cast<const Label&>(*FindNode("MeridianView/label_name_attr")).Style().color,
            COLOR3B::BLACK);
  SaveShot("transformation_level");
  EXPECT_TRUE(Shows("Take off"));
  EXPECT_EQ(stuff_color(), COLOR3B::RED);  // No material is held.
  Info(3, 0);
  Wait(0.1);
  EXPECT_EQ(TextOf("MeridianView/lbl_process_text"), "-/-");
  EXPECT_EQ(TextOf("MeridianView/lbl_stuff"), "-/-");
  EXPECT_EQ(stuff_color(), unset) << "the top keeps no colour of the count before it";
  Tap("MeridianView/btn_upgrade");
  EXPECT_EQ(LevelRequests(), 0);
}

TEST_F(HuaShenTest, TheSpiritPageGuardsANeedOfZeroAndShowsTheTop) {
  OpenTab(HuaShenProtectedPage::kTab, "MeridianView/btn_upgrade_pro");
  Info(1, 0);
  // Info carries no spirits, so the page has nothing to show yet.
  EXPECT_EQ(TextOf("MeridianView/lbl_process_text_pro"), "--/--");
  Push(SCHuaShenSpiritInfo{.huashen_id = 0, .spirit_list = {{.level = 0, .exp_val = 40}}});
  Wait(0.1);
  // Spirits read the need from their own level's row, unlike the level page: level 0 needs 0, and
  // the page must show that without dividing by it.
  EXPECT_EQ(TextOf("MeridianView/lbl_process_text_pro"), "40/0");
  // Level 2 is the last row, so the dashes replace its need of 300.
  Push(SCHuaShenSpiritInfo{.huashen_id = 0, .spirit_list = {{.level = 2, .exp_val = 0}}});
  Wait(0.1);
  EXPECT_EQ(TextOf("MeridianView/lbl_process_text_pro"), "--/--");
  EXPECT_EQ(TextOf("MeridianView/lbl_item_num"), "");
  // The tap sends a request even with the spirit at its top, where the level page's button sends
  // none.
  Tap("MeridianView/btn_autoupgrade_pro");
  const std::optional<CSHuaShenOperaReq> sent = Sent().Last<CSHuaShenOperaReq>();
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->req_type, HUASHEN_REQ_TYPE::HUASHEN_REQ_TYPE_UPGRADE_SPIRIT);
  EXPECT_EQ(sent->param_3, 1);
}

// The spirit's power labels: that of its level, and the bare power of what the next level adds;
// at the top the next one hides.
TEST_F(HuaShenTest, TheSpiritPowerLabelsShowTheLevelAndTheGainOfTheNext) {
  OpenTab(HuaShenProtectedPage::kTab, "MeridianView/btn_upgrade_pro");
  Info(1, 0);
  Push(SCHuaShenSpiritInfo{.huashen_id = 0, .spirit_list = {{.level = 1, .exp_val = 0}}});
  Wait(0.1);
  const Attribute current{.max_hp = 619, .gong_ji = 52, .fang_yu = 42};
  // Level 2 minus level 1: 900 - 619 = 281, 80 - 52 = 28 and 60 - 42 = 18. The power is worked out
  // from this difference.
  const Attribute gain{.max_hp = 281, .gong_ji = 28, .fang_yu = 18};
  EXPECT_EQ(TextOf("MeridianView/label_capabilityup_adv_cur_pro"),
            Format("%d", CommonDataManager::GetCapability(current)));
  EXPECT_EQ(TextOf("MeridianView/label_capabilityup_adv_pro"),
            Format("%d", CommonDataManager::GetCapability(gain)));
  EXPECT_TRUE(IsShown("MeridianView/label_capabilityup_adv_pro"));
  SaveShot("huashen_spirit_power");
  Push(SCHuaShenSpiritInfo{.huashen_id = 0, .spirit_list = {{.level = 2, .exp_val = 0}}});
  Wait(0.1);
  EXPECT_FALSE(IsShown("MeridianView/label_capabilityup_adv_pro"));
  EXPECT_FALSE(IsShown("MeridianView/img_arrow_cap_pro"));
}

}  // namespace
}  // namespace corvanth
