#include <algorithm>

#include "base/format.h"
#include "engine/nodes/label.h"
#include "engine/nodes/node.h"
#include "features/growth/equip_fumo/equip_fumo_ctrl.h"
#include "features/growth/equip_shen/equipment_shen_ctrl.h"
#include "features/growth/equip_zhuling/equip_zhuling_ctrl.h"
#include "features/growth/equip_zhuling/equip_zhuling_view.h"
#include "features/growth/equip_zhuling/zhuling_bag_view.h"
#include "features/growth/equip_zhuling/zhuling_renders.h"
#include "framework/constants/colors.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "protocol/equip.h"
#include "protocol/equip_zhuling.h"
#include "protocol/operate_result.h"
#include "support/client_fixture.h"
#include "support/pictures.h"
#include "ui/lists/list_view.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

class EquipFuMoTest : public ClientTest {
 protected:
  static EquipFuMoData& Data() { return EquipFuMoCtrl::Instance().GetData(); }
};

// Without a selected part the requests went for part 0, which the player never chose.
TEST_F(EquipFuMoTest, RequestsGoOnlyForASelectedPart) {
  using enum FUMO_TUPO_PROTO;
  for (const std::optional<int> part : {std::optional<int>{}, std::optional<int>{7}}) {
    Sent().Clear();
    EquipFuMoCtrl::SendLevelUp(part);
    EquipFuMoCtrl::SendTuPo(FUMO_TUPO_PROTO_XILIAN, part);
    EquipFuMoCtrl::SendTuPo(FUMO_TUPO_PROTO_TEN_XILIAN, part);
    EquipFuMoCtrl::SendTuPo(FUMO_TUPO_PROTO_SAVE, part);
    EquipFuMoCtrl::SendTuPoLock(part, 3);
    EXPECT_EQ(Sent().Count<CSEquipFuMoReq>(), part ? 1 : 0);
    EXPECT_EQ(Sent().Count<CSFuMoTuPoReq>(), part ? 4 : 0);
    if (!part) continue;
    EXPECT_EQ(Sent().Last<CSEquipFuMoReq>()->param_1, 7);
    EXPECT_EQ(Sent().Last<CSFuMoTuPoReq>()->opera_type, FUMO_TUPO_PROTO_LOCK);
    EXPECT_EQ(Sent().Last<CSFuMoTuPoReq>()->param_2, 2);
  }
}

TEST_F(EquipFuMoTest, TheTowerFloorCapsEachPart) {
  struct Case {
    int floor;
    int part;
    int cap;
  };
  for (const Case& c : {Case{0, 5, 0}, Case{1, 5, 10}, Case{21, 5, 30}, Case{21, 0, 20},
                        Case{22, 0, 30}, Case{50, 8, 50}}) {
    Push(SCEquipFuMoRetInfo{.cur_floor = c.floor});
    EXPECT_EQ(Data().GetCanFuMoToMaxLevelByPart(c.part), c.cap) << c.floor << " " << c.part;
  }
}

TEST_F(EquipFuMoTest, AnOrbWithoutAMaximumStaysEmpty) {
  WriteContent("scripts/config/auto_new/equip_fumo_cfg_auto.json",
               R"({"tupo_limit": [{"attr_type": 0, "max_value": 200}, {"attr_type": 1,
                   "max_value": 0}]})");
  Push(SCFuMoTuPoInFoRst{.m_tupo_attr_list = {{.m_tupo_attr_existed = {50, 40, 9, 400, 1}}}});
  EXPECT_DOUBLE_EQ(Data().GetTuPoOrbFill(0, 1), 0.25);
  EXPECT_EQ(Data().GetTuPoOrbFill(0, 2), 0);  // A zero maximum.
  EXPECT_EQ(Data().GetTuPoOrbFill(0, 3), 0);  // No row.
  EXPECT_EQ(Data().GetTuPoOrbFill(0, 6), 0);  // No such position.
  EXPECT_EQ(Data().GetTuPoOrbFill(1, 1), 0);  // No record.
}

