#include <gmock/gmock.h>

#include <numeric>

#include "base/format.h"
#include "features/events/light_tower/light_tower_ctrl.h"
#include "features/events/light_tower/light_tower_data.h"
#include "features/events/light_tower/light_tower_view.h"
#include "features/events/light_tower/light_tower_walk.h"
#include "framework/language.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "protocol/activity.h"
#include "protocol/activity_type.h"
#include "protocol/light_tower.h"
#include "protocol/server_activity.h"
#include "support/client_fixture.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

using namespace RA_LIGHT_TOWER_EXPLORE_OPERA_TYPE;
using testing::ElementsAre;

constexpr int kCells = LightTowerData::kCells;
constexpr uint32_t kAll = (uint32_t{1} << kCells) - 1;
// The shipped tower: the jump cells of each layer (from 0) and where they lead.
constexpr uint32_t kFirstLayerJumps = (1U << 2) | (1U << 6);  // Cell 2 to layer 1, cell 6 to 2.
constexpr std::string_view kView = "LightTowerView";

std::string Node(std::string_view name) { return Format("%s/%s", kView, name); }

LightTowerData& Data() { return LightTowerCtrl::Instance().Data(); }

SCRALightTowerExploreInfo Info(std::vector<uint32_t> masks, int layer = 0, int index = 0) {
  return {.cur_layer = layer, .cur_index = index, .light_tower_info = std::move(masks)};
}

SCRALightTowerExploreDrawInfo Single(int layer, int index) {
  return {.reward_count = 1, .reward_list = {{.layer = layer, .index = index}}};
}

// The board numbers that a walk visits, and the seconds it takes to its end.
std::pair<std::vector<int>, double> Walk(int start, int target, int first, int turns) {
  LightTowerWalk walk(start, target, first, kCells, turns);
  std::vector<int> cells;
  double seconds = LightTowerWalk::kFirstWait;
  while (const std::optional<LightTowerWalk::Move> move = walk.Next()) {
    cells.push_back(move->cell);
    seconds += move->wait;
  }
  return {cells, seconds};
}

TEST(LightTowerWalkTest, TheHighlightWalksWholeTurnsOfItsLayerSlowFastThenSlow) {
  // Layer 2, from its first cell to its fifth, two turns: cells 2..8, 1..8, 1..5 of the layer.
  const auto [cells, seconds] = Walk(9, 13, 9, 2);
  ASSERT_EQ(cells.size(), 20u);
  EXPECT_EQ(cells.front(), 10);
  EXPECT_EQ(cells[6], 16);
  EXPECT_EQ(cells[7], 9) << "from the last cell to the first";
  EXPECT_EQ(cells.back(), 13);
  EXPECT_NEAR(seconds, 2.87, 1e-9);
  // After a jump: layer 1 from its sixth cell to the jump cell 3, two turns.
  const auto [jumped, jump_seconds] = Walk(6, 3, 1, 2);
  EXPECT_EQ(jumped.size(), 13u);
  EXPECT_EQ(jumped.front(), 7);
  EXPECT_EQ(jumped.back(), 3);
  EXPECT_GT(jump_seconds, 0);
}

class LightTowerTest : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    Push(SCActivityStatus{.activity_type = ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_LIGHTTOWER,
                          .status = static_cast<int>(ACTIVITY_STATUS::OPEN),
                          .next_status_switch_time = 2'000'000'000});
  }

  void OpenWindow() {
    LightTowerCtrl::Instance().Open();
    ASSERT_TRUE(WaitFor([] { return IsShown(Node("btn_seek_one")); }, 5));
  }

  static bool Enabled(std::string_view button) {
    return dynamic_cast<PushButton&>(*FindNode(Node(button))).IsEnabled();
  }
  static const LightTowerView& View() { return LightTowerCtrl::Instance().View(); }
  int Draws(int count) {
    int draws = 0;
    for (const CSRandActivityOperaReq& sent : Sent().All<CSRandActivityOperaReq>()) {
      draws += sent.rand_activity_type == ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_LIGHTTOWER &&
               sent.opera_type == RA_LIGHT_TOWER_EXPLORE_OPERA_TYPE_DRAW && sent.param_1 == count;
    }
    return draws;
  }
};

