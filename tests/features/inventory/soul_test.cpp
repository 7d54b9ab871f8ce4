/*
 * Covers the soul tabs of the bag, those for wearing, synthesis and decomposing, by pushing bag,
 * slot and score messages and checking the nodes, the reminder dots and the last request sent.
 * Hold sends a whole bag and Change a partial one, and the client treats the two differently: a
 * whole bag is sorted anew, a partial one leaves the other souls in their cells. Requests name bag
 * indexes or slot numbers, which differ from the cells that a test taps. The client waits for the
 * server's answer before it shows a change. Several tests rewrite the soul sheet, and start the
 * client again so that it is read.
 */
#include "protocol/soul.h"
#include "base/content.h"
#include "base/files.h"
#include "base/format.h"
#include "base/text.h"
#include "engine/nodes/label.h"
#include "features/common/items/held_items.h"
#include "features/common/tips/tips_ctrl.h"
#include "features/guidance/reminders/remind_ctrl.h"
#include "framework/constants/colors.h"
#include "player/remind/remind.h"
#include "player/role/role_data.h"
#include "protocol/knapsack.h"
#include "support/client_fixture.h"
#include "support/node_looks.h"
#include "support/word_colors.h"
#include "ui/widgets/button.h"
#include "ui/widgets/theme.h"

namespace corvanth {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

// These are the ids that the soul sheet calls hun_id. The tests lean on the relations between
// them: the tigers are one kind in several grades, and the Moonhunt soul is the material of the
// true one.
constexpr int kFaintTiger = 1;
constexpr int kBrightTiger = 2;
constexpr int kRadiantTiger = 3;
constexpr int kBlazingTiger = 4;
constexpr int kFaintTortoise = 5;
constexpr int kMoonhunt = 41;
constexpr int kTrueMoonhunt = 61;
constexpr int kDragonCore = 51;
constexpr int kGreatWisp = 130;
constexpr std::string_view kSoulSheet = "scripts/config/auto_new/juhun_cfg_auto.json";

class SoulTest : public ClientTest {
 protected:
  void SetUp() override {
    StartClient();
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 400);
  }

  void Hold(std::vector<BagSoul> souls) { Push(SCJuhunBackpackInfo{1, 200, std::move(souls)}); }
  // The leading 0 marks a partial message, where Hold sends 1. Bag indexes that are not named keep
  // their souls, and an entry with id 0 empties its index.
  void Change(std::vector<BagSoul> souls) { Push(SCJuhunBackpackInfo{0, 200, std::move(souls)}); }
  void Wear(std::array<WornSoul, kSoulSlotCount> slots) { Push(SCJuhunSlotInfo{slots}); }
  // The fields not named here go out with their defaults, so a score also resets what else the
  // message carries. One test uses this to switch automatic decomposition off.
  void Score(int64_t score) { Push(SCJuhunScoreInfo{.hun_score = score}); }

  // Without any request the result is a tuple of zero values. Older requests are not cleared, so a
  // test that must prove a new one clears Sent() first or expects different values.
  std::tuple<JUHUN_REQ_TYPE, int, int> LastRequest() {
    const auto request = Sent().Last<CSJuhunOperaReq>();
    if (!request) return {};
    return {request->opera_type, request->param_1, request->param_2};
  }
  std::vector<int> Decompose() {
    // Clearing first means that an earlier request cannot be taken for this one. An empty result
    // stands for no request as well as for an empty list.
    Sent().Clear();
    Tap("btn_fengjie");
    const auto request = Sent().Last<CSJuhunReqDestroy>();
    return request ? request->destroy_backpack_index_list : std::vector<int>{};
  }
  static int Dot(std::string_view id) { return Remind::Instance().GetRemidNum(id); }
};

