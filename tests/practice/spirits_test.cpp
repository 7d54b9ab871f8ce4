/*
 * Drives the client as the veteran through three spirit requests: one put on, one suit switched
 * on, four combined into one. After each request the test waits until the client's own data shows
 * the change, so a later step starts from a settled state.
 */
#include "features/growth/equip_zhuling/equip_zhuling_ctrl.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

using enum EQUIP_ZHULING_OPERA_TYPE;

TEST_F(PracticeTest, TheVeteranPutsASpiritOnSwitchesASuitOnAndCombinesFour) {
  Play("enter veteran\nwait 1");
  EquipZhulingData& data = EquipZhulingCtrl::Instance().GetData();
  ASSERT_TRUE(data.HasBag());

  // A flame spirit of level 2 goes into the second slot of part 5, which holds flame already.
  const std::vector<ZhulingSpirit> flames = data.GetZhulingComposeBagData(2, 2, {});
  ASSERT_FALSE(flames.empty());
  // Slots count from 0, so param_2 = 1 is the second slot, read back below as at(1). The spirit is
  // named by its bag index, not by its type and level.
  EquipZhulingCtrl::SendEquipZhuLingOperaReq({.opera_type = EQUIP_ZHULING_OPERA_TYPE_PUTON,
                                              .param_1 = 5,
                                              .param_2 = 1,
                                              .param_3 = flames.front().bag_index});
  ASSERT_TRUE(WaitFor([&] { return data.GetEquipZhuLingPartInfo(5)->at(1).type == 2; }));

  EquipZhulingCtrl::SendEquipZhuLingOperaReq(
      {.opera_type = EQUIP_ZHULING_OPERA_TYPE_ACT_SUIT, .param_1 = 2});
  ASSERT_TRUE(WaitFor([&] { return data.GetEquipZhuLingSuitOpenIndex() == 2; }));

  const std::vector<ZhulingSpirit> gales = data.GetZhulingComposeBagData(1, 1, {});
  ASSERT_EQ(gales.size(), 4u);
  // The bag may hold spirits of level 2 already, so the result is checked as a rise of one over
  // this count.
  const int level_two = std::ssize(data.GetZhulingComposeBagData(1, 2, {}));
  const ZhulingComposeRow recipe{.type = 1, .need_level = 1, .need_num = 4, .compose_level = 2};
  ASSERT_TRUE(EquipZhulingCtrl::SendCompose(recipe, {gales[0], gales[1], gales[2], gales[3]}));
  // Exactly four were held and all four go in, so success leaves no spirit of level 1.
  ASSERT_TRUE(WaitFor([&] { return data.GetZhulingComposeBagData(1, 1, {}).empty(); }));
  EXPECT_EQ(std::ssize(data.GetZhulingComposeBagData(1, 2, {})), level_two + 1);
}

}  // namespace
}  // namespace corvanth
