#include "base/format.h"
#include "engine/nodes/sprite.h"
#include "features/dungeons/hall/fu_ben_panel_ctrl.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/runtime/fu_ben_data.h"
#include "player/role/role_data.h"
#include "player/vip/vip_data.h"
#include "support/client_fixture.h"
#include "world/actors/boards/name_board.h"
#include "world/actors/main_role.h"
#include "world/actors/monster.h"
#include "world/actors/role.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

using DungeonRunsTest = PracticeTest;

bool InScene(SceneType type) { return Scene::Instance().GetSceneType() == type; }

TEST_F(DungeonRunsTest, ACopperLayerIsAPrivateRunCountedByTheDay) {
  Play("enter veteran");
  dungeon::SendTongBiFb(2);
  ASSERT_TRUE(WaitFor([] { return InScene(SceneType::COPPER_FB); }, 10));
  EXPECT_EQ(Scene::Instance().GetSceneId(), 803);
  EXPECT_GT(dungeon::Records().GetOutFbTime(), 0);

  dungeon::SendLeaveFB();
  ASSERT_TRUE(WaitFor([] { return InScene(SceneType::Common); }, 10));
}

// Where a board's lines are drawn on the screen; empty when it shows none.
Rect DrawnBounds(const Node* board) {
  Rect drawn;
  if (board == nullptr || !board->IsShown()) return drawn;
  for (const std::unique_ptr<Node>& line : board->Children()) {
    if (!line->IsVisible()) continue;
    const Rect bounds = line->BoundsOnScreen();
    drawn = drawn.Empty() ? bounds : drawn.Union(bounds);
  }
  return drawn;
}

// The altar's two companions fight beside the hero, each from a place of its own, so that once
// they have taken their places none of their name boards runs into another's or into the hero's.
TEST_F(DungeonRunsTest, TheAltarsCompanionsStandWhereTheirBoardsKeepApart) {
  Play(
      "enter veteran\nroute fubenpanel#fubenpanel_exp\ntap FuBenPanelView/btn_alone_onter\n"
      "tap Alert/btn_ok\nuntil lbl_map_name Boundless Altar\nuntil TeamExpFbInfoView/lbl_wave 1");
  constexpr int kSettled = 4;  // Samples in a row without a step: the companions have caught up.
  int still = 0;
  int settled = 0;
  for (int sample = 0; sample < 60; ++sample) {
    Wait(0.5);
    const MainRole& hero = Scene::Instance().GetMainRole();
    std::vector<Rect> boards = {DrawnBounds(hero.GetNameBoard())};
    bool moving = hero.IsMove();
    for (const Role& role : Scene::Instance().GetRoleList()) {
      if (&role == &hero || DrawnBounds(role.GetNameBoard()).Empty()) continue;
      boards.push_back(DrawnBounds(role.GetNameBoard()));
      moving = moving || role.IsMove();
    }
    ASSERT_EQ(boards.size(), 3U) << "the hero and his two companions";
    still = moving ? 0 : still + 1;
    if (still < kSettled) continue;
    ++settled;
    for (size_t a = 0; a < boards.size(); ++a) {
      for (size_t b = a + 1; b < boards.size(); ++b) {
        EXPECT_FALSE(boards[a].Intersects(boards[b])) << "at " << sample << ": " << a << ", " << b;
      }
    }
  }
  EXPECT_GE(settled, 5);
}

constexpr int kCoinGoblin = 3705;

int GoblinsStanding() {
  int goblins = 0;
  for (const Monster& monster : Scene::Instance().GetMonsterList()) {
    goblins += monster.GetMonsterId() == kCoinGoblin && !monster.IsRealDead() ? 1 : 0;
  }
  return goblins;
}

const std::optional<SCCoinFBInfo>& CopperRun() {
  return FuBenPanelCtrl::Instance().Data().GetCopperScenceInfo();
}

