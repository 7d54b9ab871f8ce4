#include "features/dungeons/hall/fu_ben_panel_ctrl.h"
#include "features/dungeons/tower/welkin_seams.h"
#include "features/growth/runes/fu_wen_ctrl.h"
#include "features/growth/runes/fu_wen_view.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "practice/features/dungeons/dungeon_hall.h"
#include "practice/features/dungeons/sky_tower_state.h"
#include "practice/server.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

using enum RUNE_SYSTEM_REQ_TYPE;

constexpr int kBagSize = 200;
constexpr int kWornPlace = 0;

FuWenData& Data() { return FuWenCtrl::Instance().GetData(); }
int64_t Crystal() { return Data().GetRuneOtherInfo()->magic_crystal; }
bool Worn(int slot) { return Data().GetSlot(slot) && Data().GetSlot(slot)->Filled(); }

// Two worn runes free no place in the bag, so into a full one they are not composed: once they
// vanished with the crystal and the bag had no room for what they made.
TEST_F(PracticeTest, TwoWornRunesAreNotComposedIntoAFullBag) {
  constexpr int kPaysGold = 1;
  Play("enter veteran\nwait 1");
  // The bag's third rune, of the first recipe's second kind, is worn in place of slot 2's.
  FuWenCtrl::SendRuneSystemReq(RUNE_SYSTEM_REQ_TYPE_SET_RUAN, 3, 2);
  Wait(0.5);
  for (int hunts = 0; hunts < kBagSize && Data().GetFenJieListInfo().size() < kBagSize; ++hunts) {
    const bool ten = Data().GetFenJieListInfo().size() + 10 <= kBagSize;
    FuWenCtrl::SendRuneSystemReq(
        ten ? RUNE_SYSTEM_REQ_TYPE_XUNBAO_TEN : RUNE_SYSTEM_REQ_TYPE_XUNBAO_ONE, kPaysGold);
    Wait(0.3);
  }
  ASSERT_EQ(Data().GetFenJieListInfo().size(), size_t{kBagSize});
  ASSERT_TRUE(Worn(0) && Worn(2));
  const int64_t crystal = Crystal();

  FuWenCtrl::SendRuneSystemReq(RUNE_SYSTEM_REQ_TYPE_COMPOSE, 0, kWornPlace, 2, kWornPlace);
  Wait(0.5);
  EXPECT_TRUE(Worn(0) && Worn(2));
  EXPECT_EQ(Crystal(), crystal);
  EXPECT_TRUE(Shows("The rune bag is full."));
}

// A floor cleared in the sky pavilion opens the rune slots of that floor, and only those: a new
// role climbing past the fifth and tenth floors may fill the third and fourth slots.
TEST_F(PracticeTest, ASkyFloorClearedOpensTheRuneSlotsItReaches) {
  Play("enter rune_climber\nwait 1");
  ASSERT_TRUE(Data().IsSlotOpen(1));
  ASSERT_FALSE(Data().IsSlotOpen(2));
  practice::Player& player = *Server().FindPlayer(RoleData::Vo().role_id);
  player.State<practice::TowerState>().level = 10;
  Server().Use<practice::FuBenPanel>().run_done.Emit(player,
                                                     practice::FuBenPanel::HallRun::kSkyFloor);
  Wait(0.5);
  EXPECT_TRUE(Data().IsSlotOpen(2));
  EXPECT_TRUE(Data().IsSlotOpen(3));
  EXPECT_FALSE(Data().IsSlotOpen(4)) << "the fifth slot waits for the twentieth floor";
}

bool HasValue(int kind) { return kind <= 4 || kind == 8 || kind == 9; }

// What an awakening of this kind has added to a slot's record; 0 for the kinds without a value.
int64_t AwakenedBy(int kind, const RuneAwakenRecord& record) {
  switch (kind) {
    case 1:
      return record.gongji;
    case 2:
      return record.fangyu;
    case 3:
      return record.maxhp;
    case 4:
      return record.add_per;
    case 8:
      return record.fa_fangyu;
    case 9:
      return record.po_jia;
    default:
      return 0;
  }
}

