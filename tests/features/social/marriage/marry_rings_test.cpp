#include <string>
#include <vector>

#include "base/event_bus.h"
#include "features/social/marriage/marry_ctrl.h"
#include "features/social/marriage/marry_data.h"
#include "features/social/marriage/marry_ring_data.h"
#include "features/social/marriage/marry_view.h"
#include "framework/language.h"
#include "framework/scene_events.h"
#include "player/items/bag_ctrl.h"
#include "player/items/equip_data.h"
#include "player/items/item_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "protocol/marry.h"
#include "protocol/marry_baby.h"
#include "protocol/marry_ring.h"
#include "protocol/operate_result.h"
#include "protocol/role.h"
#include "support/item_fixture.h"
#include "support/table_fixture.h"

namespace corvanth {
namespace {

namespace Opera = QINGYUAN_OPERA_TYPE;

constexpr int kStuff = 26149;
constexpr int kBondRing = 61101;         // Slot 0's plainest ring.
constexpr int kVowRing = 61111;          // Slot 1's.
constexpr int kRadiantEternity = 61133;  // Slot 3's finest, whose star 10 is the last level.
constexpr int kSlotTwoPrice = 1314;
constexpr std::string_view kTab = "MarryView/";

ItemDataWrapper Ring(int item_id, int star, int progress) {
  ItemDataWrapper ring{.item_id = item_id, .num = 1};
  ring.param.star_level = star;
  ring.param.param1 = progress;
  return ring;
}

std::string Path(std::string_view node) { return std::string(kTab).append(node); }

class MarryRingsTest : public ItemTest {
 protected:
  void SetUp() override {
    ItemTest::SetUp();
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::lover_uid, 501);
    Deal({{0, {.item_id = kStuff, .num = 5}}});
    quick_buy_ = GlobalEventSystem::Bind(KnapsackEventType::KNAPSACK_LECK_ITEM,
                                         [this](int item, int) { quick_buys_.push_back(item); });
  }

  void Wear(std::vector<ItemDataWrapper> rings) {
    rings.resize(4);
    Push(SCQingyuanEquipInfo{.equip_data_list = std::move(rings)});
    Step(2);
  }

  void OpenRings() {
    MarryCtrl::Instance().Open(MARRY_TAB_TYPE::HJ);
    Wait(0.3);
    ASSERT_TRUE(IsShown(Path("btn_quality_up_auto")));
    Sent().Clear();
  }

  void Result(int result) {
    Push(SCOperateResult{MODULE_OPERATE_TYPE::OP_MARRY_JINJIE, result});
    Step(2);
  }

  size_t Steps() { return Sent().All<CSQingyuanUpLevel>().size(); }

