#include <algorithm>

#include "base/format.h"
#include "features/growth/achievement/achievement_ctrl.h"
#include "features/growth/achievement/achievement_view.h"
#include "features/growth/runes/fu_wen_ctrl.h"
#include "features/growth/runes/fu_wen_text.h"
#include "framework/constants/colors.h"
#include "support/item_fixture.h"
#include "support/text_margins.h"
#include "ui/controls/tabbar.h"
#include "ui/text/rich_text.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

using enum RUNE_SYSTEM_INFO_TYPE;

// Of the shipped table: type 9 is essence, and a rune's colour is its quality + 1.
constexpr int kEssence = 9;

RuneBagRecord Rune(int index, int type, int quality) {
  return {.index = index, .type = type, .quality = quality, .level = 1};
}

class CardDecomposeTest : public ItemTest {
 protected:
  void Open(int floor, std::vector<RuneBagRecord> bag) {
    Push(SCRuneSystemOtherInfo{.pass_layer = floor, .rune_jinghua = 500});
    Push(SCRuneSystemBagInfo{.info_type = RUNE_SYSTEM_INFO_TYPE_ALL_BAG_INFO,
                             .bag_list = std::move(bag)});
    AchievementCtrl::Instance().GetView().Open(AchievementView::HSFJ);
    ASSERT_TRUE(WaitFor([] { return IsShown("AchievementView/btn_fenjie"); }, 5));
    Wait(0.2);
  }
  static bool Ticked(int hook) {
    return IsShown(Format("AchievementView/img_nohint_hook_%d", hook));
  }
  // The bag indexes that the decompose button sends, in one list.
  std::vector<int> Decompose() {
    const size_t before = Sent().All<CSRuneSystemOneKeyDisposeReq>().size();
    Tap("AchievementView/btn_fenjie");
    Wait(0.2);
    std::vector<int> sent;
    const auto all = Sent().All<CSRuneSystemOneKeyDisposeReq>();
    for (size_t batch = before; batch < all.size(); ++batch) {
      sent.insert(sent.end(), all[batch].index_list.begin(), all[batch].index_list.end());
    }
    std::sort(sent.begin(), sent.end());
    return sent;
  }
};

// Nothing the player taps leads to the page: the card group's tabs leave it out, and the console's
// route and the tour open it. No tab is lit while it shows, whichever showed before.
TEST_F(CardDecomposeTest, ThePageHasNoTabAndTheRouteOpensIt) {
  Play("route achievement#shengxiao_xunbao\nuntil AchievementView/btn_draw_one");
  Play("route achievement#heshenluoshu_fenjie\nuntil AchievementView/btn_fenjie");
  const Tabbar* bar = AchievementCtrl::Instance().GetView().GetTabbar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->GetToggleByIndex(AchievementView::HSFJ), nullptr);
  EXPECT_NE(bar->GetToggleByIndex(AchievementView::HSUP), nullptr);
  EXPECT_EQ(bar->GetCurSelectIndex(), 0);
  const std::vector<std::string> stops = Tour::Instance().Names();
  EXPECT_NE(std::ranges::find(stops, "AchievementView.card_decompose"), stops.end());
}

// The default pick: colour 1, colour 2 from floor 32, and every essence rune whatever its colour.
// Sending lets the runes go but leaves the essence line to the server's answer.
TEST_F(CardDecomposeTest, TheDefaultPickFollowsTheFloorAndAlwaysTakesEssence) {
  struct Case {
    int floor;
    bool second;
    std::vector<int> sent;
  };
  for (const Case& c : {Case{31, false, {0, 3}}, Case{32, true, {0, 1, 3}}}) {
    SCOPED_TRACE(c.floor);
    Open(c.floor, {Rune(0, 1, 0), Rune(1, 2, 1), Rune(2, 3, 2), Rune(3, kEssence, 1)});
    EXPECT_TRUE(Ticked(1));
    EXPECT_EQ(Ticked(2), c.second);
    EXPECT_FALSE(Ticked(3));
    const std::string essence = TextOf("AchievementView/rich_has_jinghua");
    EXPECT_NE(essence.find("500"), std::string::npos);
    EXPECT_EQ(Decompose(), c.sent);
    EXPECT_EQ(TextOf("AchievementView/rich_has_jinghua"), essence)
        << "the gain stands until the server answers";
    Tap("AchievementView/btn_close_window");
    Wait(0.2);
  }
}

