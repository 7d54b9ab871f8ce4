/*
 * Checks the crystals: the model filled by full infos and change notices, and the promotion,
 * exchange and skill pages with the skill tip that draw from it. The cases push what the server
 * would say, choose rows or skills through the page's own callbacks or by taps, and read back
 * pictures, labels and requests. Crystal ids count from 0, rows in the lists from 1 and skill
 * types from 1, so many checks exist to catch one being used for another. The chosen crystal is
 * shared by the crystal pages, and an open tip follows it.
 */
#include "engine/nodes/sprite.h"
#include "features/growth/meridian/lingshi/ling_shi_ctrl.h"
#include "features/growth/meridian/lingshi/ling_shi_skill_page.h"
#include "features/growth/meridian/meridian_ctrl.h"
#include "features/growth/meridian/meridian_view.h"
#include "framework/resources/res_path.h"
#include "framework/util/common_data_manager.h"
#include "support/client_fixture.h"
#include "support/expected_log.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

using Notice = ROLE_SHUIJING_CHANGE_NOTIFY_TYPE;

class LingShiTest : public ClientTest {
 protected:
  static LingShiData& Data() { return LingShiCtrl::Instance().GetData(); }

  // Sends the full info, which replaces what was held before: a crystal left out of the map is no
  // longer held, and a score left out becomes 0.
  void Crystals(std::map<int, RoleShuijingRecord> list, int64_t score = 0) {
    Push(SCRoleShuijingAllInfo{.shuijing_score = score, .shuijing_list = std::move(list)});
  }
  void OpenTab(int tab, std::string_view shown) {
    MeridianCtrl::Instance().Open(tab);
    ASSERT_TRUE(WaitFor([&] { return IsShown(shown); }, 5));
  }
  // Adds up the attributes first and turns the sum into power once. Powers worked out row by row
  // and then added could give another number.
  static int64_t PowerOf(std::initializer_list<const ShuijingSkillRow*> rows) {
    Attribute total;
    for (const ShuijingSkillRow* row : rows) {
      total =
          CommonDataManager::AddAttributeAttr(total, CommonDataManager::GetAttributteByClass(row));
    }
    return CommonDataManager::GetCapability(total);
  }
};

TEST_F(LingShiTest, NothingIsKnownBeforeTheFirstFullInfo) {
  // Before any message the getters answer with empty lists and zeros, so that pages can be drawn
  // without asking first whether data has arrived.
  EXPECT_TRUE(Data().GetShuijingList().empty());
  EXPECT_EQ(Data().GetSkillLevelByIndexAndSkillType(0, 1), 0);
  EXPECT_EQ(Data().GetSkillAttrCap(0), 0);
  EXPECT_TRUE(Data().GetCrystalSkillLevelByCrystalIndex(0).empty());
}

// A second model is logged and leaves Instance() on the controller's, which keeps its crystals.
TEST_F(LingShiTest, ASecondModelIsLoggedAndTheFirstStays) {
  Crystals({{0, {.shuijing_level = 2}}}, 40);
  {
    // The second model ends with this block, so the checks after it also show that its destruction
    // leaves Instance() alone.
    const ExpectedLog logged(LingShiData::kSecondCopyLog);
    const LingShiData second;
    EXPECT_TRUE(second.GetRoleShuijingList().empty());
  }
  EXPECT_EQ(&LingShiData::Instance(), &Data());
  EXPECT_EQ(LingShiData::Instance().GetShuijingScore(), 40);
}

TEST_F(LingShiTest, TheListCarriesEachHeldCrystalsNextMaterialAndTheTopIsTheLastRow) {
  Crystals({{0, {.shuijing_level = 2}}, {1, {.shuijing_level = 5}}});
  const std::vector<ShuijingEntry> list = Data().GetShuijingList();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].level, 2);
  // The material for the next raise stands in the row of the current level, here 2.
  EXPECT_EQ(list[0].stuff_num, Data().GetLevelRow(0, 2)->stuff_num);
  // The answer is 6 although level 5 is already the top, as the check on IsTopLevel shows, so it
  // must not be compared with a level directly.
  EXPECT_EQ(Data().GetUpgradeMaxLevelById(1), 6);
  EXPECT_FALSE(Data().IsTopLevel(0));
  EXPECT_TRUE(Data().IsTopLevel(1));
  // A false here does not mean that the crystal can be raised; one that is not held gives false
  // too.
  EXPECT_FALSE(Data().IsTopLevel(2)) << "not held";
}

