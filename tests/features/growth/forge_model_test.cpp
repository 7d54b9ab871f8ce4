/*
 * Feeds the equipment data server messages, worn pieces and knapsack contents, then compares what
 * its getters and the forge's reminders answer with worked values. The state sits in singletons,
 * so inside a test each push changes what the next query sees, and the order of pushes and
 * expectations matters. The base fixture reads the shipped tables. Two fixtures derived from it
 * write a small forge table of their own before the common SetUp runs, which lets their tests
 * choose the costs and yields they check.
 */
#include "features/growth/equipment/equipment_ctrl.h"
#include "features/growth/equipment/equipment_data.h"
#include "features/growth/equipment/equipment_view.h"
#include "framework/constants/guide_module_name.h"
#include "player/items/equip_data.h"
#include "player/items/item_catalogue.h"
#include "player/remind/remind.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/game_enum.h"
#include "protocol/role.h"
#include "support/item_fixture.h"

namespace corvanth {
namespace {

using namespace GameEnum;

// Gems of the shipped tables: lines by attribute, ids by level.
constexpr int kEmerald5 = 26334;
constexpr int kEmerald6 = 26335;
constexpr int kEmerald7 = 26336;
// The top grade of its line. The id just below, 26669, is the grade beneath it, which one gem case
// deals nine of.
constexpr int kOnyx15 = 26670;
constexpr int kRuby1 = 26320;
constexpr int kSapphire1 = 26611;
constexpr int kRefiningDust = 26671;
constexpr int kEmber = 26674;
// Order 11, red, for anyone: the helm and the ring; the ring becomes a better one.
constexpr int kHelm = 564;
constexpr int kRing = 8564;

// A gem's position in the list is its slot number, and 0 marks an empty slot: {kEmerald6, kOnyx15,
// 0, 0} fills slots 0 and 1 and leaves 2 and 3 empty.
std::map<int, std::vector<StoneItem>> Slots(int part, std::vector<int> gems) {
  std::vector<StoneItem> slots;
  for (const int gem : gems) slots.push_back({gem});
  return {{part, slots}};
}

class ForgeModelTest : public ItemTest {
 protected:
  static EquipmentData& Data() { return EquipmentData::Instance(); }

