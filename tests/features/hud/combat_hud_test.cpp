/*
 * Plays the server's part against the HUD's combat pieces: messages about health, shields, owners
 * and arrivals are pushed in, and the tests then read named nodes on screen or the requests in
 * Sent(). The fixture sets a boss, a boar and a rival player near the hero, and its helpers choose
 * a target or change somebody's health. Much of what is checked is timing, so the order of the
 * waits matters: a bar that trails behind a hit, a spark, an icon with a pause after it. Where the
 * game would ask another system about guilds or teams, a test overrides that seam and holds the
 * token while it needs the answer.
 */
#include "base/format.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/label.h"
#include "engine/nodes/progress_sprite.h"
#include "features/hud/combat/combat_hud_seams.h"
#include "features/hud/combat/target_head_panel.h"
#include "features/hud/hud.h"
#include "features/hud/hud_api.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/role/role_data.h"
#include "protocol/fight.h"
#include "protocol/game_enum.h"
#include "protocol/mainui.h"
#include "protocol/scene_type.h"
#include "support/scene_fixture.h"
#include "world/actors/robert.h"
#include "world/actors/role.h"
#include "world/fight/fight_events.h"
#include "world/logic/base_scene_logic.h"
#include "world/scene/hud_link.h"
#include "world/scene/object_factory.h"
#include "world/scene/party_seams.h"

namespace corvanth {
namespace {

constexpr int kBoss = 5;
constexpr int kBoar = 6;
constexpr int kRival = 7;
constexpr int kOther = 8;
// At full health the boss bar reads X100, so one layer stands for 100 points. The layer counts
// expected below follow from that.
constexpr int64_t kBossHp = 10'000;

class CombatHudTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    EnterScene();
    hud::Open();
    // The boar below gets MonsterAt's defaults instead of this third argument, and choosing it
    // opens no layout_monster.
    SCVisibleObjEnterMonster boss = MonsterAt(kBoss, {44, 32}, 1009);
    boss.hp = boss.max_hp = kBossHp;
    Push(boss);
    Push(MonsterAt(kBoar, {42, 34}));
    Push(PlayerAt(kRival, {42, 32}));
    Wait(3);
  }

  // The step gives the panel a frame to take up the new target before a test reads it.
  void Target(int obj_id) {
    hud::SetTargetObj(GetScene().GetObjectByObjId(obj_id));
    Step();
  }

  // `change` is signed: a hit is negative, a heal positive. The message carries no health left, so
  // a test has to keep the running total itself.
  void ChangeHp(int obj_id, int64_t change, int deliverer = kMainObjId) {
    Push(SCObjChangeBlood{.obj_id = obj_id, .deliverer = deliverer, .real_blood = change});
  }

  // The cast is unchecked: `bar` must name a node that is on screen and is a ProgressSprite.
  static double PercentOf(std::string_view bar) {
    return static_cast<ProgressSprite*>(FindNode(bar))->Percent();
  }
};

TEST_F(CombatHudTest, TheBossBarShowsLayersDrainsAfterAHitAndClimbsAfterAHeal) {
  Target(kBoar);
  EXPECT_FALSE(IsShown("layout_monster"));
  Target(kBoss);
  EXPECT_EQ(TextOf("text_hpbar_num"), "X100");

  // 10,000 - 6,250 leaves 3,750, which is 37.5 layers. The count rounds up to X38 and the bar
  // shows the half layer. The trailing bar is read at once, while it still stands near its old
  // place.
  ChangeHp(kBoss, -6250);
  EXPECT_EQ(TextOf("text_hpbar_num"), "X38");
  EXPECT_NEAR(PercentOf("monster_hpbar"), 50, 0.01);
  EXPECT_GT(PercentOf("monster_hp_atten"), 90);
  Wait(1.5);
  EXPECT_NEAR(PercentOf("monster_hp_atten"), 50, 0.01);

  // 3,950 points are 39.5 layers, so X40 with the bar at half again. Unlike a hit, a heal does not
  // move the count at once: it climbs there, and right after the message it still reads X38.
  ChangeHp(kBoss, 200);
  EXPECT_EQ(TextOf("text_hpbar_num"), "X38");
  Wait(2);
  EXPECT_EQ(TextOf("text_hpbar_num"), "X40");
  EXPECT_NEAR(PercentOf("monster_hpbar"), 50, 0.01);

  // 40 points are left, less than half of the last layer, which still counts as X1. There is no
  // further layer for boss_hp_down to show.
  ChangeHp(kBoss, -3910);
  EXPECT_EQ(TextOf("text_hpbar_num"), "X1");
  EXPECT_FALSE(IsShown("boss_hp_down"));
  // The last 40 points go, and at zero the whole panel closes.
  ChangeHp(kBoss, -40);
  EXPECT_FALSE(IsShown("layout_monster"));
}