// Each skill's row stands at its fixed place; types and levels out of range reach no other row.
TEST_F(LingShiTest, TheSkillPowerAddsTheRowsOfTheCrystalsOwnSkills) {
  // The pairs are skill type and level. Types 1 and 13 count; type 14 lies past the last type, and
  // levels 40 and -1 have no row, so these three add nothing.
  Crystals({{1, {.skill_level_list = {{1, 3}, {13, 2}, {14, 5}, {2, 40}, {3, -1}}}}});
  EXPECT_EQ(Data().GetSkillAttrCap(1), PowerOf({Data().GetSkillCfgByIdAndTypeAndLevel(1, 1, 3),
                                                Data().GetSkillCfgByIdAndTypeAndLevel(1, 13, 2)}));
  // Keeps the comparison above from passing with 0 on both sides.
  EXPECT_GT(Data().GetSkillAttrCap(1), 0);
  // The list is ordered by type from 1, so type 13 stands at index 12.
  EXPECT_EQ(Data().GetCrystalSkillLevelByCrystalIndex(1).at(12).skill_level, 2);
}

TEST_F(LingShiTest, NoticesChangeOnlyWhatTheyNameAndSkipAbsentCrystals) {
  Crystals({{0, {.shuijing_level = 1, .skill_level_list = {{1, 0}}}}}, 300);
  // The numbers after the type change their meaning with it: crystal and level, then crystal,
  // skill type and level, then just the skill id in use. The cases run on one model and add up, so
  // the last two, with crystal 7 and skill type 99 unknown, must leave 3, 4 and 611 standing.
  const struct {
    SCRoleShuijingChangeNotify notice;
    int level, skill, in_use;
  } cases[] = {
      {{Notice::ROLE_SHUIJING_CHANGE_NOTIFY_TYPE_LEVEL_CHANGE, 0, 3}, 3, 0, 0},
      {{Notice::ROLE_SHUIJING_CHANGE_NOTIFY_TYPE_SKILL_LEVEL_CHANGE, 0, 1, 4}, 3, 4, 0},
      {{Notice::ROLE_SHUIJING_CHANGE_NOTIFY_TYPE_USE_SKILL, 611}, 3, 4, 611},
      {{Notice::ROLE_SHUIJING_CHANGE_NOTIFY_TYPE_LEVEL_CHANGE, 7, 9}, 3, 4, 611},
      {{Notice::ROLE_SHUIJING_CHANGE_NOTIFY_TYPE_SKILL_LEVEL_CHANGE, 0, 99, 9}, 3, 4, 611},
  };
  for (const auto& c : cases) {
    Push(c.notice);
    EXPECT_EQ(Data().GetShuijingLevel(0), c.level);
    EXPECT_EQ(Data().GetSkillLevelByIndexAndSkillType(0, 1), c.skill);
    EXPECT_EQ(Data().GetCurUseSkillId(), c.in_use);
  }
  // The notice for crystal 7 must not have created it.
  EXPECT_FALSE(Data().GetShuijingLevel(7));
  EXPECT_EQ(Data().GetShuijingScore(), 300);
}

TEST_F(LingShiTest, AnExchangeAsksForOneToNinetyNine) {
  // The amount is brought into range and not refused: 0 still sends a request, for 1, and 500
  // sends one for 99.
  for (const auto& [asked, sent] : {std::pair{0, 1}, {5, 5}, {500, 99}}) {
    LingShiCtrl::SendExchange(1, asked);
    EXPECT_EQ(Sent().Last<CSRoleShuijingOperaReq>()->param_2, sent);
  }
}

TEST_F(LingShiTest, ThePromotionPageStopsAtTheTop) {
  // Level 5 has no next row, so the page shows dashes for the material and the button sends
  // nothing.
  Crystals({{0, {.shuijing_level = 5}}});
  OpenTab(LingShiPromotionPage::kTab, "MeridianView/btn_crystal_upgrade");
  Wait(0.1);
  EXPECT_TRUE(Shows("--/--"));
  EXPECT_TRUE(Shows("Max level"));
  Tap("MeridianView/btn_crystal_upgrade");
  EXPECT_EQ(Sent().Count<CSRoleShuijingOperaReq>(), 0);
}