  // Takes refine levels by part. A rise is judged against the levels of the push before, so a test
  // has to push twice to see one.
  void PushRefining(std::map<int, int> levels) {
    Push(SCStoneInfo{.refine_level = std::move(levels)});
  }
};

TEST_F(ForgeModelTest, ARefiningRiseIsMarkedOnceForEveryPartThatRose) {
  // The first levels to arrive are only a baseline and do not count as a rise, though they are
  // above 0.
  PushRefining({{0, 2}, {1, 3}, {2, 1}});
  EXPECT_FALSE(Data().GetJlBaoShiFlag());

  // Parts 0 and 1 both rise while part 2 stays at 1. The flag is then acknowledged by a single
  // call, however many parts rose.
  PushRefining({{0, 3}, {1, 4}, {2, 1}});
  EXPECT_TRUE(Data().GetJlBaoShiFlag());
  Data().SetJlBaoShiFlag();

  // A gem update that raises nothing must find no rise left over from the last one.
  PushRefining({{0, 3}, {1, 4}, {2, 1}});
  EXPECT_FALSE(Data().GetJlBaoShiFlag());
  // One part rising, here part 2 from 1 to 2, is enough to raise the flag again.
  PushRefining({{0, 3}, {1, 4}, {2, 2}});
  EXPECT_TRUE(Data().GetJlBaoShiFlag());
}

TEST_F(ForgeModelTest, TotalsBeforeTheirFirstRowsPointAtTheRightNextRow) {
  // The lookup answers with two rows, the tier reached and the one after it, and either can be
  // null: a total of 0 has reached nothing, and 10000 lies past the last tier at 600, so nothing
  // follows.
  const auto strength = Data().GetEquipTotalStrengthCfg(0);
  EXPECT_EQ(strength.reached, nullptr);
  ASSERT_NE(strength.next, nullptr);
  EXPECT_EQ(strength.next->total_level, 30);  // The second row: the first is no tier.

  const auto stars = Data().GetEquipTotalStarCfg(0);
  EXPECT_EQ(stars.reached, nullptr);
  EXPECT_EQ(stars.next->total_star_level, 5);

  // The flag picks the side of the total: false gives the row reached, true the row after it. A
  // total of 30 lies between the rows for 24 and 36; 5 is short of the first row at 6, so nothing
  // is reached; 1000 is past the last, so nothing follows.
  EXPECT_EQ(Data().GetBaoShiTotalStoneCfg(5, false), nullptr);
  EXPECT_EQ(Data().GetBaoShiTotalStoneCfg(5, true)->total_stone, 6);
  EXPECT_EQ(Data().GetBaoShiTotalStoneCfg(30, false)->total_stone, 24);
  EXPECT_EQ(Data().GetBaoShiTotalStoneCfg(30, true)->total_stone, 36);
  EXPECT_EQ(Data().GetBaoShiTotalStoneCfg(1000, true), nullptr);

  const auto top = Data().GetEquipTotalStrengthCfg(10000);
  EXPECT_EQ(top.reached->total_level, 600);
  EXPECT_EQ(top.next, nullptr);
}

TEST_F(ForgeModelTest, ATotalsTipListsRatesAsPercentAndNamesAttackByProfession) {
  // Rates are held in hundredths of a percent: 2000 reads as 20% and 1550 as 15.5%, while the
  // plain attack value of 120 is written as it is.
  const TierValues values = {
      {"gongji", 120}, {"per_pofang", 2000}, {"per_jingzhun", 1550}, {"fangyu", 0}};
  // Five names are asked for and three lines come back: fangyu is 0 and maxhp is absent, which
  // puts gongji at index 0, per_pofang at 1 and per_jingzhun at 2.
  const std::vector<std::string_view> names = {"fangyu", "gongji", "per_pofang", "per_jingzhun",
                                               "maxhp"};
  struct Case {
    int prof;
    std::string attack;
  };
  for (const Case& each : {Case{1, "Attack"}, Case{3, "Magic Attack"}}) {
    // The list is built by a static call that is not told the profession, so the role has to carry
    // it beforehand.
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::prof, each.prof);
    const std::vector<TipAttrLine> lines = EquipmentData::GetEquipTpsShowAttrList(values, names);
    // Nothing for a value of 0 or one the tier lacks.
    ASSERT_EQ(lines.size(), 3u) << each.prof;
    EXPECT_EQ(lines[0].attr_name, each.attack);
    EXPECT_EQ(lines[0].attr_value, "120");
    EXPECT_EQ(lines[1].attr_value, "20%");
    EXPECT_EQ(lines[2].attr_value, "15.5%");
  }
}

TEST_F(ForgeModelTest, AGemSlotOffersWhatTheKnapsackAllows) {
  Wear(EQUIP_INDEX_TOUKUI, {.item_id = kHelm, .num = 1});
  // Bit n of the mask opens slot n, so 0b0111 opens slots 0 to 2 and leaves slot 3 closed.
  Push(SCStoneSlotInfo{{{EQUIP_INDEX_TOUKUI, 0b0111}}});
  Push(SCStoneInfo{.stone_infos = Slots(EQUIP_INDEX_TOUKUI, {kEmerald6, kOnyx15, 0, 0})});
  struct Case {
    std::map<int, ItemDataWrapper> bag;
    int slot;
    GemActions expected;
  };
  // Three equal gems make the next grade, and the one in the slot counts as the first. Two more
  // level 6 emeralds are therefore enough. With one in the bag, three of level 5 supply the
  // missing one, but two of level 5 do not. A level 7 emerald needs no making and is offered as a
  // replacement instead. An expected value of {} means that no action is offered.
  const Case cases[] = {
      {{}, 0, {}},
      {{{0, {kEmerald6, 2}}}, 0, {.up = true}},
      // One of its kind, and three of the grade below make the other.
      {{{0, {kEmerald6, 1}}, {1, {kEmerald5, 3}}}, 0, {.up = true}},
      {{{0, {kEmerald6, 1}}, {1, {kEmerald5, 2}}}, 0, {}},
      {{{0, {kEmerald7, 1}}}, 0, {.replace = true}},
      // A gem of the top grade is never raised.
      {{{0, {26669, 9}}, {1, {kOnyx15, 5}}}, 1, {}},
      // An open slot takes a gem whose attribute the piece lacks, if it suits the role.
      {{{0, {kRuby1, 1}}}, 2, {.inlay = true}},
      {{{0, {kEmerald5, 1}}}, 2, {}},
      {{{0, {kSapphire1, 1}}}, 2, {}},
      {{{0, {kRuby1, 1}}}, 3, {}},  // Closed.
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.slot);
    Deal(each.bag);
    // Slots 2 and 3 hold no gem, so the id passed for them is 0, and the cases expect at most an
    // inlay there.
    const auto* slots = Data().GetStoneInfoListByIndex(EQUIP_INDEX_TOUKUI);
    const GemActions actions =
        Data().GetBaoShiIsShowUpReplace((*slots)[each.slot].item_id, EQUIP_INDEX_TOUKUI, each.slot);
    EXPECT_EQ(actions.up, each.expected.up);
    EXPECT_EQ(actions.replace, each.expected.replace);
    EXPECT_EQ(actions.inlay, each.expected.inlay);
  }