TEST_F(SoulTest, TheBagIsSortedButAPartialChangeMovesNothing) {
  // The levels tell the souls apart in the text, so the expected string shows the sorted order
  // rather than the order of sending.
  Hold({{0, kGreatWisp, 1}, {1, kFaintTiger, 2}, {2, kRadiantTiger, 3}, {3, 999, 1}});
  Play("route bag_view#rolebag_juhun\nuntil ph_jh_bag");
  EXPECT_EQ(TextOf("ph_jh_bag"), "Lv.3 Lv.2 Lv.1");
  Change({{2, 0, 0}});
  EXPECT_EQ(TextOf("ph_jh_bag_1"), "Lv.2");
  EXPECT_FALSE(IsShown("ph_jh_bag_0/img_itembg")) << "an empty cell shows no socket";
  Change({{1, kFaintTiger, 4}});
  EXPECT_EQ(TextOf("ph_jh_bag_1"), "Lv.4") << "a raised soul keeps its cell";
  EXPECT_EQ(TextOf("ph_jh_bag_0"), "");
  // A soul that is new to the bag takes the first empty cell, here the one that index 2 left, and
  // no sorting follows.
  Change({{7, kFaintTiger, 1}});
  EXPECT_EQ(TextOf("ph_jh_bag"), "Lv.1 Lv.4 Lv.1");
}

TEST_F(SoulTest, ASlotNamesItsSoulWithTheLevelAndTheCoreSlotKeepsItsLabel) {
  // Slots count from 0: the tiger is in slot 2 and the core soul in slot 6, the core slot.
  Wear({{{}, {}, {kFaintTiger, 3}, {}, {}, {}, {kDragonCore, 1}}});
  Play("route bag_view#rolebag_juhun\nuntil ph_juhun_2/rich_name Faint");
  SaveShot("soul_slots");
  const std::string name = TextOf("ph_juhun_2/rich_name");
  EXPECT_EQ(name, "Lv.3 Faint Tiger Soul");
  EXPECT_EQ(looks::ColorOfWords(*FindNode("ph_juhun_2/rich_name"), name), COLOR3B::LIGHT_BROWN);
  EXPECT_TRUE(IsShown("ph_juhun_6/lbl_hexing")) << "with a core soul worn";
  // Lowering the role's level locks slot 5 again, and the step lets the tab redraw before the lock
  // is looked for.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 250);
  Step();
  ASSERT_TRUE(IsShown("ph_juhun_5/img_lock"));
  EXPECT_THAT(looks::PicturesUnder(*FindNode("ph_juhun_5/img_lock")),
              testing::Contains("res/xui/common/cell_lock.png"));
}

TEST_F(SoulTest, TheTipsNameASoulInItsGradeColourAndOfferNoWearForTheLastKind) {
  // The true soul comes first in the sorted bag, so cell 0 is the one without the wear and
  // synthesis buttons and cell 1 is the one that has both.
  Hold({{0, kTrueMoonhunt, 1}, {1, kMoonhunt, 1}});
  Play("route bag_view#rolebag_juhun\ntap ph_jh_bag_0\nuntil RoleBagJuHunTips");
  EXPECT_FALSE(IsShown("RoleBagJuHunTips/btn_peidai"));
  EXPECT_FALSE(IsShown("RoleBagJuHunTips/btn_ningju"));
  const std::string name = TextOf("RoleBagJuHunTips/rich_name");
  EXPECT_EQ(looks::ColorOfWords(*FindNode("RoleBagJuHunTips/rich_name"), name),
            JUHUN_COLOR[GameEnum::JUHUN_COLOR_RED]);
  Play("tap 5 5\ngone RoleBagJuHunTips\ntap ph_jh_bag_1\nuntil RoleBagJuHunTips");
  EXPECT_TRUE(IsShown("RoleBagJuHunTips/btn_peidai"));
  EXPECT_TRUE(IsShown("RoleBagJuHunTips/btn_ningju"));
}

