/*
 * Kills the role and checks which revival panel opens, what its buttons and countdowns send, and
 * what closes it. Die() pushes a killer and a fatal blow, a tap or the end of a wait sends
 * CSRoleReAliveReq, and Revive() stands for the server's answer by pushing hit points. The scene's
 * type chooses the panel, so tests of other types rewrite scene 102 before EnterScene(). Many
 * checks rest on elapsed time, in which the 0.3 seconds inside Die() count too.
 */
#include "engine/nodes/label.h"
#include "engine/nodes/progress_sprite.h"
#include "engine/nodes/sprite.h"
#include "features/hud/revive/fuhuo_ctrl.h"
#include "features/hud/revive/fuhuo_view.h"
#include "features/hud/revive/revive_window.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "protocol/fight.h"
#include "protocol/game_enum.h"
#include "protocol/role.h"
#include "support/digit_bars.h"
#include "support/scene_fixture.h"
#include "ui/controls/number_bar.h"
#include "world/logic/logic_seams.h"

namespace corvanth {
namespace {

constexpr int kBoar = 5;

class ReviveTest : public SceneTest {
 protected:
  // The boar is pushed before the blow that names it as deliverer, so the id already belongs to a
  // monster in the scene. With 100 hit points the change is -150, which leaves -50.
  void Die() {
    Push(MonsterAt(kBoar, {42, 32}));
    // More than it has, so that the hit points go below 0.
    Push(SCObjChangeBlood{
        .obj_id = kMainObjId, .deliverer = kBoar, .real_blood = -RoleData::Vo().hp - 50});
    Wait(0.3);
  }