  std::vector<int> quick_buys_;
  Token quick_buy_;
};

// A ring from the bag is better than an empty slot and than a worn ring of a lower order in its own
// slot, never than one of its order; an item that is no couple ring is never better.
TEST_F(MarryRingsTest, ARingIsBetterThanAnEmptySlotOrALowerOrderInItsOwnSlot) {
  constexpr int kLowHelm = 524;  // Of order 5; a thread of no order stands for a lower ring.
  struct Case {
    std::vector<ItemDataWrapper> worn;
    int item_id;
    bool better;
  };
  const Case cases[] = {
      {{}, kBondRing, true},
      {{Ring(kBondRing, 1, 0)}, kBondRing + 1, false},
      {{Ring(kBondRing, 1, 0)}, kVowRing, true},
      {{Ring(kStuff, 1, 0)}, kBondRing, true},
      {{}, kLowHelm, false},
  };
  for (const Case& c : cases) {
    Wear(c.worn);
    EXPECT_EQ(EquipData::Instance().ring_beats_worn({.item_id = c.item_id, .num = 1}), c.better)
        << c.item_id << " over " << (c.worn.empty() ? 0 : c.worn.front().item_id);
  }
}

TEST_F(MarryRingsTest, TheBagsCoupleRingsAreListedFromItsCellsAndNothingElse) {
  Deal({{3, {.item_id = kVowRing, .num = 1}},
        {0, {.item_id = kStuff, .num = 5}},
        {1, {.item_id = kBondRing, .num = 1}}});
  std::vector<int> ids;
  for (const ItemDataWrapper& ring : MarryRingData::GetAllRing()) ids.push_back(ring.item_id);
  EXPECT_EQ(ids, (std::vector<int>{kBondRing, kVowRing}));
}

// The worn-equipment model's own test: a worn ring counts when its id lies within nine of the
// item's, and the item must outscore one such ring.
TEST_F(MarryRingsTest, ARingOutscoresAWornRingOfItsFamilyOnly) {
  struct Case {
    ItemDataWrapper worn;
    ItemDataWrapper item;
    bool better;
  };
  const Case cases[] = {
      {Ring(61102, 0, 0), Ring(61111, 9, 0), true},   // Nine apart, lower score.
      {Ring(61101, 0, 0), Ring(61111, 9, 0), false},  // Ten apart: not of its family.
      {Ring(61111, 9, 0), Ring(61111, 1, 0), false},  // Its own family, higher score.
      {Ring(61111, 5, 0), Ring(61111, 5, 0), false},  // An equal score is not better.
      {{}, Ring(61111, 5, 0), false},                 // No ring worn at all.
  };
  for (const Case& c : cases) {
    Wear({c.worn});
    EXPECT_EQ(EquipData::Instance().GetIsBetterQingYuanEquip(c.item), c.better)
        << c.item.item_id << " over " << c.worn.item_id;
  }
}

TEST_F(MarryRingsTest, EveryShowingOfTheRingsTabAsksForTheRings) {
  MarryCtrl::Instance().Open(MARRY_TAB_TYPE::JH);
  Wait(0.3);
  for (int showing = 1; showing <= 2; ++showing) {
    Sent().Clear();
    MarryCtrl::Instance().View().ChangeToIndex(MARRY_TAB_TYPE::HJ);
    Wait(0.3);
    EXPECT_EQ(Sent().Count<CSQingyuanReqEquipInfo>(), 1) << "showing " << showing;
    MarryCtrl::Instance().View().ChangeToIndex(MARRY_TAB_TYPE::JH);
    Wait(0.3);
  }
}

TEST_F(MarryRingsTest, TheRingShowsItsHeartsAttributesAndTheGainWithTheLoveBonus) {
  Wear({Ring(kBondRing, 3, 20), Ring(kVowRing, 1, 0)});
  OpenRings();
  // Bonuses 1.3% and 1.1%; the next row of slot 0 gives 1.4%.
  EXPECT_EQ(TextOf(Path("lbl_love")), "2.4%");
  EXPECT_EQ(TextOf(Path("lbl_next_love")), "0.1%");
  EXPECT_EQ(TextOf(Path("lbl_process_text")), "20/70");
  // Attack 112 x 1.024, and 130 x (1 + 0.014 + 0.024) less the unrounded 114.688.
  EXPECT_EQ(TextOf(Path("lbl_gongji")), "114");
  EXPECT_EQ(TextOf(Path("lbl_next_gongji")), "20");
  EXPECT_EQ(TextOf(Path("lbl_hunjie_name")), ItemData::GetItemConfig(kBondRing)->name);
  EXPECT_EQ(TextOf(Path("btn_quality_up_auto")), Lang("Marry", "QualityUp"));
  SaveShot("marry_ring_tab");
  // The equipment and the items read the rings through their seams.
  EXPECT_EQ(EquipData::Instance().worn_rings().front().item_id, kBondRing);
  EXPECT_TRUE(ItemData::Instance().ring_attributes(kVowRing, 1).has_value());
  EXPECT_FALSE(ItemData::Instance().ring_attributes(kStuff, 1).has_value());
}

TEST_F(MarryRingsTest, TheRingsTabHasADotWhenTheBagLiftsTheFirstRingToItsNextLevel) {
  // The bag holds 5 stuff worth 10 each; star 3 of the bond ring takes 70.
  struct Case {
    std::vector<ItemDataWrapper> rings;
    int dot;
  };
  for (const auto& [rings, dot] :
       {Case{{}, 0}, Case{{Ring(kBondRing, 3, 20)}, 1}, Case{{Ring(kBondRing, 3, 19)}, 0},
        Case{{ItemDataWrapper{}, Ring(kVowRing, 1, 60)}, 0}}) {
    Wear(rings);
    EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::marry_hunjie), dot) << rings.size();
  }
  Put(0, {.item_id = kStuff, .num = 4});
  Wear({Ring(kBondRing, 3, 20)});
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::marry_hunjie), 0) << "a stuff short";
}

