/*
 * Drives the treasure dig through the client's controller and reads the outcome from the client's
 * own data. Answers arrive later, so an expected change is awaited with WaitFor, while a refusal
 * is shown by waiting a second and finding nothing changed. A baozang_scene_id of 0 means that no
 * treasure is waiting.
 */
#include "features/dungeons/daily/daily_ctrl.h"
#include "features/dungeons/daily/wabao/daily_wabao.h"
#include "framework/language.h"
#include "protocol/wabao.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

using DailyDigTest = PracticeTest;

// The veteran's VIP 6 may buy three digs a day.
constexpr int kVeteransPurchases = 3;

const WaBaoVo& Dig() { return DailyCtrl::Instance().WaBao().Data().GetWaBaoVo(); }

void Send(WABAO_OPERA_TYPE kind) { DailyCtrl::SendWabaoOperaReq(kind); }

TEST_F(DailyDigTest, ATreasureIsDugOnlyOnItsTile) {
  Play("enter veteran");
  ASSERT_TRUE(WaitFor([] { return Dig().baozang_scene_id != 0; }, 10));
  // It lies a few tiles from where the veteran came in.
  Send(WABAO_OPERA_TYPE::DIG);
  Wait(1);
  EXPECT_EQ(Dig().complete_times, 0);
  ASSERT_NE(Dig().baozang_scene_id, 0);

  // Arriving on the tile brings up the question, and only its OK button digs.
  DailyCtrl::Instance().FlyToPos(Dig().baozang_pos_x, Dig().baozang_pos_y, Dig().baozang_scene_id);
  ASSERT_TRUE(WaitFor([] { return Shows(Lang("WaBao", "BeginRob")); }, 30));
  Tap("Alert/btn_ok");
  ASSERT_TRUE(WaitFor([] { return Dig().complete_times == 1; }, 5));
  EXPECT_EQ(Dig().baozang_scene_id, 0);
  // A second search may not start while the first treasure waits.
  Send(WABAO_OPERA_TYPE::START);
  ASSERT_TRUE(WaitFor([] { return Dig().baozang_scene_id != 0; }, 5));
  // Copied out, because Dig() refers to live data that a second search would overwrite.
  const int scene = Dig().baozang_scene_id;
  const TilePos spot{Dig().baozang_pos_x, Dig().baozang_pos_y};
  Send(WABAO_OPERA_TYPE::START);
  Wait(1);
  EXPECT_EQ(Dig().baozang_scene_id, scene);
  EXPECT_EQ((TilePos{Dig().baozang_pos_x, Dig().baozang_pos_y}), spot);
}

TEST_F(DailyDigTest, DigsAreBoughtWithinTheVipLimit) {
  Play("enter veteran");
  ASSERT_TRUE(WaitFor([] { return Dig().baozang_scene_id != 0; }, 10));
  // With <= the loop sends four requests for three allowed purchases.
  for (int purchase = 0; purchase <= kVeteransPurchases; ++purchase) {
    Send(WABAO_OPERA_TYPE::BUY_JOIN_TIMES);
  }
  ASSERT_TRUE(WaitFor([] { return Dig().buy_join_times == kVeteransPurchases; }, 5));
  // The wait above ends at the third purchase; this second would let a fourth show.
  Wait(1);
  EXPECT_EQ(Dig().buy_join_times, kVeteransPurchases);
  // Two digs to begin with and three bought make 5.
  EXPECT_EQ(Dig().max_times, 2 + kVeteransPurchases);
}

}  // namespace
}  // namespace corvanth
