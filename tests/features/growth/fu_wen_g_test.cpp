#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "base/format.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/common/items/base_cell.h"
#include "features/growth/runes/fu_wen_ctrl.h"
#include "features/growth/runes/fu_wen_view.h"
#include "features/growth/runes/rune_pages/fu_wen_g_compose_view.h"
#include "features/growth/runes/rune_pages/fu_wen_g_ctrl.h"
#include "features/growth/runes/rune_pages/fu_wen_g_text.h"
#include "features/growth/runes/rune_pages/fu_wen_g_tips.h"
#include "features/growth/runes/rune_pages/fu_wen_g_view.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/scene_events.h"
#include "framework/time_ctrl.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/unlock/fun_open.h"
#include "support/expected_log.h"
#include "support/item_fixture.h"
#include "ui/controls/number_bar.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

using enum RUNE_SYSTEM_T38_INFO_TYPE;
using enum RUNE_SYSTEM_T38_REQ_TYPE;
namespace Const = FuWenGDataConst;

// Of the shipped table: one page spans 30 rune levels; cell 5 opens at 5 within a page; types 0
// and 1 are zone 1, type 2 zone 2; combination 0 asks for two of type 0 and two of type 1.
constexpr int kSpan = 30;

RuneGRecord Rune(int index, int types, int quality = 0, int level = 1) {
  return {.index = index, .types = types, .quality = quality, .level = level};
}

SCRuneGSystemBagInfo Msg(RUNE_SYSTEM_T38_INFO_TYPE type, std::vector<RuneGRecord> list,
                         int count = -1, int param1 = 0, int64_t param3 = 0) {
  const int carried = count < 0 ? static_cast<int>(list.size()) : count;
  return {.info_type = type,
          .count = carried,
          .param1 = param1,
          .param3 = param3,
          .bag_list = std::move(list)};
}

class FuWenGTest : public ItemTest {
 protected:
  static FuWenGCtrl& Ctrl() { return FuWenGCtrl::Instance(); }
  static FuWenGData& Data() { return Ctrl().GetData(); }
  size_t CountSent(RUNE_SYSTEM_T38_REQ_TYPE type) {
    size_t count = 0;
    for (const CSRuneGSystemReq& req : Sent().All<CSRuneGSystemReq>()) {
      count += req.info_type == type;
    }
    return count;
  }
};

// A partial update carries no more records than it names or sends, and never writes outside
// the bag or a page.
TEST_F(FuWenGTest, PartialUpdatesStayInsideTheBagAndThePages) {
  Push(Msg(RUNE_SYSTEM_INFO_TYPE_ALL_BAG_INFO, {Rune(0, 1), Rune(1, 2), Rune(100, 3), Rune(-1, 3)},
           -1, 2));
  EXPECT_EQ(Data().GetBagItemList().size(), 2U);
  EXPECT_EQ(Data().GetFuWenUsePage(), 2);

  Push(Msg(RUNE_SYSTEM_INFO_TYPE_SIGLE_CHANGE, {Rune(1, 4, 2, 3)}, 5));
  Push(Msg(RUNE_SYSTEM_INFO_TYPE_SIGLE_CHANGE, {Rune(0, 5), Rune(7, 5)}, 1));
  Push(Msg(RUNE_SYSTEM_INFO_TYPE_SIGLE_CHANGE, {Rune(99, 6), Rune(250, 6)}));
  const auto& bag = Data().GetBagItemList();
  EXPECT_EQ(bag.at(1).types, 4);
  EXPECT_EQ(bag.at(0).types, 5);
  EXPECT_FALSE(bag.contains(7));
  EXPECT_TRUE(bag.contains(99));
  EXPECT_FALSE(bag.contains(250));

  // A page seen first through one changed cell is made for it.
  Push(Msg(RUNE_SYSTEM_INFO_TYPE_RUNE_INFO, {Rune(3, 0, 0, 2), Rune(16, 0)}, -1, 1, 40));
  EXPECT_EQ(Data().GetFuWenList(1).size(), 1U);
  EXPECT_EQ(Data().GetFuWenTotalLevel(1), 2);
  EXPECT_EQ(Data().GetCurFuwenLevel(), 40);
}

TEST_F(FuWenGTest, BeforeAnyMessageTheModelStartsEmptyWithAFreeDrawDue) {
  EXPECT_EQ(Data().GetFuWenUsePage(), 0);
  EXPECT_EQ(Data().GetCurFuwenLevel(), 0);
  EXPECT_EQ(Data().GetActivityCombo(), FuWenGData::kNoCombo);
  EXPECT_EQ(Data().GetFreeInfo(), std::make_pair(1, int64_t{0}));
  EXPECT_EQ(Data().GetFuwenShopTip(1), 1);
  EXPECT_EQ(Data().GetFuwenShopTip(0), 0);  // Due, but not yet past.
  EXPECT_EQ(Data().GetFuwenGChouTimes(), 1);
}

TEST_F(FuWenGTest, AttributeTextsWriteHundredthsAndTheThirdAttributeOnlyForTypeThirteen) {
  const struct {
    int64_t value;
    std::string_view text;
  } hundredths[] = {{500, "5"}, {250, "2.5"}, {1, "0.01"}, {1250, "12.5"}, {0, "0"}};
  for (const auto& [value, text] : hundredths) EXPECT_EQ(fuwen_g_text::Hundredths(value), text);

  const std::string attack = fuwen_g_text::AttrName(1);
  const std::string dodge = fuwen_g_text::AttrName(5);
  const RuneGAttrRow plain{.types = 13,
                           .attr_type_0 = 1,
                           .add_attributes_0 = 1250,
                           .attr_type_1 = 2,
                           .add_attributes_1 = 3,
                           .attr_type_2 = 11,
                           .add_attributes_2 = 7};
  EXPECT_EQ(fuwen_g_text::GetFuWenAttrNormalStr(plain),
            attack + "{wordcolor;01ab24;+1250}\n" + fuwen_g_text::AttrName(2) +
                "{wordcolor;01ab24;+3}\n" + fuwen_g_text::AttrName(11) + "{wordcolor;01ab24;+7}");
  RuneGAttrRow percent = plain;
  percent.attr_type_1 = 5;
  percent.add_attributes_1 = 1250;
  EXPECT_EQ(fuwen_g_text::GetFuWenAttrNormalStr(percent),
            attack + "{wordcolor;01ab24;+1250}\n" + dodge + "{wordcolor;01ab24;+12.5%}");
  RuneGAttrRow no_first = percent;
  no_first.add_attributes_0 = 0;
  EXPECT_EQ(fuwen_g_text::GetFuWenAttrNormalStr(no_first).front(), '\n');

  for (const int type : {5, 9, 10, 17, -1}) EXPECT_EQ(FuWenGCtrl::GetCapabilityByType(type), 0);
  EXPECT_EQ(fuwen_g_text::RunePower(RuneGAttrRow{
                .attr_type_0 = 0, .add_attributes_0 = 10, .attr_type_1 = 4, .add_attributes_1 = 1}),
            5);  // 4.2 + 1.17, rounded down.
  EXPECT_EQ(FuWenGData::GetFuWenAttrStr({{5, 250}, {1, 0}}),
            Format("{wordcolor;853d07;%s}{wordcolor;01ab24; + 2.5%%\n}", dodge));
}