TEST_F(SoulTest, TakingOffAndRaisingKeepToTheSlotThatWasTapped) {
  Wear({{{}, {}, {kFaintTiger, 1}}});
  Play("route bag_view#rolebag_juhun\ntap ph_juhun_2");
  Score(60);  // The redraw aims the tab at an empty slot.
  // The request must carry slot 2, which was tapped, and not the slot at which the redraw has
  // pointed the tab.
  Tap("btn_xiexia");
  EXPECT_EQ(LastRequest(), std::tuple(JUHUN_REQ_TYPE_TAKE_OFF, 2, 0));

  Tap("ph_juhun_2");
  Score(60);
  Play("tap btn_shengji\ntap btn_levelup\nwait 1");
  // For an upgrade the slot is the second parameter. The request alone changes nothing on screen:
  // the name goes to level 2 only with the slot message below.
  EXPECT_EQ(LastRequest(), std::tuple(JUHUN_REQ_TYPE_UPGRADE, 1, 2));
  EXPECT_THAT(TextOf("rich_juhun_name"), HasSubstr("Lv. 1")) << "until the server agrees";
  EXPECT_EQ(dynamic_cast<const Label&>(*FindNode("lbl_uplevel")).Style().color,
            COLOR3B::DARK_GREEN);
  Wear({{{}, {}, {kFaintTiger, 2}}});
  EXPECT_THAT(TextOf("rich_juhun_name"), HasSubstr("Lv. 2"));
}

TEST_F(SoulTest, AtItsLastLevelASoulStillShowsItsCostAndAsksTheServer) {
  Wear({{{kFaintTiger, 15}}});  // Its last row.
  Play("route bag_view#rolebag_juhun\ntap ph_juhun_0\ntap btn_shengji");
  // The last level does not close the upgrade by itself. The cost stays on show next to the
  // notice, and the button follows the score alone: disabled and red at 0, enabled and green at
  // 100000.
  for (const auto& [score, affords] : {std::pair{0, false}, {100000, true}}) {
    Score(score);
    Step();
    EXPECT_TRUE(IsShown("lbl_max_level"));
    EXPECT_TRUE(IsShown("lbl_uplevel"));
    EXPECT_EQ(dynamic_cast<const Label&>(*FindNode("lbl_uplevel")).Style().color,
              affords ? COLOR3B::DARK_GREEN : COLOR3B::DARK_RED);
    EXPECT_EQ(dynamic_cast<const PushButton&>(*FindNode("btn_levelup")).IsEnabled(), affords);
  }
  // The request is cleared so that the one checked next comes from this tap. The level in the name
  // must not move.
  Sent().Clear();
  Tap("btn_levelup");
  EXPECT_EQ(LastRequest(), std::tuple(JUHUN_REQ_TYPE_UPGRADE, 1, 0));
  EXPECT_THAT(TextOf("rich_juhun_name"), HasSubstr("Lv. 15"));
}

TEST_F(SoulTest, RareAndSynthesisedSoulsAskFirst) {
  // Sorting puts the Moonhunt soul in cell 0, the radiant tiger in cell 1 and the bright one in
  // cell 2. The requests still carry the bag indexes 4 and 6, and only the plain soul is destroyed
  // without a question.
  Hold({{4, kMoonhunt, 1}, {5, kRadiantTiger, 1}, {6, kBrightTiger, 1}});
  Play("route bag_view#rolebag_juhun\ntap ph_jh_bag_2\ntap btn_fenjie");
  EXPECT_EQ(LastRequest(), std::tuple(JUHUN_REQ_TYPE_DESTROY, 6, 0));
  Play("tap ph_jh_bag_0\ntap btn_fenjie\nuntil Alert 30 soul stones\ntap Alert/btn_ok");
  EXPECT_EQ(LastRequest(), std::tuple(JUHUN_REQ_TYPE_DECOMBINE, 0, 4));

  Play("tap ph_jh_bag_1\ntap btn_fenjie\nuntil Alert rare soul");
  // Index 5 now holds another soul. Had the question stayed open, agreeing to it would have
  // destroyed a soul that it was not about.
  Change({{5, kDragonCore, 1}});
  EXPECT_FALSE(IsShown("Alert")) << "the question was about the soul that has left";
  EXPECT_FALSE(IsShown("RoleBagJuHunTips"));
}

