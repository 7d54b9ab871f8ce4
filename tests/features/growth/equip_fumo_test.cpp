/*
 * Feeds server messages to the fumo controller and checks both the requests it sends and the
 * figures its data works out. Pushed records are read back through Data(), and outgoing requests
 * are counted from Sent(). Lock checks and lock costs need no server message at all.
 */
#include "features/growth/equip_fumo/equip_fumo_ctrl.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

class EquipFuMoTest : public ClientTest {
 protected:
  static EquipFuMoData& Data() { return EquipFuMoCtrl::Instance().GetData(); }
};

// Without a selected part the requests went for part 0, which the player never chose.
TEST_F(EquipFuMoTest, RequestsGoOnlyForASelectedPart) {
  using enum FUMO_TUPO_PROTO;
  // The same calls run first without a part and then with part 7, so zero requests in the first
  // pass come from the empty part alone.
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
    // The lock call was given 3 and the request carries 2, one less than the argument.
    EXPECT_EQ(Sent().Last<CSFuMoTuPoReq>()->param_2, 2);
  }
}

TEST_F(EquipFuMoTest, TheTowerFloorCapsEachPart) {
  struct Case {
    int floor;
    int part;
    int cap;
  };
  // Parts reach the same cap on different floors: at floor 21 part 5 is at 30 while part 0 is
  // still at 20, and part 0 gets its 30 at floor 22.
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
  // Positions count from 1, so position 1 reads the 50, and 50 of 200 fills a quarter.
  EXPECT_DOUBLE_EQ(Data().GetTuPoOrbFill(0, 1), 0.25);
  EXPECT_EQ(Data().GetTuPoOrbFill(0, 2), 0);  // A zero maximum.
  EXPECT_EQ(Data().GetTuPoOrbFill(0, 3), 0);  // No row.
  EXPECT_EQ(Data().GetTuPoOrbFill(0, 6), 0);  // No such position.
  EXPECT_EQ(Data().GetTuPoOrbFill(1, 1), 0);  // No record.
}

TEST_F(EquipFuMoTest, LocksAndTheirCosts) {
  // The mask 5 is binary 101 and positions count from 1, so 1 and 3 are locked and 2 is open.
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