// A new target and every reported hit, one that changed nothing too, spark at the bar's end.
TEST_F(CombatHudTest, TheBossBarSparksForANewTargetAndForEachHitReported) {
  Target(kBoss);
  EXPECT_TRUE(IsShown("monster_hp_effect"));
  // For a new target the trailing bar starts level with the health bar, so nothing drains from the
  // target before.
  EXPECT_DOUBLE_EQ(PercentOf("monster_hp_atten"), PercentOf("monster_hpbar"));
  Wait(0.5);
  EXPECT_FALSE(IsShown("monster_hp_effect"));
  ChangeHp(kBoss, 0);
  EXPECT_TRUE(IsShown("monster_hp_effect"));
  Wait(0.5);
  // 9,950 points are 99.5 layers, which still round up to X100.
  ChangeHp(kBoss, -50);
  EXPECT_TRUE(IsShown("monster_hp_effect"));
  EXPECT_EQ(TextOf("text_hpbar_num"), "X100");
  // Each hit's spark goes out 0.3 s after that hit, though another hit came in between.
  Wait(0.2);
  ChangeHp(kBoss, -50);
  Wait(0.15);
  EXPECT_FALSE(IsShown("monster_hp_effect")) << "the first of the two hits was 0.35 s ago";
  ChangeHp(kBoss, -50);
  EXPECT_TRUE(IsShown("monster_hp_effect"));
}

TEST_F(CombatHudTest, TheTargetsShieldShowsUntilItEndsOrAnotherShieldChanges) {
  Target(kBoss);
  // 379 of 1,000 is 37.9 percent; the text cuts the fraction off and does not round to 38.
  Push(SCHpStoreChangeBlood{.obj_id = kBoss, .max_hp = 1000, .left_hp = 379});
  EXPECT_EQ(TextOf("lbl_hudun_num"), "37%");
  // The boar is not the target, yet news of its shield hides the one shown. The boss's own next
  // message brings it back.
  Push(SCHpStoreChangeBlood{.obj_id = kBoar, .max_hp = 1000, .left_hp = 500});
  EXPECT_FALSE(IsShown("layout_hudun"));
  Push(SCHpStoreChangeBlood{.obj_id = kBoss, .max_hp = 1000, .left_hp = 379});
  EXPECT_EQ(TextOf("lbl_hudun_num"), "37%");
  // The order of the owners counts: the line names the first one, the rival, though the hero is on
  // the list too.
  Push(SCRoleOwnBossInfoChange{kBoss, {kRival, kMainObjId}});
  EXPECT_EQ(TextOf("lbl_ascription"), GetScene().GetRoleByObjId(kRival)->GetName() + "'s team");
  SaveShot("boss_shield");
  // An ordinary monster's owners name nobody, even when the boss's panel is chosen after it.
  Target(kBoar);
  Push(SCRoleOwnBossInfoChange{kBoar, {kRival}});
  // The line is looked up inside the panel and asserted first, so that the check below speaks of a
  // hidden line and not of a missing one.
  const Node* line = hud::GetPart<TargetHeadPanel>()->FindByName("layout_monster_ascription");
  ASSERT_NE(line, nullptr);
  EXPECT_FALSE(line->IsVisible());
  Target(kBoss);
  Push(SCHpStoreChangeBlood{.obj_id = kBoss, .max_hp = 1000, .left_hp = 0});
  EXPECT_FALSE(IsShown("layout_hudun"));
}

