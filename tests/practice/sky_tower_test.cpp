#include <algorithm>

#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/runtime/fu_ben_data.h"
#include "features/dungeons/tower/welkin_ctrl.h"
#include "features/events/bizuo/bizuo_ctrl.h"
#include "features/growth/runes/fu_wen_ctrl.h"
#include "framework/time_ctrl.h"
#include "player/role/role_data.h"
#include "practice/features/dungeons/sky_tower_state.h"
#include "protocol/fuben.h"
#include "protocol/fuben_panel.h"
#include "support/client_fixture.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

using SkyTowerTest = PracticeTest;

bool InScene(SceneType type) { return Scene::Instance().GetSceneType() == type; }
WelkinData& Tower() { return WelkinCtrl::Instance().Data(); }
// The veteran's floor passed.
constexpr int kStart = practice::TowerState::kVeteranFloor;
// The floor last climbed; an empty record before the first.
SCTianxiangeSceneInfo Floor() {
  const SCTianxiangeSceneInfo* floor = Tower().GetWelkinInfo();
  return floor != nullptr ? *floor : SCTianxiangeSceneInfo{};
}

// The runes count the floor the pavilion shows: at entry, and as each floor is cleared.
int RuneFloor() {
  const auto& other = FuWenCtrl::Instance().GetData().GetRuneOtherInfo();
  return other ? other->pass_layer : -1;
}

TEST_F(SkyTowerTest, AClearedFloorsResultOpensOnceThePlayerIsPutOutAndClimbsOnFromThere) {
  Play("enter veteran\nwait 3");
  ASSERT_EQ(Tower().GetPassLevel(), kStart);
  EXPECT_EQ(RuneFloor(), kStart);

  dungeon::SendEnterWelkinFb();
  ASSERT_TRUE(WaitFor([] { return InScene(SceneType::Fb_Welkin); }, 10));
  EXPECT_EQ(Scene::Instance().GetSceneId(), 901);
  EXPECT_EQ(Floor().level, kStart + 1);

  constexpr int kSkyPavilionWork = 6;
  const auto floors_done = [] {
    return BiZuoCtrl::Instance().Data().GetcompleteTimeByIndex(kSkyPavilionWork).complete_times;
  };
  const int done = floors_done();
  Play("/gm welkinclear");
  ASSERT_TRUE(WaitFor([] { return Floor().is_finish == 1; }, 10));
  EXPECT_EQ(Floor().is_pass, 1);
  EXPECT_FALSE(Floor().reward_item.empty());
  EXPECT_GT(Floor().jinghua_num, 0);
  EXPECT_EQ(Tower().GetPassLevel(), kStart + 1);
  EXPECT_TRUE(WaitFor([] { return RuneFloor() == kStart + 1; }, 2));
  EXPECT_EQ(floors_done(), done + 1) << "the daily work counts the floor";

  // The player stays on the cleared floor, with no result in front of him, until the kick-out
  // that the floor's end named; the result opens a second after he is out.
  const auto kick_out = static_cast<double>(Floor().delay_kickout_timestamp);
  EXPECT_GT(kick_out, TimeCtrl::GetServerTime());
  bool shown_on_the_floor = false;
  ASSERT_TRUE(WaitFor(
      [&shown_on_the_floor] {
        shown_on_the_floor = shown_on_the_floor || IsShown("FuBenNextView");
        return InScene(SceneType::Common);
      },
      10));
  EXPECT_FALSE(shown_on_the_floor);
  EXPECT_GE(TimeCtrl::GetServerTime(), kick_out - 1);
  Wait(0.5);
  EXPECT_FALSE(IsShown("FuBenNextView"));
  ASSERT_TRUE(WaitFor([] { return IsShown("FuBenNextView/btn_win_jixu"); }, 1.5));
  Tap("FuBenNextView/btn_win_jixu");
  ASSERT_TRUE(
      WaitFor([] { return InScene(SceneType::Fb_Welkin) && Floor().level == kStart + 2; }, 10));

  // Left alone, the panel enters the next floor when its count-down ends.
  Play("wait 3\n/gm welkinclear");
  ASSERT_TRUE(WaitFor([] { return InScene(SceneType::Common); }, 10));
  ASSERT_TRUE(WaitFor([] { return IsShown("FuBenNextView"); }, 3));
  ASSERT_TRUE(
      WaitFor([] { return InScene(SceneType::Fb_Welkin) && Floor().level == kStart + 3; }, 15));

  // Stop Here, in the town, only closes the panel: no floor follows.
  Play("wait 3\n/gm welkinclear");
  ASSERT_TRUE(WaitFor([] { return InScene(SceneType::Common); }, 10));
  ASSERT_TRUE(WaitFor([] { return IsShown("FuBenNextView/btn_win_tuichu"); }, 3));
  Sent().Clear();
  Tap("FuBenNextView/btn_win_tuichu");
  Wait(12);
  EXPECT_FALSE(IsShown("FuBenNextView"));
  EXPECT_TRUE(InScene(SceneType::Common));
  EXPECT_EQ(Sent().Count<CSEnterFB>(), 0);
  EXPECT_EQ(Tower().GetPassLevel(), kStart + 3);
}

// A name cut short in the ranking's narrow column must not pass for the player's own.
TEST_F(SkyTowerTest, TheRankingShowsThePlayerOnceByName) {
  Play("enter veteran\nroute fubenpanel#fubenpanel_welkin\nwait 2");
  const std::vector<PersonRankEntry>& ranking = Tower().GetTianXianGeRankList();
  ASSERT_FALSE(ranking.empty());
  const std::string me = RoleData::Vo().role_name;
  const auto named_like_me = std::ranges::count_if(
      ranking, [&](const PersonRankEntry& entry) { return entry.user_name.starts_with(me); });
  EXPECT_EQ(named_like_me, 1) << me;
}

TEST_F(SkyTowerTest, LeavingAFloorEarlyLosesIt) {
  Play("enter veteran\nwait 3");
  dungeon::SendEnterWelkinFb();
  ASSERT_TRUE(WaitFor([] { return InScene(SceneType::Fb_Welkin); }, 10));
  dungeon::SendLeaveFB();
  ASSERT_TRUE(WaitFor([] { return InScene(SceneType::Common); }, 10));
  ASSERT_TRUE(WaitFor([] { return Floor().is_finish == 1; }, 5));
  EXPECT_EQ(Floor().is_pass, 0);
  EXPECT_EQ(Tower().GetPassLevel(), kStart);
  EXPECT_TRUE(WaitFor([] { return IsShown("FuBenLoseView"); }, 3));
}

}  // namespace
}  // namespace corvanth