TEST_F(FuWenGTest, CellsOpenPageByPageAndTheHintNamesTheNextCell) {
  Push(Msg(RUNE_SYSTEM_INFO_TYPE_ALL_RUNE_INFO, {}, -1, 0, kSpan + 1));
  EXPECT_EQ(Data().GetOpenCellMax(), kSpan);
  for (int cell = 0; cell < FuWenGData::kCells; ++cell) EXPECT_TRUE(Data().GetIsOpenCell(0, cell));
  EXPECT_TRUE(Data().GetIsOpenCell(1, 0));
  EXPECT_FALSE(Data().GetIsOpenCell(1, 5));
  EXPECT_FALSE(Data().GetIsOpenCell(0, FuWenGData::kCells));
  EXPECT_EQ(Data().PageOpenLevel(1), kSpan + 1);
  // Every cell of the page in use is open: no hint.
  EXPECT_EQ(Data().GetNextOpenCellInfo(), nullptr);
  Push(Msg(RUNE_SYSTEM_INFO_TYPE_USING_PAGE_INDEX, {}, -1, 1));
  const RuneGGrooveRow* next = Data().GetNextOpenCellInfo();
  ASSERT_TRUE(next);
  EXPECT_EQ(next->open_groove, 1);
}

TEST_F(FuWenGTest, InlayAndComposeListsTakeTheirRunesFromTheBag) {
  Push(
      Msg(RUNE_SYSTEM_INFO_TYPE_ALL_BAG_INFO, {Rune(0, 0), Rune(1, 2), Rune(2, 0, 0, 0), Rune(3, 0),
                                               Rune(4, 0), Rune(5, 0), Rune(6, 0, 0, 2)}));
  std::vector<int> zone_two;
  for (const auto& rune : Data().GetXiangQianData(5)) zone_two.push_back(rune.index);
  EXPECT_EQ(zone_two, std::vector<int>{1});
  EXPECT_EQ(Data().GetXiangQianData(0).size(), 5U);  // The empty slot 2 is never offered.

  std::vector<int> stuff;
  for (const auto& rune : Data().GetCellStuffDataList(Rune(6, 0, 0, 2)))
    stuff.push_back(rune.index);
  EXPECT_EQ(stuff, (std::vector<int>{0, 3, 4}));
  Data().SetComposeData(2, Rune(3, 0));
  Data().SetComposeData(2);
  EXPECT_EQ(Data().GetComposeData().at(2).index, 3);
  EXPECT_EQ(Data().GetComposeBagData().size(), 5U);
  Data().SetComposeData(FuWenGData::kClearCompose);
  EXPECT_TRUE(Data().GetComposeData().empty());
}

// The inlay list describes each rune at 18 with a black outline of one point.
TEST_F(FuWenGTest, TheInlayListOutlinesItsDescriptions) {
  Push(Msg(RUNE_SYSTEM_INFO_TYPE_ALL_BAG_INFO, {Rune(0, 0), Rune(3, 1)}));
  Ctrl().OpenXiangQian(Rune(0, 0, 0, 0), Const::OpenFromEquip);
  ASSERT_TRUE(WaitFor([] { return IsShown("FuWenGXiangQian/ph_xiangqian_list_1"); }, 5));
  Wait(0.2);
  const auto* desc =
      dynamic_cast<const RichText*>(FindNode("FuWenGXiangQian/ph_xiangqian_list_1/rich_desc"));
  ASSERT_NE(desc, nullptr);
  EXPECT_EQ(desc->Style().size, 18);
  EXPECT_EQ(desc->Style().outline, 1);
  EXPECT_EQ(desc->Style().outline_color, kBlack);
  const RuneGAttrRow* row = Data().GetFuWenCfgByItemData(Rune(0, 0));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(TextOf("FuWenGXiangQian/ph_xiangqian_list_1/lbl_name"), row->name) << "the name alone";
  // The rune stands in an item cell that leaves the tap to its row.
  const auto* cell =
      dynamic_cast<const BaseCell*>(FindNode("FuWenGXiangQian/ph_xiangqian_list_1/cell_item"));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->GetData().item_id, Data().GetFuWenItemId(row->types, row->quality));
  SaveShot("rune_g_inlay_list");
  Play("tap 5 5\nwait 0.3");
  EXPECT_FALSE(IsShown("FuWenGXiangQian/ph_xiangqian_list_1")) << "a tap outside closes it";
}

TEST_F(FuWenGTest, MarkedRunesAskForConfirmationAboveLevelThreeOrPurple) {
  const struct {
    int quality;
    int level;
    bool asks;
  } cases[] = {{1, 3, false}, {1, 4, true}, {2, 1, true}, {0, 1, false}};
  for (const auto& [quality, level, asks] : cases) {
    Push(Msg(RUNE_SYSTEM_INFO_TYPE_ALL_BAG_INFO, {Rune(0, 0, quality, level), Rune(1, 1, 3, 9)}));
    Data().SetIsFenJieByItemInfo(Rune(0, 0, quality, level), Const::FenJie);
    EXPECT_EQ(Data().GetNeedFenJieItemList().size(), 1U);
    EXPECT_EQ(Data().IsNeedRemind(), asks) << quality << " " << level;
  }
  // A new bag comes unmarked; a quality toggle marks every rune of it.
  Push(Msg(RUNE_SYSTEM_INFO_TYPE_ALL_BAG_INFO, {Rune(0, 0), Rune(1, 1, 3, 9)}));
  EXPECT_EQ(Data().GetFenJieGetScore(), 0);
  Data().SetIsFenJie(3, Const::FenJie);
  const RuneGAttrRow* row = Data().GetFuWenCfgByItemData(Rune(1, 1, 3, 9));
  ASSERT_TRUE(row);
  EXPECT_EQ(Data().GetFenJieGetScore(), row->return_score);
}

