#include "support/client_fixture.h"

namespace corvanth {
namespace {

constexpr int64_t kPotionPrice = 200;  // The first medicine, in coin.

// The pad caps the quantity at 999 and the cost follows it; the bought medicine is paid in coin
// by the server.
TEST_F(PracticeTest, TheMedicineDialogCapsItsQuantityAndBuysForCoin) {
  Play(
      "enter veteran\nwait 1\nroute drugstore\nwait 0.5\ntap Drugstore/ph_medicine_list_1\n"
      "wait 0.3\ntap YaoShopTip/btn_input\nuntil NumKeypad/btn_ok\ntap NumKeypad/btn_num_5\n"
      "tap NumKeypad/btn_num_0\ntap NumKeypad/btn_num_0\ntap NumKeypad/btn_num_0\n"
      "tap NumKeypad/btn_ok\nwait 0.3");
  EXPECT_EQ(TextOf("YaoShopTip/btn_input"), "999");
  EXPECT_EQ(TextOf("YaoShopTip/lbl_allmoney"), std::to_string(999 * kPotionPrice));
  SaveShot("medicine_tip");
  // The description scrolls inside its box rather than running over the quantity row.
  EXPECT_TRUE(FindNode("YaoShopTip/scroll_desc/rich_desc"));
  Play(
      "tap YaoShopTip/btn_input\nuntil NumKeypad/btn_ok\ntap NumKeypad/btn_num_3\n"
      "tap NumKeypad/btn_ok\nwait 0.3");
  const auto coins = [] { return std::stoll(TextOf("YaoShopTip/lbl_currmoney")); };
  const int64_t before = coins();
  Play("tap YaoShopTip/btn_pay\nwait 0.5\ntap Drugstore/ph_medicine_list_1\nwait 0.3");
  EXPECT_EQ(before - coins(), 3 * kPotionPrice);
}

}  // namespace
}  // namespace corvanth
