#include <map>

#include "features/growth/cards/dao_jian_shen_yu_ctrl.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

DaoJianShenYuData& Data() { return DaoJianShenYuCtrl::Instance().GetData(); }

std::map<int, int> Counts(std::initializer_list<int> card_ids) {
  std::map<int, int> counts;
  for (const int id : card_ids) counts[id] = Data().GetCardCount(id);
  return counts;
}

// Dissolving a star level takes only the cards of the group on show, and pays what the pop-up
// counted; the same star level of the other groups stays.
TEST_F(PracticeTest, DissolvingAStarLevelTakesOnlyTheGroupOnShow) {
  Play("enter veteran\nroute bagua#daojianshenyu_daojian\nuntil BaguaView/ph_card_select_item_2");
  // One-star cards: 0, 6 and 12 of the first group, 18 and 24 of the second.
  const std::map<int, int> first_group = Counts({0, 6, 12});
  ASSERT_GT(first_group.at(0), 0);
  ASSERT_GT(Data().GetCardCount(18) + Data().GetCardCount(24), 0);
  Play(
      "tap BaguaView/ph_card_select_item_2\ntap BaguaView/layout_card_make\n"
      "tap DaoJianShenYuCardGroupView/btn_cardgroup_one\n"
      "tap DaoJianShenYuDisassembleView/ph_info_list_0");
  const int64_t lingli = Data().GetCardLingLi();
  const int64_t counted = Data().GetLingliNum(1) * Data().GetCardNum()[0];
  Play(
      "tap DaoJianShenYuDisassembleView/btn_hualing\n"
      "until DaoJianShenYuDisassembleView/ph_info_list_0/lbl_xingji 0 cards");
  EXPECT_EQ(Counts({18, 24}), (std::map<int, int>{{18, 0}, {24, 0}}));
  EXPECT_EQ(Counts({0, 6, 12}), first_group);
  EXPECT_EQ(Data().GetCardLingLi(), lingli + counted);
}

}  // namespace
}  // namespace corvanth