// Without crystal 1 the second row is crystal 2: choosing it shows that crystal, its material and
// its raise.
TEST_F(LingShiTest, ARowStandsForItsOwnCrystalWhenAnIdIsMissing) {
  Crystals({{0, {.shuijing_level = 0}}, {2, {.shuijing_level = 3}}});
  OpenTab(LingShiPromotionPage::kTab, "MeridianView/btn_crystal_upgrade");
  auto* page =
      MeridianCtrl::Instance().GetView().FindPage<LingShiPromotionPage>(LingShiPromotionPage::kTab);
  ASSERT_NE(page, nullptr);
  // The callback takes the row's place counted from 1. Row 2 holds crystal 2 here, where taking 1
  // off the place would give the missing crystal 1.
  page->OnItemListCallBack(2);
  Wait(0.1);
  const auto* picture = dynamic_cast<Sprite*>(FindNode("MeridianView/img_crystal"));
  ASSERT_NE(picture, nullptr);
  // The pictures count from 1, so crystal 2 has image_3.
  EXPECT_EQ(picture->PicturePath(), "res/xui/meridian/image_3.png");
  ASSERT_NE(Data().GetLevelRow(2, 3), nullptr);
  // None of the material is held, hence the 0; the need is that of crystal 2 at level 3.
  EXPECT_TRUE(Shows("0/" + std::to_string(Data().GetLevelRow(2, 3)->stuff_num)));
  page->OnPromotionBtn();
  ASSERT_TRUE(Sent().Last<CSRoleShuijingOperaReq>());
  EXPECT_EQ(Sent().Last<CSRoleShuijingOperaReq>()->param_1, 2);
}

// The entry at position 2 asks 20 score an item; a score exactly covering the count is enough.
TEST_F(LingShiTest, TheExchangeButtonWaitsForAScoreThatCoversTheCount) {
  OpenTab(LingShiExchangePage::kTab, "MeridianView/btn_exchange");
  auto* page =
      MeridianCtrl::Instance().GetView().FindPage<LingShiExchangePage>(LingShiExchangePage::kTab);
  ASSERT_NE(page, nullptr);
  page->SelectShuiJingExchangeCallBack(2);
  const struct {
    int64_t score;
    int64_t count;
    std::string_view shown;
    bool enabled;
  } cases[] = {{60, 3, "60/60", true}, {59, 3, "59/60", false}, {59, 500, "59/1980", false}};
  // The need is the count times 20: 3 * 20 = 60 is met by 60 but not by 59. A count of 500 is cut
  // to 99, which gives 99 * 20 = 1980.
  for (const auto& c : cases) {
    Crystals({{0, {}}}, c.score);
    page->OnClickEnterNumber(c.count);
    Wait(0.1);
    EXPECT_EQ(TextOf("MeridianView/label_autoname_2"), c.shown);
    auto* button = dynamic_cast<PushButton*>(FindNode("MeridianView/btn_exchange"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->IsEnabled(), c.enabled) << c.shown;
  }
  EXPECT_EQ(page->CashNumber(), LingShiExchangePage::kMostExchanged);
  // The last case left the button disabled, so the tap must have no effect.
  Tap("MeridianView/btn_exchange");
  EXPECT_FALSE(Sent().Last<CSRoleShuijingOperaReq>()) << "a disabled button sends nothing";
}

// The shipped rows: the special skill grants a skill from level 1 and waits for type 1.
TEST_F(LingShiTest, TheSaveButtonFollowsTheSpecialSkillAndAnOpenTipRedraws) {
  Crystals({{0, {.shuijing_level = 1, .skill_level_list = {{1, 0}, {13, 3}}}}});
  OpenTab(LingShiSkillPage::kTab, "MeridianView/btn_save_skill");
  auto* page =
      MeridianCtrl::Instance().GetView().FindPage<LingShiSkillPage>(LingShiSkillPage::kTab);
  ASSERT_NE(page, nullptr);
  Wait(0.1);
  // Finds the button anew at each call, so the answer is its present state.
  const auto save = [] {
    return dynamic_cast<PushButton*>(FindNode("MeridianView/btn_save_skill"))->IsEnabled();
  };
  EXPECT_TRUE(save()) << "on redraw the row's granted skill decides";
  // The callback takes an index from 0, so 12 is skill type 13, the special one.
  page->OnsSelectSkillItemCallBack(12);
  EXPECT_FALSE(save()) << "chosen at level 3";
  // The info raises the skill to level 4, and the skill is chosen again because the choice, unlike
  // the redraw, looks at its level: 3 disables the button and 4 enables it.
  Crystals({{0, {.shuijing_level = 3, .skill_level_list = {{1, 0}, {13, 4}}}}});
  page->OnsSelectSkillItemCallBack(12);
  EXPECT_TRUE(save()) << "chosen at level 4";
  page->OnsSelectSkillItemCallBack(0);
  EXPECT_FALSE(save()) << "not the special skill";
  // The frames are named by skill type from 1, so index 0 is framed by number 1.
  const auto* frame = dynamic_cast<const Sprite*>(FindNode("MeridianView/img_skill_select_1"));
  ASSERT_NE(frame, nullptr) << "the chosen skill is framed";
  EXPECT_EQ(frame->PicturePath(), ResPath::GetCommon("cell_select_bg"));
  EXPECT_FALSE(IsShown("MeridianView/img_skill_select_13"));
  SaveShot("crystal_skills");
  EXPECT_TRUE(FindNode("MeridianView/img_skill_13")->IsGray()) << "type 1 stands at 0";
  const Node* level = FindNode("MeridianView/ph_skill_level_13");
  ASSERT_TRUE(level && !level->Children().empty());
  // The scale must sit on the digits and not on their holder as well, or both would multiply to
  // 0.8 * 0.8 = 0.64.
  EXPECT_FLOAT_EQ(level->Children().front()->Scale().x, 0.8F) << "the level's digits are smaller";
  EXPECT_FLOAT_EQ(level->Scale().x, 1.0F) << "and not made smaller twice";

  Tap("MeridianView/layout_skill_2");
  ASSERT_TRUE(WaitFor([] { return IsShown("MeridianLingShiSKillTipView/btn_skill_upgrade"); }, 5));
  // The info holds no entry for type 2, which reads as level 0.
  EXPECT_EQ(TextOf("MeridianLingShiSKillTipView/label_cur_level"), "0");
  // Crystal 0, skill type 13, level 4, given to a tip that is already open.
  LingShiCtrl::Instance().GetSkillTip().SetData(0, 13, 4);
  Wait(0.1);
  EXPECT_EQ(TextOf("MeridianLingShiSKillTipView/label_cur_level"), "4") << "the open tip redraws";
  Tap("MeridianLingShiSKillTipView/btn_skill_upgrade");
  const std::optional<CSRoleShuijingOperaReq> sent = Sent().Last<CSRoleShuijingOperaReq>();
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->opera_type, ROLE_SHUIJING_REQ_TYPE::ROLE_SHUIJING_REQ_TYPE_UPGRADE_SKILL);
  // The request names the skill last set on the tip, not type 2, which the tap opened it with.
  EXPECT_EQ(sent->param_2, 13);

  // Makes sure there is a text to clear, so that the empty label after level 999 proves something.
  EXPECT_NE(TextOf("MeridianLingShiSKillTipView/label_stuff_num"), "");
  LingShiCtrl::Instance().GetSkillTip().SetData(0, 13, 999);
  Wait(0.1);
  EXPECT_EQ(TextOf("MeridianLingShiSKillTipView/label_stuff_num"), "")
      << "a level without a row keeps no material of the skill before";
  EXPECT_EQ(TextOf("MeridianLingShiSKillTipView/label_need_crystal_level"), "0");
}

