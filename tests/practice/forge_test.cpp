#include "base/format.h"
#include "features/growth/equipment/equipment_ctrl.h"
#include "features/growth/equipment/equipment_data.h"
#include "features/growth/equipment/equipment_view.h"
#include "player/remind/remind.h"
#include "protocol/game_enum.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

// The veteran finds something to do on every forging tab of this window.
TEST_F(PracticeTest, TheVeteranEntersTheForgeWithEveryLineUnderWay) {
  Play("enter veteran\nroute equipment\nuntil EquipmentView/tabbar/tab_11 Strengthen");
  const EquipmentData& data = EquipmentData::Instance();
  EXPECT_EQ(data.GetTotalStrengthLevel(), 315);
  EXPECT_EQ(data.GetStrengthLevelByIndex(GameEnum::EQUIP_INDEX_WUQI), 33);
  EXPECT_EQ(data.GetTotalStoneLevel(), 190);
  for (int slot = 0; slot < kGemSlotCount; ++slot) {
    EXPECT_TRUE(data.IsLimitBaoShiOpen(GameEnum::EQUIP_INDEX_WUQI, slot)) << slot;
  }
  EXPECT_TRUE(data.GetEquipJinglianUpLevel(GameEnum::EQUIP_INDEX_WUQI));

  const Remind& remind = Remind::Instance();
  for (const std::string_view id : {RemindId::equipment_strength, RemindId::equipment_baoshi,
                                    RemindId::equipment_baoshi_jl, RemindId::equipment_upgrade}) {
    EXPECT_EQ(remind.GetRemidNum(id), 1) << id;
  }
  for (const int tab : {EquipmentView::BS, EquipmentView::JL, EquipmentView::Upgrade}) {
    Tap(Format("EquipmentView/tabbar/tab_%d", tab));
    EXPECT_EQ(EquipmentCtrl::Instance().GetView().GetShowIndex(), tab);
  }
}

}  // namespace
}  // namespace corvanth