// A tap on a quality's toggle lights it and marks that quality's runes; a second tap undoes both.
TEST_F(FuWenGTest, AQualityToggleLightsWhileItsRunesAreMarked) {
  Push(Msg(RUNE_SYSTEM_INFO_TYPE_ALL_BAG_INFO, {Rune(0, 0), Rune(1, 1, 3, 9)}));
  const RuneGAttrRow* row = Data().GetFuWenCfgByItemData(Rune(0, 0));
  ASSERT_TRUE(row);
  Ctrl().OpenFenJie();
  ASSERT_TRUE(WaitFor([] { return IsShown("FuWenGFenJieView/ph_info_list_0"); }, 5));
  Wait(0.2);
  for (const bool marked : {true, false}) {
    SCOPED_TRACE(marked);
    Tap("FuWenGFenJieView/ph_info_list_0/rich_quality");
    Step(2);
    EXPECT_EQ(IsShown("FuWenGFenJieView/ph_info_list_0/img_select"), marked);
    EXPECT_EQ(Data().GetNeedFenJieItemList().size(), marked ? 1U : 0U);
    EXPECT_EQ(TextOf("FuWenGFenJieView/lbl_score"), Format("%d", marked ? row->return_score : 0));
    if (marked) SaveShot("fu_wen_g_toggle_lit");
  }
}

// The list of a quality's runes marks one rune at a tap, and may be open without the decompose
// pop-up whose score it refreshes.
TEST_F(FuWenGTest, TheQualityListMarksARuneWithOrWithoutTheDecomposePopUp) {
  Push(Msg(RUNE_SYSTEM_INFO_TYPE_ALL_BAG_INFO, {Rune(0, 0), Rune(1, 1, 3, 9)}));
  Ctrl().OpenFenJieInfo(3);
  ASSERT_TRUE(WaitFor([] { return IsShown("FuWenGFenJieInfoView/btn_check"); }, 5));
  Wait(0.2);
  const RuneGAttrRow* row = Data().GetFuWenCfgByItemData(Rune(1, 1, 3, 9));
  ASSERT_TRUE(row);
  EXPECT_EQ(TextOf("FuWenGFenJieInfoView/ph_info_list_1/label_name"), row->name)
      << "the name alone";
  Tap("FuWenGFenJieInfoView/btn_check");
  EXPECT_EQ(Data().GetNeedFenJieItemList().size(), 1U);
  Tap("FuWenGFenJieInfoView/btn_check");
  EXPECT_TRUE(Data().GetNeedFenJieItemList().empty());
}

TEST_F(FuWenGTest, TheCombinationBonusCountsOnlyWhenActiveAndRoundsUp) {
  Push(Msg(RUNE_SYSTEM_INFO_TYPE_ALL_RUNE_INFO, {Rune(0, 0), Rune(1, 0), Rune(2, 1), Rune(3, 1)},
           -1, 0, kSpan));
  EXPECT_EQ(Data().GetComboAttrList(), 0);
  const double plain = Data().PageCapability();
  EXPECT_TRUE(Data().GetIsEnough(0, 2));
  EXPECT_FALSE(Data().GetIsEnough(2, 1));
  Push(Msg(RUNE_SYSTEM_INFO_TYPE_COMBO_INFO, {}, -1, 0));
  const int64_t bonus = Data().GetComboAttrList();
  EXPECT_GT(bonus, 0);
  EXPECT_DOUBLE_EQ(Data().PageCapability(), plain + static_cast<double>(bonus));
  Push(Msg(RUNE_SYSTEM_INFO_TYPE_COMBO_INFO, {}, -1, 99));
  EXPECT_EQ(Data().GetComboAttrList(), 0);
}

// An open tip follows only its own rune: another slot's change, or a cell's change while it is
// about a bag rune, leaves it as it is, so its buttons never act on another rune.
TEST_F(FuWenGTest, AnOpenTipFollowsOnlyItsOwnRune) {
  Push(Msg(RUNE_SYSTEM_INFO_TYPE_ALL_BAG_INFO, {Rune(0, 0), Rune(3, 1, 1, 2)}));
  Ctrl().OpenTips(Const::OpenFromBag, Rune(3, 1, 1, 2));
  ASSERT_TRUE(WaitFor([] { return IsShown("FuWenGItemTip/btn_uplevel"); }, 5));
  Wait(0.2);
  Push(Msg(RUNE_SYSTEM_INFO_TYPE_SIGLE_CHANGE, {Rune(0, 0, 0, 0), Rune(3, 1, 1, 3)}));
  Push(Msg(RUNE_SYSTEM_INFO_TYPE_RUNE_INFO, {Rune(3, 2, 0, 5)}, -1, 0, kSpan));
  EXPECT_EQ(Ctrl().GetItemTip().TipType(), Const::OpenFromBag);
  EXPECT_EQ(Ctrl().GetItemTip().SelectData().level, 3);
  EXPECT_EQ(Ctrl().GetItemTip().SelectData().types, 1);

  Tap("FuWenGItemTip/btn_uplevel");
  EXPECT_FALSE(IsShown("FuWenGItemTip/layout_normal"));
  // The level's area names the rune alone.
  const RuneGAttrRow* cur = Data().GetSingleByAllInfo(Ctrl().GetItemTip().SelectData(), 3);
  ASSERT_NE(cur, nullptr);
  EXPECT_EQ(TextOf("FuWenGItemTip/lbl_cur_name"), cur->name);
  Ctrl().GetItemTip().OnClickBack();
  EXPECT_TRUE(IsShown("FuWenGItemTip/layout_normal"));
  EXPECT_FALSE(IsShown("FuWenGItemTip/layout_up"));
  Tap("FuWenGItemTip/btn_uplevel");
  Tap("FuWenGItemTip/btn_up");
  const std::optional<CSRuneGSystemReq> sent = Sent().Last<CSRuneGSystemReq>();
  ASSERT_TRUE(sent);
  EXPECT_EQ(std::tie(sent->info_type, sent->param1, sent->param2),
            std::tuple(RUNE_SYSTEM_REQ_TYPE_UPLEVEL, Const::OpenFromBag, 3));
  // Reopened, the tip shows its normal panel; a purple rune asks before it is decomposed, and the
  // tip closes either way.
  Ctrl().GetItemTip().Close();
  Wait(0.3);
  Ctrl().OpenTips(Const::OpenFromBag, Rune(3, 1, 1, 3));
  ASSERT_TRUE(WaitFor([] { return IsShown("FuWenGItemTip/btn_chose"); }, 5));
  Wait(0.2);
  Tap("FuWenGItemTip/btn_chose");
  EXPECT_EQ(CountSent(RUNE_SYSTEM_REQ_TYPE_DECOMPOSE), 0U);
  ASSERT_TRUE(WaitFor([] { return IsShown("Alert/btn_ok"); }, 2));
  EXPECT_FALSE(Ctrl().GetItemTip().IsOpen());
  Tap("Alert/btn_ok");
  EXPECT_EQ(CountSent(RUNE_SYSTEM_REQ_TYPE_DECOMPOSE), 1U);
}