TEST_F(EquipFuMoTest, LocksAndTheirCosts) {
  EXPECT_TRUE(EquipFuMoData::CheckIsLockByID(5, 1));
  EXPECT_FALSE(EquipFuMoData::CheckIsLockByID(5, 2));
  EXPECT_TRUE(EquipFuMoData::CheckIsLockByID(5, 3));
  EXPECT_EQ(Data().GetTuPoConsumeByLockNum(3), 200000);
  EXPECT_EQ(Data().GetTuPoConsumeGoldByLockNum(3), 50);
  EXPECT_EQ(Data().GetTuPoConsumeGoldByLockNum(0), 0);
  EXPECT_EQ(Data().GetTuPoConsumeGoldByLockNum(1), 10);
}

}  // namespace
}  // namespace corvanth

namespace corvanth {
namespace {

constexpr std::string_view kTwoGrades = R"({
  "uplevel": [], "shenzhu": [], "suit": [],
  "jinjie": [
    {"part_index": 0, "grade": 1, "bless_val_limit": 0, "pack_num": 4, "next_time": 0.5},
    {"part_index": 1, "grade": 1, "bless_val_limit": 80, "pack_num": 4, "next_time": 0.5},
    {"part_index": 1, "grade": 2, "bless_val_limit": 100, "pack_num": 6, "next_time": 0.5}
  ]
})";

class EquipShenTest : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    WriteContent("scripts/config/auto_new/shenzhuangcfg_auto.json", kTwoGrades);
  }

  static EquipmentShenData& Data() { return EquipmentShenCtrl::Instance().GetData(); }
  static ShenAutoJinJie& JinJie() { return EquipmentShenCtrl::Instance().GetJinJie(); }

  void PushParts(std::map<int, ShenZhuangPart> parts) {
    Push(SCShenZhuangInfo{.part_list = std::move(parts)});
  }
  void PushResult(int result) {
    Push(SCOperateResult{.operate = MODULE_OPERATE_TYPE::OP_SHENZHUANG_JINJIE, .result = result});
  }
  int Requests() { return Sent().Count<CSShenzhuangOperaReq>(); }
};

TEST_F(EquipShenTest, TheBarNeverDividesByAZeroLimit) {
  PushParts({{0, {.index = 0, .jinjie_bless_val = 30}},
             {1, {.index = 1, .grade = 1, .jinjie_bless_val = 25}}});
  EXPECT_EQ(Data().GetJinJieProgress(0), 0);  // The next grade's limit is 0.
  EXPECT_DOUBLE_EQ(Data().GetJinJieProgress(1), 0.25);
  PushParts({{1, {.index = 1, .grade = 2}}});
  EXPECT_EQ(Data().GetJinJieProgress(1), 1);  // The last grade is full.
  EXPECT_EQ(Data().GetJinJieProgress(13), 0);
}

TEST_F(EquipShenTest, AutomaticAdvanceBuysItsPacksAndStopsWhenTheServerSaysSo) {
  PushParts({{1, {.index = 1, .grade = 0}}});
  JinJie().SetSelectIndex(1);
  JinJie().AutoJinJie();
  const auto first = Sent().Last<CSShenzhuangOperaReq>();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->index, 1);
  EXPECT_EQ(first->is_auto_buy, 1);
  EXPECT_EQ(first->repeat_times, 4);

  PushResult(1);
  Wait(0.1);  // The page's first step goes on the next frame.
  EXPECT_EQ(Requests(), 2);
  PushResult(0);
  Wait(2);
  EXPECT_EQ(Requests(), 2);
  EXPECT_FALSE(JinJie().IsAuto());

  // A single advance without quick-buy asks for one attempt, and buys nothing.
  JinJie().OnShenzhuangJinjie(false);
  EXPECT_EQ(Sent().Last<CSShenzhuangOperaReq>()->is_auto_buy, 0);
  EXPECT_EQ(Sent().Last<CSShenzhuangOperaReq>()->repeat_times, 1);
}