TEST_F(LightTowerTest, ASingleDrawWalksFromWhereTheRoleStoodOrFromTheJumpCellItLeft) {
  const struct {
    int from_layer, from_index;  // Where the first record stands, from 0.
    int to_layer, to_index;      // The draw's cell.
    LightTowerSeek seek;
  } kCases[] = {
      // On its layer: from the layer's first cell to the drawn one.
      {1, 3, 1, 4, {.start = 9, .target = 13, .first = 9}},
      // Up from the first layer through its jump cell 2 (to layer 1): the walk stays below.
      {0, 5, 1, 6, {.start = 6, .target = 3, .first = 1, .jumped = true, .jump_layer = 2}},
      // No jump cell leads from the first layer to the fifth.
      {0, 5, 4, 1, {.start = 1, .target = 1, .first = 1, .jumped = true, .jump_layer = 5}},
  };
  for (const auto& c : kCases) {
    StartClient();
    Push(Info({0, 0, 0, 0, 0}, c.from_layer, c.from_index));
    Push(Single(c.to_layer, c.to_index));
    EXPECT_EQ(Data().GetSeekItemIndex(), c.seek) << c.to_layer << "/" << c.to_index;
  }
  // A ten-draw moves the start of the next walk to its tenth cell.
  Push(SCRALightTowerExploreDrawInfo{
      .reward_count = 10,
      .reward_list = std::vector<LightTowerDrawCell>(10, {.layer = 2, .index = 7})});
  Push(Single(2, 1));
  EXPECT_EQ(Data().GetSeekItemIndex(), (LightTowerSeek{.start = 17, .target = 18, .first = 17}));
}

TEST_F(LightTowerTest, RewardsCountFromTheRecordBeforeTheWindowHasEverBeenOpened) {
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::lighttower), 0);
  // The first layer explored but for its jump cells; the draws reach the second reward's 30.
  SCRALightTowerExploreInfo info = Info({kAll & ~kFirstLayerJumps, kAll & ~1U, 0, 0, 0});
  info.server_draw_total_times = 30;
  Push(info);
  EXPECT_EQ(Data().CheckCanReceiveServerRewardNum(), 2);
  EXPECT_TRUE(Data().CheckIsCanReceiveCollect(1)->can);
  EXPECT_FALSE(Data().CheckIsCanReceiveCollect(2)->can) << "its first cell is left";
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::lighttower), 3);

  info.extern_reward_fetch_flag = 1;     // The first layer claimed.
  info.server_reward_fetcht_flag = 0b1;  // The first draw reward claimed.
  info.server_draw_total_times = 29;     // One short of the second.
  Push(info);
  EXPECT_EQ(Data().CheckIsCanReceiveCollect(1)->label, Lang("LightTower", "LabelIsAlreadyReceive"));
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::lighttower), 0);
  EXPECT_FALSE(Data().CheckIsCanReceiveCollect(0).has_value());
  EXPECT_FALSE(Data().CheckIsCanReceiveCollect(6).has_value());
}

TEST_F(LightTowerTest, ATenDrawsPrizesLeaveOutJumpsAndCellsOffTheTower) {
  Push(SCRALightTowerExploreDrawInfo{
      .reward_count = 10,
      .reward_list = {
          {0, 0}, {0, 2}, {0, 6}, {0, 1}, {9, 1}, {0, 99}, {-1, 0}, {1, 0}, {1, 1}, {4, 7}}});
  const std::vector<ItemDataWrapper> items = Data().GetSeekItemListByIndexList();
  EXPECT_EQ(items.size(), 5u) << "two jumps and three cells that no row has";
  // It opens the result window whether the tower's is open or not.
  ASSERT_TRUE(WaitFor([] { return IsShown("LightTowerShowView/btn_chouqu_again"); }, 5));
  EXPECT_FALSE(IsShown(Node("btn_seek_one")));
  Sent().Clear();
  Tap("LightTowerShowView/btn_chouqu_again");
  EXPECT_EQ(Draws(10), 1) << "at once, unasked";
  SaveShot("light_tower_ten");
}

