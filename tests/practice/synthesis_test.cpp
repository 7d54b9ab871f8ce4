/*
 * Tests two kinds of synthesis, worn ornaments and beast pieces, from the veteran's starting
 * state. The fixture collects the results the server reports for synthesis, and Verdict waits for
 * the next one. Both tests first send materials that do not fit, expect 0 and nothing taken, then
 * send the right ones and expect 1. The refused request has to leave the bag as it was, because
 * the second request reuses the same places.
 */
#include <vector>

#include "features/growth/equipment/equipment_ctrl.h"
#include "features/growth/shen_shou/shen_shou_ctrl.h"
#include "player/items/equip_data.h"
#include "player/items/item_data.h"
#include "player/shop/operate_results.h"
#include "protocol/forge.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

constexpr int kPinkPendant11 = 6565;
constexpr int kOrangePendant10 = 6557;
constexpr int kEmber = 26674;
constexpr int kAmberHorn = 40104;
constexpr int kPendantGrid = 6;
// Added to a worn grid's number to tell it from a bag index: 10000 + 6 = 10006 is the pendant
// being worn.
constexpr int kWornBase = 10000;
constexpr int kCompose = static_cast<int>(COMPOSE_EQUIP_OPERA_TYPE::EQUIP_OPERA_TYPE_COMPOSE);

class SynthesisPracticeTest : public PracticeTest {
 protected:
  void SetUp() override {
    PracticeTest::SetUp();
    Play("enter veteran\nwait 1");
    listening_ = OperateResults::Listen(
        MODULE_OPERATE_TYPE::OP_EQUIP_HECHENG_SUCC,
        [this](const SCOperateResult& result) { results_.push_back(result.result); });
  }

  // The server's next verdict.
  int Verdict() {
    // Only results that come in after this point count, so call it straight after sending. With
    // one result heard before, it waits for a second and returns that; after ten seconds without
    // one it fails the test and returns -1.
    const size_t heard = results_.size();
    EXPECT_TRUE(WaitFor([&] { return results_.size() > heard; }, 10));
    return results_.size() > heard ? results_.back() : -1;
  }

  static int64_t Embers() { return ItemData::Instance().GetItemNumInBagById(kEmber); }

  std::vector<int> results_;
  // Declared after results_, so it is destroyed first, while the vector its callback writes to
  // still exists.
  Token listening_;
};

TEST_F(SynthesisPracticeTest, AWornOrnamentTurnsPinkInItsPlaceAndARefusedRequestTakesNothing) {
  const int64_t embers = Embers();
  const int orange = ItemData::Instance().GetItemIndex(kOrangePendant10);
  ASSERT_GE(orange, 0);
  // Each place names the material of one requirement: swapped, neither meets its own.
  EquipmentCtrl::SendEquipComposeOperaReq(kCompose, kPinkPendant11, 2,
                                          {orange, kWornBase + kPendantGrid});
  EXPECT_EQ(Verdict(), 0);
  EXPECT_EQ(Embers(), embers);
  EXPECT_EQ(ItemData::Instance().GetItemIndex(kOrangePendant10), orange);

  EquipmentCtrl::SendEquipComposeOperaReq(kCompose, kPinkPendant11, 2,
                                          {kWornBase + kPendantGrid, orange});
  EXPECT_EQ(Verdict(), 1);
  // The verdict alone does not show that the worn item has been updated, so the new pendant is
  // waited for before its stars are read.
  ASSERT_TRUE(WaitFor([] {
    const ItemDataWrapper* worn = EquipData::Instance().GetGridData(kPendantGrid);
    return worn && worn->item_id == kPinkPendant11;
  }));
  EXPECT_EQ(EquipData::Instance().GetGridData(kPendantGrid)->param.star_level, 2);
  EXPECT_EQ(ItemData::Instance().GetItemIndex(kOrangePendant10), -1);
  EXPECT_EQ(Embers(), embers - 2);
}

TEST_F(SynthesisPracticeTest, ThreeAlikeBeastPiecesMakeOneAndAMixedThreeIsRefused) {
  const ShenShouData& beasts = ShenShouCtrl::Instance().GetData();
  // A copy, since `beasts` refers to the live data, which changes once a synthesis succeeds.
  const std::vector<ShenShouEquipItem> before = beasts.backpack->grid_list;
  ASSERT_GE(before.size(), 5u);
  // Pieces 0 to 3 are amber without stars, piece 4 a crimson one with a star.
  ShenShouCtrl::SendShenshouOperaReq(SHENSHOU_REQ_TYPE::SHENSHOU_REQ_TYPE_COMPOSE, kAmberHorn, 0, 1,
                                     before[4].index);
  EXPECT_EQ(Verdict(), 0);
  EXPECT_EQ(beasts.backpack->grid_list, before);

  ShenShouCtrl::SendShenshouOperaReq(SHENSHOU_REQ_TYPE::SHENSHOU_REQ_TYPE_COMPOSE, kAmberHorn, 0, 1,
                                     2);
  EXPECT_EQ(Verdict(), 1);
  // Three pieces go and one comes, so the backpack shrinks by two.
  ASSERT_TRUE(WaitFor([&] { return beasts.backpack->grid_list.size() == before.size() - 2; }));
  EXPECT_EQ(beasts.FilterShenShouEq(4, 1).size(), 1u);
  // Of the four amber pieces without stars three were used, which leaves one; the new piece is the
  // one with a star, counted above.
  EXPECT_EQ(beasts.FilterShenShouEq(4, 0).size(), 1u);
}

}  // namespace
}  // namespace corvanth
