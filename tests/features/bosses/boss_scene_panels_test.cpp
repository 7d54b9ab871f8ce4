/*
 * Feeds made-up boss data into the shared model behind the boss controller, opens the panels that
 * read it, and compares what they show by node path. Every case goes through the same controller
 * and model, so a case writes the figures it needs before it reads anything back. Views get a Wait
 * or a Step between the data and the reading. The Feixian case asks the model's tables directly,
 * and the last case only watches the log.
 */
#include "features/bosses/boss_ctrl.h"
#include "features/bosses/panels/boss_article_view.h"
#include "features/bosses/panels/boss_call_view.h"
#include "features/bosses/panels/boss_hurt_view.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "support/client_fixture.h"
#include "support/expected_log.h"

namespace corvanth {
namespace {

constexpr int kBoss = 3001;  // A world boss of the content.

BossCtrl& Ctrl() { return BossCtrl::Instance(); }
BossData& Model() { return BossCtrl::Instance().Data(); }

using BossScenePanelsTest = ClientTest;

// A share is hurt over the boss's greatest health: Ash's 500 of 2000 reads 25.00%, the role's own
// 200 reads 10.00%. The two zero texts differ, "0.00%" in the ranking and "0%" on the own label.
TEST_F(BossScenePanelsTest, HurtSharesKeepTwoDecimalsAndABossWithoutHealthShowsNone) {
  struct Case {
    int64_t cur_hp;
    int64_t max_hp;
    int64_t own_hurt;
    std::string health;
    std::string rank_share;
    std::string own_share;
    bool arrow;
  };
  const Case cases[] = {
      {500, 2'000, 200, "25.00%", "25.00%", "10.00%", false},
      // No greatest health: no division, every share 0, and the arrow points at the ranking.
      {0, 0, 200, "0.00%", "0.00%", "0%", true},
  };
  for (const Case& c : cases) {
    // The ranking and the role's own hurt are set apart, each with its own copy of the greatest
    // health, so both get the same max_hp.
    Model().SetWorldBossHurtInfo({.monster_id = kBoss,
                                  .monster_cur_hp = c.cur_hp,
                                  .monster_max_hp = c.max_hp,
                                  .rank_item_list = {{.user_name = "Ash", .hurt = 500}}});
    Model().SetWorldBossUserHurtInfo(
        {.monster_id = kBoss, .hurt = c.own_hurt, .monster_max_hp = c.max_hp});
    BossHurtView& view = Ctrl().HomePanels().HurtView();
    view.Open();
    view.SetHurtViewBossID(kBoss);
    Wait(1);
    EXPECT_EQ(TextOf("BossHurtView/lbl_hp"), c.health) << c.max_hp;
    // The list's text is read as one piece, so name and share are searched for inside it.
    EXPECT_NE(TextOf("BossHurtView/ph_hurt_list").find("Ash"), std::string::npos);
    EXPECT_NE(TextOf("BossHurtView/ph_hurt_list").find(c.rank_share), std::string::npos);
    EXPECT_EQ(TextOf("BossHurtView/lbl_own_hurt"), c.own_share) << c.max_hp;
    EXPECT_EQ(view.IsArrowOn(), c.arrow) << c.max_hp;
    view.Close();
    Step();
  }
}

TEST_F(BossScenePanelsTest, TheDiceShowTheBestRollOnlyWhenThereIsOneAndCloseTenSecondsOn) {
  const auto now = static_cast<int64_t>(TimeCtrl::GetServerTime());
  BossDiceView& view = Ctrl().HomePanels().DiceView();
  view.Open();
  // A best roll of 0 means nobody has rolled yet: the best line stays empty and the own label
  // hidden.
  view.SetData({.broken_timestamp = now, .dice_number = 0, .max_dice_number = 0});
  Wait(1);
  EXPECT_EQ(TextOf("BossDiceView/rich_best_roll"), "");
  EXPECT_FALSE(IsShown("BossDiceView/lbl_own_roll"));
  view.SetData(
      {.broken_timestamp = now, .dice_number = 4, .max_dice_number = 6, .max_user = "Ash"});
  Step();
  EXPECT_EQ(TextOf("BossDiceView/rich_best_roll"), Lang("Boss", "MaxDiceText", "Ash", 6));
  EXPECT_EQ(TextOf("BossDiceView/lbl_own_roll"), "4");
  // Over a second has passed since the opening, so waiting the full span from here ends past the
  // closing time.
  Wait(BossDiceView::kRollSeconds);
  EXPECT_FALSE(IsShown("BossDiceView"));
}

TEST_F(BossScenePanelsTest, AFieldPopupShowsItsSceneAndFindsNothingForAnotherScene) {
  Model().SetYeWaiCfg({{.show_scene_id = 105,
                        .show_scene_x = 40,
                        .show_scene_y = 40,
                        .scene_name = "Fallen Court",
                        .drop_item_list = "22754|22755"}});
  Ctrl().HomePanels().OpenArticleView(105);
  Wait(1);
  EXPECT_EQ(TextOf("BossArticleView/lbl_article_title"), "Fallen Court");
  // The popup was not closed in between, so an empty title proves that the earlier scene's name
  // was cleared.
  Ctrl().HomePanels().OpenArticleView(999);
  Wait(1);
  EXPECT_EQ(TextOf("BossArticleView/lbl_article_title"), "");
}

// The price row is found by purchases left: 4 left costs 150, 1 left costs 1000. Neither 0 nor 5
// has a row, and the lookup then gives null, turned into nullopt here.
TEST_F(BossScenePanelsTest, FeixianPurchasesCostMoreAsTheDayGoesOnAndEndWithTheLastLeft) {
  struct Case {
    int left;
    std::optional<int> gold;
  };
  const Case cases[] = {{4, 150}, {3, 300}, {1, 1000}, {0, std::nullopt}, {5, std::nullopt}};
  for (const Case& c : cases) {
    Model().SetFeixianBossInfo({.left_buy_times = c.left});
    const FeixianBossTable::ValueBuy* buy = Model().GetKfBossValCfg();
    EXPECT_EQ(buy ? std::optional(buy->need_gold) : std::nullopt, c.gold) << c.left;
    if (buy) EXPECT_EQ(buy->add_boss_val, 10);
  }
  // The floors, from the sheet's default row where a floor leaves a field out.
  ASSERT_EQ(Model().GetFeixianBossSceneCfg().size(), 6U);
  // Floors are found by scene id and count from 1, so 5602 is floor 3; a scene that is no floor
  // gives nullopt. Rewards end with floor 6.
  EXPECT_EQ(Model().GetCurLarer(5600), 1);
  EXPECT_EQ(Model().GetCurLarer(5602), 3);
  EXPECT_EQ(Model().GetCurLarer(101), std::nullopt);
  const std::vector<ItemDataWrapper>* rewards = Model().GetLarerRewardCfg(6);
  ASSERT_NE(rewards, nullptr);
  ASSERT_EQ(rewards->size(), 1U);
  EXPECT_EQ(rewards->front().item_id, 22000);
  EXPECT_EQ(Model().GetLarerRewardCfg(7), nullptr);
  // No refresh row names a boss, so each stands for boss 1.
  const FeixianBossTable::Refresh* refresh = Model().GetFeixianBossCfg(1);
  ASSERT_NE(refresh, nullptr);
  EXPECT_EQ(refresh->flush_interval, 3600);
  EXPECT_EQ(Model().GetFeixianBossCfg(2), nullptr);
}

// The controller's panels stand from the start; a second of each is logged, in its own words.
TEST_F(BossScenePanelsTest, ASecondPanelOfAKindIsLogged) {
  // The watchers are made before the second panels so that they catch the lines logged during
  // construction, and each text must match to the letter.
  const ExpectedLog hurt("[BossHurtView] Attemp to create a singleton twice !");
  const ExpectedLog dice("[BossDiceView] Attemp to create a singleton twice !");
  const ExpectedLog call("[BossCallView] attempt to create singleton twice!");
  const BossHurtView second_hurt(Model());
  const BossDiceView second_dice;
  const BossCallView second_call(Model());
  EXPECT_EQ(hurt.Count() + dice.Count() + call.Count(), 3);
}

}  // namespace
}  // namespace corvanth