// A step that waits for the next request's time must not fire after the player left: it would
// spend gold on material nobody asked for.
TEST_F(EquipShenTest, AWaitingStepEndsWithAutomaticMode) {
  for (const bool ended : {false, true}) {
    SCOPED_TRACE(ended ? "ended" : "running");
    Sent().Clear();
    PushParts({{1, {.index = 1, .grade = 0}}});
    JinJie().SetSelectIndex(1);
    JinJie().AutoJinJie();
    PushResult(1);
    ASSERT_TRUE(WaitFor([&] { return Requests() == 2; }, 1));
    PushResult(1);  // This step waits until half a second after the last request.
    ASSERT_EQ(Requests(), 2);
    if (ended) JinJie().End();
    Wait(1);
    EXPECT_EQ(Requests(), ended ? 2 : 3);
    JinJie().End();
  }
}

TEST_F(EquipShenTest, AtTheLastGradeNothingIsSent) {
  PushParts({{1, {.index = 1, .grade = 2}}});
  JinJie().SetSelectIndex(1);
  JinJie().AutoJinJie();
  JinJie().SetSelectIndex(std::nullopt);
  JinJie().OnShenzhuangJinjie(true);
  EXPECT_EQ(Requests(), 0);
}

}  // namespace
}  // namespace corvanth

