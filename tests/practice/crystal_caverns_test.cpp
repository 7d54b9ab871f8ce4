#include <cstdint>

#include "features/arenas/kuafu_shuijing/kuafu_shuijing_ctrl.h"
#include "player/role/role_data.h"
#include "support/client_fixture.h"
#include "support/practice_bot.h"

namespace corvanth {
namespace {

using CrystalCavernsTest = PracticeTest;

constexpr int64_t kBlessingCost = 20;
constexpr int64_t kUpperCavernCost = 100;

int64_t Gold() { return RoleData::Instance().GetRoleInfo().gold; }

int Attack() { return KuafuShuiJingCtrl::Instance().Data().GetAttrInfo().add_gongji_per; }

int EnterLayer() { return KuafuShuiJingCtrl::Instance().Data().GetAttrInfo().enter_layer; }

// The blessing takes its gold each time; the upper cavern is paid for once, and a paid player
// asks for it again without paying twice.
TEST_F(CrystalCavernsTest, TheBlessingAndTheUpperCavernTakeTheirGoldOnce) {
  Play(
      "enter veteran\n/gm crystal:open\nroute kuafu_shuijing_buy\n"
      "until KuafuShuiJingBuy/lbl_gongji 0%");
  const int64_t gold = Gold();

  Play("tap KuafuShuiJingBuy/btn_gold\ntap Alert/btn_ok\nuntil KuafuShuiJingBuy/lbl_gongji 5%");
  EXPECT_EQ(Gold(), gold - kBlessingCost);

  Play("tap KuafuShuiJingBuy/btn_buy\ntap Alert/btn_ok");
  ASSERT_TRUE(WaitFor([] { return EnterLayer() == 1; }, 5));
  EXPECT_EQ(Gold(), gold - kBlessingCost - kUpperCavernCost);

  KuafuShuiJingCtrl::SendCrossShuijingJumpLayer();
  Wait(1);
  EXPECT_EQ(Gold(), gold - kBlessingCost - kUpperCavernCost);
  EXPECT_EQ(Attack(), 5);
}

}  // namespace
}  // namespace corvanth