TEST_F(SoulTest, ASparedSoulStaysOutThroughRedrawsAndRenumbering) {
  // The grade filter starts at purple, which leaves out the radiant tiger and the Moonhunt soul.
  // Tapping cell 0 spares the bright tiger, so indexes 1 and 3 remain and the gain shown is for
  // those two.
  Hold({{0, kBrightTiger, 1},
        {1, kFaintTiger, 1},
        {2, kRadiantTiger, 1},
        {3, kGreatWisp, 1},
        {4, kMoonhunt, 1}});
  Play("route bag_view#rolebag_fenjie\ntap ph_fj_grid_0");
  EXPECT_EQ(TextOf("lbl_fenjie_num"), "+450");
  Score(10);
  EXPECT_THAT(Decompose(), ElementsAre(1, 3));
  // The bright tiger moves from index 0 to index 1 and must still be spared. If the client
  // remembered the index alone, it would now spare the faint one and decompose the bright one.
  Hold({{0, kFaintTiger, 1}, {1, kBrightTiger, 1}});
  EXPECT_THAT(Decompose(), ElementsAre(0));
  Tap("ph_fj_grid_0");
  EXPECT_THAT(Decompose(), ElementsAre());
}

TEST_F(SoulTest, TheGradeDropDownFoldsUnderItsArrowAndAnEmptiedCellLeavesNoSocket) {
  Hold({{0, kFaintTiger, 1}, {1, kBrightTiger, 1}, {2, kBlazingTiger, 1}});
  Play("route bag_view#rolebag_fenjie");
  const auto arrow = [] { return FindNode("img_pinzhi_flag")->Rotation(); };
  EXPECT_FALSE(IsShown("layout_choosebtn"));
  EXPECT_EQ(TextOf("lbl_select"), "Up to purple");
  EXPECT_THAT(Decompose(), UnorderedElementsAre(0, 1));

  Tap("layout_btn_pinzhi");
  EXPECT_TRUE(IsShown("layout_choosebtn"));
  EXPECT_FLOAT_EQ(arrow(), -180);
  Tap("ph_pinzhi_list_5");
  EXPECT_FALSE(IsShown("layout_choosebtn"));
  EXPECT_FLOAT_EQ(arrow(), 0);
  EXPECT_EQ(TextOf("lbl_select"), "Every grade");
  // The widest pick adds the blazing tiger at index 2, which the filter up to purple had left out.
  EXPECT_THAT(Decompose(), UnorderedElementsAre(0, 1, 2));

  EXPECT_TRUE(IsShown("ph_fj_grid_0/img_itembg"));
  EXPECT_FALSE(IsShown("ph_fj_grid_3/img_itembg"));
  // A tapped soul leaves the grid, so its cell loses the socket just like cell 3, which never held
  // one, and two of the three souls remain.
  Tap("ph_fj_grid_0");
  EXPECT_FALSE(IsShown("ph_fj_grid_0/img_itembg"));
  EXPECT_EQ(Decompose().size(), 2U);
}

