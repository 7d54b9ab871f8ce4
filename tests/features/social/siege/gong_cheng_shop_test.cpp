/*
 * Drives the siege shop as a player would: server messages are pushed in, tabs and buttons are
 * tapped by node path, and results are read from texts, colours and sent requests. SetUp deals the
 * exact cost of one good and pushes goods for three tabs, but leaves the window shut until a test
 * calls OpenShop. A push or deal needs a Step before its effect is read, and a tap that opens a
 * dialog needs a Wait. Purchases pass through the shared Alert dialog, so the request is looked
 * for after its btn_ok is tapped.
 */
#include <string>
#include <vector>

#include "engine/nodes/label.h"
#include "features/social/siege/gong_cheng_ctrl.h"
#include "features/social/siege/gong_cheng_shop_skill_page.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/items/item_catalogue.h"
#include "player/items/item_data.h"
#include "support/item_fixture.h"
#include "ui/text/markup.h"
#include "ui/widgets/scroll_view.h"

namespace corvanth {
namespace {

constexpr int kWrit = 41001;
constexpr int kCost = 4;

// Leaving out bought keeps buy_count unset, which is not the same as a count of 0. With the limit
// of 3, a bought of 1 leaves 2.
GczShopGoods Goods(int weapon_id, std::string name, std::optional<int> bought = {}) {
  return {.weapon_id = weapon_id,
          .name = std::move(name),
          .desc = "A good of the siege.",
          .bg_res = "1",
          .stuff_item_id = kWrit,
          .stuff_item_num = kCost,
          .monster_id = 11,
          .buy_times = 3,
          .buy_count = bought};
}

class GongChengShopTest : public ItemTest {
 protected:
  void SetUp() override {
    ItemTest::SetUp();
    HoldWrits(kCost);
    std::vector<GczShopGoods> skills;
    for (int seq = 21; seq <= 22; ++seq) skills.push_back(Goods(seq, Format("Skill %d", seq)));
    Push(SCGCZShopInfo{.change_list = {Goods(1, "Keep Warden"), Goods(2, "Banner Knight", 1)},
                       .weapon_list = {Goods(11, "Battering Ram")},
                       .skill_list = skills});
    Step();
  }

  // Deals under key 0 each time, so a later count takes the place of the earlier one: 4 and then 3
  // shows as 3/4, not 7/4.
  void HoldWrits(int count) { Deal({{0, {.item_id = kWrit, .num = count}}}); }

  void OpenShop(std::string_view tab = {}) {
    GongChengCtrl::Instance().OpenNpcShopView();
    Wait(0.5);
    if (!tab.empty()) Tap(Format("GongChengNpcShopView/\"%s\"", tab));
    Wait(0.2);
  }

  static const Label& LabelAt(std::string_view path) {
    // The path must lead to an existing Label, because the result of the cast is dereferenced at
    // once.
    return *dynamic_cast<const Label*>(FindNode(path));
  }