TEST_F(LightTowerTest, ANewResultEndsTheRunningWalkAndOneWalkDrivesTheHighlight) {
  Push(Info({0, 0, 0, 0, 0}, 1, 0));
  OpenWindow();
  Sent().Clear();
  Tap(Node("btn_seek_one"));
  Tap("Alert/btn_ok");
  EXPECT_EQ(Draws(1), 1);
  Push(Single(1, 4));
  Push(Info({0, 1U << 4, 0, 0, 0}, 1, 4));
  ASSERT_TRUE(WaitFor([] { return View().IsWalking(); }, 2));
  EXPECT_FALSE(Enabled("btn_seek_one"));
  EXPECT_FALSE(Enabled("btn_seek_ten"));
  EXPECT_FALSE(Enabled("btn_reward_seek"));
  Wait(0.6);
  // Another result while it walks: the first walk ends, the second goes to its own cell, at
  // the pace of one walk (two turns or three: 3.03 s at least).
  Push(Single(1, 6));
  Push(Info({0, (1U << 4) | (1U << 6), 0, 0, 0}, 1, 6));
  double walked = 0;
  while (View().IsWalking() && walked < 10) {
    Wait(0.05);
    walked += 0.05;
  }
  EXPECT_GT(walked, 2.9);
  EXPECT_LT(walked, 10);
  EXPECT_EQ(View().HighlightCell(), 15) << "layer 2, cell 7";
  EXPECT_TRUE(Enabled("btn_seek_one"));
  EXPECT_EQ(Draws(1), 1) << "no result sends a draw";
  Wait(5);
  EXPECT_EQ(View().HighlightCell(), 15) << "no second timer moves it";

  // A cell off the tower walks nothing, and the draw ends at once.
  for (const auto& [layer, index] : {std::pair{1, kCells}, {5, 0}, {-1, 0}, {0, -1}}) {
    Push(Single(layer, index));
    Step(3);
    EXPECT_FALSE(View().IsWalking()) << layer << "/" << index;
    EXPECT_EQ(View().HighlightCell(), std::nullopt);
    EXPECT_TRUE(Enabled("btn_seek_one"));
  }

  // With the walk skipped, the marks go to the result at once.
  Tap(Node("btn_check"));
  Push(Single(1, 2));
  Push(Info({0, (1U << 4) | (1U << 6) | (1U << 2), 0, 0, 0}, 1, 2));
  Step(3);
  EXPECT_FALSE(View().IsWalking());
  EXPECT_EQ(View().HighlightCell(), std::nullopt);
  EXPECT_TRUE(Enabled("btn_seek_one"));
  SaveShot("light_tower");
}

TEST_F(LightTowerTest, ADrawCountRewardIsClaimableExactlyWhenTheCountReachesIt) {
  const struct {
    int draws;
    uint32_t fetched;
    bool enabled;
    std::string_view caption;
  } kCases[] = {{9, 0, true, "LingQu"}, {10, 0, true, "LingQu"}, {10, 1, false, "YiLingQu"}};
  for (const auto& c : kCases) {
    SCRALightTowerExploreInfo info = Info({0, 0, 0, 0, 0});
    info.server_draw_total_times = c.draws;
    info.server_reward_fetcht_flag = c.fetched;
    Push(info);
    LightTowerCtrl::Instance().OpenExchangeView();
    const std::string row = "LighttowerExhangeView/ph_exchange_item_list_1/";
    ASSERT_TRUE(WaitFor([&] { return IsShown(row + "btn_exchange_reward"); }, 5));
    Step(2);
    EXPECT_EQ(TextOf(row + "lbl_reward_jifen_num"), Format("%d/10", c.draws));
    EXPECT_EQ(dynamic_cast<PushButton&>(*FindNode(row + "btn_exchange_reward")).IsEnabled(),
              c.enabled);
    EXPECT_EQ(TextOf(row + "btn_exchange_reward"), Lang("Common", c.caption)) << c.draws;
    EXPECT_EQ(Data().CheckCanReceiveServerRewardNum(), c.draws >= 10 && !c.fetched ? 1 : 0);
  }
  Sent().Clear();
  Tap("LighttowerExhangeView/ph_exchange_item_list_2/btn_exchange_reward");
  ASSERT_EQ(Sent().Count<CSRandActivityOperaReq>(), 1) << "the server checks the count";
  EXPECT_EQ(Sent().Last<CSRandActivityOperaReq>()->opera_type,
            RA_LIGHT_TOWER_EXPLORE_OPERA_TYPE_FETCH_SERVER_REWARD);
  EXPECT_EQ(Sent().Last<CSRandActivityOperaReq>()->param_1, 1);
  SaveShot("light_tower_rewards");
}

TEST_F(LightTowerTest, TheTitleIsTheTowersPicture) {
  OpenWindow();
  EXPECT_THAT(TitlePictures(kView), testing::Contains("res/xui/lighttower/title.png"));
}

}  // namespace
}  // namespace corvanth