// The chosen recipe is told by its lit row and white name; the others keep the plain row.
TEST_F(SoulTest, TheChosenRecipeLightsItsRowAndWhitensItsName) {
  Play("route bag_view#rolebag_ningju");
  const auto name_color = [](std::string_view row) {
    return static_cast<const Label*>(FindNode(Format("%s/lbl_recipe", row)))->Style().color;
  };
  EXPECT_TRUE(IsShown("ph_ningju_list_1_1/img_select")) << "opening the group chose its first";
  EXPECT_EQ(name_color("ph_ningju_list_1_1"), COLOR3B::WHITE);
  EXPECT_EQ(name_color("ph_ningju_list_1_2"), COLOR3B::LIGHT_BROWN);
  // The choice must move as a whole: the first row loses its light and its white name in the same
  // redraw that gives them to the second.
  Tap("ph_ningju_list_1_2");
  EXPECT_FALSE(IsShown("ph_ningju_list_1_1/img_select"));
  EXPECT_TRUE(IsShown("ph_ningju_list_1_2/img_select"));
  EXPECT_EQ(name_color("ph_ningju_list_1_1"), COLOR3B::LIGHT_BROWN);
  EXPECT_EQ(name_color("ph_ningju_list_1_2"), COLOR3B::WHITE);
}

// The product's attributes are written in orange throughout: the value as well as its name.
TEST_F(SoulTest, TheProductsAttributesAreOrangeThroughout) {
  Play("route bag_view#rolebag_ningju\nuntil rich_product Moonhunt");
  for (const std::string_view line : {"rich_shuxing_1", "rich_shuxing_2"}) {
    const std::string words = TextOf(line);
    // The text is split at the plus sign so that name and value are matched separately; a line
    // coloured in two parts would otherwise pass on its first part.
    const size_t value = words.find('+');
    ASSERT_NE(value, std::string::npos) << line;
    const Node& node = *FindNode(line);
    EXPECT_EQ(ColorOfWordsIn(node, Trim(words.substr(0, value))), COLOR3B::ORANGE) << line;
    EXPECT_EQ(ColorOfWordsIn(node, words.substr(value)), COLOR3B::ORANGE) << line;
  }
}

// A true soul takes god-soul stones, named by the recipe's second stuff, and one soul only: the
// second place stays locked and empty.
TEST_F(SoulTest, AGodSoulRecipeShowsItsStoneAndLocksTheSecondPlace) {
  Play("route bag_view#rolebag_ningju\ntap ph_ningju_list_2\nuntil rich_product True");
  EXPECT_TRUE(IsShown("ph_ningju_list_2_1/img_select")) << "opening a group chose its first";
  EXPECT_EQ(TextOf("ph_stones"), "0/20");
  EXPECT_THAT(TextOf("rich_stones"), HasSubstr("God"));
  EXPECT_FALSE(IsShown("ph_stuff_1/img_lock"));
  EXPECT_TRUE(IsShown("ph_stuff_1/img_held_plate"));
  EXPECT_TRUE(IsShown("ph_stuff_2/img_lock"));
  EXPECT_FALSE(IsShown("ph_stuff_2/img_held_plate"));
  EXPECT_EQ(TextOf("ph_stuff_2/lbl_held"), "");
  Sent().Clear();
  // The button asks the server even though no stones are held, so the recipe's own check is left
  // to the other side.
  Tap("btn_ningju");
  EXPECT_EQ(LastRequest(), std::tuple(JUHUN_REQ_TYPE_COMBINE, kTrueMoonhunt, 0));
}

