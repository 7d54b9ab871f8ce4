#include <map>

#include "engine/nodes/node.h"
#include "features/growth/equip_fumo/equip_fumo_ctrl.h"
#include "features/growth/equip_shen/equipment_shen_ctrl.h"
#include "features/growth/equip_zhuling/equip_zhuling_ctrl.h"
#include "player/role/role_data.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

// The veteran advances a divine part automatically until the server says stop, which it does at
// the next grade.
TEST_F(PracticeTest, TheVeteranAdvancesADivinePartUntilTheServerSaysStop) {
  Play("enter veteran\n/gm additem:27801 10\n/gm additem:27802 100\n/gm additem:27803 10\nwait 1");
  EquipmentShenCtrl& ctrl = EquipmentShenCtrl::Instance();
  const ShenZhuangPart before = *ctrl.GetData().GetEquipData(0);
  ASSERT_GT(before.level, 0);

  EquipmentShenCtrl::SendShenzhuangUpLevel(0);
  EquipmentShenCtrl::SendShenzhuangShenZhu(0);
  ASSERT_TRUE(WaitFor([&] { return ctrl.GetData().GetEquipData(0)->szlevel > before.szlevel; }));
  EXPECT_EQ(ctrl.GetData().GetEquipData(0)->level, before.level + 1);

  ctrl.GetJinJie().SetSelectIndex(0);
  ctrl.GetJinJie().AutoJinJie();
  ASSERT_TRUE(WaitFor([&] { return !ctrl.GetJinJie().IsAuto(); }, 30));
  EXPECT_EQ(ctrl.GetData().GetEquipData(0)->grade, before.grade + 1);
  EXPECT_EQ(ctrl.GetData().GetEquipData(0)->jinjie_bless_val, 0);
}

// Automatic advance buys the blessing jade the bag lacks with gold; a single advance without the
// quick-buy flag buys nothing and is refused.
TEST_F(PracticeTest, AutomaticAdvanceBuysMissingMaterialWithGold) {
  Play("enter veteran\nwait 1");
  EquipmentShenCtrl& ctrl = EquipmentShenCtrl::Instance();
  const ShenZhuangPart before = *ctrl.GetData().GetEquipData(1);
  const int64_t gold = RoleData::Instance().GetRoleInfo().gold;

  EquipmentShenCtrl::ReqShenzhaungOpreate(SHENZHUANG_OPERATE_TYPE::SHENZHUANG_OPREATE_JINJIE, 1, 0,
                                          1);
  Play("wait 1");
  EXPECT_EQ(ctrl.GetData().GetEquipData(1)->jinjie_bless_val, before.jinjie_bless_val);
  EXPECT_EQ(RoleData::Instance().GetRoleInfo().gold, gold);

  EquipmentShenCtrl::ReqShenzhaungOpreate(SHENZHUANG_OPERATE_TYPE::SHENZHUANG_OPREATE_JINJIE, 1, 1,
                                          1);
  ASSERT_TRUE(WaitFor(
      [&] { return ctrl.GetData().GetEquipData(1)->jinjie_bless_val > before.jinjie_bless_val; }));
  EXPECT_LT(RoleData::Instance().GetRoleInfo().gold, gold);
}

// Through the tabs: the veteran's floor lets part 0 reach total level 30 and no further, and part 5
// breaks through with its second attribute locked, then keeps the roll.
TEST_F(PracticeTest, TheVeteranEnchantsToTheFloorsCapAndBreaksThroughWithALock) {
  Play("enter veteran\nroute equipment#equipment_fumo_fm\nwait 1\ntap ph_fm_list_2");
  EquipFuMoData& data = EquipFuMoCtrl::Instance().GetData();
  ASSERT_EQ(data.GetCanFuMoToMaxLevelByPart(0), 30);
  const int64_t lingli = data.GetLingLi();
  for (int i = 0; i < 25; ++i) {
    FindNode("btn_fumo")->Click();
    Step();
  }
  ASSERT_TRUE(WaitFor([&] { return data.GetInfo(0)->total_level == 30; }));
  Wait(1);
  EXPECT_EQ(data.GetInfo(0)->total_level, 30);
  EXPECT_EQ(TextOf("lbl_total_level"), "30");
  EXPECT_LT(data.GetLingLi(), lingli);

  const auto gold = [] { return RoleData::Instance().GetRoleInfo().gold; };
  const int64_t gold_before = gold();
  Play("route equipment#equipment_fumo_tp\nwait 1\ntap layout_attr_bg_2\ntap Alert/btn_ok");
  ASSERT_TRUE(WaitFor([&] { return data.GetTupo(5)->m_tupo_lock == 0b10; }));
  Step();
  EXPECT_TRUE(IsShown("img_lock_2"));
  const std::vector<int> saved = data.GetTupo(5)->m_tupo_attr_existed;
  Tap("btn_tupo");
  ASSERT_TRUE(WaitFor([&] { return gold() == gold_before - 10; }));  // One lock costs 10 gold.
  const TuPoRecord rolled = *data.GetTupo(5);
  EXPECT_EQ(rolled.m_tupo_attr_unsave[1], 0);
  Tap("btn_save");
  ASSERT_TRUE(WaitFor([&] { return data.GetTupo(5)->m_tupo_attr_unsave == std::vector(5, 0); }));
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(data.GetTupo(5)->m_tupo_attr_existed[i], saved[i] + rolled.m_tupo_attr_unsave[i]);
  }
}

}  // namespace
}  // namespace corvanth

