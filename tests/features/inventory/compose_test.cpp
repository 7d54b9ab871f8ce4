/*
 * Checks the compose window and the data behind it: how many products the held materials allow,
 * which recipe is chosen when the window opens, and what its buttons send. Deal and Put set the
 * materials, OpenOn or the FunOpen router opens the window on a recipe, and rich_product shows
 * which one is chosen. The make button sends the count in the input field, while the make-all
 * button works out its own from the bag.
 */
#include "features/inventory/compose/compose_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/resources/res_path.h"
#include "player/items/bag_ctrl.h"
#include "player/remind/remind.h"
#include "player/unlock/fun_open.h"
#include "support/item_fixture.h"
#include "support/node_looks.h"

namespace corvanth {
namespace {

// The whetstones form a chain: three rough ones make a fine one, and fine ones are the material of
// the flawless one.
constexpr int kRough = 26100;
constexpr int kFine = 26101;
constexpr int kFlawless = 26102;
constexpr int kPlume = 26218;

class ComposeTest : public ItemTest {
 protected:
  // The window takes an item's place in the recipe list, not its id, so the product is looked up
  // first.
  void OpenOn(int product_id) {
    ComposeCtrl::Instance().Open({}, ComposeData::Instance().GetItemIndexById(product_id));
    Wait(1);
  }
};

TEST_F(ComposeTest, MaximumCountsAllFourMaterials) {
  const ComposeData& data = ComposeData::Instance();
  FunOpen::Instance().ForceOpenFunByName("compose");
  Deal({{0, {26300, 200}}, {1, {26905, 9}}, {2, {26110, 12}}});
  // Three of the four materials are there; the missing fourth alone brings the maximum down to 0.
  EXPECT_EQ(data.ComposeMaxNum(kPlume), 0);
  Put(3, {27010, 9});
  EXPECT_EQ(data.ComposeMaxNum(kPlume), 4);
  Put(3, {27010, 2});
  // The scarcest material decides. Two of the last one allow two, though the others would do for
  // four.
  EXPECT_EQ(data.ComposeMaxNum(data.GetComposeSeq(kPlume)), 2);
  EXPECT_EQ(data.ComposeMaxNum(0), 0);
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::compose_gemstone), 0);
  // The reminder is recounted some frames after the bag changes, so it is read only after these
  // steps.
  Step(2);
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::compose_suit), 1);
}

// 750 rough whetstones make 750 / 3 = 250 fine ones. The input field stops at 99 and says so,
// while make-all sends the full 250 in one request.
TEST_F(ComposeTest, CountIsCappedButMakeAllIsNot) {
  Deal({{0, {kRough, 750}}});
  OpenOn(kFine);
  Play("until rich_product Fine Whetstone\ntap layout_input_bg\ntap NumKeypad/btn_ok");
  EXPECT_EQ(TextOf("layout_input_bg"), "99");
  EXPECT_TRUE(Shows("That is the most you can do at once."));
  Tap("btn_hecheng");
  EXPECT_EQ(Sent().Last<CSItemCompose>()->num, 99);
  Tap("btn_zuida");
  EXPECT_EQ(Sent().Last<CSItemCompose>()->num, 250);
  EXPECT_EQ(Sent().Last<CSItemCompose>()->product_seq,
            ComposeData::Instance().GetComposeSeq(kFine));

  int lacking = 0;
  const Token offer = GlobalEventSystem::Bind(KnapsackEventType::KNAPSACK_LECK_ITEM,
                                              [&](int item_id, int) { lacking = item_id; });
  // Two are one short of a single product, so make-all reports the lacking item instead of sending
  // a request, and the count stays at 2.
  Put(0, {kRough, 2});
  Tap("btn_zuida");
  EXPECT_EQ(lacking, kRough);
  EXPECT_EQ(Sent().Count<CSItemCompose>(), 2);
}