// An entry that names an item of the item synthesis tells how many of it the bag allows, green
// when some and grey when none; an entry whose item is unknown shows its name alone.
TEST_F(SoulTest, AnEntryNamingAnItemRecipeTellsHowManyTheBagAllows) {
  constexpr int kDust = 26091;  // Three make one of the recipe's product.
  // The shipped sheet is patched rather than replaced, so the other recipes stay as they are. The
  // two assertions on its text matter because ReplaceAll changes nothing when the words are not
  // found, and the test would then fail far from the cause.
  const Result<std::string> shipped = ReadFile(ContentRoot::ShippedFolder() / kSoulSheet);
  ASSERT_TRUE(shipped);
  const std::string moonhunt = R"("hun_id": 41, "compose_item": "Moonhunt Soul")";
  const std::string skyfang = R"("hun_id": 42, "compose_item": "Skyfang Soul")";
  ASSERT_THAT(*shipped, HasSubstr(moonhunt));
  ASSERT_THAT(*shipped, HasSubstr(skyfang));
  WriteContent(kSoulSheet,
               ReplaceAll(ReplaceAll(*shipped, moonhunt, moonhunt + R"(, "product_id": 27010,
                   "seq_id": 1)"),
                          skyfang, skyfang + R"(, "product_id": 99999, "seq_id": 1)"));
  StartClient();
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 400);
  Play("route bag_view#rolebag_ningju");
  const auto offer = [] { return TextOf("ph_ningju_list_1_1/rich_offer"); };
  const auto count_color = [](std::string_view words) {
    const std::optional<Color> color =
        looks::ColorOfWords(*FindNode("ph_ningju_list_1_1/rich_offer"), words);
    return color ? color->Hex() : "";
  };
  EXPECT_THAT(offer(), HasSubstr("Enough for 0"));
  EXPECT_EQ(count_color("Enough for 0"), "a99c86");
  EXPECT_FALSE(IsShown("ph_ningju_list_1_2/rich_offer")) << "its item is unknown";

  // Seven dust at three apiece make two, with one left over.
  Push(SCKnapsackInfoAck{40, 40, {{0, {.item_id = kDust, .num = 7}}}});
  // Leaving the tab and coming back makes it draw the offers again with the new bag.
  Play("route bag_view#rolebag_juhun\nroute bag_view#rolebag_ningju");
  EXPECT_THAT(offer(), HasSubstr("Enough for 2"));
  EXPECT_EQ(count_color("Enough for 2"), "72e06a");
  SaveShot("soul_synthesis_offers");
}

// The recipe's held counts wait for a partial bag message: a whole new bag, a score or the slots
// leave them as they were drawn until then, or until the tab is shown again.
TEST_F(SoulTest, OnlyAPartialBagMessageRedrawsTheRecipe) {
  constexpr int kSecondMaterial = 23;  // The Moonhunt recipe's second soul.
  Play("route bag_view#rolebag_ningju");
  const auto held = [] { return TextOf("ph_stuff_2/lbl_held"); };
  ASSERT_EQ(held(), "0/1");
  EXPECT_TRUE(IsShown("ph_stuff_2/img_held_plate"));
  // The whole bag already holds one material, but the recipe keeps its old count. The partial
  // message then adds a second at index 1, and the redraw counts both, giving 2/1.
  Hold({{0, kSecondMaterial, 1}});
  Score(500);
  EXPECT_EQ(held(), "0/1");
  Change({{1, kSecondMaterial, 1}});
  EXPECT_EQ(held(), "2/1");
  EXPECT_EQ(static_cast<const Label*>(FindNode("ph_stuff_2/lbl_held"))->Style().color,
            COLOR3B::WHITE);
}

TEST_F(SoulTest, NoMoreIsDecomposedThanTheGridHolds) {
  std::vector<BagSoul> souls;
  // The souls all fall within the default grade, so the size of the grid is the only limit: 104
  // are sent and 26 stay in the bag.
  for (int index = 0; index < 130; ++index) souls.push_back({index, kFaintTiger, 1});
  Hold(souls);
  Play("route bag_view#rolebag_fenjie");
  EXPECT_EQ(Decompose().size(), 104U);
}

TEST_F(SoulTest, AutomaticDecompositionCanBeSeenAndTurnedOff) {
  Push(SCJuhunScoreInfo{.backpack_full_auto_destroy = 1});
  Play("route bag_view#rolebag_fenjie\ntap check_auto");
  EXPECT_EQ(LastRequest(), std::tuple(JUHUN_REQ_TYPE_BACKPACK_FULL_AUTO_DESTROY, 1, 0));
  // The tap sends a request and leaves the toggle as the server last set it. The score message
  // below goes out without the flag, and that turns it off.
  EXPECT_TRUE(static_cast<ToggleButton*>(FindNode("check_auto"))->IsOn());
  Score(0);
  EXPECT_FALSE(static_cast<ToggleButton*>(FindNode("check_auto"))->IsOn());
}