// The bag's material moves the rings' dot without any ring message, once the first baby list has
// brought the item reminders.
TEST_F(MarryRingsTest, OnceTheBabiesAreKnownTheRingsDotFollowsTheMaterialInTheBag) {
  GlobalEventSystem::Fire(MainUIEventType::MAINUI_OPEN_COMLETE);
  Wear({Ring(kBondRing, 3, 20)});
  Push(SCBabyAllInfo{});
  Step(2);
  for (const auto& [held, dot] : {std::pair{4, 0}, std::pair{5, 1}, std::pair{3, 0}}) {
    Put(0, {.item_id = kStuff, .num = held});
    Step(2);
    EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::marry_hunjie), dot) << held << " held";
  }
}

// A redraw handles the selected ring as a tap on it does, so a single player wearing rings hears of
// the lock at each redraw; one who wears none hears of it only from a tap.
TEST_F(MarryRingsTest, ASinglePlayerHearsOfTheLockedRingsAtEachRedrawAndTap) {
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::lover_uid, 0);
  Wear({Ring(kBondRing, 3, 20)});
  OpenRings();
  const std::string locked = Lang("Marry", "LockRing");
  EXPECT_TRUE(Shows(locked)) << "opening the tab redraws it";
  Wait(4);
  ASSERT_FALSE(Shows(locked));
  Wear({Ring(kBondRing, 3, 30)});
  EXPECT_TRUE(Shows(locked)) << "a redraw for new ring records";
  Wait(4);
  Tap(Path("ph_hunjie_cell_2"));
  EXPECT_TRUE(Shows(locked)) << "an empty slot is locked too";
  Wait(4);
  Wear({});
  ASSERT_FALSE(Shows(locked));
  Tap(Path("ph_hunjie_cell_0"));
  EXPECT_TRUE(Shows(locked)) << "with no ring worn, a tap";
}

// The marriage tab's own ring cells: a single player hears of the lock from a worn ring as from
// an empty slot, while a married one gets the worn ring's tip.
TEST_F(MarryRingsTest, TheMarriageTabsRingsAreLockedForASinglePlayerWornOrNot) {
  const std::string locked = Lang("Marry", "LockRing");
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::lover_uid, 0);
  Wear({Ring(kBondRing, 3, 20)});
  MarryCtrl::Instance().Open(MARRY_TAB_TYPE::JH);
  Wait(0.3);
  for (const char* cell : {"ph_jiehun_cell_0", "ph_jiehun_cell_3"}) {
    Tap(Path(cell));
    EXPECT_TRUE(Shows(locked)) << cell;
    EXPECT_FALSE(IsShown("ItemTip")) << cell;
    Wait(4);
  }
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::lover_uid, 501);
  Wear({Ring(kBondRing, 3, 20)});
  Tap(Path("ph_jiehun_cell_0"));
  EXPECT_FALSE(Shows(locked)) << "married";
  EXPECT_TRUE(IsShown("ItemTip")) << "the worn ring's tip";
}

TEST_F(MarryRingsTest, TheAutomaticStarUpStepsOnEachResultAndStopsAtANewStar) {
  Wear({Ring(kBondRing, 3, 20)});
  OpenRings();
  Tap(Path("btn_quality_up_auto"));
  ASSERT_EQ(Steps(), 1U);
  const CSQingyuanUpLevel first = *Sent().Last<CSQingyuanUpLevel>();
  EXPECT_EQ(std::tuple(first.stuff_id, first.equip_index, first.is_autobuy, first.repeat_times),
            std::tuple(kStuff, 0, 1, 1));
  EXPECT_EQ(TextOf(Path("btn_quality_up_auto")), Lang("Marry", "Stop"));
  Result(2);
  EXPECT_EQ(TextOf(Path("btn_quality_up_auto")), Lang("Marry", "Stop"))
      << "only a refusal ends the run";

  Wear({Ring(kBondRing, 3, 30)});
  Result(1);
  Wait(0.3);
  EXPECT_EQ(Steps(), 2U) << "the next step follows the result after the delay";

  Wear({Ring(kBondRing, 4, 0)});
  Result(1);
  Wait(0.5);
  EXPECT_EQ(Steps(), 2U) << "a new star ends the run";
  EXPECT_EQ(TextOf(Path("btn_quality_up_auto")), Lang("Marry", "QualityUp"));
  SaveShot("marry_ring_tab");

  Tap(Path("btn_quality_up_auto"));
  Result(0);
  Wait(0.5);
  EXPECT_EQ(Steps(), 3U) << "a refused step ends the run";
  EXPECT_EQ(TextOf(Path("btn_quality_up_auto")), Lang("Marry", "QualityUp"));
  SaveShot("marry_ring_tab");
}