TEST_F(CombatHudTest, InTheCrossLairTheLootLineNamesTheGuildUnlessTheFirstOwnerIsOutOfSight) {
  constexpr int kLair = 801;
  // The scene's file must be written before EnterScene reads it. Its scene_type is what makes this
  // the cross lair.
  WriteContent("scripts/config/scenes/scene_801.json",
               Format(R"({"id": 801, "name": "Lair", "scene_type": %d})", SceneType::CROSS_LIEKUN));
  EnterScene(kLair);
  SCVisibleObjEnterMonster boss = MonsterAt(kBoss, {44, 32}, 1009);
  boss.hp = boss.max_hp = kBossHp;
  Push(boss);
  Push(PlayerAt(kRival, {42, 32}));
  const Token guild = CombatHudSeams::Instance().loot_guild.Override([](int) { return "Ember"; });
  Target(kBoss);
  EXPECT_EQ(TextOf("lbl_ascription"), "Ember");
  Push(SCRoleOwnBossInfoChange{kBoss, {kRival}});
  EXPECT_EQ(TextOf("lbl_ascription"), "Ember") << "the guild's name takes the owner's place";
  Push(SCVisibleObjLeave{.obj_id = kRival});
  // The target is cleared first so that the boss is chosen anew, now with its first owner gone
  // from the scene.
  hud::SetTargetObj(nullptr);
  Target(kBoss);
  EXPECT_FALSE(IsShown("layout_monster_ascription")) << "the first owner went out of sight";
}

// Choosing a player stops automatic battle, but on the battlefields, where it fights players; a
// fake player stops it everywhere and its head opens no menu. The battlefield masks the name.
TEST_F(CombatHudTest, ChoosingAPlayerStopsAutomaticBattleButOnTheBattlefields) {
  constexpr int kBattlefield = 802;
  WriteContent("scripts/config/scenes/scene_802.json",
               Format(R"({"id": 802, "name": "Field", "scene_type": %d})", SceneType::ChaosWar));
  const auto menu_opens = [] {
    return FindNode("ph_role_head")->Children().front()->IsTouchEnabled();
  };
  // Returns whether automatic battle outlived the choice. It is switched on after the old target
  // is cleared and just before the new one is chosen, so a false result can be laid to `object`
  // alone.
  const auto choose = [this](SceneObj* object) {
    hud::SetTargetObj(nullptr);
    GetScene().GetSceneLogic().SetGuaiJi(GUAI_JI_TYPE::MONSTER);
    hud::SetTargetObj(object);
    Step();
    return GetScene().GetSceneLogic().GetIsGuaiJiing();
  };
  // Makes a new fake player in the current scene at each call, so the one for the battlefield is
  // created after entering it.
  const auto fake = [] {
    RoleVo vo;
    vo.obj_id = COMMON_CONSTS::INVALID_OBJID;
    vo.pos_x = 43;
    vo.pos_y = 33;
    vo.role_id = 9001;
    vo.name = vo.role_name = "Wanderer";
    vo.prof = 1;
    return GetScene().Factory().CreateRobert(vo);
  };

  EXPECT_FALSE(choose(GetScene().GetObjectByObjId(kRival)));
  EXPECT_TRUE(menu_opens());
  EXPECT_EQ(TextOf("lbl_role_name"), GetScene().GetObjectByObjId(kRival)->GetName());
  EXPECT_FALSE(choose(fake()));
  EXPECT_FALSE(menu_opens());
  SaveShot("target_player");

  EnterScene(kBattlefield);
  Push(PlayerAt(kRival, {42, 32}));
  EXPECT_TRUE(choose(GetScene().GetObjectByObjId(kRival)));
  EXPECT_EQ(TextOf("lbl_role_name"), Lang("Common", "MysteryMen"));
  EXPECT_FALSE(choose(fake()));
}