// An inlaid rune's tip offers exchange and unload: unloading names the page the bag tab shows,
// while the rune picked in its place goes to the page in use. A blue bag rune breaks down at once.
TEST_F(FuWenGTest, AnInlaidRunesTipExchangesIntoThePageInUseAndUnloadsFromThePageShown) {
  Push(Msg(RUNE_SYSTEM_INFO_TYPE_ALL_BAG_INFO, {Rune(0, 0), Rune(1, 2), Rune(2, 0, 0, 0)}, -1, 2));
  Ctrl().GetView().SetFuWenPage(1);
  Ctrl().OpenTips(Const::OpenFromEquip, Rune(3, 0, 1, 2));
  ASSERT_TRUE(WaitFor([] { return IsShown("FuWenGItemTip/btn_unload"); }, 5));
  Wait(0.2);
  EXPECT_EQ(TextOf("FuWenGItemTip/btn_chose"), Lang(fuwen_g_text::kModule, "Exchange"));
  Tap("FuWenGItemTip/btn_unload");
  std::optional<CSRuneGSystemReq> sent = Sent().Last<CSRuneGSystemReq>();
  ASSERT_TRUE(sent);
  EXPECT_EQ(std::tie(sent->info_type, sent->param1, sent->param2),
            std::tuple(RUNE_SYSTEM_REQ_TYPE_UNLOAD_RUAN, 1, 3));
  EXPECT_FALSE(Ctrl().GetItemTip().IsOpen());

  Wait(0.3);
  Ctrl().OpenTips(Const::OpenFromEquip, Rune(3, 0, 1, 2));
  ASSERT_TRUE(WaitFor([] { return IsShown("FuWenGItemTip/btn_chose"); }, 5));
  Wait(0.2);
  Tap("FuWenGItemTip/btn_chose");
  EXPECT_FALSE(Ctrl().GetItemTip().IsOpen());
  // Cell 3 lies in zone 1: the zone-2 rune and the empty slot are not offered.
  ASSERT_TRUE(WaitFor([] { return IsShown("FuWenGXiangQian/ph_xiangqian_list_1"); }, 5));
  Wait(0.2);
  EXPECT_FALSE(IsShown("FuWenGXiangQian/ph_xiangqian_list_2"));
  Tap("FuWenGXiangQian/ph_xiangqian_list_1");
  sent = Sent().Last<CSRuneGSystemReq>();
  ASSERT_TRUE(sent);
  EXPECT_EQ(std::tie(sent->info_type, sent->param1, sent->param2, sent->param3),
            std::tuple(RUNE_SYSTEM_REQ_TYPE_SET_RUAN, 0, 2, 3));

  Wait(0.3);
  Ctrl().OpenTips(Const::OpenFromBag, Rune(0, 0));
  ASSERT_TRUE(WaitFor([] { return IsShown("FuWenGItemTip/btn_chose"); }, 5));
  Wait(0.2);
  EXPECT_FALSE(IsShown("FuWenGItemTip/btn_unload"));
  EXPECT_EQ(TextOf("FuWenGItemTip/btn_chose"), Lang(fuwen_g_text::kModule, "FenJie"));
  Tap("FuWenGItemTip/btn_chose");
  EXPECT_EQ(CountSent(RUNE_SYSTEM_REQ_TYPE_DECOMPOSE), 1U);
  EXPECT_FALSE(IsShown("Alert/btn_ok"));
  EXPECT_FALSE(Ctrl().GetItemTip().IsOpen());
}

// Every message looks at the lottery's red dot again, even one that changes nothing, and the dot
// stays dark while the lottery is locked; a draw's result opens its window on its own.
TEST_F(FuWenGTest, EveryMessageLooksAtTheLotteryDotAndADrawOpensItsResult) {
  const auto dot = [] { return Remind::Instance().GetRemidNum(RemindId::fuwen_shop); };
  FunOpen::Instance().ForceOpenFunByName("fuwen_g_shop");
  const int64_t now = static_cast<int64_t>(std::floor(TimeCtrl::GetServerTime()));
  Push(Msg(RUNE_SYSTEM_INFO_TYPE_CHOU_INFO, {}, -1, 0, now + 3));
  EXPECT_EQ(dot(), 0);
  Wait(4);
  EXPECT_EQ(dot(), 0) << "the dot waits for a message";
  Push(Msg(RUNE_SYSTEM_INFO_TYPE_COMPOSE_RUNE_INFO, {}));
  EXPECT_EQ(dot(), 1);
  FunOpen::Instance().ForceCloseFunByName("fuwen_g_shop");
  Push(Msg(RUNE_SYSTEM_INFO_TYPE_COMPOSE_RUNE_INFO, {}));
  EXPECT_EQ(dot(), 0) << "the lottery is locked";
  // Once the world is ready, the lottery's opening counts the dot again without a message.
  GlobalEventSystem::Fire(MainUIEventType::MAINUI_OPEN_COMLETE);
  FunOpen::Instance().ForceOpenFunByName("fuwen_g_shop");
  EXPECT_EQ(dot(), 1) << "counted again when the lottery opens";

  ASSERT_FALSE(Ctrl().GetView().IsOpen());
  Push(Msg(RUNE_SYSTEM_INFO_TYPE_ALL_CHOUJIANG_INFO, {Rune(0, 0), Rune(1, 2)}));
  EXPECT_TRUE(WaitFor([] { return IsShown("FuWenRewardView/ph_reward_list_2"); }, 5));
}