TEST_F(SoulTest, DotsFollowScoreClashesAndPromotions) {
  Wear({{{kFaintTiger, 1}}});
  // The score is one short of the 60 that raising the worn tiger costs. The bright tiger in the
  // bag is of the kind already worn, and neither it nor the wisp brings a dot, although slots are
  // empty.
  Score(59);
  Hold({{0, kBrightTiger, 1}, {1, kGreatWisp, 1}});
  EXPECT_EQ(Dot(RemindId::rolebag_juhun), 0);
  Score(60);
  EXPECT_EQ(Dot(RemindId::rolebag_juhun), 1);
  // With no score left for an upgrade, the dot in the loop can only come from a soul that fits an
  // empty slot.
  Score(0);
  for (const int id : {kFaintTortoise, kDragonCore}) {
    Hold({{0, id, 1}});
    EXPECT_EQ(Dot(RemindId::rolebag_juhun), 1) << id;
  }

  // A twin-soul recipe takes soul stones by its first stuff, and never reminds: not even with
  // both its souls and all its stones at hand.
  constexpr int kRadiantWolf = 19;
  constexpr int kRadiantFox = 23;
  Hold({{0, kRadiantWolf, 1}, {1, kRadiantFox, 1}});
  Push(SCJuhunScoreInfo{.hun_stone_num = 120});
  EXPECT_EQ(Dot(RemindId::rolebag_ningju), 0);
  // The bag is emptied and the Moonhunt soul worn, so the worn soul alone serves as the material
  // for the true one. Still there is no dot until the 20 god-soul stones arrive.
  Hold({});
  Wear({{{kMoonhunt, 1}}});
  EXPECT_EQ(Dot(RemindId::rolebag_ningju), 0);
  Push(SCJuhunScoreInfo{.godsoul_stone_num = 20});
  EXPECT_EQ(Dot(RemindId::rolebag_ningju), 1);
  // Stones come with the score message rather than in the bag, yet HeldItems counts them under
  // their item id.
  EXPECT_EQ(HeldItems::Count(23101), 20);
}

// An empty slot is worth a dot only once the core slot's level is reached: below it no soul in the
// bag counts, not even a core soul.
TEST_F(SoulTest, AnEmptySlotRemindsOnlyFromTheCoreSlotsLevel) {
  struct Case {
    int role_level;
    std::vector<BagSoul> bag;
    int dot;
  };
  // The pairs at 339 and 340 stand on both sides of the core slot's level. The last case has the
  // level but an empty bag, so the level alone brings no dot.
  for (const Case& c : std::vector<Case>{{400, {{0, kBrightTiger, 1}}, 1},
                                         {339, {{0, kBrightTiger, 1}}, 0},
                                         {340, {{0, kDragonCore, 1}}, 1},
                                         {339, {{0, kDragonCore, 1}}, 0},
                                         {400, {}, 0}}) {
    SCOPED_TRACE(c.role_level);
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, c.role_level);
    // Empty slots leave no soul to raise, so an upgrade cannot be the cause of the dot.
    Wear({});
    Hold(c.bag);
    EXPECT_EQ(Dot(RemindId::rolebag_juhun), c.dot) << c.bag.size();
  }
}