  // This message names another part only. The helm's slots must keep their state, so an update is
  // merged by part and does not replace the whole table.
  Push(SCStoneSlotInfo{{{EQUIP_INDEX_YIFU, 0b1}}});
  EXPECT_TRUE(Data().IsLimitBaoShiOpen(EQUIP_INDEX_TOUKUI, 2));
  EXPECT_FALSE(Data().IsLimitBaoShiOpen(EQUIP_INDEX_TOUKUI, 3));
}

TEST_F(ForgeModelTest, TheUpgradeListEndsWithAPlaceholderForEachUncoveredOrnament) {
  // Reads the list afresh on each call, so the same helper shows it before and after the ring is
  // worn.
  const auto ids = [] {
    std::vector<int64_t> ids;
    for (const UpgradeEntry& entry : EquipmentData::Instance().GetUpgradeItemList())
      ids.push_back(entry.item_id);
    return ids;
  };
  EXPECT_EQ(ids(), (std::vector<int64_t>{kUpgradePlaceholderXianJie, kUpgradePlaceholderXianZhuo}));

  FunOpen::Instance().ForceOpenFunByName("equipment");
  Wear(EQUIP_INDEX_XIANJIE, {.item_id = kRing, .num = 1});
  Deal({{4, {kEmber, 99}}});
  // The worn ring takes the place of its part's placeholder; the other ornament part is still
  // uncovered and keeps its own.
  EXPECT_EQ(ids(), (std::vector<int64_t>{kRing, kUpgradePlaceholderXianZhuo}));
  EXPECT_EQ(EquipmentCtrl::Instance().CheckEquipmentRemind(RemindId::equipment_upgrade), 1);
  // Switching the reminder off puts out the dot although the ring and the embers are still there.
  Data().SetEquipShowUpgradeRemind(false);
  EXPECT_EQ(EquipmentCtrl::Instance().CheckEquipmentRemind(RemindId::equipment_upgrade), 0);
}