// Only the hero's critical hit on the chosen boss shakes its panel.
TEST_F(CombatHudTest, TheHerosCriticalHitOnTheBossShakesItsPanel) {
  // Fires the hit event by itself, with no change of health, and tells whether the panel is
  // smaller than its full size one frame later. The wait at the end lets a shake finish, so that
  // it cannot count for the next hit.
  const auto hit = [this](int obj_id, int fight_type, int deliverer = kMainObjId) {
    GlobalEventSystem::Fire(FightEventType::OBJ_HIT, GetScene().GetObjectByObjId(deliverer), obj_id,
                            fight_type);
    Step();
    const bool shrank =
        hud::GetPart<TargetHeadPanel>()->FindByName("layout_monster")->Scale().x < 1;
    Wait(0.2);  // Past any shake.
    return shrank;
  };
  Target(kRival);
  EXPECT_FALSE(hit(kRival, FIGHT_TYPE::BAOJI)) << "a player's panel stays still";
  Target(kBoss);
  // Each of these three misses one condition: the hit is not critical, the boar is not the target,
  // or the rival struck it. The last call meets them all.
  EXPECT_FALSE(hit(kBoss, FIGHT_TYPE::NORMAL));
  EXPECT_FALSE(hit(kBoar, FIGHT_TYPE::BAOJI));
  EXPECT_FALSE(hit(kBoss, FIGHT_TYPE::BAOJI, kRival));
  EXPECT_TRUE(hit(kBoss, FIGHT_TYPE::BAOJI));
}

TEST_F(CombatHudTest, TheNearbyListFollowsThePlayersAndPicksATarget) {
  // The level has to be set before entering, because the button is decided on when a scene is
  // entered.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 150);  // The button's level.
  EnterScene();
  Push(PlayerAt(kRival, {42, 32}));
  SCVisibleObjEnterRole shadow = PlayerAt(kOther, {43, 33});
  shadow.role_name = "Shade";
  Push(shadow);
  // The mark is set on the role already in the scene. It keeps Shade out of the list even after
  // the box below is cleared and peaceful players are listed.
  GetScene().GetRoleByObjId(kOther)->GetVo().is_shadow = 1;
  Tap("btn_near");
  EXPECT_TRUE(IsShown("lbl_nobody"));  // At peace, nobody is an enemy.
  // Beside the nearby button: its lower edge a little below the button's middle, clear of it.
  const Rect button = FindNode("btn_near")->BoundsOnScreen();
  const Rect list = FindNode("layout_near")->BoundsOnScreen();
  EXPECT_NEAR(list.Center().x, button.Center().x - 180, 1);
  EXPECT_NEAR(list.y, button.Center().y - 20, 1);
  EXPECT_FALSE(list.Intersects(button));
  Tap("check_only_atk");
  EXPECT_FALSE(IsShown("MainuiNear/\"Shade\""));
  SaveShot("nearby_list");
  // One colour for the whole name line, whatever colours its parts carry.
  EXPECT_EQ(dynamic_cast<const Label&>(*FindNode("lbl_near_name")).Style().color,
            COLOR3B::LIGHT_BROWN);

  // Automatic battle is switched on only to show that a pick from the list stops it, as choosing
  // the player directly does.
  GetScene().GetSceneLogic().SetGuaiJi(GUAI_JI_TYPE::MONSTER);
  Tap("lbl_near_name");
  EXPECT_EQ(TextOf("TargetHeadPanel/lbl_role_name"), GetScene().GetRoleByObjId(kRival)->GetName());
  EXPECT_FALSE(GetScene().GetSceneLogic().GetIsGuaiJiing());

  Push(SCVisibleObjLeave{.obj_id = kRival});
  Step(2);
  EXPECT_TRUE(IsShown("lbl_nobody"));
}

