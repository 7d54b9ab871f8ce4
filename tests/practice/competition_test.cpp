#include "features/events/competition/competition_ctrl.h"
#include "features/events/competition/competition_data.h"
#include "player/role/role_data.h"
#include "protocol/activity_type.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

constexpr int kWing = ACTIVITY_TYPE::BP_CAPABILITY_WING;

CompetitionData& Data() { return CompetitionCtrl::Instance().Data(); }
int64_t BindGold() { return RoleData::Instance().GetRoleInfo().bind_gold; }

uint32_t Flags(int type) {
  const SCRABipinCapabilityInfo* info = Data().GetRankingInfo(type);
  return info ? info->fetch_reward_flag : 0;
}

// The first stage that the role's power has not reached.
int UnreachedSeq(int type) {
  const int64_t power = Data().GetRankingInfo(type)->capability;
  for (uint32_t flags = 0;; flags = flags << 1 | 1) {
    const std::optional<BipinStage> stage = Data().GetBipinAllCfg(type, flags);
    if (!stage || !stage->claimable) return -1;
    if (stage->row.need_capability > power) return stage->row.seq;
  }
}

TEST_F(PracticeTest, TheSevenRankingsShowTheirLeadersAndPayAStageOnce) {
  Play("enter veteran");
  ASSERT_TRUE(WaitFor(
      [] {
        return std::ranges::all_of(CompetitionData::BP_TYPE_T,
                                   [](int type) { return Data().GetRankingInfo(type) != nullptr; });
      },
      5));
  ASSERT_TRUE(CompetitionData::IsAnyOpen());
  Play("tap btn_activity_bipin");
  ASSERT_TRUE(WaitFor([] { return IsShown("CompetitionView/btn_getreward"); }, 5));
  for (int page = 1; page <= CompetitionData::kPages; ++page) {
    Tap(Format("CompetitionView/btn_page_%d", page));
    ASSERT_TRUE(WaitFor([] { return !TextOf("CompetitionView/lbl_name_1").empty(); }, 5));
    EXPECT_NE(TextOf("CompetitionView/rich_desc"), "") << page;
  }
  // The treasures are a ranking of roles alone, and the lone veteran leaves its third place empty.
  Tap("CompetitionView/btn_page_6");
  ASSERT_TRUE(WaitFor([] { return IsShown("CompetitionView/lbl_empty_3"); }, 5));
  EXPECT_FALSE(IsShown("CompetitionView/ph_head_3"));

  // The veteran has reached the wings' first stage, which pays bound gold.
  Tap("CompetitionView/btn_page_1");
  const std::optional<BipinStage> first = Data().GetBipinAllCfg(kWing, Flags(kWing));
  ASSERT_TRUE(first && first->claimable && first->row.seq == 0);
  ASSERT_GT(first->row.reward_bind_gold, 0);
  const int64_t gold = BindGold();
  Tap("CompetitionView/btn_getreward");
  ASSERT_TRUE(WaitFor([] { return (Flags(kWing) & 1U) != 0; }, 5));
  ASSERT_TRUE(WaitFor([&] { return BindGold() == gold + first->row.reward_bind_gold; }, 5));
  // Sent again behind the button's back, the claim pays nothing more.
  CompetitionCtrl::SendGetItem(kWing, 0);
  Wait(1);
  EXPECT_EQ(BindGold(), gold + first->row.reward_bind_gold) << "paid once";

  // A stage beyond the role's power is refused.
  const int unreached = UnreachedSeq(kWing);
  ASSERT_GE(unreached, 0);
  CompetitionCtrl::SendGetItem(kWing, unreached);
  Wait(1);
  EXPECT_EQ(Flags(kWing) >> unreached & 1U, 0U);
  SaveShot("competition_practice");
}

}  // namespace
}  // namespace corvanth