TEST_F(ForgeModelTest, LockedForgingLightsNoForgingDot) {
  // The piece, the materials and the coin are all provided first, so that a dot that stays dark is
  // explained by the lock and not by a lack of means. Reopening the function at the end lights the
  // strengthening dot with the same goods.
  Wear(EQUIP_INDEX_XIANJIE, {.item_id = kRing, .num = 1});
  Deal({{4, {kEmber, 99}}, {5, {kRefiningDust, 999}}});
  Push(SCMoneyChange{.coin = 1'000'000'000});
  FunOpen::Instance().ForceCloseFunByName("equipment");
  for (const std::string_view id :
       {RemindId::equipment_strength, RemindId::equipment_baoshi, RemindId::equipment_baoshi_jl,
        RemindId::equipment_upgrade, RemindId::equipment_xilian}) {
    EXPECT_EQ(EquipmentCtrl::Instance().CheckEquipmentRemind(id), 0) << id;
  }
  FunOpen::Instance().ForceOpenFunByName("equipment");
  EXPECT_EQ(EquipmentCtrl::Instance().CheckEquipmentRemind(RemindId::equipment_strength), 1);
}

TEST_F(ForgeModelTest, AChosenSynthesisMaterialLeavesOnlyItsKindFree) {
  constexpr int kAmulet = 11005;
  constexpr int kMask = 11105;
  Wear(EQUIP_INDEX_HUFU, {.item_id = kAmulet, .num = 1});
  // The ruby is dealt to show that it is no candidate: the lists below hold the worn amulet and
  // knapsack places 0 to 2 only.
  Deal({{0, {kAmulet, 1}}, {1, {kAmulet, 1}}, {2, {kMask, 1}}, {3, {kRuby1, 1}}});
  const auto locks = [] {
    std::vector<std::pair<int, bool>> locks;
    // A worn piece is written as -1, because its own index is a part number and could be mistaken
    // for a knapsack place.
    for (const HeChengCandidate& each : EquipmentData::Instance().GetEquipHeChengData())
      locks.emplace_back(each.is_wear ? -1 : each.item.index, each.is_lock);
    return locks;
  };
  using Locks = std::vector<std::pair<int, bool>>;
  EXPECT_EQ(locks(), (Locks{{-1, false}, {0, false}, {1, false}, {2, false}}));

  ItemDataWrapper chosen{.item_id = kAmulet, .num = 1, .index = 0};
  Data().SetEquipHeChengBagCellDataByIndex({chosen, false}, 0);
  // The chosen amulet locks itself and the mask locks as another kind, while the worn and the
  // spare amulet stay free.
  EXPECT_EQ(locks(), (Locks{{-1, false}, {0, true}, {1, false}, {2, true}}));
  EXPECT_EQ(Data().GetIsWearEquip(), -1);

  // The index now means the worn part, as the true beside it tells. Setting the whole map drops
  // the earlier choice, so knapsack place 0 becomes free again.
  chosen.index = EQUIP_INDEX_HUFU;
  Data().SetEquipHeChengBagCellData({{1, {chosen, true}}});
  EXPECT_EQ(locks(), (Locks{{-1, true}, {0, false}, {1, false}, {2, true}}));
  EXPECT_EQ(Data().GetIsWearEquip(), 1);
}

TEST_F(ForgeModelTest, FormatLevelStarCountsFiveStarsAStage) {
  // Above 0 the stage is (level - 1) / 5 and the star (level - 1) % 5 + 1. Level 10 gives 9 / 5 =
  // 1 and 9 % 5 + 1 = 5, the last star of stage 1 and not the start of stage 2. Level 0 has
  // neither stage nor star.
  const std::pair<int, std::pair<int, int>> cases[] = {
      {0, {0, 0}}, {4, {0, 4}}, {5, {0, 5}}, {6, {1, 1}}, {10, {1, 5}}, {15, {2, 5}}, {16, {3, 1}}};
  for (const auto& [level, expected] : cases) {
    EXPECT_EQ(EquipmentData::FormatLevelStar(level), expected) << level;
  }
}

// A defence piece's shipped rows: strengthening level 10, legend quality 2, infusion level 3.
TEST_F(ForgeModelTest, AWornPieceGainsItsStrengtheningLegendAndInfusionRows) {
  using Gain = std::pair<int64_t, int64_t>;  // Hit points and defence.
  ItemDataWrapper helm{.item_id = kHelm, .has_param = 1};
  helm.param.strengthen_level = 10;
  helm.param.quality = 2;
  helm.param.shen_level = 3;
  // Only kOwnAndForged includes the piece's own attributes, so they are subtracted for that mode
  // alone and every mode can be compared by what forging adds.
  const auto gain = [&](EquipAttrMode mode) {
    const Attribute own = EquipData::Instance().GetEquipDataAttrList(helm, EquipAttrMode::kOwn);
    const Attribute with = EquipData::Instance().GetEquipDataAttrList(helm, mode);
    const bool adds_own = mode == EquipAttrMode::kOwnAndForged;
    return Gain(with.max_hp - (adds_own ? own.max_hp : 0),
                with.fang_yu - (adds_own ? own.fang_yu : 0));
  };
  EXPECT_EQ(gain(EquipAttrMode::kStrength), Gain(700, 90));
  EXPECT_EQ(gain(EquipAttrMode::kForged), Gain(700 + 300 + 900, 90 + 40 + 120));
  EXPECT_EQ(gain(EquipAttrMode::kOwnAndForged), gain(EquipAttrMode::kForged));
  EXPECT_EQ(Data().GetEquipShenZhuCfgByIndexAndLevel(0, 3), Data().GetShenzhuCfg(3, 100));
  EXPECT_EQ(ItemCatalogue::GetEquipStrengthPercent(10), 20);
}

// Two rows of one piece: the second overwrites the places it names and leaves the others.
constexpr std::string_view kDecomposeRows = R"({
  "equip_decompose": [
    {"decompose_equip_id": 564, "decompose_equip_best_attr_num": 2, "put_equip_id": 0,
     "stuff1_id": 26671, "stuff1_num": 3, "stuff2_id": 0},
    {"decompose_equip_id": 564, "decompose_equip_best_attr_num": 3, "put_equip_id": 0,
     "stuff1_id": 0, "stuff2_id": 26674, "stuff2_num": 5},
    {"decompose_equip_id": 8564, "decompose_equip_best_attr_num": 1, "put_equip_id": 564,
     "put_equip_num": 1}
  ]
})";

