#include "features/growth/runes/fu_wen_ctrl.h"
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

}  // namespace
}  // namespace corvanth