// A page opens at its level: the refusal names the level and the page and sends nothing; the page
// in use is asked for again. Until the server answers, the attributes follow the page chosen while
// the power stays with the page in use, its digits unrounded.
TEST_F(FuWenGTest, APageChangeWaitsForItsLevelAndThePowerStaysWithThePageInUse) {
  // The entries are named from 0: entry 0 is page 1.
  const auto choose_page = [this](int page_index) {
    Tap("FuWenView/layout_page_btn");
    Wait(0.2);
    Tap(Format("FuWenView/ph_page_list_%d", page_index));
    Wait(0.2);
  };
  Ctrl().GetView().Open(FuWenGView::kBagTab);
  ASSERT_TRUE(WaitFor([] { return IsShown("FuWenView/layout_page_btn"); }, 5));
  Wait(0.2);
  choose_page(0);
  EXPECT_TRUE(Shows(Lang(fuwen_g_text::kModule, "FuwenOpenTip", 1, 1)));
  EXPECT_EQ(CountSent(RUNE_SYSTEM_REQ_TYPE_CHANGE_RUNA_PAGE), 0U);
  EXPECT_FALSE(IsShown("FuWenView/layout_page_content")) << "every choice hides the list";

  Push(Msg(RUNE_SYSTEM_INFO_TYPE_ALL_RUNE_INFO, {Rune(0, 0, 1, 3), Rune(4, 2, 2, 2)}, -1, 0,
           kSpan + 1));
  Push(Msg(RUNE_SYSTEM_INFO_TYPE_USING_PAGE_INDEX, {}, -1, 0));
  Wait(3);  // The digits roll to their value.
  const double power = Data().PageCapability();
  ASSERT_GT(power, 0);
  const auto shown_power = [] { return std::stod(TextOf("FuWenView/ph_cap")); };
  EXPECT_NEAR(shown_power(), power, 0.005);
  const std::string page_one = TextOf("FuWenView/rich_attr_show");
  ASSERT_FALSE(page_one.empty());

  choose_page(0);
  EXPECT_EQ(CountSent(RUNE_SYSTEM_REQ_TYPE_CHANGE_RUNA_PAGE), 1U) << "the page in use, again";
  choose_page(1);
  const std::optional<CSRuneGSystemReq> sent = Sent().Last<CSRuneGSystemReq>();
  ASSERT_TRUE(sent);
  EXPECT_EQ(std::tie(sent->info_type, sent->param1),
            std::tuple(RUNE_SYSTEM_REQ_TYPE_CHANGE_RUNA_PAGE, 1));
  EXPECT_EQ(TextOf("FuWenView/lbl_page"), "2");
  EXPECT_NE(TextOf("FuWenView/rich_attr_show"), page_one) << "the empty page's attributes";
  Wait(3);
  EXPECT_NEAR(shown_power(), power, 0.005);
  EXPECT_THAT(TextOf("FuWenView/ph_fw_0"), testing::HasSubstr("Lv.3")) << "cells wait too";
}

// Only the server's number marks a combination; each need is green once the page in use holds
// that many runes of its type, whatever their quality and level. Empty cells hold no rune, whatever
// type they name.
TEST_F(FuWenGTest, TheServersNumberMarksACombinationAndNeedsTurnGreenOnThePageInUse) {
  Push(Msg(RUNE_SYSTEM_INFO_TYPE_ALL_RUNE_INFO,
           {Rune(0, 0, 0, 1), Rune(1, 0, 3, 4), Rune(2, 1, 0, 0), Rune(3, 1, 0, 0)}, -1, 0, kSpan));
  Ctrl().GetView().Open(FuWenGView::kCombTab);
  ASSERT_TRUE(WaitFor([] { return IsShown("FuWenView/ph_comb_show_list"); }, 5));
  Wait(0.2);
  const auto marked = [] {
    std::vector<int> rows;
    for (int row = 0; row <= static_cast<int>(Data().GetNameList().size()); ++row) {
      if (IsShown(Format("FuWenView/ph_comb_item_list_%d/img_yijihuo", row))) rows.push_back(row);
    }
    return rows;
  };
  EXPECT_TRUE(marked().empty()) << "none active yet";
  const auto colour = [](int need) {
    const auto* label = dynamic_cast<const Label*>(
        FindNode(Format("FuWenView/ph_comb_show_list_%d/lbl_fuwen_num", need)));
    return label ? label->Style().color : Color{};
  };
  EXPECT_EQ(colour(1), COLOR3B::DARK_GREEN) << "two of type 0";
  EXPECT_EQ(colour(2), COLOR3B::DARK_BROWN) << "no type 1";
  EXPECT_THAT(TextOf("FuWenView/ph_comb_show_list_1/lbl_fuwen_num"), testing::EndsWith(" x2"));

  Push(Msg(RUNE_SYSTEM_INFO_TYPE_COMBO_INFO, {}, -1, 0));
  Wait(0.2);
  EXPECT_EQ(marked(), std::vector<int>{1}) << "number 0 is the first row";
}

