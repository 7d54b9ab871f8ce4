/*
 * Tests equipment and beast synthesis at two levels. SynthesisTest asks the recipe data directly:
 * which recipe a target has, what chance a number of pieces gives, and which knapsack or worn
 * pieces may be used. SynthesisTabTest deals items, opens a tab on its first target, taps the
 * slots and buttons, and compares the request sent. A material is known throughout by one index:
 * its grid in the knapsack, or 10000 plus its grid when it is worn. Items must be dealt or worn
 * before a target is chosen or a picker opened, except where a late arrival is the point of the
 * test.
 */
#include <vector>

#include "base/format.h"

#include "features/growth/equipment/equipment_ctrl.h"
#include "features/growth/equipment/equipment_data.h"
#include "features/growth/equipment/equipment_view.h"
#include "features/growth/equipment/hecheng_picker_view.h"
#include "framework/scene_events.h"
#include "player/role/role_data.h"
#include "protocol/forge.h"
#include "protocol/shen_shou.h"
#include "support/item_fixture.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

// Shipped ids. Red pieces for anyone: the helm of order 11, the greaves and the ring of order 11,
// the pendant of orders 11 and 12; and the orange pendant of order 10.
constexpr int kHelm11 = 564;
constexpr int kGreaves11 = 2564;
constexpr int kRing11 = 8564;
constexpr int kOrangeHelm11 = 563;
constexpr int kPendant11 = 6564;
constexpr int kPendant12 = 6570;
constexpr int kRing12 = 8570;
constexpr int kOrangePendant10 = 6557;
// Pink pendants: the special synthesis makes them.
constexpr int kPinkPendant11 = 6565;
constexpr int kPinkPendant12 = 6571;
// An orange mask and the swordsman's red mail of order 1: their ids differ by 10000.
constexpr int kOrangeMask = 11104;
constexpr int kMail1 = 1104;
constexpr int kEmber = 26674;  // The extra item of the equipment recipes.
constexpr int kAmberHorn = 40104;
// Counted among the worn grids, so the worn pendant has the index 10006.
constexpr int kPendantGrid = 6;
// Every synthesis tab is open, and the common tab shows orders 8 to 12. It differs from the
// fixture's level, so that the unlock rules hear of it.
constexpr int kLevel = 399;

// The star level counts only with has_param set. Tests that need a piece without parameters build
// the wrapper by hand.
ItemDataWrapper Piece(int item_id, int stars) {
  ItemDataWrapper piece{.item_id = item_id, .num = 1, .has_param = 1};
  piece.param.star_level = stars;
  return piece;
}

// Reduces candidates to their indexes, so that a test can compare them without regard to the rest
// of the material.
std::vector<int> IndexesOf(const std::vector<HechengMaterial>& materials) {
  std::vector<int> indexes;
  for (const HechengMaterial& material : materials) indexes.push_back(material.Index());
  return indexes;
}

class SynthesisTest : public ItemTest {
 protected:
  void SetUp() override {
    ItemTest::SetUp();
    // Set before the event below, so that whatever answers the event already finds this level.
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, kLevel);
    GlobalEventSystem::Fire(MainUIEventType::MAINUI_OPEN_COMLETE);
  }

  // The data is shared with the views, so what a test finds here is what the tabs and pickers work
  // from.
  static EquipSynthesis& Hecheng() { return EquipmentData::Instance().hecheng; }
};

TEST_F(SynthesisTest, RecipesWhoseOldKeysCollideAreBothFound) {
  // Star count × 10000 + id gives 21104 for both.
  const EquipComposeRecipeRow* mask = Hecheng().GetEquinHechengItemData(1, kOrangeMask);
  const EquipComposeRecipeRow* mail = Hecheng().GetEquinHechengItemData(2, kMail1);
  ASSERT_NE(mask, nullptr);
  ASSERT_NE(mail, nullptr);
  EXPECT_EQ(mask->compose_equip_id, kOrangeMask);
  EXPECT_EQ(mail->compose_equip_id, kMail1);
  EXPECT_EQ(mail->order, 1);
  // The mask has a one-star recipe only. Star count and id must both match, so the mail's recipe
  // must not come back in its place.
  EXPECT_EQ(Hecheng().GetEquinHechengItemData(2, kOrangeMask), nullptr);
}

