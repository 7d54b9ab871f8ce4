#include "protocol/qifu.h"
#include "base/format.h"
#include "engine/stage/stage.h"
#include "features/commerce/qifu/qifu_ctrl.h"
#include "features/commerce/qifu/qifu_data.h"
#include "framework/time_ctrl.h"
#include "player/role/role_data.h"
#include "player/vip/vip_data.h"
#include "support/client_fixture.h"
#include "support/hall_page_fixture.h"

namespace corvanth {
namespace {

// The veteran's free coin prayer goes at once; an EXP prayer asks first and costs gold.
TEST_F(PracticeTest, PrayersCountOnTheServerAndTheFreeOneWaits) {
  Play("enter veteran\nwait 1\nroute qifu\nwait 0.5\nuntil QiFuView/btn_qifu_receive_1");
  const QiFuData& data = QiFuData::Instance();
  ASSERT_TRUE(data.HasData());
  EXPECT_TRUE(data.IsFreeNow());
  // Each cell wears its own heading and backdrop.
  for (const int cell : {1, 2}) {
    for (const std::string_view picture : {"title", "qifu_bg"}) {
      EXPECT_THAT(
          PicturesUnder(FindNode(Format("QiFuView/img_%s_%d", std::string(picture), cell))),
          testing::ElementsAre(Format("res/xui/qifu/%s%d.png", std::string(picture), cell)));
    }
  }
  // Each reward is the number and the common unit word, a space between them.
  EXPECT_EQ(TextOf("QiFuView/lbl_reward_1"), Format("%d Coins", data.GetWelfareQiFuCoinReward()));
  EXPECT_EQ(TextOf("QiFuView/lbl_reward_2"), Format("%d EXP", data.GetWelfareQiFuExpReward()));
  // The free prayer wears its mark, and the window keeps to the screen's right edge.
  EXPECT_THAT(PicturesUnder(FindNode("QiFuView/img_free_1")),
              testing::ElementsAre("res/xui/qifu/img_free.png"));
  EXPECT_NEAR(FindNode("QiFuView")->BoundsOnScreen().Right(), Stage::Instance().ScreenSize().width,
              1);
  SaveShot("qifu");
  Play("tap QiFuView/btn_qifu_receive_1\nwait 1");
  EXPECT_FALSE(IsShown("QiFuView/img_free_1"));
  EXPECT_FALSE(data.IsFreeNow());
  EXPECT_EQ(data.GetWelfareQiFuDataList().at(0).gold_buy_times, 0);
  EXPECT_FALSE(TextOf("QiFuView/lbl_free_1").empty());

  Play("tap QiFuView/btn_qifu_receive_2\nwait 0.3");
  const int64_t price = data.GetWelfareQiFuBuyCost(1)->buy_exp_cost;
  EXPECT_EQ(TextOf("Alert/rich_dialog"),
            Format("Spend %d Gold for %d EXP?", price, data.GetWelfareQiFuExpReward()));
  Play("tap Alert/btn_ok\nwait 1");
  EXPECT_EQ(data.GetWelfareQiFuDataList().at(1).gold_buy_times, 1);
  EXPECT_EQ(data.RemainQifuTime(), VipPower::GetParam(VipPowerId::pray_exp_times) - 1);
}

class QiFuPriceTest : public ClientTest {};

// A multiplied reward bursts once, and a multiple of 2 or more also plays its own effect; a record
// of another object plays nothing.
TEST_F(QiFuPriceTest, APrayersMultiplePlaysItsEffectsOnce) {
  QiFuCtrl::Instance().Open();
  Wait(0.5);
  struct Case {
    int obj_id;
    int multiple;
    bool bursts;
    bool plays_own;
  };
  const int own = RoleData::Vo().obj_id;
  for (const auto& [obj_id, multiple, bursts, plays_own] :
       {Case{own, 0, false, false}, Case{own, 1, true, false}, Case{own, 3, true, true},
        Case{own + 1, 3, false, false}}) {
    Push(SCVipInfo{.obj_id = obj_id, .qifu_reward_mutiple = multiple});
    Step(2);
    EXPECT_EQ(IsShown("QiFuView/effect_95"), bursts) << multiple;
    EXPECT_EQ(IsShown("QiFuView/effect_29"), plays_own) << multiple;
    Wait(5);
    EXPECT_FALSE(IsShown("QiFuView/effect_95") || IsShown("QiFuView/effect_29")) << multiple;
  }
}

// Opened from an experience tip, the experience prayer is lit, narrowed to 0.82, while any is left;
// closing puts the light out and forgets the tip, so the next opening is plain.
TEST_F(QiFuPriceTest, FromAnExperienceTipTheExperiencePrayerIsLitWhileAnyIsLeft) {
  constexpr int kVip = 4;
  RoleData::Instance().role_vo.vip_level = kVip;
  const int allowed = VipPower::GetParam(VipPowerId::pray_exp_times);
  ASSERT_GT(allowed, 0);
  const int own = RoleData::Vo().obj_id;
  Push(SCVipInfo{.vip_level = kVip, .obj_id = own});
  QiFuData::Instance().SetOpenFromExpTipView(true);
  QiFuCtrl::Instance().Open();
  Wait(0.5);
  const Node* light = FindNode("QiFuView/layout_cell_2/effect_31001");
  ASSERT_TRUE(light);
  EXPECT_FLOAT_EQ(light->Scale().x, 0.82F);
  SaveShot("qifu_from_exp_tip");
  Push(SCVipInfo{.vip_level = kVip, .obj_id = own, .gold_buyyuanli_times = allowed});
  Step(2);
  EXPECT_FALSE(IsShown("QiFuView/effect_31001"));
  Push(SCVipInfo{.vip_level = kVip, .obj_id = own, .gold_buyyuanli_times = allowed - 1});
  Step(2);
  EXPECT_TRUE(IsShown("QiFuView/effect_31001"));

  Play("tap QiFuView/btn_close_window\nwait 0.5");
  EXPECT_FALSE(QiFuData::Instance().IsOpenFromExpTipView());
  QiFuCtrl::Instance().Open();
  Wait(0.5);
  EXPECT_FALSE(IsShown("QiFuView/effect_31001"));
}

// The free coin prayer comes strictly after its second: on that second it is not yet free and the
// red dot's check counts 0; a second later it counts 1.
TEST_F(QiFuPriceTest, TheFreePrayerComesOnlyAfterItsSecond) {
  const QiFuCtrl& ctrl = QiFuCtrl::Instance();
  const int64_t free_after = TimeCtrl::GetServerSeconds() + 1;
  Push(SCVipInfo{.obj_id = RoleData::Vo().obj_id, .last_free_buycoin_timestamp = free_after});
  // Halfway through that very second.
  Wait(static_cast<double>(free_after) + 0.5 - TimeCtrl::GetServerTime());
  ASSERT_EQ(TimeCtrl::GetServerSeconds(), free_after);
  EXPECT_FALSE(QiFuData::Instance().IsFreeNow());
  EXPECT_EQ(ctrl.CheckWelfareRemind(), 0);
  Wait(1);
  EXPECT_TRUE(QiFuData::Instance().IsFreeNow());
  EXPECT_EQ(ctrl.CheckWelfareRemind(), 1);
}

// Thirteen rows price prayers 1 to 13; a number past the rows is lowered by one only, and a
// prayer that no row prices has no price.
TEST_F(QiFuPriceTest, APrayerPastEveryRowHasNoPrice) {
  const QiFuData& data = QiFuData::Instance();
  struct Case {
    int number;
    std::optional<int64_t> price;
  };
  for (const Case& each : {Case{1, 10}, Case{3, 20}, Case{13, 200}, Case{14, 200},
                           Case{15, std::nullopt}, Case{0, std::nullopt}}) {
    const std::optional<QiFuCostRow> row = data.GetWelfareQiFuBuyCost(each.number);
    EXPECT_EQ(row ? std::optional(row->buy_coin_cost) : std::nullopt, each.price) << each.number;
  }
}

}  // namespace
}  // namespace corvanth