namespace corvanth {
namespace {

using enum EQUIP_ZHULING_OPERA_TYPE;

TEST_F(PracticeTest, TheVeteranPutsASpiritOnSwitchesASuitOnAndCombinesFour) {
  Play("enter veteran\nwait 1");
  EquipZhulingData& data = EquipZhulingCtrl::Instance().GetData();
  ASSERT_TRUE(data.HasBag());

  // A flame spirit of level 2 goes into the second slot of the helm, which holds flame already.
  const std::vector<ZhulingSpirit> flames = data.GetZhulingComposeBagData(2, 2, {});
  ASSERT_FALSE(flames.empty());
  EquipZhulingCtrl::SendEquipZhuLingOperaReq({.opera_type = EQUIP_ZHULING_OPERA_TYPE_PUTON,
                                              .param_1 = 0,
                                              .param_2 = 1,
                                              .param_3 = flames.front().bag_index});
  ASSERT_TRUE(WaitFor([&] { return data.GetEquipZhuLingPartInfo(0)->at(1).type == 2; }));

  // A stronger flame onto the helm's first slot swaps: the flame it held lands in the freed grid,
  // and the rest of the bag stays as it was.
  const std::map<int, ZhulingSpirit> before = data.GetEquipZhuLingBagInfo();
  const ZhulingSpirit worn = data.GetEquipZhuLingPartInfo(0)->at(0);
  const std::vector<ZhulingSpirit> strong_flames = data.GetZhulingComposeBagData(2, 3, {});
  ASSERT_FALSE(strong_flames.empty());
  const ZhulingSpirit incoming = strong_flames.front();
  ASSERT_NE(worn.level, incoming.level);
  EquipZhulingCtrl::SendEquipZhuLingOperaReq({.opera_type = EQUIP_ZHULING_OPERA_TYPE_PUTON,
                                              .param_1 = 0,
                                              .param_2 = 0,
                                              .param_3 = incoming.bag_index});
  ASSERT_TRUE(WaitFor([&] {
    const std::map<int, ZhulingSpirit>& bag = data.GetEquipZhuLingBagInfo();
    const auto grid = bag.find(incoming.bag_index);
    return grid != bag.end() && grid->second.level == worn.level;
  }));
  EXPECT_EQ(data.GetEquipZhuLingPartInfo(0)->at(0).level, incoming.level);
  EXPECT_EQ(data.GetEquipZhuLingBagInfo().size(), before.size());

  EquipZhulingCtrl::SendEquipZhuLingOperaReq(
      {.opera_type = EQUIP_ZHULING_OPERA_TYPE_ACT_SUIT, .param_1 = 2});
  ASSERT_TRUE(WaitFor([&] { return data.GetEquipZhuLingSuitOpenIndex() == 2; }));

  const std::vector<ZhulingSpirit> gales = data.GetZhulingComposeBagData(1, 1, {});
  ASSERT_EQ(gales.size(), 4u);
  const int level_two = std::ssize(data.GetZhulingComposeBagData(1, 2, {}));
  const ZhulingComposeRow recipe{.type = 1, .need_level = 1, .need_num = 4, .compose_level = 2};
  ASSERT_TRUE(EquipZhulingCtrl::SendCompose(recipe, {gales[0], gales[1], gales[2], gales[3]}));
  ASSERT_TRUE(WaitFor([&] { return data.GetZhulingComposeBagData(1, 1, {}).empty(); }));
  EXPECT_EQ(std::ssize(data.GetZhulingComposeBagData(1, 2, {})), level_two + 1);
}

}  // namespace
}  // namespace corvanth

namespace corvanth {
namespace {

// In the melee's scene while it is open, the indicator counts and the follow panel ranks; a
// rival's name with markup characters shows as written.
TEST_F(PracticeTest, TheMeleeCountsDownAndRanksInItsScene) {
  Play(
      "enter veteran\n/gm toscene:103\nwait 2\n/gm activitynextstate:15\nwait 1\n"
      "/gm activitynextstate:15\nwait 2");
  const EquipmentShenCtrl& ctrl = EquipmentShenCtrl::Instance();
  ASSERT_TRUE(WaitFor([&] { return ctrl.GetHuiZhanIndicator().has_value(); }, 10));
  EXPECT_EQ(ctrl.GetHuiZhanIndicator()->image, "huizhan_word_1");
  ASSERT_TRUE(WaitFor([&] { return ctrl.GetHuiZhanIndicator()->image == "huizhan_word_2"; }, 20));
  const int64_t first = ctrl.GetHuiZhanIndicator()->number;
  Wait(2);
  EXPECT_LT(ctrl.GetHuiZhanIndicator()->number, first);
  EXPECT_TRUE(IsShown("ImperialCityFollow"));
  EXPECT_TRUE(Shows("<Kestrel>"));
  SaveShot("imperial_city_follow");

  Play("/gm activitynextstate:15\nwait 2");
  EXPECT_FALSE(ctrl.GetHuiZhanIndicator().has_value());
  EXPECT_FALSE(IsShown("ImperialCityFollow"));
}

}  // namespace
}  // namespace corvanth