// The controller hears the step results for its life: one that comes after the window was closed
// and released finds no loop to go on, and the window built again hears each result once.
TEST_F(MarryRingsTest, TheStepResultsReachTheRingsWhateverBecameOfTheWindow) {
  Wear({Ring(kBondRing, 3, 20)});
  OpenRings();
  Tap(Path("btn_quality_up_auto"));
  MarryCtrl::Instance().CloseSelf();
  Wait(61);
  ASSERT_FALSE(MarryCtrl::Instance().View().GetRootNode()) << "released";
  for (const int result : {1, 0, 1}) Result(result);
  Wait(0.5);
  EXPECT_EQ(Steps(), 1U);

  OpenRings();
  Tap(Path("btn_quality_up_auto"));
  Wear({Ring(kBondRing, 3, 30)});
  Result(1);
  Wait(0.3);
  EXPECT_EQ(Steps(), 2U) << "the press and one step for the one result";
}

TEST_F(MarryRingsTest, ARingAtStarZeroTakesOneStepPerPress) {
  Wear({Ring(kBondRing, 0, 0)});
  OpenRings();
  Tap(Path("btn_quality_up_auto"));
  Wear({Ring(kBondRing, 0, 10)});
  Result(1);
  Wait(0.5);
  EXPECT_EQ(Steps(), 1U);
}

TEST_F(MarryRingsTest, WithoutMaterialTheQuickBuyOpensAndNothingIsSent) {
  Deal({});
  Wear({Ring(kBondRing, 3, 20)});
  OpenRings();
  Tap(Path("btn_quality_up_auto"));
  EXPECT_EQ(Steps(), 0U);
  EXPECT_EQ(quick_buys_, std::vector<int>{kStuff});
  EXPECT_TRUE(IsShown("QuickBuy"));
  EXPECT_EQ(TextOf(Path("btn_quality_up_auto")), Lang("Marry", "Stop"));
  Tap("QuickBuy/btn_close_window");
  Tap(Path("btn_quality_up_auto"));
  EXPECT_EQ(TextOf(Path("btn_quality_up_auto")), Lang("Marry", "QualityUp"));
  SaveShot("marry_ring_tab");
}

TEST_F(MarryRingsTest, TheLastLevelReadsMaxedWithAFullBar) {
  Wear({Ring(kBondRing, 3, 20), {}, {}, Ring(kRadiantEternity, 10, 0)});
  OpenRings();
  Tap(Path("ph_hunjie_cell_3"));
  EXPECT_EQ(TextOf(Path("lbl_process_text")), "-/-");
  EXPECT_EQ(TextOf(Path("btn_quality_up_auto")), Lang("Common", "MaxGrade"));
  Tap(Path("btn_quality_up_auto"));
  EXPECT_EQ(Steps(), 0U);
}

TEST_F(MarryRingsTest, EmptySlotsOfferTheirRingOnlyOnceTheLevelSumIsReached) {
  Push(SCMoneyChange{.gold = 5000});
  Wear({Ring(kBondRing, 3, 20)});
  OpenRings();
  Tap(Path("ph_hunjie_cell_2"));
  EXPECT_TRUE(Shows(Lang("Marry", "EquipmentTip", 6 / 10 + 2))) << "slot 2 needs 6, has 4";
  EXPECT_FALSE(IsShown("Alert"));

  Wear({Ring(kBondRing, 3, 20), Ring(kVowRing, 1, 0)});
  EXPECT_TRUE(IsShown(Path("img_hunjie_buy_2"))) << "gold covers its price";
  Tap(Path("ph_hunjie_cell_2"));
  EXPECT_THAT(TextOf("Alert/rich_dialog"), testing::HasSubstr(std::to_string(kSlotTwoPrice)));
  Tap("Alert/btn_ok");
  const std::optional<CSQingYuanOperaReq> buy = Sent().Last<CSQingYuanOperaReq>();
  ASSERT_TRUE(buy);
  EXPECT_EQ(std::tuple(buy->opera_type, buy->param1),
            std::tuple(Opera::QINGYUAN_OPERA_TYPE_BUY_AND_PUTON_EQUIP, 2));
}