TEST_F(SynthesisTest, TheChanceFollowsTheNumberOfPieces) {
  struct Case {
    int star, type, placed, chance;
  };
  // Three pieces give 70, four 85 and five 100. Three-star targets of type 4 are the exception,
  // certain with three pieces. The last two rows show that neither three stars nor type 4 is
  // enough alone.
  for (const Case& c : {Case{2, 1, 1, 0}, Case{2, 1, 2, 0}, Case{2, 1, 3, 70}, Case{2, 1, 4, 85},
                        Case{2, 1, 5, 100}, Case{3, 4, 2, 0}, Case{3, 4, 3, 100}, Case{3, 1, 3, 70},
                        Case{2, 4, 3, 70}}) {
    EXPECT_EQ(EquipSynthesis::GetEquineSuccessProbability(c.star, c.type, c.placed), c.chance)
        << c.star << " stars, type " << c.type << ", " << c.placed << " placed";
  }
  // The number of pieces that makes success certain, in agreement with the chances above.
  EXPECT_EQ(EquipSynthesis::GetEquineSuccessItemNum(3, 4), 3);
  EXPECT_EQ(EquipSynthesis::GetEquineSuccessItemNum(3, 1), 5);
}

TEST_F(SynthesisTest, ACommonRecipeTakesKnapsackPiecesOfItsFamilyStarsAndGrade) {
  // has_param is left unset, so this piece has no star level to offer a recipe that needs one
  // star.
  ItemDataWrapper bare{.item_id = kHelm11, .num = 1};
  Deal({{0, Piece(kHelm11, 1)},
        {1, Piece(kGreaves11, 1)},     // Any part up to the weapon will do.
        {2, Piece(kRing11, 1)},        // Not of the family.
        {3, Piece(kHelm11, 0)},        // One star short.
        {4, bare},                     // Without parameters: no stars.
        {5, Piece(kOrangeHelm11, 1)},  // Another colour.
        {6, Piece(kHelm11, 1)}});
  // Fits in every respect but is worn, and a common recipe takes pieces from the knapsack alone.
  Wear(0, Piece(kHelm11, 1));
  const EquipComposeRecipeRow* helm = Hecheng().GetEquinHechengItemData(2, kHelm11);
  ASSERT_NE(helm, nullptr);
  // The second argument lists indexes already placed. Grid 6 would qualify otherwise, so its
  // absence below comes from this list.
  const auto candidates = Hecheng().GetHechengEquipmentItemList(*helm, {6});
  ASSERT_TRUE(candidates.has_value());
  EXPECT_THAT(IndexesOf(*candidates), testing::UnorderedElementsAre(0, 1));

  // An ornament stands alone.
  const EquipComposeRecipeRow* ring = Hecheng().GetEquinHechengItemData(2, kRing11);
  ASSERT_NE(ring, nullptr);
  // For a ring target the helms and greaves drop out, and just the one-star ring in grid 2 is
  // left.
  EXPECT_THAT(IndexesOf(*Hecheng().GetHechengEquipmentItemList(*ring, {})),
              testing::ElementsAre(2));
}

TEST_F(SynthesisTest, ASpecialRecipeListsEachPieceOnceWithTheRequirementsStillOpen) {
  ItemDataWrapper bare{.item_id = kPendant12, .num = 1};
  // Grid 2 is a ring, not a pendant, and grid 3 is one star short, so neither should be listed.
  Deal({{0, Piece(kPendant12, 2)}, {1, bare}, {2, Piece(kRing12, 2)}, {3, Piece(kPendant12, 1)}});
  Wear(kPendantGrid, Piece(kPendant12, 2));
  const JzSzComposeRow* recipe = Hecheng().GetHechengSpecialCfg(kPinkPendant12, 3);
  ASSERT_NE(recipe, nullptr);
  // Three pieces are needed, hence the requirements 1, 2 and 3 in the lists below.
  ASSERT_EQ(recipe->consume_equip_count, 3);

  const auto all = Hecheng().GetSpecialHechengEquipmentItemList(*recipe, {});
  ASSERT_TRUE(all.has_value());
  // A piece without parameters stays; the worn pendant comes as 10000 + its grid.
  ASSERT_THAT(IndexesOf(*all), testing::UnorderedElementsAre(0, 1, 10000 + kPendantGrid));
  for (const HechengMaterial& material : *all) {
    // Each piece can fill any of the three requirements, but comes as one entry carrying all of
    // them rather than as three entries.
    EXPECT_THAT(material.type_list, testing::ElementsAre(1, 2, 3)) << material.Index();
  }

  // Placing the worn pendant for requirement 2 uses up both: the piece leaves the list, and the
  // others keep requirements 1 and 3.
  const auto rest = Hecheng().GetSpecialHechengEquipmentItemList(
      *recipe, {{.index = 10000 + kPendantGrid, .type_index = 2}});
  ASSERT_THAT(IndexesOf(*rest), testing::UnorderedElementsAre(0, 1));
  for (const HechengMaterial& material : *rest) {
    EXPECT_THAT(material.type_list, testing::ElementsAre(1, 3));
  }
}

