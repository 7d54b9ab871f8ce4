#include <cctype>
#include <string>

#include "features/dungeons/runtime/dungeon_api.h"
#include "features/events/activity/daily_activity_protocols.h"
#include "features/events/daily_activity/daily_activity_data.h"
#include "framework/time_ctrl.h"
#include "player/day_counter/day_counter_data.h"
#include "player/role/role_data.h"
#include "protocol/day_counter.h"
#include "support/client_fixture.h"
#include "world/scene/game_map_helper.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

using PracticeScoredActivitiesTest = PracticeTest;

const DailyActStatus* StatusOf(int kind) {
  const DailyActivityData* daily = DailyActivityData::TryInstance();
  return daily ? daily->GetDailyActStatus(kind) : nullptr;
}

// Both states come on entry, with the veteran's and the server's best runs and a time ahead; a
// free entry to the plaza is counted and costs nothing.
TEST_F(PracticeScoredActivitiesTest, StatesCarryTheBestRunsAndAFreeEntryTakesThePlayerToThePlaza) {
  Play("enter veteran");
  ASSERT_TRUE(WaitFor([] { return StatusOf(Day_Act_Type::SuoYaoTa) != nullptr; }, 10));
  const DailyActStatus& plaza = *StatusOf(Day_Act_Type::YaoShouPlaza);
  EXPECT_EQ(plaza.syt_max_score, 1240);
  EXPECT_EQ(plaza.quanfu_topscore, 1860);
  EXPECT_EQ(plaza.quanfu_topscore_name, "Lady Wen");
  const double now = TimeCtrl::GetServerTime();
  const DailyActStatus& tower = *StatusOf(Day_Act_Type::SuoYaoTa);
  const int64_t target =
      tower.status == Daily_Fb_Status::Standby ? tower.next_time : tower.next_standby_time;
  EXPECT_GT(static_cast<double>(target), now);

  const int64_t gold = RoleData::Instance().GetRoleInfo().gold;
  DailyActivityProtocols::SendEnterYaoShouGuangChang(0);
  ASSERT_TRUE(
      WaitFor([] { return Scene::Instance().GetSceneType() == SceneType::YaoShouPlaza; }, 10));
  EXPECT_EQ(DayCounterData::Instance().GetDayCount(DAYCOUNT_ID_JOIN_YAOSHOUGUANGCHANG), 1);
  EXPECT_EQ(RoleData::Instance().GetRoleInfo().gold, gold) << "a free entry";
  // Before its first wave the square counts down to it.
  ASSERT_EQ(StatusOf(Day_Act_Type::YaoShouPlaza)->status, Daily_Fb_Status::Standby);
  ASSERT_TRUE(WaitFor([] { return IsShown("FuBenTaskFollow"); }, 5));
  const std::string follow = TextOf("FuBenTaskFollow");
  const size_t begins = follow.find("Begins in: ");
  ASSERT_NE(begins, std::string::npos) << follow;
  EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(follow[begins + 11]))) << follow;
}

// The tower is entered on a free entry; its first stage walls every band, and a cleared stage
// opens the band above it.
TEST_F(PracticeScoredActivitiesTest, TheTowerIsEnteredAndEachClearedStageOpensABand) {
  constexpr TilePos kFirstBand{50, 25};
  constexpr TilePos kSecondBand{50, 47};
  Play("enter veteran");
  const int64_t gold = RoleData::Instance().GetRoleInfo().gold;
  DailyActivityProtocols::SendEnterSuoYaoTa(0);
  ASSERT_TRUE(WaitFor([] { return Scene::Instance().GetSceneType() == SceneType::SuoYaoTa; }, 10));
  ASSERT_TRUE(WaitFor([&] { return HandleGameMapHandler().GetIsBlockZone(kFirstBand); }, 5));
  EXPECT_TRUE(HandleGameMapHandler().GetIsBlockZone(kSecondBand));
  EXPECT_EQ(DayCounterData::Instance().GetDayCount(DAYCOUNT_ID_JOIN_SUOYAOTA), 1);
  EXPECT_EQ(RoleData::Instance().GetRoleInfo().gold, gold);

  Play("/gm towerstage:2");
  ASSERT_TRUE(WaitFor([&] { return !HandleGameMapHandler().GetIsBlockZone(kFirstBand); }, 5));
  EXPECT_TRUE(HandleGameMapHandler().GetIsBlockZone(kSecondBand));
}

