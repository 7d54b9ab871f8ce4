#include <tuple>

#include "engine/nodes/label.h"
#include "features/growth/runes/rune_pages/fu_wen_g_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/time_ctrl.h"
#include "player/role/role_data.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

using enum RUNE_SYSTEM_T38_REQ_TYPE;

constexpr int64_t kOneDrawGold = 50;

FuWenGData& Data() { return FuWenGCtrl::Instance().GetData(); }
int64_t Gold() { return RoleData::Instance().GetRoleInfo().gold; }
int Runes() {
  int count = 0;
  for (const auto& [slot, rune] : Data().GetBagItemList()) count += rune.level > 0;
  return count;
}

// The free draw goes first and costs nothing; the next single draw pays gold at once.
TEST_F(PracticeTest, TheLotteryTakesTheFreeDrawBeforeAskingForGold) {
  Play("enter veteran\nwait 1");
  ASSERT_EQ(Data().GetFuwenShopTip(TimeCtrl::GetServerTime()), 1);
  const int64_t gold = Gold();
  const int runes = Runes();
  Play(
      "route fuwen\ntap FuWenView/tab_group_21\ntap FuWenView/tab_22\n"
      "until FuWenView/btn_once\ntap FuWenView/btn_once\nuntil FuWenRewardView/ph_reward_list_1");
  EXPECT_EQ(Gold(), gold);
  EXPECT_EQ(Runes(), runes + 1);
  EXPECT_EQ(Data().GetFuwenShopTip(TimeCtrl::GetServerTime()), 0);
  Play("tap FuWenRewardView/btn_again\nwait 1");
  EXPECT_EQ(Gold(), gold - kOneDrawGold);
  EXPECT_EQ(Runes(), runes + 2);
}

// A veteran holds lot tokens: the tab counts them, and a ten-fold draw spends one, not gold; the
// result's cost line names the tokens left in yellow.
TEST_F(PracticeTest, ATenFoldDrawSpendsALotTokenBeforeGold) {
  Play("enter veteran\nwait 1");
  const int64_t gold = Gold();
  Play(
      "route fuwen\ntap FuWenView/tab_group_21\ntap FuWenView/tab_22\n"
      "until FuWenView/lbl_ten_card Rune Lot Tokenx3\ntap FuWenView/btn_ten\n"
      "until FuWenRewardView/ph_reward_list_10\n"
      "until FuWenRewardView/lbl_chou_desc Rune Lot Tokenx2");
  EXPECT_EQ(Gold(), gold);
  const auto* line = dynamic_cast<const Label*>(FindNode("FuWenRewardView/lbl_chou_desc"));
  ASSERT_TRUE(line);
  EXPECT_EQ(line->Style().color, COLOR3B::YELLOW);
}

// Marrow is spent by a level-up and won back by decomposing, which leaves the place its quality
// until a sort; a rune never goes into a cell of another zone.
TEST_F(PracticeTest, RunePagesSpendAndWinMarrowAndKeepRunesToTheirZones) {
  Play("enter veteran\nwait 1");
  const int64_t marrow = Data().GetOwnScore();
  const auto& bag = Data().GetBagItemList();
  ASSERT_TRUE(bag.contains(4));
  const RuneGAttrRow* row = Data().GetFuWenCfgByItemData(bag.at(4));
  ASSERT_TRUE(row);
  FuWenGCtrl::SendFuWenReq(RUNE_SYSTEM_REQ_TYPE_UPLEVEL, 0, 4);
  Wait(0.5);
  EXPECT_EQ(Data().GetBagItemList().at(4).level, 2);
  EXPECT_EQ(Data().GetOwnScore(), marrow - row->next_level_need_marrow_score);

  // Slot 4 holds a zone-2 rune; cell 3 is of zone 1.
  FuWenGCtrl::SendFuWenReq(RUNE_SYSTEM_REQ_TYPE_SET_RUAN, 4, 0, 3);
  Wait(0.5);
  EXPECT_EQ(Data().GetFuWenList(0).at(3).level, 0);
  const RuneGAttrRow* raised = Data().GetFuWenCfgByItemData(Data().GetBagItemList().at(4));
  ASSERT_TRUE(raised);
  const int64_t before = Data().GetOwnScore();
  FuWenGCtrl::SendFuWenReq(RUNE_SYSTEM_REQ_TYPE_DECOMPOSE, 4);
  Wait(0.5);
  const FuWenGBagRecord spent = Data().GetBagItemList().at(4);
  EXPECT_EQ(std::tie(spent.level, spent.types, spent.quality),
            std::make_tuple(0, raised->types, raised->quality))
      << "the spent place keeps its rune's quality";
  EXPECT_EQ(Data().GetOwnScore(), before + raised->return_score);

  // A sort clears the spent places.
  FuWenGCtrl::SendFuWenReq(RUNE_SYSTEM_REQ_TYPE_SORT_OUT);
  Wait(0.5);
  for (const auto& [slot, rune] : Data().GetBagItemList()) {
    if (rune.level <= 0) EXPECT_EQ(rune.quality, -1) << slot;
  }
}

}  // namespace
}  // namespace corvanth