  // Hit points alone bring the role back, so this works whether or not a request was sent before.
  void Revive() {
    Push(SCRoleAttributeValue{kMainObjId, {{GameEnum::FIGHT_CHARINTATTR_TYPE_HP, 100}}});
  }
};

TEST_F(ReviveTest, APaidRevivalClosesThePanelAndSendsNobodyHome) {
  EnterScene();
  // The role dies in automatic battle against monsters. Switching it off while dead must not
  // matter: revival restores the type held at death.
  GetScene().GetSceneLogic().SetGuaiJi(GUAI_JI_TYPE::MONSTER);
  Die();
  EXPECT_EQ(TextOf("FuhuoView/rich_tips"), "You were struck down by Bristleback Boar Lv. 1.");
  GetScene().GetSceneLogic().SetGuaiJi(GUAI_JI_TYPE::NOT);
  Tap("btn_gold_fuhuo");
  Revive();
  EXPECT_FALSE(IsShown("FuhuoView"));
  EXPECT_EQ(GetScene().GetSceneLogic().GetGuaiJiType(), GUAI_JI_TYPE::MONSTER);
  // The long wait gives a countdown that outlived the panel time to send a second request, for
  // home.
  Wait(20);
  ASSERT_EQ(Sent().Count<CSRoleReAliveReq>(), 1);
  EXPECT_EQ(Sent().Last<CSRoleReAliveReq>()->realive_type, REALIVE_TYPE::HERE_ICON);
}

TEST_F(ReviveTest, TheCountDownAsksForHomeAndThePanelWaitsForTheAnswer) {
  EnterScene();
  Die();
  // With the 0.3 seconds from Die(), the first check falls about 0.7 seconds before the end and
  // the second about 0.8 after it.
  Wait(COMMON_CONSTS::REALIVE_TIME - 1);
  EXPECT_EQ(Sent().Count<CSRoleReAliveReq>(), 0);
  Wait(1.5);
  ASSERT_EQ(Sent().Count<CSRoleReAliveReq>(), 1);
  EXPECT_EQ(Sent().Last<CSRoleReAliveReq>()->realive_type, REALIVE_TYPE::BACK_HOME);
  EXPECT_EQ(Sent().Last<CSRoleReAliveReq>()->is_timeout_req, 1);
  EXPECT_TRUE(IsShown("FuhuoView"));
}

TEST_F(ReviveTest, ALockedButtonSendsNothing) {
  EnterScene();
  Die();
  // The gold lock of 3 seconds ends far inside the wait of 30, so the one request counted below
  // can only come from the second tap.
  FuhuoCtrl::Instance().GetFuhuoView().Flush(0, kReviveCountDown, {.time = 30, .gold_time = 3});
  Step(2);
  Tap("btn_gold_fuhuo");
  EXPECT_EQ(Sent().Count<CSRoleReAliveReq>(), 0);
  Wait(3);
  Tap("btn_gold_fuhuo");
  EXPECT_EQ(Sent().Count<CSRoleReAliveReq>(), 1);
}

// The free button's lock counts down on the button itself, and at its end sends the role home.
TEST_F(ReviveTest, TheFreeLockCountsOnItsButtonAndEndsBySendingTheRoleHome) {
  EnterScene();
  Die();
  // With 30 seconds on the whole wait, the request after 3.5 can only come from the end of the
  // free lock. It carries is_timeout_req 1, which tells it from a tap.
  FuhuoCtrl::Instance().GetFuhuoView().Flush(0, kReviveCountDown, {.time = 30, .free_time = 3});
  Step(2);
  EXPECT_EQ(TextOf("btn_free_fuhuo"), Lang("Fuhuo", "SecondToOperate", 3));
  Tap("btn_free_fuhuo");
  EXPECT_EQ(Sent().Count<CSRoleReAliveReq>(), 0);
  Wait(3.5);
  EXPECT_EQ(TextOf("btn_free_fuhuo"), "");
  ASSERT_EQ(Sent().Count<CSRoleReAliveReq>(), 1);
  EXPECT_EQ(Sent().Last<CSRoleReAliveReq>()->realive_type, REALIVE_TYPE::BACK_HOME);
  EXPECT_EQ(Sent().Last<CSRoleReAliveReq>()->is_timeout_req, 1);
}

TEST_F(ReviveTest, TheSceneTypeChoosesThePanelAndRevivalClosesEachOfThem) {
  struct Case {
    SceneType type;
    std::string_view shown;
    std::string_view hidden;
  };
  // An empty `shown` means that the scene type opens no panel to look for. A quoted part of a path
  // is a text to be found, here the seconds left.
  const Case cases[] = {
      {SceneType::GongChengZhan, "FuhuoNoBtnView/\"9 s\"", "btn_free_fuhuo"},
      {SceneType::Kf_Honorhalls, "FuhuoView/btn_free_fuhuo", "btn_gold_fuhuo"},
      {SceneType::KfGuildBattle, "FuhuoEquipFbView/\"30\"", "FuhuoView"},
      {SceneType::Kf_OneVOne, "", "FuhuoView"},
      {SceneType::DEMONS_FB, "", "FuhuoView"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(static_cast<int>(each.type));
    // Each case starts the client anew and gives scene 102 its own type before entering, so one
    // scene serves all five.
    StartClient();
    WriteContent(
        "scripts/config/scenes/scene_102.json",
        Format(R"({"id": 102, "scene_type": %d, "width": 3000, "height": 2400})", each.type));
    EnterScene();
    Die();
    Wait(0.4);
    EXPECT_TRUE(each.shown.empty() || IsShown(each.shown));
    EXPECT_FALSE(IsShown(each.hidden));
    if (each.type == SceneType::GongChengZhan) {
      EXPECT_TRUE(IsShown("FuhuoNoBtnView/lbl_fuhuo_money")) << "the price shows without buttons";
      EXPECT_FALSE(IsShown("FuhuoNoBtnView/btn_gold_fuhuo"));
      // Its advice borrows the HUD's icons and their captions, in its own order.
      for (const auto& [node, picture] :
           {std::pair{"img_advice_0", "btn_role"}, std::pair{"img_advice_word_0", "m_btn_role"},
            std::pair{"img_advice_1", "btn_equip"},
            std::pair{"img_advice_word_1", "m_btn_equip"}}) {
        const auto* shown =
            dynamic_cast<const Sprite*>(FindNode(Format("FuhuoNoBtnView/%s", node)));
        ASSERT_NE(shown, nullptr) << node;
        EXPECT_EQ(shown->PicturePath(), Format("res/xui/mainui/%s.png", picture));
        EXPECT_GT(shown->BoundsOnScreen().width, 0) << node;
      }
      // The advice has two entries, 0 and 1, so the third place stays hidden.
      EXPECT_FALSE(IsShown("FuhuoNoBtnView/layout_advice_2"));
    }
    Revive();
    EXPECT_FALSE(FuhuoCtrl::Instance().GetFuhuoView().IsOpen());
    // The revival came from the push alone, and closing a panel must not ask for another.
    EXPECT_EQ(Sent().Count<CSRoleReAliveReq>(), 0);
  }
}

// The price is the table's last row of that name, read on first need and kept after that.
TEST_F(ReviveTest, TheRevivalPriceIsReadOnceAndOutlivesAReload) {
  EnterScene();
  // This first call fixes the price at 20; without it the call after the reload would be the first
  // need and would read the new table.
  EXPECT_EQ(FuhuoCtrl::Instance().GetFuhuoGold(), 20);
  WriteContent("scripts/config/auto_new/globalconfig_auto.json",
               R"({"other": [{"field_name": "realive_cost_all_gold", "field_value": 35},
                             {"field_name": "realive_cost_all_gold", "field_value": 40}]})");
  ConfigManager::Instance().ReloadAll();
  EXPECT_EQ(FuhuoCtrl::Instance().GetFuhuoGold(), 20);

