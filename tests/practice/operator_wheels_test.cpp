/*
 * Spends gold on a lucky roll and a light tower through the client's own controllers, and judges
 * the outcome by what the client's data then holds. Each test enters a role, opens its activities
 * by GM command, and compares gold and counts with values read before the request. A request that
 * should succeed is awaited through its counter; a refusal is given a fixed second in which
 * nothing may move.
 */
#include <gmock/gmock.h>

#include "features/events/act_roller/act_roller_ctrl.h"
#include "features/events/light_tower/light_tower_ctrl.h"
#include "player/items/item_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "protocol/light_tower.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

using namespace RA_LIGHT_TOWER_EXPLORE_OPERA_TYPE;

constexpr int64_t kRoll = 20;  // The shipped price of a roll; ten cost ten times as much.
constexpr int64_t kDrawOne = 20;
// Ten draws in one request cost 180, not ten times the single price, so the gold spent tells one
// request for ten from ten single draws (200).
constexpr int64_t kDrawTen = 180;
constexpr int kLayerOneReward = 28000;

int64_t Gold() { return RoleData::Instance().GetRoleInfo().gold; }
const SCLuckyRollActivityInfo& Roller() { return *ActRollerCtrl::Instance().Data().roller_info; }
LightTowerData& Tower() { return LightTowerCtrl::Instance().Data(); }

TEST_F(PracticeTest, TheLuckyRollTakesItsGoldOncePerRequestAndRefusesWhatCannotBePaid) {
  Play("enter veteran\n/gm randact:2048 3600\nwait 1");
  ASSERT_TRUE(WaitFor([] { return ActRollerCtrl::IsOpen(); }, 5));
  ActRollerCtrl::SendLuckyRollActivityOperaReq();
  ASSERT_TRUE(WaitFor([] { return ActRollerCtrl::Instance().Data().roller_info.Received(); }, 5));
  EXPECT_GT(Roller().gold_poll, 0);
  const size_t earlier = Roller().winner_list.size();
  const int64_t gold = Gold();
  ActRollerCtrl::SendLuckyRollActivityOperaReq(LuckyRollOperaType::ROLL);
  ASSERT_TRUE(WaitFor([] { return Roller().roll_times == 1; }, 5));
  // The extra 1 asks for ten rolls at once: the count goes from 1 to 11, and eleven rolls at 20
  // cost 220.
  ActRollerCtrl::SendLuckyRollActivityOperaReq(LuckyRollOperaType::ROLL, 1);
  ASSERT_TRUE(WaitFor([] { return Roller().roll_times == 11; }, 5));
  // The wait above watches only the roll count; gold and the winner list get another second to
  // settle.
  Wait(1);
  // A gold cell pays its share of the pool back; the rolls themselves cost 11 units.
  int64_t won = 0;
  for (const LuckyRollWinner& win : Roller().winner_list) {
    if (win.user_name == RoleData::Vo().role_name) won += win.gold;
  }
  EXPECT_EQ(Gold(), gold - 11 * kRoll + won);
  // The list keeps ten entries at most. Eleven rolls alone exceed that, so the expected size is 10
  // whatever the list held earlier.
  EXPECT_EQ(Roller().winner_list.size(), std::min<size_t>(10, earlier + 11));

  Play("/gm randact:2048 0\nwait 1");
  const int64_t closed = Gold();
  ActRollerCtrl::SendLuckyRollActivityOperaReq(LuckyRollOperaType::ROLL);
  Wait(1);
  EXPECT_EQ(Gold(), closed) << "not while the roll is closed";
  EXPECT_EQ(Roller().roll_times, 11);
}