// Ticking colour 3 and unticking it again leaves its runes out and the essence rune in.
TEST_F(CardDecomposeTest, AHookTickedAndUntickedLeavesItsColourOutAndEssenceIn) {
  Open(10, {Rune(0, 3, 2), Rune(1, 2, 2), Rune(2, kEssence, 1), Rune(3, 1, 0)});
  // A chosen rune wears its mark.
  const auto marked = [](int cell) {
    return IsShown(Format("AchievementView/ph_fenjie_grid_%d/img_effect", cell));
  };
  EXPECT_FALSE(marked(1));
  Tap("AchievementView/layout_hook_3");
  Wait(0.1);
  EXPECT_TRUE(Ticked(3));
  EXPECT_TRUE(marked(1));
  Tap("AchievementView/layout_hook_3");
  Wait(0.1);
  EXPECT_FALSE(Ticked(3));
  EXPECT_FALSE(marked(1));
  EXPECT_EQ(Decompose(), (std::vector<int>{2, 3}));
}

// With nothing picked the button only complains; a new bag reloads the open page.
// Each row starts with a separator, and a rune's attribute stands in the middle of its cell.
TEST_F(CardDecomposeTest, EachRowStartsWithASeparatorAndCentresItsAttributes) {
  std::vector<RuneBagRecord> bag;
  for (int index = 0; index < 6; ++index) bag.push_back(Rune(index, 1 + index % 3, 0));
  Open(10, bag);
  for (int cell = 1; cell <= 6; ++cell) {
    EXPECT_EQ(IsShown(Format("AchievementView/ph_fenjie_grid_%d/img_line", cell)), cell % 4 == 1)
        << cell;
  }
  const Node* desc = FindNode("AchievementView/ph_fenjie_grid_1/rich_fenjie_des");
  ASSERT_NE(desc, nullptr);
  const auto [left, right] = TextMargins(*desc);
  EXPECT_GT(left, 10);
  EXPECT_NEAR(left, right, 2);
}

TEST_F(CardDecomposeTest, AnEmptyPickSendsNothingAndANewBagReloadsThePage) {
  Open(10, {Rune(0, 2, 1)});
  EXPECT_EQ(Decompose(), std::vector<int>{});
  Push(SCRuneSystemBagInfo{.info_type = RUNE_SYSTEM_INFO_TYPE_ALL_BAG_INFO,
                           .bag_list = {Rune(4, 1, 0), Rune(5, 2, 1)}});
  Wait(0.2);
  EXPECT_EQ(Decompose(), std::vector<int>{4});
}

// The card page shares the rune window's question for runes of two attributes: a bag that came
// before the answer leaves out what no longer lies where it was. A name runs straight into its
// level, and the attribute lines read dark brown.
TEST_F(CardDecomposeTest, AConfirmedPickAfterANewBagSendsOnlyRunesStillInPlace) {
  constexpr int kTwoAttrs = 11;
  Open(10, {Rune(0, kTwoAttrs, 0), Rune(1, 1, 0)});
  EXPECT_NE(TextOf("AchievementView/ph_fenjie_grid_1/lbl_fenjie_name").find("RuneLv.1"),
            std::string::npos);
  for (const std::string_view line : {"rich_fenjie_des", "rich_fenjie_des2"}) {
    const auto* rich = dynamic_cast<const RichText*>(
        FindNode(Format("AchievementView/ph_fenjie_grid_1/%s", line)));
    ASSERT_NE(rich, nullptr) << line;
    EXPECT_FALSE(rich->ShownText().empty()) << line;
    EXPECT_EQ(rich->Style().color, COLOR3B::DARK_BROWN) << line;
  }
  const size_t before = Sent().All<CSRuneSystemOneKeyDisposeReq>().size();
  Tap("AchievementView/btn_fenjie");
  ASSERT_TRUE(WaitFor([] { return IsShown("Alert/btn_ok"); }, 2));
  EXPECT_EQ(Sent().All<CSRuneSystemOneKeyDisposeReq>().size(), before);
  Push(SCRuneSystemBagInfo{.info_type = RUNE_SYSTEM_INFO_TYPE_ALL_BAG_INFO,
                           .bag_list = {Rune(0, 2, 0), Rune(1, 1, 0)}});
  Wait(0.2);
  Tap("Alert/btn_ok");
  Wait(0.2);
  const std::optional<CSRuneSystemOneKeyDisposeReq> sent =
      Sent().Last<CSRuneSystemOneKeyDisposeReq>();
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->index_list, std::vector<int>{1});
  EXPECT_EQ(sent->is_need_dispose, 0);
}

// The card window reads type 17 as a plain value where the rune window reads 18 so.
TEST(CardDecomposeText, TheCardPageKeepsSeventeenPlainAndShowsEighteenAsARate) {
  constexpr int kCard = 17;
  EXPECT_EQ(fuwen_text::AttrValue(17, 250, kCard), "250");
  EXPECT_EQ(fuwen_text::AttrValue(18, 250, kCard), "2.5");
  EXPECT_EQ(fuwen_text::AttrValue(17, 250), "2.5");
  EXPECT_EQ(fuwen_text::AttrValue(18, 250), "250");
  EXPECT_EQ(fuwen_text::AttrValue(5, 250, kCard), "250");
}

}  // namespace
}  // namespace corvanth