  // A new client forgets the kept price and reads the table again, where 40 stands after 35.
  StartClient();
  EnterScene();
  EXPECT_EQ(FuhuoCtrl::Instance().GetFuhuoGold(), 40);
}

// Too little gold only colours the price: the paid button still asks, and the server decides.
TEST_F(ReviveTest, ThePriceTurnsRedWhenGoldFallsShortButTheButtonStillAsks) {
  const auto price_colour = [] {
    return dynamic_cast<const Label&>(*FindNode("FuhuoView/lbl_fuhuo_money")).Style().color;
  };
  EnterScene();
  // The price is 20, and 15 + 5 just covers it. With 4 bound gold the sum is 19, one short, and
  // the price turns red.
  Push(SCMoneyChange{.gold = 15, .bind_gold = 5});
  Die();
  EXPECT_EQ(price_colour(), COLOR3B::WHITE) << "gold and bound gold count together";
  Push(SCMoneyChange{.gold = 15, .bind_gold = 4});
  // The flush has the open panel take up the new sums before its colour is read.
  FuhuoCtrl::Instance().GetFuhuoView().Flush(kEveryTab, "stuff");
  Step(2);
  EXPECT_EQ(price_colour(), COLOR3B::RED);
  Tap("btn_gold_fuhuo");
  ASSERT_EQ(Sent().Count<CSRoleReAliveReq>(), 1);
  EXPECT_EQ(Sent().Last<CSRoleReAliveReq>()->realive_type, REALIVE_TYPE::HERE_ICON);
}

// The farm's revive point lies at home: the free button first takes the role back to its own
// server, and only then asks.
TEST_F(ReviveTest, TheFarmsFreeButtonGoesHomeBeforeAsking) {
  WriteContent("scripts/config/scenes/scene_102.json",
               Format(R"({"id": 102, "scene_type": %d, "width": 3000, "height": 2400})",
                      SceneType::FunnyFarm));
  EnterScene();
  // Stays empty if the way back is never taken, so the comparison with 0 below proves both that it
  // was taken and that no request had gone out by then.
  std::optional<int> asked_before_going_back;
  const Token back = LogicSeams::Instance().connect_back.Override(
      [&] { asked_before_going_back = Sent().Count<CSRoleReAliveReq>(); });
  Die();
  Tap("btn_free_fuhuo");
  EXPECT_EQ(asked_before_going_back, 0);
  ASSERT_EQ(Sent().Count<CSRoleReAliveReq>(), 1);
  EXPECT_EQ(Sent().Last<CSRoleReAliveReq>()->realive_type, REALIVE_TYPE::BACK_HOME);
  EXPECT_EQ(Sent().Last<CSRoleReAliveReq>()->is_timeout_req, 0);
}

// In the chaos war the end of the wait also sends automatic battle back to the monsters.
TEST_F(ReviveTest, TheWaitsEndInTheChaosWarTurnsToTheMonsters) {
  WriteContent("scripts/config/scenes/scene_102.json",
               Format(R"({"id": 102, "scene_type": %d, "width": 3000, "height": 2400})",
                      SceneType::ChaosWar));
  EnterScene();
  Die();
  // Switched off after death, so that the monster type found at the end can only have been set by
  // the end of the wait.
  GetScene().GetSceneLogic().SetGuaiJi(GUAI_JI_TYPE::NOT);
  FuhuoCtrl::Instance().GetFuhuoView().Flush(0, kReviveCountDown, {.time = 10});
  Step(2);
  EXPECT_EQ(TextOf("FuhuoView/lbl_tips2"), Lang("Role", "XXMiao", 10));
  // About 9.4 seconds are left and the text reads 9, so it does not round up as the ring's digits
  // do.
  Wait(0.6);
  EXPECT_EQ(TextOf("FuhuoView/lbl_tips2"), Lang("Role", "XXMiao", 9));
  EXPECT_EQ(GetScene().GetSceneLogic().GetGuaiJiType(), GUAI_JI_TYPE::NOT);
  // Together with the 0.6 above this makes 10.2 seconds, just past the wait of 10.
  Wait(9.6);
  ASSERT_EQ(Sent().Count<CSRoleReAliveReq>(), 1);
  EXPECT_EQ(Sent().Last<CSRoleReAliveReq>()->is_timeout_req, 1);
  EXPECT_EQ(GetScene().GetSceneLogic().GetGuaiJiType(), GUAI_JI_TYPE::MONSTER);
  EXPECT_TRUE(IsShown("FuhuoView"));
}

// The ring holds five seconds: a longer wait shows it full until its last five, and its end sends
// the role home of its own choice and closes the ring.
TEST_F(ReviveTest, TheRingFillsOnlyItsLastFiveSecondsAndItsEndSendsTheRoleHome) {
  WriteContent("scripts/config/scenes/scene_102.json",
               Format(R"({"id": 102, "scene_type": %d, "width": 3000, "height": 2400})",
                      SceneType::KfGuildBattle));
  EnterScene();
  Die();
  const auto ring = [] {
    return dynamic_cast<const ProgressSprite*>(FindNode("FuhuoEquipFbView/ph_ring/*"));
  };
  const auto digits = [] { return DigitBarIn(FindNode("FuhuoEquipFbView/ph_seconds")); };
  ASSERT_NE(ring(), nullptr);
  // Counting the 0.3 from Die(), 24.8 of the 30 seconds are gone. The 5.2 left are more than the
  // ring holds, so it is full, and the digits round up to 6.
  Wait(24.5);
  EXPECT_EQ(ring()->Percent(), 100);
  EXPECT_EQ(digits()->GetNumber(), 6) << "the seconds left, rounded up";
  // Now 3.2 seconds are left: 3.2 / 5 is 64 percent of the ring, and the digits show 4.
  Wait(2);
  EXPECT_NEAR(ring()->Percent(), 64, 4);
  EXPECT_EQ(digits()->GetNumber(), 4);
  EXPECT_EQ(Sent().Count<CSRoleReAliveReq>(), 0);
  // This passes the 30 seconds by about 0.3. Unlike the other panels' timeouts, the request
  // carries is_timeout_req 0, and the panel closes without waiting for an answer.
  Wait(3.5);
  ASSERT_EQ(Sent().Count<CSRoleReAliveReq>(), 1);
  EXPECT_EQ(Sent().Last<CSRoleReAliveReq>()->realive_type, REALIVE_TYPE::BACK_HOME);
  EXPECT_EQ(Sent().Last<CSRoleReAliveReq>()->is_timeout_req, 0);
  EXPECT_FALSE(IsShown("FuhuoEquipFbView"));
}

TEST_F(ReviveTest, TheRingCountsInTheCommonGoldDigits) {
  WriteContent("scripts/config/scenes/scene_102.json",
               Format(R"({"id": 102, "scene_type": %d, "width": 3000, "height": 2400})",
                      SceneType::KfGuildBattle));
  EnterScene();
  Die();
  Wait(0.4);
  const NumberBar* digits = DigitBarIn(FindNode("FuhuoEquipFbView/ph_seconds"));
  ASSERT_NE(digits, nullptr);
  EXPECT_EQ(digits->GetRootPath(), "res/xui/common/num_125_");
  // Some 0.7 seconds after death 29.3 are left, which round up to 30.
  EXPECT_EQ(digits->GetNumber(), 30);
}

}  // namespace
}  // namespace corvanth