// The server draws on the wheel the client shows: below the awakening floor its six kinds, from
// that floor of the sky pavilion on its eight, and each draw grows the kind that stands there.
TEST_F(PracticeTest, AnAwakeningGrowsTheKindTheWheelShowsAtItsPlace) {
  constexpr int kSlot = 0;
  constexpr int kPaysGold = 1;
  Play("enter veteran\nwait 2");
  const auto awaken_all_kinds = [&](size_t wheel_size) {
    const std::vector<RuneAwakenTypeRow> wheel = Data().GetAwakenTypeList(TowerPassLevel());
    ASSERT_EQ(wheel.size(), wheel_size);
    for (int turn = 0; turn < 12; ++turn) {
      SCOPED_TRACE(turn);
      ASSERT_NE(Data().GetAwakenRecord(kSlot), nullptr);
      const RuneAwakenRecord before = *Data().GetAwakenRecord(kSlot);
      FuWenCtrl::SendRuneSystemReq(RUNE_SYSTEM_REQ_TYPE_AWAKEN, kSlot, kPaysGold);
      Wait(0.5);
      const std::optional<int> seq = Data().LastAwakenSeq();
      ASSERT_TRUE(seq && *seq >= 1 && *seq <= static_cast<int>(wheel.size()));
      const int kind = wheel[static_cast<size_t>(*seq - 1)].awaken_type;
      const RuneAwakenRecord& after = *Data().GetAwakenRecord(kSlot);
      if (!HasValue(kind)) continue;  // A kind that shows no value grows nothing.
      EXPECT_GT(AwakenedBy(kind, after), AwakenedBy(kind, before)) << "kind " << kind;
    }
  };
  ASSERT_EQ(TowerPassLevel(), practice::TowerState::kVeteranFloor);
  awaken_all_kinds(8);
  FuWenCtrl::Instance().Open(FuWenView::AW);
  ASSERT_TRUE(WaitFor([] { return IsShown("FuWenView/awaken_item_8"); }, 5));
  EXPECT_TRUE(Shows("%")) << "the fortune kind shows its bonus as a percentage";
  SaveShot("rune_awaken_stronger_wheel");

  constexpr int kBelowAwakeningFloor = 39;
  Server().FindPlayer(RoleData::Vo().role_id)->State<practice::TowerState>().level =
      kBelowAwakeningFloor;
  FuBenPanelCtrl::SendPataFbInfo();
  Wait(0.5);
  ASSERT_EQ(TowerPassLevel(), kBelowAwakeningFloor);
  awaken_all_kinds(6);
}

// An awakening paid with an item that is not held is answered with the no-draw value, so the
// wheel stops at once rather than turning until it gives up; nothing grows.
TEST_F(PracticeTest, AnAwakeningThatCannotBePaidAnswersNoDraw) {
  constexpr int kSlot = 1;
  constexpr int kPaysWithItem = 0;
  Play("enter veteran\nwait 2");
  const RuneAwakenCostRow* cost = Data().GetAwakenCostList();
  ASSERT_NE(cost, nullptr);
  ASSERT_EQ(ItemData::Instance().GetItemNumInBagById(cost->common_awaken_item.item_id), 0);
  const RuneAwakenRecord before = *Data().GetAwakenRecord(kSlot);
  FuWenCtrl::SendRuneSystemReq(RUNE_SYSTEM_REQ_TYPE_AWAKEN, kSlot, kPaysWithItem);
  Wait(0.5);
  EXPECT_EQ(Data().LastAwakenSeq(), kRuneNoAwakenDraw);
  const RuneAwakenRecord& after = *Data().GetAwakenRecord(kSlot);
  EXPECT_EQ(
      std::tuple(after.gongji, after.fangyu, after.maxhp, after.fa_fangyu, after.po_jia),
      std::tuple(before.gongji, before.fangyu, before.maxhp, before.fa_fangyu, before.po_jia));
}

}  // namespace
}  // namespace corvanth
