/*
 * Checks the settlement cards, the delayed exit and the cheer window of a dungeon by calling the
 * dungeon module, tapping nodes and reading back what is shown or sent. The card tests fill the
 * roll pool first, then open the view, and hand over a finished choice while it is open. What the
 * module remembers passes from one opening to the next, so the order of these calls is part of
 * what is tested.
 */
#include <vector>

#include "features/dungeons/results/fu_ben_card_view.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/runtime/fu_ben_data.h"
#include "framework/time_ctrl.h"
#include "protocol/fuben.h"
#include "support/client_fixture.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

class Settlement : public ClientTest {
 protected:
  // Which cards lie covered, from left to right, by their places in the row.
  static std::vector<bool> Covered() {
    std::vector<bool> covered;
    Node* row = FindNode("FuBenCardView/layout_settlement");
    // A view that is not built gives the same empty list as a row without cards, so a test that
    // expects no cards must also check that the view is shown.
    if (row == nullptr) return covered;
    for (const std::unique_ptr<Node>& child : row->Children()) {
      if (const auto* card = dynamic_cast<const FuBenSettlementCardRender*>(child.get())) {
        covered.push_back(card->IsCovered());
      }
    }
    return covered;
  }

  void DealFour() {
    dungeon::SetStoryRollPool({{.item_id = 22010, .num = 1},
                               {.item_id = 22020, .num = 1},
                               {.item_id = 23100, .num = 2},
                               {.item_id = 22028, .num = 5}});
  }

  // The index counts from 0: Chosen(2) uncovers the third of four cards, and Chosen(7) points past
  // the row.
  static FuBenCardFinish Chosen(int index) {
    return {.star = 2, .reason = FuBenCardFinish::kTurned, .clint_click_index = index};
  }
};

TEST_F(Settlement, FateTurnsOneCardAnOpeningAndTheRestFollow) {
  DealFour();
  dungeon::OpenFuBenCardView({.star = 2});
  Step(3);
  ASSERT_EQ(Covered(), (std::vector<bool>{true, true, true, true}));

  dungeon::SetFuBenCardData(Chosen(2));
  // After 0.8 seconds the chosen card alone has turned. The others are still covered at 1.6 and
  // open by 3.1, so a longer wait here could let them follow too early.
  Wait(0.8);
  EXPECT_EQ(Covered(), (std::vector<bool>{true, true, false, true}));
  // A second choice in the same opening turns nothing more, and covers nothing again.
  dungeon::SetFuBenCardData(Chosen(0));
  Wait(0.8);
  EXPECT_EQ(Covered(), (std::vector<bool>{true, true, false, true}));
  Wait(1.5);
  EXPECT_EQ(Covered(), (std::vector<bool>{false, false, false, false}));

  // The next opening deals covered cards, and its turn is free again; a choice outside the row
  // turns none, while the others still follow.
  Tap("FuBenCardView/btn_close_window");
  dungeon::OpenFuBenCardView({});
  Step(3);
  EXPECT_EQ(Covered(), (std::vector<bool>{true, true, true, true}));
  dungeon::SetFuBenCardData(Chosen(7));
  Wait(0.8);
  EXPECT_EQ(Covered(), (std::vector<bool>{true, true, true, true}));
  Wait(2);
  EXPECT_EQ(Covered(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(Settlement, AChoiceBeforeOpeningIsKeptForTheStarsOnlyAndAnEmptyPoolDealsNoCards) {
  dungeon::SetFuBenCardData(Chosen(1));
  dungeon::OpenFuBenCardView({.star = 3});
  Step(3);
  EXPECT_TRUE(IsShown("FuBenCardView"));
  EXPECT_TRUE(Covered().empty());
}

TEST_F(Settlement, ClosingTheCardsPutsThePlayerOutTenSecondsLater) {
  DealFour();
  dungeon::OpenFuBenCardView({});
  Step(3);
  // Taken before the tap, because the exit is counted from the closing: a clock of 1000 must give
  // 1010.
  const auto now = static_cast<int64_t>(TimeCtrl::GetServerTime());
  Tap("FuBenCardView/btn_close_window");
  Step();
  EXPECT_FALSE(IsShown("FuBenCardView"));
  EXPECT_EQ(dungeon::Records().GetOutFbTime(), now + 10);
}

TEST_F(Settlement, TheInspirationIsPaidInCoinUnlessGoldIsChosenAgain) {
  dungeon::OpenFuBenCheerView();
  Step(3);
  EXPECT_TRUE(Shows("200K coin"));
  Tap("FuBenCheerView/layout_option2");
  Step();
  EXPECT_TRUE(Shows("10 gold"));
  Tap("FuBenCheerView/btn_cheer_me_up");
  Step();
  EXPECT_FALSE(IsShown("FuBenCheerView"));
  ASSERT_TRUE(Sent().Last<CSFbGuwu>());
  EXPECT_EQ(Sent().Last<CSFbGuwu>()->is_gold, 1);

  // Every opening starts from coin.
  dungeon::OpenFuBenCheerView();
  Step(3);
  auto* coin = dynamic_cast<ToggleButton*>(FindNode("FuBenCheerView/toggle_cheer_1"));
  ASSERT_NE(coin, nullptr);
  EXPECT_TRUE(coin->IsOn());
  Tap("FuBenCheerView/btn_cheer_me_up");
  EXPECT_EQ(Sent().Last<CSFbGuwu>()->is_gold, 0);
  // Both payments travel in the same message and differ only in is_gold, so the neutral area's own
  // request must stay unsent.
  EXPECT_EQ(Sent().Count<CSNeutralAreaGuwuReq>(), 0);
}

}  // namespace
}  // namespace corvanth
