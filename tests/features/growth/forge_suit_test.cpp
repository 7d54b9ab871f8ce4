/*
 * Checks what the suit list offers for each worn part in two tiers, given the piece's stars and
 * the tiers the server says are forged. SetUp opens the forge and announces the main UI, a test
 * then wears pieces and pushes the suit state, and First reads the leading entry back for one
 * tier.
 */
#include "features/growth/equipment/equipment_ctrl.h"
#include "features/growth/equipment/equipment_data.h"
#include "framework/scene_events.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/unlock/fun_open.h"
#include "protocol/game_enum.h"
#include "support/item_fixture.h"

namespace corvanth {
namespace {

constexpr int kWeapon = GameEnum::EQUIP_INDEX_WUQI;
constexpr int kHelmet = GameEnum::EQUIP_INDEX_TOUKUI;
constexpr int kRising = 0;
constexpr int kAscendant = 1;

class SuitTest : public ItemTest {
 protected:
  void SetUp() override {
    ItemTest::SetUp();
    FunOpen::Instance().ForceOpenFunByName("equipment");
    GlobalEventSystem::Fire(MainUIEventType::MAINUI_OPEN_COMLETE);
  }

  static EquipmentData& Data() { return EquipmentCtrl::Instance().GetData(); }
  // Returns a reference into a static list that the next call refills, so use the entry before
  // calling again. An empty list makes at(0) throw.
  static const SuitEntry& First(int tier) {
    static std::vector<SuitEntry> entries;
    entries = Data().suit.GetSuitDataListData(*Data().suit_info, tier);
    return entries.at(0);
  }
};

TEST_F(SuitTest, AWorldReadyRebuildsTheTablesButKeepsTheForgedTiers) {
  ItemDataWrapper weapon{.item_id = 5164, .num = 1, .has_param = 1};
  weapon.param.star_level = 2;
  Wear(kWeapon, weapon);
  Push(SCSuitAllInfo{.part_is_suit = {{kWeapon, 1}}, .part_order = {{kWeapon, 11}}});
  // Announced a second time, after the suit state has arrived: what the server sent has to survive
  // the rebuild.
  GlobalEventSystem::Fire(MainUIEventType::MAINUI_OPEN_COMLETE);

  EXPECT_EQ(First(kRising).suit_open_level, 1);
  // A part value of 1 means the first tier is forged, which leaves the second open to forge.
  EXPECT_EQ(First(kRising).is_activation, ACTIVATION_TYPE::BETTER_ACTIVATION);
  EXPECT_EQ(First(kAscendant).is_activation, ACTIVATION_TYPE::OK);
  EXPECT_TRUE(First(kAscendant).suit_item_cfg.has_value());
}

TEST_F(SuitTest, TiersPiecesAndRequirementsDecideWhatAPartOffers) {
  ItemDataWrapper weapon{.item_id = 5164, .num = 1, .has_param = 1};
  weapon.param.star_level = 2;
  Wear(kWeapon, weapon);
  Wear(kHelmet, {.item_id = 1, .num = 1});  // No stars: short of both tiers.
  Push(SCSuitAllInfo{.part_is_suit = {{kWeapon, 0}, {kHelmet, 0}}});
  EXPECT_EQ(First(kRising).item.index, kWeapon);  // The weapon leads.
  EXPECT_EQ(First(kRising).is_activation, ACTIVATION_TYPE::OK);
  // With a value of 0 nothing is forged yet, and the second tier has to wait for the first
  // although the weapon itself qualifies.
  EXPECT_EQ(First(kAscendant).is_activation, ACTIVATION_TYPE::NOT_BEFORE);
  const std::vector<SuitEntry> rising = Data().suit.GetSuitDataListData(*Data().suit_info, kRising);
  ASSERT_EQ(rising.size(), 2u);
  EXPECT_EQ(rising[1].is_activation, ACTIVATION_TYPE::RANK_DEFICIENT);

  // Three main parts at the weapon's order count; one of another order does not.
  Push(SCSuitAllInfo{.part_is_suit = {{0, 1}, {1, 1}, {kWeapon, 1}, {3, 1}},
                     .part_order = {{0, 11}, {1, 11}, {kWeapon, 11}, {3, 9}}});
  EXPECT_EQ(First(kRising).suit_open_num, 3);
  EXPECT_EQ(First(kRising).complete_suit_num, 6);
}

}  // namespace
}  // namespace corvanth