// The synthesis dot reads the list's groups and the stone that a promotion's second stuff names.
TEST_F(SoulTest, APromotionRemindsOnlyUnderAListedGroupWithTheStoneItNames) {
  const Result<std::string> shipped = ReadFile(ContentRoot::ShippedFolder() / kSoulSheet);
  ASSERT_TRUE(shipped);
  // Each call starts from the shipped text, so the changes do not pile up. The level and the worn
  // soul are set again after the restart, because the new client has not been told of them.
  const auto restart_with = [&](std::string_view from, std::string_view to) {
    ASSERT_THAT(*shipped, HasSubstr(from));
    WriteContent(kSoulSheet, ReplaceAll(*shipped, from, to));
    StartClient();
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 400);
    Wear({{{kMoonhunt, 1}}});
  };

  // The comma before the entry is removed with it, so the sheet stays valid JSON.
  restart_with(R"(,
    {"sub_type": 2, "name": "True Souls"})",
               "");
  Push(SCJuhunScoreInfo{.godsoul_stone_num = 20});
  EXPECT_EQ(Dot(RemindId::rolebag_ningju), 0) << "true souls are in no group";

  restart_with(R"("hun_id": 61, "stuff2_id": 23101)", R"("hun_id": 61, "stuff2_id": 23100)");
  Push(SCJuhunScoreInfo{.godsoul_stone_num = 20});
  EXPECT_EQ(Dot(RemindId::rolebag_ningju), 0) << "the recipe names the soul stone";
  // The same 20 now arrive as soul stones, the kind that the changed recipe names, and the dot
  // appears.
  Push(SCJuhunScoreInfo{.hun_stone_num = 20});
  EXPECT_EQ(Dot(RemindId::rolebag_ningju), 1);
}

TEST_F(SoulTest, AWaitingSoulIsInTheReminderListAndLeadsToItsTab) {
  Wear({{{kFaintTiger, 1}}});
  Hold({{0, kBrightTiger, 1}});
  Score(60);
  EXPECT_THAT(RemindCtrl::Instance().GetViewRemindList(),
              testing::Contains(RemindId::rolebag_juhun));
  // The reminder must do more than be listed: tapping its line has to open the bag on the soul tab
  // and close the reminder window behind it.
  RemindCtrl::Instance().Open();
  Play("tap RemindView/\"Strengthen your souls\"\nuntil RoleBagView/ph_jh_bag");
  EXPECT_FALSE(IsShown("RemindView"));
}

TEST_F(SoulTest, TotalsSumByTypeAndCutRates) {
  Wear({{{kDragonCore, 1}, {kFaintTiger, 1}, {kBrightTiger, 1}}});
  Play("route bag_view#rolebag_juhun\ntap layout_zongshuxing\nuntil layout_totals Attack");
  EXPECT_EQ(TextOf("layout_totals"), "Attack +120 Attack bonus +1%");
  EXPECT_EQ(looks::ColorOfWords(*FindNode("layout_totals"), " +120"), (Color{0x01, 0xab, 0x24}));
  // 500 high for thirteen lines, 30 less for each line fewer.
  const auto panel_height = [] {
    return FindNode("RoleBagJuHunAllAttribute/layout_soul_totals")->ContentSize().height;
  };
  // Two lines are eleven fewer than thirteen, so 500 - 11 x 30 = 170. With the faint tiger alone
  // there is one line, and 500 - 12 x 30 = 140.
  EXPECT_FLOAT_EQ(panel_height(), 170);
  // The window stays open while the slots change, so its height has to shrink and grow again with
  // the lines it shows.
  Wear({{{kFaintTiger, 1}}});
  Step(2);
  EXPECT_FLOAT_EQ(panel_height(), 140);
  Wear({{{kDragonCore, 1}, {kFaintTiger, 1}, {kBrightTiger, 1}}});
  Step(2);
  EXPECT_FLOAT_EQ(panel_height(), 170);
  EXPECT_EQ(TextOf("layout_totals"), "Attack +120 Attack bonus +1%");
}

TEST_F(SoulTest, ASoulAmongRewardsOpensAPreview) {
  // The tip is opened from an item id, without a bag index behind it, so there is no held soul to
  // decompose and the button stays hidden.
  TipsCtrl::OpenItem({.item_id = 24003});
  Play("until RoleBagJuHunTips Radiant Tiger Soul");
  EXPECT_FALSE(IsShown("btn_fenjie"));
}

}  // namespace
}  // namespace corvanth