TEST_F(CombatHudTest, TheCounterAttackIconKeepsToItsAttackerAndStrikesBack) {
  Push(PlayerAt(kOther, {43, 33}));
  ChangeHp(kMainObjId, -1, kRival);
  Wait(2.5);
  // A second attacker while the icon is up neither takes it over nor renews it. The icon is still
  // there 2.5 s after the rival's hit, so a renewal now would keep it past the 1.8 s waited below.
  ChangeHp(kMainObjId, -1, kOther);
  ASSERT_TRUE(IsShown("BeAttackIcon"));
  // Its glow stands over the head and the badge.
  const auto pieces = FindNode("BeAttackIcon")->Children();
  const auto top =
      std::ranges::max_element(pieces, {}, [](const auto& node) { return node->ZOrder(); });
  EXPECT_NE(dynamic_cast<const AnimateSprite*>(top->get()), nullptr);
  Wait(1.8);
  ChangeHp(kMainObjId, -1, kRival);  // Too soon after the icon went.
  EXPECT_FALSE(IsShown("BeAttackIcon"));

  Wait(3);
  ChangeHp(kMainObjId, -1, kRival);
  Tap("BeAttackIcon");
  ASSERT_TRUE(Sent().Last<CSSetAttackMode>());
  EXPECT_EQ(Sent().Last<CSSetAttackMode>()->mode, GameEnum::ATTACK_MODE_GUILD);
  EXPECT_EQ(Sent().Last<CSSetAttackMode>()->is_fanji, 1);
  Wait(0.4);
  EXPECT_EQ(HudLink::GetTargetObj(), GetScene().GetObjectByObjId(kRival));
}

// The mildest mode in which the attacker is an enemy is asked for; the strike waits for the change
// unless the hero is in that mode already.
TEST_F(CombatHudTest, ACounterAttackAsksForTheMildestHostileMode) {
  using namespace GameEnum;
  // One round: the hero's mode, whether the attacker is in his team, the attacker's guild (0 for
  // none) and the mode expected in the request.
  struct Case {
    int mode;
    bool is_team_member;
    int attacker_guild;
    int asked;
  };
  constexpr int kOwnGuild = 40;
  const Case cases[] = {
      {ATTACK_MODE_PEACE, false, 0, ATTACK_MODE_GUILD},
      {ATTACK_MODE_ALL, true, 0, ATTACK_MODE_ALL},
      {ATTACK_MODE_GUILD, true, 41, ATTACK_MODE_GUILD},
      {ATTACK_MODE_BANGPAI, true, 41, ATTACK_MODE_BANGPAI},
      {ATTACK_MODE_GUILD, true, kOwnGuild, ATTACK_MODE_ALL},
  };
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::guild_id, kOwnGuild);
  // The override reads this variable at each call, so a round changes the answer by assigning to
  // it. It is declared before the token and therefore outlives it.
  bool is_team_member = false;
  const Token team = PartySeams::Instance().is_team_member.Override(
      [&is_team_member](int64_t) { return is_team_member; });
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", guild " << c.attacker_guild);
    is_team_member = c.is_team_member;
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::attack_mode, c.mode);
    static_cast<Role*>(GetScene().GetObjectByObjId(kRival))
        ->SetRoleVoValue(&RoleVo::guild_id, c.attacker_guild);
    // With no target left from the round before, a null target after the tap means that the strike
    // is still waiting.
    hud::SetTargetObj(nullptr);
    Wait(3.5);  // Past the pause after the last icon went.
    ChangeHp(kMainObjId, -1, kRival);
    Tap("BeAttackIcon");
    ASSERT_TRUE(Sent().Last<CSSetAttackMode>());
    EXPECT_EQ(Sent().Last<CSSetAttackMode>()->mode, c.asked);
    // In the first round peace has to become guild mode, so the target stays empty right after the
    // tap and is the rival 0.4 s later. In the second the hero is in the asked mode already and
    // strikes at once.
    const bool strikes_at_once = c.asked == c.mode;
    EXPECT_EQ(HudLink::GetTargetObj() != nullptr, strikes_at_once);
    Wait(0.4);
    EXPECT_EQ(HudLink::GetTargetObj(), GetScene().GetObjectByObjId(kRival));
  }
}

}  // namespace
}  // namespace corvanth