// The slot that may be bought next jumps; each star-up redraws the cells mid-jump, and the slot
// must come back to its place each time rather than climb over the bar and hide its count.
TEST_F(MarryRingsTest, AJumpingSlotKeepsItsPlaceAndTheBarItsCountThroughTheStarUp) {
  constexpr float kJump = 9;
  Wear({Ring(kBondRing, 3, 20), Ring(kVowRing, 1, 0)});
  OpenRings();
  const Node* place = FindNode(Path("ph_hunjie_cell_2"));
  ASSERT_TRUE(place && !place->Children().empty());
  const Node& cell = *place->Children().front();
  const Rect home = place->BoundsOnScreen();
  for (int progress = 30; progress <= 60; progress += 10) {
    Wait(0.17);  // Well into a jump.
    Wear({Ring(kBondRing, 3, progress), Ring(kVowRing, 1, 0)});
    Result(1);
  }
  EXPECT_EQ(TextOf(Path("lbl_process_text")), "60/70");
  const Rect count = FindNode(Path("lbl_process_text"))->BoundsOnScreen();
  for (int frame = 0; frame < 40; ++frame) {
    const Rect now = cell.BoundsOnScreen();
    EXPECT_GE(now.y, home.y - 0.5F) << frame;
    EXPECT_LE(now.y, home.y + kJump) << frame;
    EXPECT_FALSE(now.Intersects(count)) << frame;
    Step();
  }
}

// Slot 0 and 1 are filled for the player, slot 0 alone for the lover: each slot answers for its own
// ring, a ring may go where the slot before is filled or unknown, and a slot past the lists holds
// nothing.
TEST_F(MarryRingsTest, EachSlotAnswersForItsRingAndTheNextMayFollowAFilledOne) {
  Push(SCQingyuanEquipInfo{.equip_data_list = {Ring(kBondRing, 1, 0), Ring(kVowRing, 1, 0), {}},
                           .equip_lover_data_list = {{.equip_id = kBondRing}, {}}});
  Step(2);
  const MarryRingData& rings = MarryData::Instance().ring_rules;
  struct Case {
    int slot;
    bool own, lover, may_wear;
  };
  for (const Case& c :
       {Case{-1, false, false, true}, Case{0, true, true, true}, Case{1, true, false, true},
        Case{2, false, false, true}, Case{3, false, false, false}, Case{4, false, false, true}}) {
    EXPECT_EQ(rings.CheckHasEquipBySlot(c.slot), c.own) << c.slot;
    EXPECT_EQ(rings.CheckLoverHasEquipBySlot(c.slot), c.lover) << c.slot;
    EXPECT_EQ(rings.IsCanPutOnRing(c.slot), c.may_wear) << c.slot;
  }
}

class MarryRingTableTest : public TableTest {};

// A table may name no progress or no pace: the bar is full and the loop keeps its floor.
TEST_F(MarryRingTableTest, ZeroDivisorsGiveAFullBarAndTheLeastDelay) {
  for (const int pack_num : {0, -3, 1, 4}) {
    Write(RingTable::kTable,
          R"({"uplevel_stuff": [{"stuff_id": 26149, "add_exp": 10, "pack_num": )" +
              std::to_string(pack_num) + "}]}");
    const Mirror<SCQingyuanEquipInfo> rings;
    EXPECT_DOUBLE_EQ(MarryRingData(rings).StepDelay(), MarryRingData::kLeastStepSeconds)
        << pack_num;
  }
  EXPECT_DOUBLE_EQ(MarryRingData::BarPercent(5, 0), 100);
  EXPECT_DOUBLE_EQ(MarryRingData::BarPercent(5, -2), 100);
  EXPECT_DOUBLE_EQ(MarryRingData::BarPercent(5, 20), 25);
}

// A ring's row may give any of the ring stats, hit and dodge, critical and toughness among them.
TEST_F(MarryRingTableTest, ARingGivesEveryStatItsRowNames) {
  Write(RingTable::kTable, R"({"uplevel": [{"equip_id": 9001, "star": 1, "gongji": 40,
      "mingzhong": 7, "shanbi": 6, "baoji": 5, "jianren": 4}]})");
  const Mirror<SCQingyuanEquipInfo> rings;
  const std::optional<Attribute> stats = MarryRingData(rings).RingAttributes(9001, 1);
  ASSERT_TRUE(stats);
  EXPECT_EQ(
      std::tuple(stats->gong_ji, stats->ming_zhong, stats->shan_bi, stats->bao_ji, stats->jian_ren),
      std::tuple(40, 7, 6, 5, 4));
}

}  // namespace
}  // namespace corvanth