  static std::string TabName(int index) {
    // Tab indexes count from 1 and the language list from 0, so index 1 reads entry 0.
    return LangList("Activity", "GongChengShopTabGrop").at(static_cast<size_t>(index - 1));
  }
};

// A long row of goods stays where it stands under a drag, and its buy buttons still answer.
TEST_F(GongChengShopTest, TheGoodsRowIsNotDraggedAbout) {
  std::vector<GczShopGoods> shapes;
  for (int seq = 1; seq <= 8; ++seq) shapes.push_back(Goods(seq, Format("Shape %d", seq)));
  Push(SCGCZShopInfo{.change_list = shapes});
  Step();
  OpenShop();
  // The list is the scroll view that holds the first row.
  ScrollView* list = nullptr;
  // Climbs from the first row through its parents and stops at the nearest ScrollView; if there is
  // none, list stays null and the assert ends the test.
  for (Node* node = FindNode("GongChengNpcShopView/ph_bianshen_list_1"); node && !list;
       node = node->Parent()) {
    list = dynamic_cast<ScrollView*>(node);
  }
  ASSERT_NE(list, nullptr);
  ASSERT_GT(list->MaxOffset(), 0) << "the row must be longer than its view";
  const Rect box = list->BoundsOnScreen();
  const Vec2 middle = box.Center();
  // Drags leftwards at mid-height from 90% to 10% of the width, so a view 500 wide gets a pull of
  // 400. The wait lets any movement finish before the offset is read.
  Play(Format("drag %d %d %d %d\nwait 0.5", static_cast<int>(box.x + box.width * 0.9),
              static_cast<int>(middle.y), static_cast<int>(box.x + box.width * 0.1),
              static_cast<int>(middle.y)));
  EXPECT_EQ(list->Offset(), 0);
  Tap("GongChengNpcShopView/ph_bianshen_list_1/btn_buy_now");
  EXPECT_TRUE(WaitFor([] { return IsShown("Alert/rich_dialog"); }, 2));
}

// Exactly the cost is enough; one short is not; an item change redraws an open shop.
TEST_F(GongChengShopTest, CostsTurnRedOneShortOfTheNumberNeeded) {
  OpenShop();
  const std::string cost = "GongChengNpcShopView/ph_bianshen_list_1/text_task_cost";
  ASSERT_TRUE(IsShown(cost));
  EXPECT_EQ(TextOf(cost), "4/4");
  EXPECT_EQ(LabelAt(cost).Style().color, COLOR3B::GREEN);
  HoldWrits(kCost - 1);
  Step(2);
  EXPECT_EQ(TextOf(cost), "3/4");
  EXPECT_EQ(LabelAt(cost).Style().color, COLOR3B::RED);

  Tap(Format("GongChengNpcShopView/\"%s\"", TabName(GongChengData::SKILL)));
  Wait(0.2);
  const std::string skill_cost = "GongChengNpcShopView/ph_skill_grid_0/text_cost_number";
  // This tab shows only the number needed, so the colour alone tells that 3 held is short of 4.
  EXPECT_EQ(TextOf(skill_cost), "4");
  EXPECT_EQ(LabelAt(skill_cost).Style().color, COLOR3B::RED);
  HoldWrits(kCost);
  Step(2);
  EXPECT_EQ(LabelAt(skill_cost).Style().color, COLOR3B::GREEN);
}

// A good never bought leaves its whole limit; one dialog per tab, buying the good picked last.
TEST_F(GongChengShopTest, TheDialogTellsWhatIsLeftAndBuysThePickLastOnce) {
  OpenShop();
  Tap("GongChengNpcShopView/ph_bianshen_list_1/btn_buy_now");
  Wait(0.3);
  const std::string writ_name = ItemData::GetItemConfig(kWrit)->name;
  EXPECT_EQ(
      PlainTextOf(TextOf("Alert/rich_dialog")),
      PlainTextOf(Lang("FuBen", "GongChengShopBuyAlertTips", writ_name + "x4", "Keep Warden", 3)));
  // The first good is cancelled so that a dialog still holding it would be caught: the request
  // would then carry item_seq 1 instead of 2.
  Tap("Alert/btn_cancel");
  Wait(0.3);
  Sent().Clear();
  Tap("GongChengNpcShopView/ph_bianshen_list_2/btn_buy_now");
  Wait(0.3);
  EXPECT_NE(TextOf("Alert/rich_dialog").find("Banner Knight"), std::string::npos);
  EXPECT_NE(TextOf("Alert/rich_dialog").find(" 2"), std::string::npos) << "3 less the 1 bought";
  Tap("Alert/btn_ok");
  Wait(0.3);
  ASSERT_EQ(Sent().Count<CSGCZBuyWeaponReq>(), 1);
  EXPECT_EQ(Sent().Last<CSGCZBuyWeaponReq>()->item_seq, 2);
  EXPECT_EQ(Sent().Last<CSGCZBuyWeaponReq>()->num, 1);
}

TEST_F(GongChengShopTest, TheSkillGridShowsOneToggleAPageAndHidesEmptyCells) {
  OpenShop(TabName(GongChengData::SKILL));
  for (int toggle = 0; toggle < GongChengShopSkillPage::kToggles; ++toggle) {
    EXPECT_EQ(IsShown(Format("GongChengNpcShopView/toggle_radio%d", toggle)), toggle < 2) << toggle;
  }
  // Cells count from 0, so cell 1 holds the second skill, whose seq of 22 must come back in the
  // request below.
  EXPECT_EQ(TextOf("GongChengNpcShopView/ph_skill_grid_1/text_skill_name"), "Skill 22");
  EXPECT_FALSE(IsShown("GongChengNpcShopView/ph_skill_grid_2")) << "no good in the third cell";

  Sent().Clear();
  Tap("GongChengNpcShopView/ph_skill_grid_1");
  Wait(0.3);
  Tap("Alert/btn_ok");
  Wait(0.3);
  ASSERT_TRUE(Sent().Last<CSGCZBuyWeaponReq>());
  EXPECT_EQ(Sent().Last<CSGCZBuyWeaponReq>()->item_seq, 22);
}

}  // namespace
}  // namespace corvanth
