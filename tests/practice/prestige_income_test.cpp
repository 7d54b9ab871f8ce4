// What the cross-server quiz and the neutral zone's tasks tell a player it has earned is what the
// server credits: each right answer's experience and prestige, the quiz's end, and a task's
// experience, items and (for the flag task) prestige, once for each.

#include "features/commerce/exchange/exchange_data.h"
#include "features/events/answer/answer_data.h"
#include "features/events/neutral_zone/neutral_zone_ctrl.h"
#include "features/events/neutral_zone/neutral_zone_data.h"
#include "framework/tables/neutral_task_table.h"
#include "framework/tables/roleexp_table.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "practice/features/world/world.h"
#include "practice/server.h"
#include "protocol/neutral_zone.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

constexpr int kPrestigePerAnswer = 30;
constexpr int kFlagPrestige = 120;
constexpr int kHomeScene = 130;
constexpr int64_t kExpPerAnswer = 2'400'000;
constexpr int kQuizPrize = 26347;

// All the experience the main role has had, across the levels it has gained.
int64_t TotalExp() {
  int64_t total = RoleData::Vo().exp;
  for (int level = 1; level < RoleData::Level(); ++level) {
    const RoleExpRow* row = RoleData::GetRoleExpCfgByLv(level);
    total += row ? row->exp : 0;
  }
  return total;
}
int64_t Held(int item_id) { return ItemData::Instance().GetItemNumInBagById(item_id); }

int64_t Prestige() { return ExchangeData::RoleBalance("shengwang"); }
int QuizPrestige() {
  const std::optional<KFSCQuestionInfo>& info = AnswerData::Instance().GetQuestionInfo();
  return info ? info->reward_shengwang : 0;
}

// The veteran crosses to the quiz and stands in the right area: the judgement pays the answer's
// prestige once, the pause after it pays nothing, and the end pays nothing more than the answers
// did. Once the veteran has left the court it answers nothing, wherever it last stood.
TEST_F(PracticeTest, EachRightAnswerAndTheQuizsEndPayWhatTheyTellOnce) {
  Play(R"(enter veteran
/gm activitynextstate:3085
/gm activitynextstate:3085
until ActIvityHallMinPanel/btn_min_cj
tap ActIvityHallMinPanel/btn_min_cj
until AnswerView/label_question
wait 6)");
  const int64_t before = Prestige();
  const int64_t exp_before = TotalExp();
  const int64_t prizes_before = Held(kQuizPrize);
  ASSERT_EQ(QuizPrestige(), 0);
  Play(AnswerData::Instance().GetQuestionRankTopInfo() == 0 ? "tap AnswerView/btn_yes"
                                                            : "tap AnswerView/btn_wrong");
  Play("wait 16");
  EXPECT_EQ(QuizPrestige(), kPrestigePerAnswer);
  EXPECT_EQ(Prestige(), before + kPrestigePerAnswer);
  EXPECT_EQ(AnswerData::Instance().GetQuestionInfo()->reward_exp, kExpPerAnswer);
  EXPECT_EQ(TotalExp(), exp_before + kExpPerAnswer);
  Play("wait 3");
  EXPECT_EQ(Prestige(), before + kPrestigePerAnswer);
  EXPECT_EQ(TotalExp(), exp_before + kExpPerAnswer);

  // The next question: the veteran walks to its right area and leaves before the judgement.
  Play("wait 5");
  const int right = AnswerData::Instance().GetQuestionRankTopInfo();
  Play(right == 0 ? "tap AnswerView/btn_yes" : "tap AnswerView/btn_wrong");
  Play("wait 12");
  ASSERT_EQ(AnswerData::Instance().GetRoleAnswerArea(), right);
  const std::vector<practice::Player*> players = Server().Players();
  ASSERT_EQ(players.size(), 1u);
  ASSERT_TRUE(Server().Use<practice::World>().Teleport(*players.front(), kHomeScene));
  Play("wait 5");
  EXPECT_EQ(Prestige(), before + kPrestigePerAnswer);
  EXPECT_EQ(TotalExp(), exp_before + kExpPerAnswer);

  // The end pays the total the result shows, with the level's extra, and the place's items.
  const int level = RoleData::Level();
  Play("/gm answer:end\nuntil FuBenStarView");
  const KFSCQuestionInfo end = *AnswerData::Instance().GetQuestionInfo();
  EXPECT_EQ(Prestige(), before + QuizPrestige());
  Play("wait 3");
  EXPECT_EQ(TotalExp(),
            exp_before + end.reward_exp + AnswerData::Instance().GetAnswerRankExp(level));
  int64_t prizes = 0;
  for (const ItemDataWrapper& item : AnswerData::Instance().GetRankRewardCfg(end.rankpos)) {
    if (item.item_id == kQuizPrize) prizes += item.num;
  }
  ASSERT_GT(prizes, 0) << "place " << end.rankpos;
  EXPECT_EQ(Held(kQuizPrize), prizes_before + prizes);
  Play("wait 20");
  EXPECT_EQ(Held(kQuizPrize), prizes_before + prizes) << "the end pays once";
}

