/*
 * Checks how the zhuling controller keeps its spirit bag and which requests it makes from it.
 * Pushed bag messages replace or update the stored grids, and the grid count and the best spirit
 * of each type follow from what was kept. Synthesis and taking off are judged by the requests
 * found in Sent().
 */
#include "features/growth/equip_zhuling/equip_zhuling_ctrl.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

// Valid grid indexes run from 0 to kCapacity - 1, so kCapacity itself is the first one outside.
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
  // Of the five records only grids 3 and kCapacity - 1 lie inside the bag, hence the 2 below.
  Push(SCEquipZhuLingBagInfo{.bag_info_list = {Spirit(-1), Spirit(3), Spirit(kCapacity),
                                               Spirit(2'000'000'000), Spirit(kCapacity - 1)}});
  EXPECT_EQ(Data().GetEquipZhuLingBagInfo().size(), 2u);
  EXPECT_EQ(Data().GetBagGridCount(24), kCapacity + 1);

  // Updates of a single grid must keep to the same bounds as the full list.
  for (const int outside : {-5, kCapacity, 123'456'789}) {
    Push(SCEquipZhuLingBagSingleInfo{.bag_single_grid = Spirit(outside)});
  }
  EXPECT_TRUE(Data().GetEquipZhuLingBagSingleInfo().empty());
  Push(SCEquipZhuLingBagSingleInfo{.bag_single_grid = Spirit(30, 2, 3)});
  EXPECT_EQ(Data().GetEquipZhuLingBagSingleInfo().size(), 1u);

  // The whole bag replaces; a partial update overwrites only the grids it names.
  Push(SCEquipZhuLingBagInfo{.info_type = 1, .bag_info_list = {Spirit(5)}});
  // Grids 3 and kCapacity - 1 from the first list, 30 from the single update and 5 from this one
  // make four, so a single update also lands in the bag.
  EXPECT_EQ(Data().GetEquipZhuLingBagInfo().size(), 4u);
  Push(SCEquipZhuLingBagInfo{.info_type = 0});
  EXPECT_TRUE(Data().GetEquipZhuLingBagInfo().empty());
  // With no records left, the count falls back to the number passed in.
  EXPECT_EQ(Data().GetBagGridCount(24), 24);
}

TEST_F(EquipZhulingTest, TheBestSpiritOfEachTypeIsTheFirstOfItsHighestLevel) {
  Push(SCEquipZhuLingBagInfo{
      .bag_info_list = {Spirit(0, 1, 2), Spirit(1, 1, 3), Spirit(2, 1, 3), Spirit(3, 2, 1)}});
  const auto& best = Data().GetEquipZhuItemHaveMark();
  // Grids 1 and 2 tie at level 3, and the earlier one wins.
  EXPECT_EQ(best.at(1).bag_index, 1);
  EXPECT_EQ(best.at(2).bag_index, 3);
  Push(SCEquipZhuLingBagInfo{.bag_info_list = {Spirit(0, 1, 2)}});
  // The level 3 spirits are gone with the old bag, so the best must be worked out anew and not
  // remembered.
  EXPECT_EQ(Data().GetEquipZhuItemHaveMark().at(1).bag_index, 0);
}

TEST_F(EquipZhulingTest, ASynthesisNeedsItsNumberOfMatchingSpirits) {
  const ZhulingComposeRow recipe{
      .type = 1, .need_level = 1, .need_num = 4, .compose_level = 2, .compose_id = 22814};
  ZhulingMaterials cells{Spirit(4, 1, 1), Spirit(9, 1, 1), Spirit(0, 1, 1), Spirit(7, 2, 1)};
  EXPECT_FALSE(EquipZhulingCtrl::SendCompose(recipe, cells));  // The fourth is of another type.
  // An empty cell counts as a missing spirit: three matching ones do not meet a need of four.
  cells[3] = std::nullopt;
  EXPECT_FALSE(EquipZhulingCtrl::SendCompose(recipe, cells));
  EXPECT_EQ(Sent().Count<CSEquipZhuLingOperaReq>(), 0);
  cells[3] = Spirit(12, 1, 1);
  EXPECT_TRUE(EquipZhulingCtrl::SendCompose(recipe, cells));
  const auto sent = Sent().Last<CSEquipZhuLingOperaReq>();
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->param_1, 1);
  EXPECT_EQ(sent->param_2, 2);
  // The grids go out in the order of the cells, unsorted, and grid 0 is a real grid, not a sign of
  // an empty cell.
  EXPECT_EQ((std::array{sent->param_3, sent->param_4, sent->param_5, sent->param_6}),
            (std::array{4, 9, 0, 12}));
}

TEST_F(EquipZhulingTest, TakingAllOffSendsOneRequestPerFilledSlot) {
  // Slots 2 and 4 of part 3 are empty, so requests are due for 0, 1 and 3. All the spirits have
  // bag_index 0, which must not make a slot look empty.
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