TEST_F(SynthesisTest, AWornPieceIsAMaterialOnlyOfItsOwnPart) {
  Wear(kPendantGrid, Piece(kPendant11, 2));
  Wear(0, Piece(kHelm11, 1));
  const JzSzComposeRow* pendant = Hecheng().GetHechengSpecialCfg(kPinkPendant11, 2);
  ASSERT_NE(pendant, nullptr);
  // Both pieces are worn, yet only the pendant matches the part being made; the helm at grid 0
  // stays out.
  EXPECT_THAT(IndexesOf(*Hecheng().GetSpecialHechengEquipmentItemList(*pendant, {})),
              testing::ElementsAre(10000 + kPendantGrid));
  const EquipComposeRecipeRow* helm = Hecheng().GetEquinHechengItemData(2, kHelm11);
  // The worn helm has the right id and star, but the knapsack is empty, so the list exists and
  // holds nothing.
  EXPECT_TRUE(Hecheng().GetHechengEquipmentItemList(*helm, {})->empty());
}

// Opening a picker for a target without a recipe must not leave the last target's pieces there.
TEST_F(SynthesisTest, APickerForATargetWithoutARecipeOffersNothing) {
  Deal({{0, Piece(kHelm11, 1)}});
  Push(SCShenshouBackpackInfo{
      {{.index = 0, .item_id = kAmberHorn}, {.index = 1, .item_id = kAmberHorn}}});
  EquipmentCtrl& forge = EquipmentCtrl::Instance();

  // The two-star helm has a recipe, so this first opening fills the picker with a piece that the
  // second could wrongly keep.
  forge.HeChengUpLevelBagOpen({.target = {kHelm11, 2, 1}});
  Wait(0.5);
  EXPECT_TRUE(IsShown("EquipmentUpLevelBagView/ph_bag_item"));
  EXPECT_FALSE(IsShown("EquipmentUpLevelBagView/lbl_bag_empty"));
  // Closes the picker, so that the next call is a real reopening.
  Play("key escape");
  // There is no recipe for this helm with seven stars, so the empty label must replace the piece
  // still held in the knapsack.
  forge.HeChengUpLevelBagOpen({.target = {kHelm11, 7, 1}});
  Wait(0.5);
  EXPECT_TRUE(IsShown("EquipmentUpLevelBagView/lbl_bag_empty"));
  EXPECT_FALSE(IsShown("EquipmentUpLevelBagView/ph_bag_item"));

  // The beast picker is a separate view fed from its own backpack, so it gets the same pair of
  // checks.
  forge.SSHeChengUpLevelBagOpen({.target = {kAmberHorn, 1, 6}});
  Wait(0.5);
  EXPECT_TRUE(IsShown("SSEquipmentUpLevelBagView/ph_bag_item"));
  Play("key escape");
  forge.SSHeChengUpLevelBagOpen({.target = {kAmberHorn, 7, 6}});
  Wait(0.5);
  EXPECT_TRUE(IsShown("SSEquipmentUpLevelBagView/lbl_bag_empty"));
  EXPECT_FALSE(IsShown("SSEquipmentUpLevelBagView/ph_bag_item"));
}

TEST_F(SynthesisTest, APickAskedAgainWhileThePickerLoadsIsTheOneDrawn) {
  Deal({{0, Piece(kHelm11, 1)}});
  Push(SCShenshouBackpackInfo{{{.index = 0, .item_id = kAmberHorn}}});
  EquipmentCtrl& forge = EquipmentCtrl::Instance();
  forge.HeChengUpLevelBagOpen({.target = {kHelm11, 2, 1}});
  // No wait comes between the two calls, so the second reaches a picker that is still loading. The
  // first target would show a piece and the second shows none, so the empty label tells which one
  // was drawn.
  forge.HeChengUpLevelBagOpen({.target = {kHelm11, 7, 1}});
  forge.SSHeChengUpLevelBagOpen({.target = {kAmberHorn, 1, 6}});
  forge.SSHeChengUpLevelBagOpen({.target = {kAmberHorn, 7, 6}});
  Wait(0.5);
  EXPECT_TRUE(IsShown("EquipmentUpLevelBagView/lbl_bag_empty"));
  EXPECT_TRUE(IsShown("SSEquipmentUpLevelBagView/lbl_bag_empty"));
}