// Only a material's held count turns red while it is short; "/needed" stays white.
TEST_F(ComposeTest, AMaterialColoursItsHeldCountAlone) {
  Deal({{0, {kRough, 2}}});
  OpenOn(kFine);
  Play("until rich_product Fine Whetstone");
  const Node* slot = FindNode("ph_stuff_1");
  ASSERT_TRUE(slot);
  EXPECT_EQ(looks::ColorOfWords(*slot, "2"), (Color{0xff, 0, 0}));
  EXPECT_EQ(looks::ColorOfWords(*slot, "/3"), COLOR3B::WHITE);
  // Five held against three needed: the slot found before is redrawn in place, and its count turns
  // white.
  Put(0, {kRough, 5});
  Wait(0.1);
  EXPECT_EQ(looks::ColorOfWords(*slot, "5"), COLOR3B::WHITE);
}

TEST_F(ComposeTest, RecipeThatLeavesTheFilteredListIsNotReplacedByAnother) {
  Deal({{0, {kRough, 3}}, {1, {kFine, 3}}});
  OpenOn(kFlawless);
  Play("tap btn_bg_checkbox\nwait 0.2\nuntil rich_product Flawless");
  EXPECT_TRUE(IsShown("img_checkbox_hook"));
  // Without fine whetstones the flawless recipe drops out of the filtered list. The fine recipe
  // can still be made from the three rough ones, yet it must not be chosen silently, or the next
  // tap would make something the player never picked.
  Put(1, {});
  Play("until rich_product Choose a recipe\ntap btn_hecheng\ntap btn_zuida");
  EXPECT_EQ(Sent().Count<CSItemCompose>(), 0);
}

TEST_F(ComposeTest, ARoutedItemIsTakenForAProductUnlessItIsMarkedAsAMaterial) {
  FunOpen& router = FunOpen::Instance();
  router.ForceOpenFunByName("compose");
  router.OpenViewByName(GuideModuleName::Compose, {}, {.item_id = kFine});
  Play("until rich_product Fine Whetstone");
  // The same item now stands for a material, so the router picks the recipe that uses it up.
  router.OpenViewByName(GuideModuleName::Compose, {}, {.item_id = kFine, .is_stuff = true});
  Play("until rich_product Flawless");
}

// The window opens at the right group, but the recipe itself is left for the player to choose.
TEST_F(ComposeTest, SuitRecipesAreNeverChosenForThePlayer) {
  OpenOn(kPlume);
  EXPECT_TRUE(Shows("Men's Suits"));
  EXPECT_EQ(TextOf("rich_product"), "Choose a recipe");
}

// Dismantling sends the same request; its notice follows only when something can be dismantled.
TEST_F(ComposeTest, DismantlingSaysSoOnlyWhenItCan) {
  constexpr int kDismantled = 22738;
  OpenOn(26110);
  // The request goes out even with nothing to dismantle; the notice alone depends on the bag.
  Play("until rich_product Star Crystal\ntap btn_hecheng");
  EXPECT_EQ(Sent().Last<CSItemCompose>()->num, 1);
  EXPECT_FALSE(Shows("Dismantling..."));
  Put(0, {kDismantled, 2});
  Play("wait 0.1\ntap btn_hecheng");
  EXPECT_EQ(Sent().Count<CSItemCompose>(), 2);
  EXPECT_TRUE(Shows("Dismantling..."));
  EXPECT_EQ(Sent().Last<CSItemCompose>()->compose_type, 0);
}

// A task's ticket link opens the items tab on the first recipe of its passes group, whose product
// sits on the large cell's own background.
TEST_F(ComposeTest, ATicketLinkChoosesTheFirstPass) {
  FunOpen& router = FunOpen::Instance();
  router.ForceOpenFunByName("compose");
  router.OpenViewByName(GuideModuleName::ComposeTicket);
  Play("until rich_product Boss Challenge Writ");
  EXPECT_THAT(looks::PicturesUnder(*FindNode("ph_product")),
              testing::Contains(ResPath::GetCommon("cell_100")));
}

}  // namespace
}  // namespace corvanth