// The skill page lists the crystals too; choosing one there moves every crystal page, and an open
// skill tip follows it to the new crystal's level of the chosen skill.
TEST_F(LingShiTest, TheSkillPagesOwnListChoosesTheCrystalAndTheTipFollows) {
  // The same skill type stands at different levels, 2 and 5, so the tip's number tells which
  // crystal it is showing.
  Crystals({{0, {.shuijing_level = 1, .skill_level_list = {{13, 2}}}},
            {1, {.shuijing_level = 2, .skill_level_list = {{13, 5}}}}});
  OpenTab(LingShiSkillPage::kTab, "MeridianView/btn_save_skill");
  auto* page =
      MeridianCtrl::Instance().GetView().FindPage<LingShiSkillPage>(LingShiSkillPage::kTab);
  ASSERT_NE(page, nullptr);
  Wait(0.1);
  EXPECT_TRUE(IsShown("MeridianView/ph_cystal_list")) << "the skill page's own list";
  Tap("MeridianView/layout_skill_13");
  ASSERT_TRUE(WaitFor([] { return IsShown("MeridianLingShiSKillTipView/btn_skill_upgrade"); }, 5));
  EXPECT_EQ(TextOf("MeridianLingShiSKillTipView/label_cur_level"), "2");

  // Row 2 is crystal 1, which is why the request below carries 1.
  page->OnItemListCallBack(2);
  Wait(0.1);
  EXPECT_EQ(TextOf("MeridianLingShiSKillTipView/label_cur_level"), "5") << "the tip follows";
  Tap("MeridianLingShiSKillTipView/btn_skill_upgrade");
  ASSERT_TRUE(Sent().Last<CSRoleShuijingOperaReq>());
  EXPECT_EQ(Sent().Last<CSRoleShuijingOperaReq>()->param_1, 1) << "the second crystal's id";

  // The list has two rows; a place past them must leave the crystal and the tip as they were.
  page->OnItemListCallBack(7);
  Wait(0.1);
  EXPECT_EQ(TextOf("MeridianLingShiSKillTipView/label_cur_level"), "5") << "no such row";
}