// The first target of the common tab: a three-star red pendant of order 12, from two-star ones.
class SynthesisTabTest : public SynthesisTest {
 protected:
  void DealPendants(int count) {
    std::map<int, ItemDataWrapper> grids;
    // Fills grids 0 to count - 1. Grid 10 is then assigned the extra item, so the count has to
    // stay at 10 or below or a pendant would be overwritten.
    for (int grid = 0; grid < count; ++grid) grids[grid] = Piece(kPendant12, 2);
    // Exactly the three that the recipe asks for, so the extra item does not hold back the compose
    // button.
    grids[10] = {.item_id = kEmber, .num = 3};
    Deal(std::move(grids));
  }

  // From a closed window: a tab that is shown already keeps its panel.
  void ChooseTarget(std::string_view route) {
    EquipmentCtrl::Instance().GetView().Close();
    Play(Format("route equipment#%s\ntap ph_part_1", route));
  }
};

TEST_F(SynthesisTabTest, BelowCertaintyASynthesisAsksFirst) {
  struct Case {
    int pieces;
    bool asks;
    std::vector<int> sent;
  };
  // Three pieces give a 70% chance, so an alert comes first; five give 100% and the request goes
  // at once. Unused places are sent as -1.
  for (const Case& c : {Case{3, true, {0, 1, 2, -1, -1}}, Case{5, false, {0, 1, 2, 3, 4}}}) {
    DealPendants(c.pieces);
    ChooseTarget("equipment_hecheng_one");
    Sent().Clear();
    Play("tap btn_hecheng_onekey\ntap btn_hecheng_compose");
    EXPECT_EQ(IsShown("Alert/btn_ok"), c.asks) << c.pieces;
    if (c.asks) {
      // Nothing may leave before the player confirms.
      EXPECT_EQ(Sent().Count<CSEquipComposeOperaReq>(), 0);
      Tap("Alert/btn_ok");
    }
    const auto sent = Sent().Last<CSEquipComposeOperaReq>();
    ASSERT_TRUE(sent.has_value()) << c.pieces;
    EXPECT_EQ(sent->compose_id, kPendant12);
    // The star count of the target, not that of the two-star pieces put in.
    EXPECT_EQ(sent->best_attr_num, 3);
    EXPECT_EQ(
        (std::vector{sent->param_1, sent->param_2, sent->param_3, sent->param_4, sent->param_5}),
        c.sent);
    // The slots are empty again.
    EXPECT_EQ(TextOf("ph_hecheng_chance"), "0%");
  }
}

TEST_F(SynthesisTabTest, TwoPiecesSendNothing) {
  // Two pieces leave the chance at 0, so the tap sends no request and does not even ask.
  DealPendants(2);
  ChooseTarget("equipment_hecheng_one");
  Sent().Clear();
  Play("tap btn_hecheng_onekey\ntap btn_hecheng_compose");
  EXPECT_EQ(Sent().Count<CSEquipComposeOperaReq>(), 0);
  EXPECT_FALSE(IsShown("Alert/btn_ok"));
  EXPECT_EQ(TextOf("ph_hecheng_chance"), "0%");
}

// An emptied slot's piece is offered again, and no piece is placed twice.
TEST_F(SynthesisTabTest, OneKeyAddRefillsAnEmptiedSlotWithItsOwnPiece) {
  // With exactly three pendants there is no spare: the emptied slot can be refilled only by the
  // piece just taken out. A piece offered twice would show as a repeated grid in the request.
  DealPendants(3);
  ChooseTarget("equipment_hecheng_one");
  Play(
      "tap btn_hecheng_onekey\ntap ph_hecheng_slot_2\ntap btn_hecheng_onekey\n"
      "tap btn_hecheng_compose\ntap Alert/btn_ok");
  const auto sent = Sent().Last<CSEquipComposeOperaReq>();
  ASSERT_TRUE(sent.has_value());
  EXPECT_EQ(
      (std::vector{sent->param_1, sent->param_2, sent->param_3, sent->param_4, sent->param_5}),
      (std::vector{0, 1, 2, -1, -1}));
}