// Each draw button sends its own count at once, and the result's "again" repeats the last one;
// what pays is the server's choice.
TEST_F(FuWenGTest, EachDrawSendsItsCountAndAgainRepeatsTheLast) {
  FunOpen::Instance().ForceOpenFunByName("fuwen_g_shop");
  Ctrl().GetView().Open(FuWenGView::kShopTab);
  ASSERT_TRUE(WaitFor([] { return IsShown("FuWenView/btn_ten"); }, 5));
  Wait(0.2);
  const auto last_count = [this] {
    const std::optional<CSRuneGSystemReq> sent = Sent().Last<CSRuneGSystemReq>();
    return sent && sent->info_type == RUNE_SYSTEM_REQ_TYPE_CHOUJIANG ? sent->param1 : -1;
  };
  Tap("FuWenView/btn_ten");
  EXPECT_EQ(last_count(), 10);
  EXPECT_FALSE(IsShown("Alert/btn_ok"));
  Push(Msg(RUNE_SYSTEM_INFO_TYPE_ALL_CHOUJIANG_INFO, {Rune(0, 0), Rune(1, 2)}));
  ASSERT_TRUE(WaitFor([] { return IsShown("FuWenRewardView/btn_again"); }, 5));
  Wait(0.2);
  EXPECT_EQ(TextOf("FuWenRewardView/lbl_chou_desc"),
            Lang(fuwen_g_text::kModule, "UseGold", Data().GetOtherCfg().ten_chou_need_gold));
  Tap("FuWenRewardView/btn_again");
  EXPECT_EQ(CountSent(RUNE_SYSTEM_REQ_TYPE_CHOUJIANG), 2U);
  EXPECT_EQ(last_count(), 10);
  EXPECT_TRUE(IsShown("FuWenRewardView/btn_again")) << "the result stays open";
  Tap("FuWenRewardView/btn_close_window");
  Wait(0.3);
  Tap("FuWenView/btn_once");
  EXPECT_EQ(last_count(), 1);
  EXPECT_EQ(Data().GetFuwenGChouTimes(), 1);
}

// A bag place whose rune is spent (level 0) shows an empty cell with its quality's name when it
// still names a quality, and a tap on it opens nothing; a rune's place opens its tip. Decomposing
// leaves such a place out.
TEST_F(FuWenGTest, ABagPlaceAtLevelZeroShowsOnlyItsQualityAndIgnoresTaps) {
  Push(Msg(RUNE_SYSTEM_INFO_TYPE_ALL_BAG_INFO,
           {Rune(0, 0, 2, 1), Rune(1, 1, 1, 0), {.index = 2, .types = -1, .quality = -1}}));
  Ctrl().GetView().Open(FuWenGView::kBagTab);
  ASSERT_TRUE(WaitFor([] { return IsShown("FuWenView/ph_bag_3"); }, 5));
  Wait(0.2);
  const auto holds_item = [](int cell) {
    return IsShown(Format("FuWenView/ph_bag_%d/img_item", cell));
  };
  const auto quality = [](int cell) {
    return TextOf(Format("FuWenView/ph_bag_%d/rich_quality", cell));
  };
  EXPECT_TRUE(holds_item(1));
  EXPECT_EQ(quality(1), LangAt(fuwen_g_text::kModule, "FenJieQuaShow", 2));
  EXPECT_FALSE(holds_item(2));
  EXPECT_EQ(quality(2), LangAt(fuwen_g_text::kModule, "FenJieQuaShow", 1));
  EXPECT_EQ(quality(3), "") << "no quality, no name";
  // Decomposing neither counts nor lists nor marks the spent place.
  EXPECT_EQ(Data().GetCurQuality(1), 0);
  EXPECT_TRUE(Data().GetFenJieItemByQuality(1).empty());
  Data().SetIsFenJie(1, Const::FenJie);
  EXPECT_TRUE(Data().GetNeedFenJieItemList().empty());

  Tap("FuWenView/ph_bag_2");
  Wait(0.3);
  EXPECT_FALSE(Ctrl().GetItemTip().IsOpen());
  Tap("FuWenView/ph_bag_1");
  ASSERT_TRUE(WaitFor([] { return Ctrl().GetItemTip().IsOpen(); }, 2));
  EXPECT_EQ(Ctrl().GetItemTip().TipType(), Const::OpenFromBag);
  EXPECT_EQ(Ctrl().GetItemTip().SelectData().index, 0);
}

// Closing the window during the sort's cool-down gives the button back at once.
TEST_F(FuWenGTest, SortingCoolsDownAndClosingEndsTheCoolDown) {
  Push(Msg(RUNE_SYSTEM_INFO_TYPE_ALL_BAG_INFO, {Rune(0, 0)}));
  Ctrl().GetView().Open(FuWenGView::kBagTab);
  ASSERT_TRUE(WaitFor([] { return IsShown("FuWenView/btn_sourt_out"); }, 5));
  Wait(0.2);
  const auto enabled = [] {
    const auto* button = dynamic_cast<const PushButton*>(FindNode("FuWenView/btn_sourt_out"));
    return button && button->IsEnabled();
  };
  Tap("FuWenView/btn_sourt_out");
  EXPECT_EQ(CountSent(RUNE_SYSTEM_REQ_TYPE_SORT_OUT), 1U);
  EXPECT_FALSE(enabled());
  Wait(0.6);
  EXPECT_EQ(TextOf("FuWenView/lbl_cd"), "10") << "9.5 seconds left, raised to the next second";
  Wait(1.6);
  const std::string left = TextOf("FuWenView/lbl_cd");
  ASSERT_FALSE(left.empty());
  EXPECT_LT(std::stoi(left), 10);
  Tap("FuWenView/btn_sourt_out");
  EXPECT_EQ(CountSent(RUNE_SYSTEM_REQ_TYPE_SORT_OUT), 1U);
  Wait(8.5);
  EXPECT_TRUE(enabled());
  EXPECT_EQ(TextOf("FuWenView/lbl_cd"), "");

  Tap("FuWenView/btn_sourt_out");
  Wait(1);
  EXPECT_FALSE(enabled());
  FuWenCtrl::Instance().GetView().Close();
  Wait(0.5);
  Ctrl().GetView().Open(FuWenGView::kBagTab);
  ASSERT_TRUE(WaitFor([] { return IsShown("FuWenView/btn_sourt_out"); }, 5));
  Wait(0.2);
  EXPECT_TRUE(enabled());
  EXPECT_EQ(TextOf("FuWenView/lbl_cd"), "");
}