// The special skill waits for skill type 1: grey while type 1 stands at 0, lit from level 1. A
// crystal the server holds no level for draws nothing, and its cells neither choose nor open a tip.
TEST_F(LingShiTest, ASkillIsGreyUntilItsPrerequisiteAndACrystalWithoutLevelIgnoresTaps) {
  struct Case {
    int prerequisite;
    bool gray;
  };
  // The special skill itself stays at level 1 throughout, so a change in its colour can come only
  // from type 1.
  for (const Case c : {Case{0, true}, Case{1, false}, Case{4, false}}) {
    Crystals({{0, {.shuijing_level = 1, .skill_level_list = {{1, c.prerequisite}, {13, 1}}}}});
    OpenTab(LingShiSkillPage::kTab, "MeridianView/btn_save_skill");
    Wait(0.1);
    EXPECT_EQ(FindNode("MeridianView/img_skill_13")->IsGray(), c.gray) << c.prerequisite;
    EXPECT_FALSE(FindNode("MeridianView/img_skill_1")->IsGray()) << "type 1 waits for none";
  }

  // The new info leaves out crystal 0, the one on show, so the skill cells lose their record while
  // the page is open.
  Crystals({{1, {.shuijing_level = 2}}});
  Wait(0.1);
  Tap("MeridianView/layout_skill_2");
  // The tip would need a moment to appear, so the wait gives a wrong one time to show before its
  // absence is checked.
  Wait(0.5);
  EXPECT_FALSE(IsShown("MeridianLingShiSKillTipView/btn_skill_upgrade")) << "no record, no tip";
}

// The choices outlive a closing, but a window built again after its release starts from the first
// crystal and the first exchange entry.
TEST_F(LingShiTest, ARebuiltWindowStartsFromTheFirstCrystalAndEntry) {
  Crystals({{0, {.shuijing_level = 1}}, {1, {.shuijing_level = 2}}}, 100);
  // A missing picture gives an empty path, so the comparison fails instead of reading through a
  // null pointer.
  const auto picture = [] {
    auto* sprite = dynamic_cast<Sprite*>(FindNode("MeridianView/img_crystal"));
    return sprite ? sprite->PicturePath() : std::string();
  };
  OpenTab(LingShiPromotionPage::kTab, "MeridianView/btn_crystal_upgrade");
  MeridianView& view = MeridianCtrl::Instance().GetView();
  // Row 2 is crystal 1, shown by image_2; the starting crystal 0 would be image_1.
  view.FindPage<LingShiPromotionPage>(LingShiPromotionPage::kTab)->OnItemListCallBack(2);
  OpenTab(LingShiExchangePage::kTab, "MeridianView/btn_exchange");
  view.FindPage<LingShiExchangePage>(LingShiExchangePage::kTab)->SelectShuiJingExchangeCallBack(2);
  Wait(0.1);
  // The second entry asks 20 for one item; the first asks 30, which tells the two apart after the
  // rebuild.
  EXPECT_EQ(TextOf("MeridianView/label_autoname_2"), "100/20");

  MeridianCtrl::Instance().Close();
  // Short enough for the closed window to be kept, so the choice must still be there on opening.
  Wait(1);
  OpenTab(LingShiPromotionPage::kTab, "MeridianView/btn_crystal_upgrade");
  Wait(0.1);
  EXPECT_EQ(picture(), "res/xui/meridian/image_2.png") << "kept while the window lives";

  MeridianCtrl::Instance().Close();
  // Long enough for the closed window to be released, so the next opening builds it again from the
  // first crystal and entry.
  Wait(61);
  OpenTab(LingShiPromotionPage::kTab, "MeridianView/btn_crystal_upgrade");
  Wait(0.1);
  EXPECT_EQ(picture(), "res/xui/meridian/image_1.png");
  OpenTab(LingShiExchangePage::kTab, "MeridianView/btn_exchange");
  Wait(0.1);
  EXPECT_EQ(TextOf("MeridianView/label_autoname_2"), "100/30");
}

}  // namespace
}  // namespace corvanth