class ForgeDecomposeTest : public ForgeModelTest {
 protected:
  void SetUp() override {
    // The rows have to be written before the base SetUp, so that they are in place when it runs.
    WriteContent("scripts/config/auto_new/equipforge_auto.json", kDecomposeRows);
    ForgeModelTest::SetUp();
  }
};

TEST_F(ForgeDecomposeTest, EachPairKeepsItsOwnPlaceAndAPairWithoutAnIdLeavesItEmpty) {
  using Place = std::optional<std::pair<int, int>>;
  using Places = std::array<Place, DecomposeYield::kPlaces>;
  // For the helm the first row puts three dust in place 1 and the second puts five embers in place
  // 2. The second row's stuff1_id of 0 does not erase the dust, and the best count ends as the
  // later row's 3. The ring's put_equip pair goes to place 0. An item without a row yields a count
  // of 0 and empty places.
  const struct {
    int item_id;
    int best;
    Places places;
  } cases[] = {
      {kHelm, 3, {Place{}, Place{{kRefiningDust, 3}}, Place{{kEmber, 5}}}},
      {kRing, 1, {Place{{kHelm, 1}}, Place{}, Place{}}},
      {kEmerald5, 0, {}},
  };
  for (const auto& c : cases) {
    const DecomposeYield yield = Data().GetEquipDecomposeDataList(c.item_id);
    EXPECT_EQ(yield.best_attr_num, c.best) << c.item_id;
    EXPECT_EQ(yield.places, c.places) << c.item_id;
  }
}

// Rows written for the test: strengthening that a zero step can never finish.
constexpr std::string_view kStrengthRows = R"({
  "strength_grade_level": [{"equip_order": 11, "max_strength_level": 5}],
  "new_strength": [
    {"equip_index": 0, "strength_level": 0, "need_shuliandu": 0, "one_shuliandu": 0, "coin": 100},
    {"equip_index": 0, "strength_level": 1, "need_shuliandu": 50, "one_shuliandu": 0, "coin": 100},
    {"equip_index": 1, "strength_level": 0, "need_shuliandu": 0, "one_shuliandu": 10, "coin": 100},
    {"equip_index": 1, "strength_level": 1, "need_shuliandu": 25, "one_shuliandu": 10, "coin": 100}
  ]
})";

class ForgeStrengthTest : public ForgeModelTest {
 protected:
  void SetUp() override {
    WriteContent("scripts/config/auto_new/equipforge_auto.json", kStrengthRows);
    ForgeModelTest::SetUp();
    // The same helm on both parts gives them the same order and cap, so only the rows of each part
    // differ.
    for (const int part : {0, 1}) Wear(part, {.item_id = kHelm, .num = 1});
  }

  void Proficiency(int part, int64_t value) {
    Push(SCEquipGridStrAllInfo{.shuliandu_list = {{part, value}}});
  }
};

TEST_F(ForgeStrengthTest, AStepThatGainsNothingNeverPaysUnlessNothingRemains) {
  // Part 0 needs 50 proficiency and gains 0 a step, so no amount of coin helps. Once it holds the
  // 50, no step is left to pay for and it is ready even without coin.
  Push(SCMoneyChange{.coin = 1'000'000});
  EXPECT_FALSE(Data().GetIsGoodsStrengthEquip(0));
  Push(SCMoneyChange{.coin = 0});
  Proficiency(0, 50);
  EXPECT_TRUE(Data().GetIsGoodsStrengthEquip(0));
}

TEST_F(ForgeStrengthTest, TheStepsToTheNextLevelAreRoundedUpAndPaidInAnyCoin) {
  // Part 1 needs 25 at 10 a step: 2.5 steps, rounded up to 3, cost 300. Both kinds of coin are
  // added together, so 200 + 99 falls one short and 200 + 100 is exactly enough.
  Push(SCMoneyChange{.coin = 200, .bind_coin = 99});
  EXPECT_FALSE(Data().GetIsGoodsStrengthEquip(1));  // Three steps of 100.
  Push(SCMoneyChange{.coin = 200, .bind_coin = 100});
  EXPECT_TRUE(Data().GetIsGoodsStrengthEquip(1));
  // A piece whose order has no cap counts as capped.
  Wear(1, {.item_id = 500, .num = 1});
  EXPECT_TRUE(Data().GetIsEquipStrengthMaxLevel(1));
  EXPECT_FALSE(Data().GetIsGoodsStrengthEquip(1));
}

}  // namespace
}  // namespace corvanth