TEST_F(PracticeTest, APoorRoleIsRefusedARollAndADraw) {
  Play("enter newcomer\n/gm randact:2048 3600\n/gm randact:2072 3600\nwait 1");
  ASSERT_TRUE(WaitFor([] { return LightTowerCtrl::IsOpen(); }, 5));
  // Less gold than either price is what this test rests on; with 20 or more, the two requests
  // below could rightly be paid for.
  ASSERT_LT(Gold(), kDrawOne);
  ActRollerCtrl::SendLuckyRollActivityOperaReq(LuckyRollOperaType::ROLL);
  LightTowerCtrl::SendOpera(RA_LIGHT_TOWER_EXPLORE_OPERA_TYPE_DRAW, 1);
  Wait(1);
  EXPECT_EQ(Roller().roll_times, 0);
  EXPECT_EQ(Tower().GetServerDrawTotalTimes(), 0);
}

TEST_F(PracticeTest, TheVeteranEndsALayerWithOneDrawAndItsRewardIsPaidOnce) {
  Play("enter veteran\n/gm randact:2072 3600\nwait 1");
  ASSERT_TRUE(WaitFor([] { return Tower().info.Received(); }, 5));
  EXPECT_FALSE(Tower().CheckIsCanReceiveCollect(1)->can) << "one cell is left";
  // The veteran may enter with draws behind it, so later counts are measured from this one: one
  // draw makes +1, the ten after it +11.
  const int draws = Tower().GetServerDrawTotalTimes();
  const int64_t gold = Gold();
  LightTowerCtrl::SendOpera(RA_LIGHT_TOWER_EXPLORE_OPERA_TYPE_DRAW, 1);
  ASSERT_TRUE(WaitFor([&] { return Tower().GetServerDrawTotalTimes() == draws + 1; }, 5));
  EXPECT_EQ(Gold(), gold - kDrawOne);
  EXPECT_TRUE(Tower().CheckIsCanReceiveCollect(1)->can);
  EXPECT_GE(Remind::Instance().GetRemidNum(RemindId::lighttower), 2) << "the layer and ten draws";

  const int64_t rewards = ItemData::Instance().GetItemNumInBagById(kLayerOneReward);
  for (int ask = 0; ask < 2; ++ask) {
    // The request counts layers from 0 while the data's checks count from 1: this 0 is the layer
    // that check 1 speaks of. Asking twice must still add only one reward to the bag.
    LightTowerCtrl::SendOpera(RA_LIGHT_TOWER_EXPLORE_OPERA_TYPE_FETCH_EXTERN_REWARD, 0);
    Wait(1);
  }
  EXPECT_EQ(ItemData::Instance().GetItemNumInBagById(kLayerOneReward), rewards + 1);
  EXPECT_EQ(Tower().CheckIsAlreadyReceiveCollect(1), 1);
  // The second layer is not explored: its reward is refused.
  LightTowerCtrl::SendOpera(RA_LIGHT_TOWER_EXPLORE_OPERA_TYPE_FETCH_EXTERN_REWARD, 1);
  LightTowerCtrl::SendOpera(RA_LIGHT_TOWER_EXPLORE_OPERA_TYPE_FETCH_SERVER_REWARD, 1);
  Wait(1);
  EXPECT_EQ(Tower().CheckIsAlreadyReceiveCollect(2), 0);
  EXPECT_EQ(Tower().CheckIsReceiveServerReward(1), 0) << "thirty draws are not reached";

  const int64_t before_ten = Gold();
  LightTowerCtrl::SendOpera(RA_LIGHT_TOWER_EXPLORE_OPERA_TYPE_DRAW, 10);
  ASSERT_TRUE(WaitFor([&] { return Tower().GetServerDrawTotalTimes() == draws + 11; }, 5));
  EXPECT_EQ(Gold(), before_ten - kDrawTen) << "ten draws, paid once";
  EXPECT_TRUE(WaitFor([] { return IsShown("LightTowerShowView/btn_chouqu_again"); }, 5));
  // A count other than one or ten is no draw.
  LightTowerCtrl::SendOpera(RA_LIGHT_TOWER_EXPLORE_OPERA_TYPE_DRAW, 5);
  // A refused draw changes no counter to wait for, hence the fixed second before the count is
  // compared.
  Wait(1);
  EXPECT_EQ(Tower().GetServerDrawTotalTimes(), draws + 11);
}

}  // namespace
}  // namespace corvanth