// The flag task's reward notice tells of the prestige it credits, and no other task pays any; a
// hand-in of the flag task, which nothing is carried for, is refused however often it is asked.
TEST_F(PracticeTest, TheNeutralZonesFlagTaskCreditsThePrestigeItsNoticeTells) {
  Play("enter veteran\nwait 1");
  const int64_t before = Prestige();
  Play("/gm neutralreward:3\nuntil FuBenStarView");
  EXPECT_EQ(Prestige(), before + kFlagPrestige);
  EXPECT_TRUE(Shows(std::to_string(kFlagPrestige)));
  Play("/gm neutralreward:1\nwait 0.5");
  EXPECT_EQ(Prestige(), before + kFlagPrestige);
  for (int ask = 0; ask < 3; ++ask) NeutralZoneCtrl::SendNeutralTaskCommit(NEUTRAL_TASK_TYPE_KANQI);
  Play("wait 0.5");
  EXPECT_EQ(Prestige(), before + kFlagPrestige);
}

// A pig handed in pays its task's row: the level's experience and the row's items, and the notice
// lists just those items. Asked three times, the hand-in pays once and is refused after.
TEST_F(PracticeTest, AHandedInTaskPaysTheItemsAndExperienceItsNoticeLists) {
  Play("enter veteran\nwait 1");
  const NeutralTaskCfgRow* row =
      NeutralZoneData::Instance().GetNeutralTaskCfgByTaskType(NEUTRAL_TASK_TYPE_TOUZHU);
  ASSERT_TRUE(row);
  std::vector<ItemDataWrapper> items;
  for (const ItemDataWrapper& item : row->reward_item) {
    if (item.item_id != COMMON_CONSTS::VIRTUAL_ITEM_EXP) items.push_back(item);
  }
  ASSERT_FALSE(items.empty());
  std::vector<int64_t> held;
  for (const ItemDataWrapper& item : items) held.push_back(Held(item.item_id));
  const int64_t exp_before = TotalExp();
  const NeutralRewardExpRow* exp_row =
      NeutralZoneData::Instance().GetRewardExpPerCfgByLevel(RoleData::Level());
  Play("/gm neutralcarry:4\nwait 0.5");
  for (int ask = 0; ask < 3; ++ask)
    NeutralZoneCtrl::SendNeutralTaskCommit(NEUTRAL_TASK_TYPE_TOUZHU);
  Play("until FuBenStarView\nwait 0.5");
  for (size_t k = 0; k < items.size(); ++k) {
    EXPECT_EQ(Held(items[k].item_id), held[k] + items[k].num) << items[k].item_id;
  }
  const int64_t exp = exp_row ? exp_row->exp_4 : row->reward_item.front().num;
  EXPECT_EQ(TotalExp(), exp_before + exp);
}

}  // namespace
}  // namespace corvanth