// Leaving the tower ends its run: with a hall cleared the end panel offers what the score earned,
// and a run left before any score offers nothing.
TEST_F(PracticeScoredActivitiesTest, LeavingTheTowerWithAScoreOpensItsEndPanel) {
  Play("enter veteran");
  DailyActivityProtocols::SendEnterSuoYaoTa(0);
  ASSERT_TRUE(WaitFor([] { return Scene::Instance().GetSceneType() == SceneType::SuoYaoTa; }, 10));
  Play("tap btn_outfb\ntap Alert/btn_ok");
  ASSERT_TRUE(WaitFor([] { return Scene::Instance().GetSceneType() == SceneType::Common; }, 10));
  Play("wait 2");
  EXPECT_FALSE(IsShown("FuBenEndView")) << "nothing was scored";

  DailyActivityProtocols::SendEnterSuoYaoTa(0);
  ASSERT_TRUE(WaitFor([] { return Scene::Instance().GetSceneType() == SceneType::SuoYaoTa; }, 10));
  Play("/gm towerstage:2");
  Play("tap btn_outfb\ntap Alert/btn_ok");
  ASSERT_TRUE(WaitFor([] { return IsShown("FuBenEndView"); }, 10));
  EXPECT_EQ(TextOf("FuBenEndView/label_score_num"), "120");
  EXPECT_EQ(TextOf("FuBenEndView/labe_exp_num"), "7200");
  EXPECT_EQ(TextOf("FuBenEndView/label_coin_num"), "480");
}

// Nobody else climbs the tower: a newcomer finds its record empty, and their first scored run
// makes it theirs.
TEST_F(PracticeScoredActivitiesTest, TheTowersRecordIsThePlayersOwnBest) {
  Play("enter newcomer");
  ASSERT_TRUE(WaitFor([] { return StatusOf(Day_Act_Type::SuoYaoTa) != nullptr; }, 10));
  EXPECT_EQ(StatusOf(Day_Act_Type::SuoYaoTa)->quanfu_topscore_uid.value_or(0), 0);
  EXPECT_NE(StatusOf(Day_Act_Type::YaoShouPlaza)->quanfu_topscore_uid.value_or(0), 0)
      << "the plaza's record is the server's";

  DailyActivityProtocols::SendEnterSuoYaoTa(0);
  ASSERT_TRUE(WaitFor([] { return Scene::Instance().GetSceneType() == SceneType::SuoYaoTa; }, 10));
  Play("/gm towerstage:2");
  dungeon::SendLeaveFB();
  ASSERT_TRUE(WaitFor([] { return StatusOf(Day_Act_Type::SuoYaoTa)->syt_max_score == 120; }, 10));
  const DailyActStatus& tower = *StatusOf(Day_Act_Type::SuoYaoTa);
  EXPECT_EQ(tower.quanfu_topscore_uid.value_or(0), RoleData::Vo().role_id);
  EXPECT_EQ(tower.quanfu_topscore_name.value_or(""), RoleData::Vo().role_name);
  EXPECT_EQ(tower.quanfu_topscore.value_or(0), 120);
}

// Clearing the top hall ends the run inside the tower: its end panel comes there, and the
// server leads the player out a few seconds later.
TEST_F(PracticeScoredActivitiesTest, ClearingTheTopHallEndsTheRunInsideTheTower) {
  Play("enter veteran");
  DailyActivityProtocols::SendEnterSuoYaoTa(0);
  ASSERT_TRUE(WaitFor([] { return Scene::Instance().GetSceneType() == SceneType::SuoYaoTa; }, 10));
  Play("/gm towerstage:5");
  ASSERT_TRUE(WaitFor([] { return IsShown("FuBenEndView"); }, 10));
  EXPECT_EQ(Scene::Instance().GetSceneType(), SceneType::SuoYaoTa);
  EXPECT_EQ(TextOf("FuBenEndView/label_score_num"), "480");
  ASSERT_TRUE(WaitFor([] { return Scene::Instance().GetSceneType() == SceneType::Common; }, 20));
}

// The plaza closing on a run before any beast has fallen ends it with nothing to offer: no end
// panel comes, and the square leads the player out.
TEST_F(PracticeScoredActivitiesTest, APlazaRunClosedBeforeAnyKillEndsWithoutAPanel) {
  Play("enter veteran\n/gm plazaopen:1");
  DailyActivityProtocols::SendEnterYaoShouGuangChang(0);
  ASSERT_TRUE(
      WaitFor([] { return Scene::Instance().GetSceneType() == SceneType::YaoShouPlaza; }, 10));
  ASSERT_TRUE(WaitFor([] { return Scene::Instance().GetSceneType() == SceneType::Common; }, 20));
  Play("wait 2");
  EXPECT_FALSE(IsShown("FuBenEndView"));
}

}  // namespace
}  // namespace corvanth