namespace corvanth {
namespace {

constexpr int kCapacity = EquipZhulingData::kBagCapacity;

ZhulingSpirit Spirit(int bag_index, int type = 0, int level = 1) {
  return {.bag_index = bag_index, .type = type, .level = level};
}

class EquipZhulingTest : public ClientTest {
 protected:
  static EquipZhulingData& Data() { return EquipZhulingCtrl::Instance().GetData(); }
};

// The bag window grows its grid to the highest record, so a record from outside the bag would
// give it millions of cells, or fewer than none.
TEST_F(EquipZhulingTest, TheBagHoldsOnlyItsOwnGrids) {
  Push(SCEquipZhuLingBagInfo{.bag_info_list = {Spirit(-1), Spirit(3), Spirit(kCapacity),
                                               Spirit(2'000'000'000), Spirit(kCapacity - 1)}});
  EXPECT_EQ(Data().GetEquipZhuLingBagInfo().size(), 2u);
  EXPECT_EQ(Data().GetBagGridCount(24), kCapacity + 1);

  for (const int outside : {-5, kCapacity, 123'456'789}) {
    Push(SCEquipZhuLingBagSingleInfo{.bag_single_grid = Spirit(outside)});
  }
  EXPECT_TRUE(Data().GetEquipZhuLingBagSingleInfo().empty());
  Push(SCEquipZhuLingBagSingleInfo{.bag_single_grid = Spirit(30, 2, 3)});
  EXPECT_EQ(Data().GetEquipZhuLingBagSingleInfo().size(), 1u);

  // The whole bag replaces; a partial update overwrites only the grids it names.
  Push(SCEquipZhuLingBagInfo{.info_type = 1, .bag_info_list = {Spirit(5)}});
  EXPECT_EQ(Data().GetEquipZhuLingBagInfo().size(), 4u);
  Push(SCEquipZhuLingBagInfo{.info_type = 0});
  EXPECT_TRUE(Data().GetEquipZhuLingBagInfo().empty());
  EXPECT_EQ(Data().GetBagGridCount(24), 24);
}

TEST_F(EquipZhulingTest, TheBestSpiritOfEachTypeIsTheFirstOfItsHighestLevel) {
  Push(SCEquipZhuLingBagInfo{
      .bag_info_list = {Spirit(0, 1, 2), Spirit(1, 1, 3), Spirit(2, 1, 3), Spirit(3, 2, 1)}});
  const auto& best = Data().GetEquipZhuItemHaveMark();
  EXPECT_EQ(best.at(1).bag_index, 1);
  EXPECT_EQ(best.at(2).bag_index, 3);
  Push(SCEquipZhuLingBagInfo{.bag_info_list = {Spirit(0, 1, 2)}});
  EXPECT_EQ(Data().GetEquipZhuItemHaveMark().at(1).bag_index, 0);
}

TEST_F(EquipZhulingTest, ASynthesisNeedsItsNumberOfMatchingSpirits) {
  const ZhulingComposeRow recipe{
      .type = 1, .need_level = 1, .need_num = 4, .compose_level = 2, .compose_id = 22814};
  ZhulingMaterials cells{Spirit(4, 1, 1), Spirit(9, 1, 1), Spirit(0, 1, 1), Spirit(7, 2, 1)};
  EXPECT_FALSE(EquipZhulingCtrl::SendCompose(recipe, cells));  // The fourth is of another type.
  cells[3] = std::nullopt;
  EXPECT_FALSE(EquipZhulingCtrl::SendCompose(recipe, cells));
  EXPECT_EQ(Sent().Count<CSEquipZhuLingOperaReq>(), 0);
  cells[3] = Spirit(12, 1, 1);
  EXPECT_TRUE(EquipZhulingCtrl::SendCompose(recipe, cells));
  const auto sent = Sent().Last<CSEquipZhuLingOperaReq>();
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->param_1, 1);
  EXPECT_EQ(sent->param_2, 2);
  EXPECT_EQ((std::array{sent->param_3, sent->param_4, sent->param_5, sent->param_6}),
            (std::array{4, 9, 0, 12}));
}

TEST_F(EquipZhulingTest, TakingAllOffSendsOneRequestPerFilledSlot) {
  Push(SCEquipZhuLingEquipGridInfo{
      .part_info_list = {{3, {Spirit(0), Spirit(0, 2), {}, Spirit(0, 1, 2), {}}}}});
  EquipZhulingCtrl::Instance().SendTakeOffAll(3);
  EquipZhulingCtrl::Instance().SendTakeOffAll(4);  // No slot list.
  std::vector<int> positions;
  for (const CSEquipZhuLingOperaReq& sent : Sent().All<CSEquipZhuLingOperaReq>()) {
    positions.push_back(sent.param_2);
  }
  EXPECT_EQ(positions, (std::vector{0, 1, 3}));
}

}  // namespace
}  // namespace corvanth

namespace corvanth {
namespace {

using enum EQUIP_ZHULING_OPERA_TYPE;

constexpr int kHelm = 564;  // Red and of order 11: with two stars it takes spirits.
constexpr int kHelmPart = 0;
constexpr int kSlots = 6;

ZhulingSpirit AttrSpirit(int bag_index, int type, int level) {
  return {.bag_index = bag_index,
          .type = type,
          .level = level,
          .rand_attr_list = {{.attr_type = type + 1, .attr_value = 30 * level}}};
}

// Slots from 1, filled with flame spirits of level 1 where `filled` says so.
std::vector<ZhulingSpirit> Slots(const std::vector<int>& filled) {
  std::vector<ZhulingSpirit> slots(kSlots);
  for (const int slot : filled) slots[static_cast<size_t>(slot - 1)] = AttrSpirit(0, 2, 1);
  return slots;
}

class SpiritTabsTest : public ClientTest {
 protected:
  void SetUp() override {
    StartClient();
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 300);
    SCEquipList worn;
    worn.equip_list[kHelmPart] = {
        .item_id = kHelm, .num = 1, .index = kHelmPart, .has_param = 1, .param = {.star_level = 2}};
    Push(worn);
    // Four thunder spirits of level 1, a flame spirit of level 1 and one of level 2.
    Push(SCEquipZhuLingBagInfo{.bag_info_list = {AttrSpirit(0, 0, 1), AttrSpirit(1, 0, 1),
                                                 AttrSpirit(2, 0, 1), AttrSpirit(3, 0, 1),
                                                 AttrSpirit(4, 2, 1), AttrSpirit(5, 2, 2)}});
  }

  void ShowSlots(const std::vector<int>& filled) {
    Push(SCEquipZhuLingEquipGridInfo{.part_info_list = {{kHelmPart, Slots(filled)}},
                                     .part_type_list = {{kHelmPart, 2}}});
  }

  static bool Enabled(std::string_view button) {
    const auto* node = dynamic_cast<const PushButton*>(FindNode(button));
    return node && node->IsEnabled();
  }
};

// The dot and the marks need a spirit of level 1 in the bag and a piece good enough for spirits;
// the effect of a part climbs a tier at level sums 1, 5 and 9.
TEST_F(SpiritTabsTest, ImprovementNeedsALevelOneSpiritAndAnOpenPart) {
  EquipZhulingData& data = EquipZhulingCtrl::Instance().GetData();
  const auto dot = [] { return Remind::Instance().GetRemidNum(RemindId::equipment_zhuling_zb); };
  ShowSlots({1});
  EXPECT_EQ(dot(), 1) << "a flame of level 2 beats the worn one";

  Push(SCEquipZhuLingBagInfo{.bag_info_list = {AttrSpirit(0, 2, 2), AttrSpirit(1, 2, 3)}});
  EXPECT_EQ(dot(), 0) << "no spirit of level 1 is left";

  Push(SCEquipZhuLingBagInfo{.bag_info_list = {AttrSpirit(0, 2, 1), AttrSpirit(1, 2, 3)}});
  EXPECT_EQ(dot(), 1);
  SCEquipList one_star;
  one_star.equip_list[kHelmPart] = {
      .item_id = kHelm, .num = 1, .index = kHelmPart, .has_param = 1, .param = {.star_level = 1}};
  Push(one_star);
  ShowSlots({1});  // The dot is counted again on the next slot message.
  EXPECT_FALSE(data.GetZhuLingPartIsOpen(one_star.equip_list[kHelmPart]));
  EXPECT_EQ(dot(), 0) << "a one-star piece takes no spirits";

  const std::pair<std::vector<int>, std::optional<int>> tiers[] = {
      {{}, std::nullopt}, {{1}, 46},       {{1, 3}, 46},      {{2, 3}, 50},
      {{3, 3, 2}, 50},    {{3, 3, 3}, 54}, {{3, 3, 3, 3}, 54}};
  for (const auto& [levels, effect] : tiers) {
    std::vector<ZhulingSpirit> slots(kSlots);
    for (size_t i = 0; i < levels.size(); ++i) slots[i] = AttrSpirit(0, 2, levels[i]);
    Push(SCEquipZhuLingEquipGridInfo{.part_info_list = {{kHelmPart, slots}}});
    EXPECT_EQ(data.GetZhulingItemEffect(kHelmPart), effect) << levels.size() << " spirits";
  }
}

// A part's state line: the bound type of an open piece in that type's colour at 22, nothing for
// an open piece without a type, and the requirement of a closed one in red at 18.
TEST_F(SpiritTabsTest, APartsStateLineTellsItsTypeOrWhatItWaitsFor) {
  ShowSlots({});
  Play("route equipment#equipment_zhuling_zb\nwait 0.5");
  const auto state = [] {
    return dynamic_cast<const Label*>(FindNode("ph_zhuling_equip_list_1/lbl_state"));
  };
  ASSERT_NE(state(), nullptr);
  EXPECT_EQ(state()->Text(), "Flame");
  EXPECT_EQ(state()->Style().color, ZHULING_COLOR3B[2]);
  EXPECT_EQ(state()->Style().size, 22);

  Push(SCEquipZhuLingEquipGridInfo{.part_info_list = {{kHelmPart, Slots({})}}});
  Play("wait 0.2");
  EXPECT_EQ(state()->Text(), "") << "an open piece without a type";

  SCEquipList one_star;
  one_star.equip_list[kHelmPart] = {
      .item_id = kHelm, .num = 1, .index = kHelmPart, .has_param = 1, .param = {.star_level = 1}};
  Push(one_star);
  Push(SCEquipZhuLingEquipGridInfo{.part_info_list = {{kHelmPart, Slots({})}},
                                   .part_type_list = {{kHelmPart, 2}}});
  Play("wait 0.2");
  EXPECT_THAT(state()->Text(), testing::StartsWith("Needs order"));
  EXPECT_EQ(state()->Style().color, COLOR3B::RED);
  EXPECT_EQ(state()->Style().size, 18);
}

// The tip offers the first empty slot of the chosen part, whichever slot led to the bag; with
// none left it offers nothing but recycling. A worn spirit can only come off.
TEST_F(SpiritTabsTest, TheTipPutsOnIntoTheFirstEmptySlotAndTakesOffTheOneTouched) {
  ShowSlots({1, 2, 4});
  Play(
      "route equipment#equipment_zhuling_zb\ntap ph_zhuling_slot_5\n"
      "until EquipZhulingBagView/ph_bag_slot_1\ntap ph_zhuling_bag_5");
  ASSERT_TRUE(IsShown("EquipZhulingTipView/btn_tip_use"));
  EXPECT_TRUE(IsShown("EquipZhulingTipView/btn_tip_recycle"));
  EXPECT_EQ(TextOf("EquipZhulingTipView/lbl_attr_value_1"), "60") << "the roll as it is";
  EXPECT_EQ(TextOf("EquipZhulingTipView/lbl_attr_value_2"), "");
  Sent().Clear();
  Tap("EquipZhulingTipView/btn_tip_use");
  const auto put_on = Sent().Last<CSEquipZhuLingOperaReq>();
  ASSERT_TRUE(put_on);
  EXPECT_EQ(put_on->opera_type, EQUIP_ZHULING_OPERA_TYPE_PUTON);
  EXPECT_EQ(put_on->param_1, kHelmPart);
  EXPECT_EQ(put_on->param_2, 2) << "slot 3 is the first empty one";
  EXPECT_EQ(put_on->param_3, 5);

  ShowSlots({1, 2, 3, 4, 5, 6});
  Play("wait 0.2\ntap ph_zhuling_bag_5");
  EXPECT_FALSE(IsShown("EquipZhulingTipView/btn_tip_use"));
  EXPECT_TRUE(IsShown("EquipZhulingTipView/btn_tip_recycle"));
  Play("tap 20 20\ngone EquipZhulingTipView\ntap EquipZhulingBagView/ph_bag_slot_4");
  EXPECT_EQ(TextOf("EquipZhulingTipView/btn_tip_use"), "Take Off");
  EXPECT_FALSE(IsShown("EquipZhulingTipView/btn_tip_recycle"));
  Sent().Clear();
  Tap("EquipZhulingTipView/btn_tip_use");
  const auto take_off = Sent().Last<CSEquipZhuLingOperaReq>();
  ASSERT_TRUE(take_off);
  EXPECT_EQ(take_off->opera_type, EQUIP_ZHULING_OPERA_TYPE_TAKEOFF);
  EXPECT_EQ(take_off->param_2, 3);
}

// A bag record that arrives alone is drawn into the open bag, and the grid grows to hold it.
TEST_F(SpiritTabsTest, TheBagGridGrowsToTheHighestGridAndDrawsSingleRecords) {
  ShowSlots({});
  Play(
      "route equipment#equipment_zhuling_zb\ntap ph_zhuling_slot_1\n"
      "until EquipZhulingBagView/ph_zhuling_bag_0");
  const Node* place = FindNode("EquipZhulingBagView/ph_zhuling_bag");
  ASSERT_NE(place, nullptr);
  ASSERT_FALSE(place->Children().empty());
  const auto* grid = dynamic_cast<ScrollGrid<EquipZhuLingItem>*>(place->Children().front().get());
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->GetCount(), 24) << "grid 5 is the highest";
  Push(SCEquipZhuLingBagSingleInfo{.bag_single_grid = AttrSpirit(30, 3, 3)});
  Play("wait 0.2");
  EXPECT_EQ(grid->GetCount(), 32);
  ASSERT_NE(grid->GetData(30), nullptr);
  EXPECT_EQ(grid->GetData(30)->type, 3);
}

// The fuse button waits for as many matching materials as the recipe needs; a filled cell empties
// at a touch, and a placed spirit is not offered twice.
TEST_F(SpiritTabsTest, FusingNeedsTheRecipesNumberOfMaterials) {
  Play("route equipment#equipment_zhuling_hc\nwait 0.5");
  for (int cell = 1; cell <= 3; ++cell) {
    Play(Format("tap ph_compose_stuff_%d\ntap EquipZhulingComposeListView/ph_candidates_1", cell));
  }
  EXPECT_FALSE(Enabled("btn_compose"));
  Play("tap ph_compose_stuff_4\nuntil EquipZhulingComposeListView/ph_candidates_1");
  EXPECT_FALSE(IsShown("EquipZhulingComposeListView/ph_candidates_2")) << "three are placed";
  Play("tap EquipZhulingComposeListView/ph_candidates_1\nwait 0.2");
  EXPECT_TRUE(Enabled("btn_compose"));
  Play("tap ph_compose_stuff_2\nwait 0.2");
  EXPECT_FALSE(Enabled("btn_compose"));
  Play("tap ph_compose_stuff_2\ntap EquipZhulingComposeListView/ph_candidates_1\nwait 0.2");
  Sent().Clear();
  Tap("btn_compose");
  const auto fuse = Sent().Last<CSEquipZhuLingOperaReq>();
  ASSERT_TRUE(fuse);
  EXPECT_EQ(fuse->opera_type, EQUIP_ZHULING_OPERA_TYPE_COMPOSE);
  std::vector grids{fuse->param_3, fuse->param_4, fuse->param_5, fuse->param_6};
  std::ranges::sort(grids);
  EXPECT_EQ(grids, (std::vector{0, 1, 2, 3}));
  Play("wait 0.2");
  EXPECT_FALSE(Enabled("btn_compose")) << "the cells are emptied";
}

// A recipe of fewer materials locks the cells it does not use: they show the lock and take no
// touch.
TEST_F(SpiritTabsTest, CellsBeyondTheRecipesNumberAreLocked) {
  Play("route equipment#equipment_zhuling_hc\nwait 0.5\ntap ph_compose_list_5\nwait 0.2");
  const auto pictures = [](int cell) {
    return testing::PrintToString(PicturesUnder(FindNode(Format("ph_compose_stuff_%d", cell))));
  };
  EXPECT_THAT(pictures(3), testing::HasSubstr("part_128"));
  EXPECT_THAT(pictures(4), testing::HasSubstr("cell_lock"));
  const Vec2 locked = FindNode("ph_compose_stuff_4")->BoundsOnScreen().Center();
  Play(Format("tap %d %d\nwait 0.2", static_cast<int>(locked.x), static_cast<int>(locked.y)));
  EXPECT_FALSE(IsShown("EquipZhulingComposeListView"));
  Tap("ph_compose_stuff_3");
  Play("wait 0.2");
  EXPECT_TRUE(IsShown("EquipZhulingComposeListView"));
}

// Switching on waits for the first step, and a suit in use cannot be switched on again.
TEST_F(SpiritTabsTest, ASuitSwitchesOnOnlyFromItsFirstStepAndOnlyOnce) {
  Push(SCEquipZhuLingSuitInfo{.suit_level_list = {{0, 19}, {2, 52}}, .suit_open_index = 2});
  Play("route equipment#equipment_zhuling_jh\nwait 0.5");
  EXPECT_FALSE(Enabled("btn_suit_activate")) << "level 19 of thunder is short of 20";
  EXPECT_EQ(TextOf("btn_suit_activate"), "Switch On");
  Play("tap btn_suit_3\nwait 0.2");
  EXPECT_FALSE(Enabled("btn_suit_activate"));
  EXPECT_EQ(TextOf("btn_suit_activate"), "In Use");
  Push(SCEquipZhuLingSuitInfo{.suit_level_list = {{0, 20}, {2, 52}}, .suit_open_index = 2});
  Play("tap btn_suit_1\nwait 0.2");
  ASSERT_TRUE(Enabled("btn_suit_activate"));
  Sent().Clear();
  Tap("btn_suit_activate");
  const auto activate = Sent().Last<CSEquipZhuLingOperaReq>();
  ASSERT_TRUE(activate);
  EXPECT_EQ(activate->opera_type, EQUIP_ZHULING_OPERA_TYPE_ACT_SUIT);
  EXPECT_EQ(activate->param_1, 0);
}

}  // namespace
}  // namespace corvanth

namespace corvanth {
namespace {

// A tip 400 wide on a screen 1334 wide stands right of its cell until its right half would pass
// 70% of the screen (933.8), and then left of it.
TEST(SpiritTipPlacementTest, TheTipStandsBesideItsCell) {
  struct Case {
    float x;
    float centre;
  };
  for (const Case& c : {Case{100, 385}, Case{733, 1018}, Case{734, 654}, Case{1200, 1120}}) {
    EXPECT_FLOAT_EQ(EquipZhulingTipView::PlaceBeside(c.x, 400, 1334), c.centre) << c.x;
  }
}

}  // namespace
}  // namespace corvanth