// The automatic battle that a copper layer starts clears it wave by wave; each goblin pays as it
// falls, and the next wave stands only when the last goblin of the one before is down.
TEST_F(DungeonRunsTest, ACopperLayerIsFourWavesOfCoinGoblins) {
  Play("enter veteran");
  dungeon::SendTongBiFb(0);
  ASSERT_TRUE(WaitFor([] { return InScene(SceneType::COPPER_FB); }, 10));
  ASSERT_TRUE(WaitFor([] { return GoblinsStanding() == 5; }, 5));
  ASSERT_TRUE(WaitFor([] { return CopperRun() && CopperRun()->get_coin > 0; }, 120));
  EXPECT_EQ(CopperRun()->cur_wave, 1);
  EXPECT_EQ(CopperRun()->get_coin % 500, 0);
  ASSERT_TRUE(WaitFor([] { return CopperRun()->cur_wave == 2; }, 120));
  EXPECT_EQ(CopperRun()->get_coin, 2500);
  ASSERT_TRUE(WaitFor([] { return CopperRun()->is_pass == 1; }, 400));
  EXPECT_EQ(CopperRun()->get_coin, 10'000);
  EXPECT_EQ(GoblinsStanding(), 0);
}

std::optional<int> HallStars(int layer) {
  const auto& hall = FuBenPanelCtrl::Instance().Data().copper_info;
  if (!hall.Received() || layer >= static_cast<int>(hall->star_num_list.size()))
    return std::nullopt;
  return hall->star_num_list[static_cast<size_t>(layer)];
}

// Every layer brings its four waves one after the other, and once the last is down the run leads
// the player out by itself to the server's result, whose stars the hall then keeps for the layer
// (the better of them and the layer's best before), opening the layer after it.
TEST_F(DungeonRunsTest, EveryCopperLayerIsPlayedToItsEndAndTheHallKeepsItsResult) {
  Play("enter veteran");
  for (int layer = 0; layer < 5; ++layer) {
    SCOPED_TRACE(layer);
    Play("/gm setdaycount:22 0");
    const int best_before = HallStars(layer).value_or(0);
    dungeon::SendTongBiFb(layer);
    ASSERT_TRUE(WaitFor([] { return InScene(SceneType::COPPER_FB); }, 10));
    std::vector<int> waves;
    const bool led_out = WaitFor(
        [&waves] {
          const std::optional<SCCoinFBInfo>& run = CopperRun();
          if (run && run->is_leave_fb == 0 && (waves.empty() || waves.back() != run->cur_wave)) {
            waves.push_back(run->cur_wave);
          }
          return InScene(SceneType::Common);
        },
        400);
    ASSERT_TRUE(led_out);
    EXPECT_EQ(waves, (std::vector<int>{1, 2, 3, 4}));
    ASSERT_TRUE(WaitFor([] { return CopperRun()->is_leave_fb == 1; }, 5));
    const SCCoinFBInfo result = *CopperRun();
    EXPECT_EQ(result.is_pass, 1);
    EXPECT_EQ(result.cur_layer, layer);
    EXPECT_EQ(result.get_coin, 10'000);
    EXPECT_GE(result.cur_star_num, 1);
    ASSERT_TRUE(
        WaitFor([&] { return HallStars(layer) == std::max(best_before, result.cur_star_num); }, 5));
    EXPECT_GE(FuBenPanelCtrl::Instance().Data().copper_info->max_pass_layer, layer);
  }
}

constexpr std::string_view kIntoTheAltar =
    "route fubenpanel#fubenpanel_exp\ntap FuBenPanelView/btn_alone_onter\ntap Alert/btn_ok\n"
    "until lbl_map_name Boundless Altar";

// A run of the altar ends in one result: left early, the account of the waves it came through
// under the defeat's title; cleared, the win alone.
TEST_F(DungeonRunsTest, AnAltarRunEndsInOneResult) {
  Play("enter veteran");
  Play(kIntoTheAltar);
  Play("until TeamExpFbInfoView/lbl_wave 2 / 10\ntap btn_outfb\ntap Alert/btn_ok");
  ASSERT_TRUE(WaitFor([] { return InScene(SceneType::Common); }, 10));
  Wait(3);
  EXPECT_TRUE(IsShown("FuBenStarView"));
  EXPECT_TRUE(Shows("Progress: 2 / 10"));
  const auto* title = dynamic_cast<const Sprite*>(FindNode("FuBenStarView/img_title"));
  ASSERT_NE(title, nullptr);
  EXPECT_THAT(title->PicturePath(), testing::HasSubstr("fuben_lose_title"));
  SaveShot("altar_left_early");
  EXPECT_FALSE(IsShown("FuBenLoseView"));
  Tap("FuBenStarView");
  ASSERT_TRUE(WaitFor([] { return !IsShown("FuBenStarView"); }, 3));

  Play(kIntoTheAltar);
  Play("until TeamExpFbInfoView/lbl_wave 1 / 10");
  for (int wave = 1; wave <= 10 && InScene(SceneType::Wujinjitan); ++wave) {
    Play("/gm altarclear:\nwait 1.5");
  }
  ASSERT_TRUE(WaitFor([] { return IsShown("FuBenCommonWinView"); }, 15));
  Wait(1);
  EXPECT_FALSE(IsShown("FuBenStarView"));
  EXPECT_FALSE(IsShown("FuBenLoseView"));
}

// A scene that does not fight by itself shows no badge of the battle that the hero left behind.
TEST_F(DungeonRunsTest, TheAutomaticBattleOfTheTownDoesNotFollowIntoTheAltar) {
  Play("enter veteran\nwait 3\ntap btn_guaji\nwait 2");
  ASSERT_TRUE(IsShown("auto_state"));
  Play(kIntoTheAltar);
  Wait(3);
  EXPECT_FALSE(Scene::Instance().GetSceneLogic().GetIsGuaiJiing());
  EXPECT_FALSE(IsShown("auto_state"));
}

// Each floor of the climbing tower is fought by the automatic battle from the start.
TEST_F(DungeonRunsTest, TheClimbingTowersWardenIsFoughtByItself) {
  Play("enter veteran\nwait 3\nroute pa_ta_fb\ntap PaTaFuBenView/btn_pata_tiaozhan");
  ASSERT_TRUE(WaitFor([] { return InScene(SceneType::ShiTuPata); }, 10));
  Wait(2);
  EXPECT_TRUE(Scene::Instance().GetSceneLogic().GetIsGuaiJiing());
  EXPECT_TRUE(IsShown("auto_state"));
}

const SCNewPetFbOtherInfo& PetDay() { return FuBenPanelCtrl::Instance().Data().GetPetAllInfo(); }

TEST_F(DungeonRunsTest, APetLevelIsWonWaveByWaveThenSweptAndItsEntriesBought) {
  Play("enter veteran");
  ASSERT_TRUE(WaitFor([] { return FuBenPanelCtrl::Instance().Data().pet_info.Received(); }, 10));
  const int used = PetDay().day_times;
  dungeon::SendPETFb(4);
  ASSERT_TRUE(WaitFor([] { return InScene(SceneType::PET_FB); }, 10));
  EXPECT_EQ(Scene::Instance().GetSceneId(), 6133);
  ASSERT_TRUE(
      WaitFor([] { return FuBenPanelCtrl::Instance().Data().GetPetFBReward().has_value(); }, 120));
  EXPECT_EQ(FuBenPanelCtrl::Instance().Data().GetPetFBReward()->is_sweep_fb, 0);
  ASSERT_TRUE(WaitFor([] { return PetDay().pass_petfb_star.at(4) == 3; }, 5));
  EXPECT_EQ(PetDay().day_times, used + 1);
  dungeon::SendLeaveFB();
  ASSERT_TRUE(WaitFor([] { return InScene(SceneType::Common); }, 10));

  FuBenPanelCtrl::SendChongWuFbOperate(NEW_PETFB_REQ_TYPE_AUTO_FB, 4);
  ASSERT_TRUE(WaitFor([used] { return PetDay().day_times == used + 2; }, 5));
  EXPECT_EQ(FuBenPanelCtrl::Instance().Data().GetPetFBReward()->is_sweep_fb, 1);

  // No entry is left now; a bought one comes within the VIP allowance only.
  const int allowance = FuBenPanelData::GetVipBuyPetCfg().AtLevel(VipData::GetRoleVipLevel());
  ASSERT_GT(allowance, 0);
  for (int buy = 0; buy <= allowance; ++buy) {
    FuBenPanelCtrl::SendChongWuFbOperate(NEW_PETFB_REQ_TYPE_BUY_TIMES);
  }
  ASSERT_TRUE(WaitFor([allowance] { return PetDay().buy_times == allowance; }, 5));
  Wait(1);
  EXPECT_EQ(PetDay().buy_times, allowance);
}

const std::optional<SCNewPetFbSceneInfo>& PetRun() {
  return FuBenPanelCtrl::Instance().Data().GetPetScenceAllInfo();
}

// A pet level counts the wave that stands from 1 to its last, is won only once the last wave's
// beasts are down, and then puts the player out by itself after its result.
TEST_F(DungeonRunsTest, APetLevelIsWonWhenItsLastWaveFallsAndThenPutsThePlayerOut) {
  Play("enter veteran");
  dungeon::SendPETFb(4);
  ASSERT_TRUE(WaitFor([] { return InScene(SceneType::PET_FB); }, 10));
  std::vector<int> waves;
  const bool led_out = WaitFor(
      [&waves] {
        const std::optional<SCNewPetFbSceneInfo>& run = PetRun();
        if (run && run->pass_time_s > 0 &&
            (waves.empty() || waves.back() != run->curr_wave_index)) {
          waves.push_back(run->curr_wave_index);
        }
        return InScene(SceneType::Common);
      },
      300);
  ASSERT_TRUE(led_out);
  EXPECT_EQ(waves, (std::vector<int>{1, 2, 3, 4, 5}));
  ASSERT_TRUE(PetRun().has_value());
  EXPECT_EQ(PetRun()->is_finish, 1);
  EXPECT_EQ(PetRun()->is_pass, 1);
  EXPECT_TRUE(FuBenPanelCtrl::Instance().Data().GetPetFBReward().has_value());
  EXPECT_FALSE(IsShown("FuBenLoseView"));
}

// The item dungeon's tower is held wave by wave: each wave fills the energy of the skill bar, the
// refresh button brings the next at once, and the warden's fall ends the run in its result.
TEST_F(DungeonRunsTest, TheItemDungeonsTowerIsHeldWaveByWaveUntilItsWardenFalls) {
  Play("enter veteran");
  dungeon::SendEnterDailyFb(2, 0);
  ASSERT_TRUE(WaitFor([] { return InScene(SceneType::TowerDefend); }, 10));
  Play("until DungeonTowerDown/label_down_percent 0/100");
  Play("until FuBenTaskFollow/line_1 Wave: 1/ 5");
  Play("wait 21\nuntil DungeonTowerDown/label_down_percent 25/100");
  Play("tap FuBenTaskFollow/btn_1\nuntil DungeonTowerDown/label_down_percent 50/100");
  Play("until FuBenTaskFollow/line_1 Wave: 3/ 5");
  Play("/gm resourceclear:\nuntil FuBenStarView/img_title");
  EXPECT_TRUE(IsShown("FuBenStarView/rich_tips_1"));
}

// The experience trial counts down its monsters and the coin vault its waves, a wave every twenty
// seconds, and the guardian's fall ends each in the star panel with what was gained.
TEST_F(DungeonRunsTest, TheTrialAndTheVaultCountTheirWavesUntilTheirGuardianFalls) {
  struct Case {
    int kind;
    int buy;  // The veteran has used the trial's and the vault's free entries today.
    SceneType type;
    const char* first;
    const char* after_a_wave;
  };
  Play("enter veteran");
  for (const Case c : {Case{0, 1, SceneType::ExpFb, "Monsters left: 20", "Monsters left: 15"},
                       Case{1, 1, SceneType::CoinFb, "Wave: 1", "Wave: 2"}}) {
    dungeon::SendEnterDailyFb(c.kind, c.buy);
    ASSERT_TRUE(WaitFor([&c] { return InScene(c.type); }, 10)) << c.kind;
    Play(Format("until FuBenTaskFollow/line_1 %s", c.first));
    Play(Format("wait 21\nuntil FuBenTaskFollow/line_1 %s", c.after_a_wave));
    const int64_t bind_coin = RoleData::Instance().GetRoleInfo().bind_coin;
    Play("/gm resourceclear:\nuntil FuBenStarView/img_title");
    EXPECT_EQ(dungeon::Records().GetFbSceneLogicInfo().is_pass, 1) << c.kind;
    // The vault pays what its first wave gathered, once, with the win.
    EXPECT_EQ(RoleData::Instance().GetRoleInfo().bind_coin - bind_coin,
              c.type == SceneType::CoinFb ? 6000 : 0)
        << c.kind;
    Play("tap FuBenStarView\ngone FuBenStarView\nuntil lbl_map_name Willowmere");
  }
}

TEST_F(DungeonRunsTest, AnInspirationTakesItsPriceInCoinOrGold) {
  Play("enter veteran");
  const RoleInfo before = RoleData::Instance().GetRoleInfo();
  dungeon::SendFbGuwu(1);
  ASSERT_TRUE(WaitFor([&] { return RoleData::Instance().GetRoleInfo().gold < before.gold; }, 5));
  EXPECT_EQ(RoleData::Instance().GetRoleInfo().gold, before.gold - 10);
  dungeon::SendFbGuwu(0);
  ASSERT_TRUE(WaitFor(
      [&] {
        const RoleInfo& now = RoleData::Instance().GetRoleInfo();
        return now.bind_coin + now.coin < before.bind_coin + before.coin;
      },
      5));
  const RoleInfo& after = RoleData::Instance().GetRoleInfo();
  EXPECT_EQ(after.bind_coin + after.coin, before.bind_coin + before.coin - 200'000);
}

}  // namespace
}  // namespace corvanth