// A count-down that ends on the due second finds no free draw yet; it looks again a second later
// and then shows the free draw and its red dot.
TEST_F(FuWenGTest, AFreeDrawDueOnTheCurrentSecondShowsASecondLater) {
  const int64_t now = static_cast<int64_t>(std::floor(TimeCtrl::GetServerTime()));
  Push(Msg(RUNE_SYSTEM_INFO_TYPE_CHOU_INFO, {}, -1, 0, now));
  EXPECT_EQ(Data().GetFuwenShopTip(TimeCtrl::GetServerTime()), 0);
  Ctrl().GetView().Open(FuWenGView::kShopTab);
  ASSERT_TRUE(WaitFor([] { return IsShown("FuWenView/btn_once"); }, 5));
  Wait(0.1);
  if (std::floor(TimeCtrl::GetServerTime()) == static_cast<double>(now)) {
    EXPECT_EQ(TextOf("FuWenView/lbl_free_info"), "");
  }
  ASSERT_TRUE(WaitFor([] { return IsShown("FuWenView/img_freechou_remind"); }, 2));
  EXPECT_EQ(TextOf("FuWenView/lbl_free_info"), Lang(fuwen_g_text::kModule, "HasFree"));
  EXPECT_EQ(Data().GetFuwenShopTip(TimeCtrl::GetServerTime()), 1);
}

// Every rune type a combination row can name, asked for or not, two to an entry in type order.
TEST_F(FuWenGTest, ACombinationsNeedsComeInPairsOfEveryType) {
  const RuneGComboRow row{.type_need = {{0, 2}, {1, 2}, {9, 4}, {17, 1}, {18, 5}, {-1, 3}}};
  const std::vector<FuWenGData::ComboNeedPair> pairs = FuWenGData::GetCombomInfo(row);
  ASSERT_EQ(pairs.size(), 9U) << "types 0 to 17; a type outside them is left out";
  struct Case {
    size_t pair;
    int side;
    int types;
    int num;
  };
  for (const Case& c :
       {Case{0, 0, 0, 2}, {0, 1, 1, 2}, {4, 0, 8, 0}, {4, 1, 9, 4}, {8, 0, 16, 0}, {8, 1, 17, 1}}) {
    const FuWenGComboNeed& need = pairs[c.pair][c.side];
    EXPECT_EQ(std::tie(need.types, need.num), std::tie(c.types, c.num)) << c.pair << "/" << c.side;
  }
}

// The compose cell's background shows grey under no rune and is covered by a rune; the suit mark
// sits in the corner until the next rune is drawn; the effect goes when it is hidden.
TEST_F(FuWenGTest, TheComposeCellsHooksShowAndHideTheirParts) {
  const RuneGAttrRow* row = Data().GetFuWenCfgByItemData(Rune(0, 0));
  ASSERT_TRUE(row) << "the shipped table has a level-1 rune of type 0";
  Ctrl().OpenCompserView();
  ASSERT_TRUE(WaitFor([] { return IsShown("FuWenGComposeView/btn_compound"); }, 5));
  ASSERT_TRUE(Ctrl().GetComposeView().ComposeCell(1));
  EXPECT_FALSE(Ctrl().GetComposeView().ComposeCell(4));
  ComposeFuWenCell& cell = *Ctrl().GetComposeView().ComposeCell(1);
  const auto part = [&cell](std::string_view name) { return cell.FindByName(name); };

  cell.SetBgTa("res/xui/common/cell_100.png");
  ASSERT_TRUE(part(ComposeFuWenCell::kBgTa));
  EXPECT_TRUE(part(ComposeFuWenCell::kBgTa)->IsGray());
  EXPECT_TRUE(part(ComposeFuWenCell::kBgTa)->IsVisible());
  cell.SetData(Rune(0, 0));
  EXPECT_FALSE(part(ComposeFuWenCell::kBgTa)->IsVisible()) << "a rune covers the background";
  cell.ClearData();
  EXPECT_TRUE(part(ComposeFuWenCell::kBgTa)->IsVisible());

  // Nothing in play marks a rune's suit, so no suit pictures ship.
  const ExpectedLog no_art("tz_type_3");
  cell.SetTzTypeIcon(true, 3);
  ASSERT_TRUE(part(ComposeFuWenCell::kTzTypeIcon));
  EXPECT_TRUE(part(ComposeFuWenCell::kTzTypeIcon)->IsVisible());
  EXPECT_EQ(dynamic_cast<const Sprite&>(*part(ComposeFuWenCell::kTzTypeIcon)).PicturePath(),
            "ui/equipment/tz_type_3.png")
      << "the older package's picture";
  cell.SetData(Rune(0, 0));
  EXPECT_FALSE(part(ComposeFuWenCell::kTzTypeIcon)->IsVisible()) << "drawing clears the mark";
  cell.SetTzTypeIcon(true, 3);
  cell.SetTzTypeIcon(false, 3);
  EXPECT_FALSE(part(ComposeFuWenCell::kTzTypeIcon)->IsVisible());
  cell.SetIsTzType(true);
  EXPECT_TRUE(cell.IsTzType());

  cell.SetShenEffect(true, 3042);
  ASSERT_TRUE(part(ComposeFuWenCell::kShenEffect));
  EXPECT_FLOAT_EQ(part(ComposeFuWenCell::kShenEffect)->Scale().x, 1.3F);
  cell.SetShenEffect(false, 3042);
  EXPECT_FALSE(part(ComposeFuWenCell::kShenEffect));
  cell.SetShenEffect(true, 0);
  EXPECT_FALSE(part(ComposeFuWenCell::kShenEffect)) << "no effect id shows nothing";
}

// The bag tab offers sort-out, decompose and the description, and no way into the compose pop-up:
// only the console's route and the tour open it.
TEST_F(FuWenGTest, NoControlOfTheBagTabOpensTheComposePopUp) {
  Ctrl().GetView().Open(FuWenGView::kBagTab);
  ASSERT_TRUE(WaitFor([] { return IsShown("FuWenView/btn_fenjie"); }, 5));
  EXPECT_EQ(FindNode("FuWenView/btn_compose"), nullptr);
  EXPECT_FALSE(IsShown("FuWenGComposeView/btn_compound"));
  Play("route FuWenGComposeView\nuntil FuWenGComposeView/btn_compound");
}

TEST_F(FuWenGTest, TheComposePopUpClosesOnATapOutside) {
  Ctrl().OpenCompserView();
  ASSERT_TRUE(WaitFor([] { return IsShown("FuWenGComposeView/btn_compound"); }, 5));
  Play("tap 5 5\nwait 0.3");
  EXPECT_FALSE(IsShown("FuWenGComposeView/btn_compound"));
}