// The extra item arriving while the recipe shows rewrites its count and frees the button.
TEST_F(SynthesisTabTest, TheExtraItemsCountFollowsTheKnapsack) {
  std::map<int, ItemDataWrapper> grids;
  // Five pieces already make success certain, so the missing extra item is the one thing that
  // keeps the button disabled.
  for (int grid = 0; grid < 5; ++grid) grids[grid] = Piece(kPendant12, 2);
  Deal(std::move(grids));
  ChooseTarget("equipment_hecheng_one");
  Play("tap btn_hecheng_onekey");
  // Looks the button up anew at each use, so no pointer is kept while the recipe is redrawn. The
  // result is null if the node is missing or is not a PushButton, which is why it is asserted
  // first.
  const auto compose = [] {
    return dynamic_cast<const PushButton*>(FindNode("btn_hecheng_compose"));
  };
  ASSERT_NE(compose(), nullptr);
  EXPECT_EQ(TextOf("ph_hecheng_must/lbl_count"), "0/3");
  EXPECT_FALSE(compose()->IsEnabled());

  // Arrives with the tab open and the pieces placed; no new choice of target is made before the
  // count is read again.
  Put(10, {.item_id = kEmber, .num = 3});
  Step();
  EXPECT_EQ(TextOf("ph_hecheng_must/lbl_count"), "3/3");
  EXPECT_TRUE(compose()->IsEnabled());
}

TEST_F(SynthesisTabTest, ASpecialRequestNamesEachPieceByItsRequirement) {
  // One material is worn and the other lies in knapsack grid 4, so the request has to carry both
  // forms of index.
  Wear(kPendantGrid, Piece(kPendant11, 2));
  Deal({{4, Piece(kOrangePendant10, 2)}, {5, {.item_id = kEmber, .num = 2}}});
  ChooseTarget("equipment_hecheng_three");
  // The orange pendant fills requirement 2 from slot 1, the worn one requirement 1 from slot 2.
  Play(
      "tap ph_special_slot_1\n"
      "tap EquipmentUpLevelBagView/\"Heroic Phoenix Pendant\"\n"
      "tap ph_special_slot_2\n"
      "tap EquipmentUpLevelBagView/\"Fabled Dragon Pendant\"\n"
      "until ph_special_chance 100%\n"
      "tap btn_special_compose");
  // The parameters follow the requirements, not the slots: the worn pendant's 10006 comes first
  // although it was placed second, and grid 4 follows.
  const auto sent = Sent().Last<CSEquipComposeOperaReq>();
  ASSERT_TRUE(sent.has_value());
  EXPECT_EQ(sent->compose_id, kPinkPendant11);
  EXPECT_EQ(
      (std::vector{sent->param_1, sent->param_2, sent->param_3, sent->param_4, sent->param_5}),
      (std::vector{10000 + kPendantGrid, 4, -1, -1, -1}));
}

TEST_F(SynthesisTabTest, BeastSynthesisFillsTheLastThreeSlotsAndSendsThemInOrder) {
  // The backpack indexes have gaps on purpose, so that an index cannot be mistaken for a position
  // in the list.
  Push(SCShenshouBackpackInfo{{{.index = 3, .item_id = kAmberHorn},
                               {.index = 7, .item_id = 40204},
                               {.index = 8, .item_id = 40304},
                               {.index = 9, .item_id = 40404},
                               {.index = 11, .item_id = 40105, .star_level = 1}}});
  ChooseTarget("equipment_shenshou");
  // The target's stars stand in one badge with their count.
  EXPECT_TRUE(IsShown("img_ss_target_star"));
  EXPECT_EQ(TextOf("lbl_ss_target_star"), "1");
  Sent().Clear();
  Play("tap btn_ss_onekey\ntap btn_ss_compose");
  const auto sent = Sent().Last<CSShenshouOperaReq>();
  ASSERT_TRUE(sent.has_value());
  EXPECT_EQ(sent->req_type, SHENSHOU_REQ_TYPE::SHENSHOU_REQ_TYPE_COMPOSE);
  // The first parameter is an item id and the other three are backpack indexes. Three slots take
  // the pieces at 3, 7 and 8, so those at 9 and 11 are left over.
  EXPECT_EQ((std::vector{sent->param_1, sent->param_2, sent->param_3, sent->param_4}),
            (std::vector{kAmberHorn, 3, 7, 8}));
}

}  // namespace
}  // namespace corvanth