// A stuff cell lays the rune's picture over itself as its quality picture and writes the level in
// digit pictures; both parts are made once and redrawn for the next rune, and the digits follow the
// cell's corner switch.
TEST_F(FuWenGTest, TheComposeCellDrawsItsQualityAndLevelWithPartsMadeOnce) {
  Ctrl().OpenCompserView();
  ASSERT_TRUE(WaitFor([] { return IsShown("FuWenGComposeView/btn_compound"); }, 5));
  ComposeFuWenCell& cell = *Ctrl().GetComposeView().ComposeCell(2);
  const auto count = [&cell](std::string_view name) {
    return std::ranges::count_if(cell.Children(),
                                 [name](const auto& child) { return child->Name() == name; });
  };
  const auto quality = [&cell] {
    return static_cast<const Sprite*>(cell.FindByName(ComposeFuWenCell::kQualityIcon));
  };
  const auto digits = [&cell] {
    return static_cast<const NumberBar*>(cell.FindByName(ComposeFuWenCell::kLevelDigits));
  };

  struct Case {
    RuneGRecord rune;
    std::string_view picture;
    std::string_view level;
  };
  for (const Case& c : {Case{Rune(0, 0, 0, 1), "fuwen_0_0", "1"},
                        {Rune(0, 0, 1, 3), "fuwen_0_1", "3"},
                        {Rune(0, 3, 0, 10), "fuwen_3_0", "10"}}) {
    cell.SetData(c.rune);
    ASSERT_TRUE(quality() && digits());
    EXPECT_EQ(quality()->PicturePath(), ResPath::GetFuWenG(std::string(c.picture)));
    EXPECT_EQ(quality()->BoundsOnScreen().Center(), cell.BoundsOnScreen().Center());
    EXPECT_TRUE(quality()->IsVisible());
    EXPECT_EQ(digits()->ShownText(), c.level);
    EXPECT_TRUE(digits()->IsVisible());
    EXPECT_EQ(count(ComposeFuWenCell::kQualityIcon), 1) << c.level;
    EXPECT_EQ(count(ComposeFuWenCell::kLevelDigits), 1) << c.level;
  }
  // The digits stand in the bottom-right corner, at four fifths of their size.
  const Rect corner = digits()->BoundsOnScreen();
  EXPECT_FLOAT_EQ(digits()->Scale().x, 0.8F);
  EXPECT_GT(corner.Right(), cell.BoundsOnScreen().Center().x);
  EXPECT_LT(corner.Top(), cell.BoundsOnScreen().Center().y);

  cell.SetRightBottomTexVisible(false);
  EXPECT_FALSE(digits()->IsVisible());
  EXPECT_TRUE(quality()->IsVisible());
  cell.SetRightBottomTexVisible(true);
  EXPECT_TRUE(digits()->IsVisible());

  // A rune the table does not know, an empty cell and a closed cell show no rune.
  cell.SetData(Rune(0, 0, 0, 999));
  EXPECT_FALSE(quality()->IsVisible() || digits()->IsVisible());
  cell.SetData(Rune(0, 0, 0, 2));
  cell.ClearData();
  EXPECT_FALSE(quality()->IsVisible() || digits()->IsVisible());
  cell.SetOpen(false);
  {
    const ExpectedLog refused("BaseCell not open");
    cell.SetData(Rune(0, 0, 0, 2));
  }
  EXPECT_FALSE(cell.HasData());
  cell.SetOpen(true);
}

// The first pick into an empty selection fills the slots with level-1 runes of its type and
// quality, the pick itself only when it is one of them; later picks replace the tapped slot alone.
// Compose asks for three runes and confirms before using one above level 3.
TEST_F(FuWenGTest, TheComposePopUpFillsItsSlotsAndSendsThreeBagIndices) {
  Push(Msg(RUNE_SYSTEM_INFO_TYPE_ALL_BAG_INFO,
           {Rune(0, 0), Rune(1, 0), Rune(2, 1), Rune(3, 0, 0, 4), Rune(4, 0), Rune(5, 0)}));
  Ctrl().OpenCompserView();
  ASSERT_TRUE(WaitFor([] { return IsShown("FuWenGComposeView/btn_compound"); }, 5));
  FuWenGComposeView& view = Ctrl().GetComposeView();
  const auto pick = [&view](int slot, const RuneGRecord& rune) {
    view.ComposeCellCallBack(slot);
    view.SetStuffCellDataList(rune);
  };
  const auto slots = [] {
    std::vector<int> indices;
    for (const auto& [slot, rune] : Data().GetComposeData()) indices.push_back(rune.index);
    return indices;
  };
  const auto last_compose = [this] {
    const std::optional<CSRuneGSystemReq> sent = Sent().Last<CSRuneGSystemReq>();
    return sent && sent->info_type == RUNE_SYSTEM_REQ_TYPE_COMPOSE
               ? std::tuple(sent->param1, sent->param2, sent->param3)
               : std::tuple(-1, -1, -1);
  };

  pick(2, Rune(3, 0, 0, 4));
  EXPECT_EQ(slots(), (std::vector<int>{0, 1, 4})) << "a level-4 pick places its level-1 kin";
  pick(3, Rune(2, 1));
  EXPECT_EQ(slots(), (std::vector<int>{0, 1, 2})) << "a later pick replaces its slot alone";
  view.ComposeHandler();
  EXPECT_EQ(last_compose(), std::tuple(0, 1, 2));

  Sent().Clear();
  pick(1, Rune(3, 0, 0, 4));
  view.ComposeHandler();
  EXPECT_EQ(CountSent(RUNE_SYSTEM_REQ_TYPE_COMPOSE), 0U) << "a rune above level 3 asks first";
  ASSERT_TRUE(WaitFor([] { return IsShown("Alert/btn_ok"); }, 2));
  Tap("Alert/btn_ok");
  EXPECT_EQ(last_compose(), std::tuple(3, 1, 2));

  // A type with one level-1 rune fills one slot, and compose then names what is missing.
  Sent().Clear();
  view.ComposeReset();
  pick(2, Rune(2, 1));
  EXPECT_EQ(slots(), std::vector<int>{2});
  view.ComposeHandler();
  EXPECT_EQ(CountSent(RUNE_SYSTEM_REQ_TYPE_COMPOSE), 0U);
  Wait(0.1);
  EXPECT_TRUE(Shows(Lang(fuwen_g_text::kModule, "NotEquip")));
}

}  // namespace
}  // namespace corvanth
