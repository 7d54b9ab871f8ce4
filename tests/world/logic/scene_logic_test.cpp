#include <typeindex>

#include "framework/constants/colors.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/tables/scene_list.h"
#include "platform/native_bridge.h"
#include "player/settings/setting_data.h"
#include "protocol/game_enum.h"
#include "protocol/mainui.h"
#include "protocol/scene.h"
#include "protocol/server_time.h"
#include "protocol/task.h"
#include "support/scene_fixture.h"
#include "ui/controls/desc_tip.h"
#include "world/logic/common_scene_logic.h"
#include "world/logic/cross_server_logics.h"
#include "world/logic/instance_logics.h"
#include "world/logic/kf_one_vone_scene_logic.h"
#include "world/logic/known_scenes.h"
#include "world/logic/logic_consts.h"
#include "world/logic/logic_seams.h"
#include "world/logic/scene_logic.h"
#include "world/logic/scene_routes.h"
#include "world/scene/hud_link.h"
#include "world/scene/party_seams.h"

namespace corvanth {
namespace {

using testing::ElementsAre;

constexpr int kTown = 101;
constexpr int kCapital = 103;
constexpr int kDungeon = 801;
constexpr int kRulesDungeon = 901;  // Its scene type has how-to-play rules.
constexpr int kMonsterObjId = 7;
constexpr int kMonsterId = 1002;

class SceneLogicTest : public SceneTest {
 protected:
  static BaseSceneLogic& Logic() { return GetScene().GetSceneLogic(); }
  static MoveToPosCache& Cache() { return GetScene().GetMoveToPosCache(); }
  static void SetLevel(int level) { Hero().SetRoleVoValue(&RoleVo::level, level); }
  static TilePos East(int tiles) { return {kMeadow.x + tiles, kMeadow.y}; }

  template <typename Class>
  static bool Makes(SceneType type) {
    const std::unique_ptr<BaseSceneLogic> made = SceneLogic::Create(type);
    const BaseSceneLogic& logic = *made;
    return typeid(logic) == typeid(Class) && logic.GetSceneType() == type;
  }
};

TEST_F(SceneLogicTest, ATypeGetsItsFamilysBaseUnlessAFeatureRegistersMore) {
  EXPECT_TRUE(Makes<CommonSceneLogic>(SceneType::Common));
  EXPECT_TRUE(Makes<BaseFbLogic>(SceneType::CampGaojiDuobao));
  // The farm's logic is the farm's own, on the dungeons' base.
  EXPECT_NE(dynamic_cast<CommonFbLogic*>(SceneLogic::Create(SceneType::FunnyFarm).get()), nullptr);
  EXPECT_TRUE(Makes<KfOneVOneSceneLogic>(SceneType::Kf_OneVOne));
  // The cross boss grounds have a logic of their own, built on the family's base.
  EXPECT_NE(dynamic_cast<CrossServerSceneLogic*>(SceneLogic::Create(SceneType::KF_BOSS).get()),
            nullptr);
  EXPECT_TRUE(Makes<BaseSceneLogic>(SceneType{999}));

  struct MazeLogic : CommonFbLogic {};
  Token registration = SceneLogic::Register<MazeLogic>(SceneType{999});
  EXPECT_TRUE(Makes<MazeLogic>(SceneType{999}));
  registration.Reset();
  EXPECT_TRUE(Makes<BaseSceneLogic>(SceneType{999}));
}

// Each type of scene that has rules of its own is served by its own class, registered by its
// feature, and never by the bare base of its family.
TEST_F(SceneLogicTest, EveryTypeWithRulesOfItsOwnIsServedByItsOwnClass) {
  using enum SceneType;
  constexpr SceneType kOwnRules[] = {
      TowerDefend,
      LingyuFb,
      DefenseFb,
      CoinFb,
      ExpFb,
      GuildStation,
      XianMengzhan,
      Field1v1,
      QingYuanFB,
      HunYanFb,
      ShenMoZhiXiFB,
      GuildMiJingFB,
      TransferProfTask,
      TeamFB,
      MiGongXianFu,
      Kf_Honorhalls,
      Kf_OneVOne,
      Kf_PVP,
      Kf_OneVsN,
      Kf_shuijing,
      GuildBoss,
      StoryFB,
      YaoShouPlaza,
      SuoYaoTa,
      ShuiJing,
      Fb_Welkin,
      ZhuXie,
      GongChengZhan,
      ZhongKui,
      WeaponFb,
      EquipFb,
      WelfareFb,
      Wujinjitan,
      ChaosWar,
      Fb_ExpFb,
      ShiTuPata,
      DaBaoFb,
      GaoZhanFb,
      WUSHUANGFB,
      QunXianLuanDou,
      FarmHunting,
      HotSpring,
      KF_BOSS,
      FunnyFarm,
      MultiChallenge,
      KF_AnswerFb,
      PAOKU,
      FeixianBoss,
      KfGuildBattle,
      WorldBoss,
      VIP_BOSS,
      DABAO_BOSS,
      COPPER_FB,
      PET_FB,
      DEVILCOME_FB,
      GAINT_FB,
      PROFAIRY_FB,
      KUNLUNTRIAL_FB,
      TEAM_EQUIP_FB,
      SCENE_TYPE_TASKFB_ZHILIAO,
      Fishing,
      GUILD_ANSWER_FB,
      FBCT_NEWPLAYERFB,
      DEMONS_FB,
      ZHUANZHI_FB,
      PERSON_BOSS,
      HIGH_TEAM_EQUIP_FB,
      SG_BOSS,
      FIGHT_MOUNT_FB,
      JIUSHEDAO_FB,
      INFINITEHELL_FB,
      LUANDOU_BATTLE,
      ZHUSHENTA_FB,
      YEZHANWANGCHENGFUBEN,
      KFSHENYUN_FB,
      SHENGYU_BOSS,
      CROSS_LIEKUN,
  };
  for (const SceneType type : kOwnRules) {
    SCOPED_TRACE(static_cast<int>(type));
    const std::unique_ptr<BaseSceneLogic> made = SceneLogic::Create(type);
    const BaseSceneLogic& logic = *made;
    const std::type_index made_class = typeid(logic);
    for (const std::type_index base :
         {std::type_index(typeid(BaseSceneLogic)), std::type_index(typeid(BaseFbLogic)),
          std::type_index(typeid(CommonFbLogic)), std::type_index(typeid(CommonActivityLogic)),
          std::type_index(typeid(CrossServerSceneLogic)),
          std::type_index(typeid(CrossServerMemberLogic))}) {
      EXPECT_NE(made_class, base);
    }
    EXPECT_EQ(logic.GetSceneType(), type);
  }
}

// A class on the wrong base would close the wrong windows, or keep its attack mode, on entry.
TEST_F(SceneLogicTest, EachTypesClassStandsOnItsFamilysBase) {
  using enum SceneType;
  const auto is = [](SceneType type, auto* base) {
    const std::unique_ptr<BaseSceneLogic> made = SceneLogic::Create(type);
    return dynamic_cast<std::remove_pointer_t<decltype(base)>*>(made.get()) != nullptr;
  };
  constexpr SceneType kBareInstances[] = {TransferProfTask, ZHUANZHI_FB, CampGaojiDuobao};
  constexpr SceneType kActivities[] = {GuildMiJingFB, ZhuXie, GongChengZhan, ChaosWar,
                                       QunXianLuanDou};
  constexpr SceneType kCrossServer[] = {Kf_Honorhalls,  Kf_OneVOne,   Kf_PVP,
                                        Kf_OneVsN,      Kf_shuijing,  KF_BOSS,
                                        LUANDOU_BATTLE, KFSHENYUN_FB, YEZHANWANGCHENGFUBEN,
                                        CROSS_LIEKUN};
  constexpr SceneType kDungeons[] = {TowerDefend,     LingyuFb,        DefenseFb,
                                     CoinFb,          ExpFb,           GuildStation,
                                     XianMengzhan,    Field1v1,        QingYuanFB,
                                     HunYanFb,        ShenMoZhiXiFB,   TeamFB,
                                     MiGongXianFu,    GuildBoss,       StoryFB,
                                     YaoShouPlaza,    SuoYaoTa,        ShuiJing,
                                     Fb_Welkin,       ZhongKui,        WeaponFb,
                                     EquipFb,         WelfareFb,       Wujinjitan,
                                     Fb_ExpFb,        ShiTuPata,       DaBaoFb,
                                     GaoZhanFb,       WUSHUANGFB,      FarmHunting,
                                     HotSpring,       FunnyFarm,       MultiChallenge,
                                     KF_AnswerFb,     PAOKU,           FeixianBoss,
                                     KfGuildBattle,   WorldBoss,       VIP_BOSS,
                                     DABAO_BOSS,      COPPER_FB,       PET_FB,
                                     DEVILCOME_FB,    GAINT_FB,        PROFAIRY_FB,
                                     KUNLUNTRIAL_FB,  TEAM_EQUIP_FB,   SCENE_TYPE_TASKFB_ZHILIAO,
                                     Fishing,         GUILD_ANSWER_FB, FBCT_NEWPLAYERFB,
                                     DEMONS_FB,       PERSON_BOSS,     HIGH_TEAM_EQUIP_FB,
                                     SG_BOSS,         FIGHT_MOUNT_FB,  JIUSHEDAO_FB,
                                     INFINITEHELL_FB, ZHUSHENTA_FB,    SHENGYU_BOSS};
  for (const SceneType type : kBareInstances) {
    SCOPED_TRACE(static_cast<int>(type));
    EXPECT_TRUE(is(type, static_cast<BaseFbLogic*>(nullptr)));
    EXPECT_FALSE(is(type, static_cast<CommonFbLogic*>(nullptr)));
    EXPECT_FALSE(is(type, static_cast<CommonActivityLogic*>(nullptr)));
  }
  for (const SceneType type : kActivities) {
    SCOPED_TRACE(static_cast<int>(type));
    EXPECT_TRUE(is(type, static_cast<CommonActivityLogic*>(nullptr)));
    EXPECT_FALSE(is(type, static_cast<CrossServerSceneLogic*>(nullptr)));
  }
  for (const SceneType type : kCrossServer) {
    SCOPED_TRACE(static_cast<int>(type));
    EXPECT_TRUE(is(type, static_cast<CrossServerSceneLogic*>(nullptr)));
  }
  for (const SceneType type : kDungeons) {
    SCOPED_TRACE(static_cast<int>(type));
    EXPECT_TRUE(is(type, static_cast<CommonFbLogic*>(nullptr)));
  }
}

TEST_F(SceneLogicTest, ADungeonStartsTheBattleAndLeavingItEndsIt) {
  EnterScene();
  Cache().task_id = 5;
  EnterScene(kDungeon, {30, 30});
  EXPECT_EQ(Logic().GetGuaiJiType(), GUAI_JI_TYPE::MONSTER);
  EXPECT_EQ(Cache().task_id, -1);
  // The copper layer asks where everything is every three seconds.
  Wait(10);
  EXPECT_EQ(Sent().Count<CSGetAllObjMoveInfoReq>(), 4);

  Sent().Clear();
  EnterScene();
  EXPECT_FALSE(Logic().GetIsGuaiJiing());
  EXPECT_EQ(Sent().Count<CSSetAttackMode>(), 1);
}

// Of the open world only the capital (and the treasure realms) keep asking where everything is. On
// a cross server its open world sends the role home after five seconds, unless it was left first.
TEST_F(SceneLogicTest, TheCapitalPollsAndACrossServerWorldGoesHomeUnlessLeftFirst) {
  struct Case {
    int scene;
    int polls;  // In ten seconds, the one on entry included.
  };
  for (const Case c : {Case{kCapital, 4}, Case{kTown, 1}}) {
    SCOPED_TRACE(c.scene);
    EnterScene(c.scene, {30, 30});
    Sent().Clear();
    Wait(0.1);
    Wait(10);
    EXPECT_EQ(Sent().Count<CSGetAllObjMoveInfoReq>(), c.polls - 1);
  }

  int went_home = 0;
  const Token home = LogicSeams::Instance().connect_back.Override([&went_home] { ++went_home; });
  GLOBAL_CONFIG().is_on_cross_server = true;
  EnterScene(kTown, {30, 30});
  const int on_entry = went_home;
  Wait(5.5);
  EXPECT_EQ(went_home, on_entry + 1);
  EnterScene(kCapital, {30, 30});
  Wait(2);
  const int before_leaving = went_home;
  EnterScene(kDungeon, {30, 30});
  const int in_dungeon = went_home;
  Wait(5.5);
  GLOBAL_CONFIG().is_on_cross_server = false;
  EXPECT_EQ(went_home, in_dungeon) << "the capital's call went with it";
  EXPECT_GE(in_dungeon, before_leaving);
}

// The tower's rules open on entering it below the seasoned level, and go when the tower does.
TEST_F(SceneLogicTest, ADungeonsRulesOpenOnEntryBelowFiftyAndCloseOnLeaving) {
  const auto tip_open = [] { return DescTip::TryInstance() && DescTip::Instance().IsOpen(); };
  struct Case {
    int level;
    bool shown;
  };
  for (const Case each : {Case{49, true}, Case{50, false}}) {
    SCOPED_TRACE(each.level);
    EnterScene();
    SetLevel(each.level);
    EnterScene(kRulesDungeon, {30, 30});
    EXPECT_EQ(tip_open(), each.shown);
    EnterScene();
    EXPECT_FALSE(tip_open());
  }
  // A tip that the player opened on other rules is not the dungeon's to close.
  SetLevel(10);
  EnterScene(kRulesDungeon, {30, 30});
  DescTip::SetContent("Other rules");
  EnterScene();
  EXPECT_TRUE(tip_open());
}

// Every scene but the open world's is left by the HUD's leave button, and the open world shows it
// only in the grounds that are entered from the boss lobby.
TEST_F(SceneLogicTest, EverySceneBeyondTheOpenWorldOffersTheWayOut) {
  std::string icons;
  const Token shown = HudLink::Instance().set_dungeon_icons.Override(
      [&icons](std::string_view names) { icons = names; });
  for (const auto& [scene, row] : Table<SceneListTable>()->rows) {
    SCOPED_TRACE(row.name);
    icons = "none";
    EnterScene(scene, {30, 30});
    const bool leaves_by_button =
        row.sceneType != SceneType::Common || KnownScene::IsBossGround(scene);
    EXPECT_EQ(icons.find("btn_outfb") != std::string::npos, leaves_by_button);
    EnterScene();
  }
}

// A dungeon asks for guild mode on entry unless its type keeps the role's own mode, and leaving
// one asks for peace past the HUD's checks, unless the way leads into the newcomers' dungeon.
TEST_F(SceneLogicTest, DungeonsAskForGuildModeOnEntryAndForPeaceOnLeaving) {
  constexpr int kCopperVault = 801;  // Keeps the role's own mode.
  constexpr int kNewcomers = 6101;
  using Ask = std::pair<int, bool>;  // The mode, and whether it passes the HUD's checks by.
  std::vector<Ask> asked;
  const Token modes = HudLink::Instance().set_attack_mode.Override(
      [&asked](int mode, bool force) { asked.emplace_back(mode, force); });
  const Ask guild{GameEnum::ATTACK_MODE_GUILD, false};
  const Ask peace{GameEnum::ATTACK_MODE_PEACE, true};
  const struct {
    int scene_id;
    std::vector<Ask> asked;
  } kSteps[] = {{kRulesDungeon, {guild}}, {kField, {peace}},  {kCopperVault, {}}, {kNewcomers, {}},
                {kField, {peace}},        {kCopperVault, {}}, {kField, {peace}}};
  EnterScene();
  for (const auto& step : kSteps) {
    SCOPED_TRACE(step.scene_id);
    asked.clear();
    EnterScene(step.scene_id, {30, 30});
    EXPECT_EQ(asked, step.asked);
  }
}

TEST_F(SceneLogicTest, ABattleResumesOnceAfterARestart) {
  EnterScene();
  NativeBridge::setDataCache("GUA_JI_TYPE", "true");
  EnterScene();
  EXPECT_TRUE(Logic().GetIsGuaiJiing());
  Logic().SetGuaiJi(GUAI_JI_TYPE::NOT);
  EnterScene();
  EXPECT_FALSE(Logic().GetIsGuaiJiing());
}

TEST_F(SceneLogicTest, RoutesFollowTheDoors) {
  std::vector<int> stages;
  for (const ScenePathNode& door : GetScenePath(kTown, 109)) stages.push_back(door.to_scene_id);
  EXPECT_THAT(stages, ElementsAre(102, 103, 104, 109));
  EXPECT_TRUE(GetScenePath(kTown, kDungeon).empty());
  EXPECT_EQ(GetTargetScenePos(kTown, kCapital), (TilePos{16, 128}));
  EXPECT_EQ(GetTargetScenePos(kTown, kDungeon), std::nullopt);
}

// The search goes deep first, stops reading a scene at its door into the goal, and takes the door
// into the goal that it met last: of A's doors [to C, to T], with C leading to T as well, the
// route is A's own door; a scene without doors, or one that no door reaches, has no route.
TEST_F(SceneLogicTest, ARouteTakesTheLastDoorIntoTheGoalThatTheSearchMeets) {
  constexpr int kA = 9901;
  constexpr int kC = 9902;
  constexpr int kT = 9903;
  constexpr int kLoner = 9904;
  const auto write = [this](int scene_id, std::string_view doors) {
    WriteContent(Format("scripts/config/scenes/scene_%d.json", scene_id),
                 Format(R"({"id": %d, "doors": [%s]})", scene_id, doors));
  };
  write(kA, R"({"id": 1, "x": 5, "y": 5, "to_scene_id": 9902},
               {"id": 2, "x": 9, "y": 9, "to_scene_id": 9903})");
  write(kC, R"({"id": 3, "x": 7, "y": 7, "to_scene_id": 9903})");
  write(kT, R"({"id": 4, "x": 2, "y": 2, "to_scene_id": 9901})");
  write(kLoner, "");
  std::string listed;
  for (const int scene_id : {kA, kC, kT, kLoner}) {
    listed += Format(R"(%s"%d": {"id": %d})", listed.empty() ? "" : ",", scene_id, scene_id);
  }
  WriteContent("scripts/config/auto/config_scenelist.json", "{" + listed + "}");
  ConfigManager::Instance().ReloadAll();
  const auto doors = [](int from, int to) {
    std::vector<std::pair<int, int>> route;
    for (const ScenePathNode& node : GetScenePath(from, to)) {
      route.emplace_back(node.scene_id, node.to_scene_id);
    }
    return route;
  };
  EXPECT_THAT(doors(kA, kT), ElementsAre(std::pair(kA, kT)));
  EXPECT_THAT(doors(kC, kT), ElementsAre(std::pair(kC, kT)));
  EXPECT_THAT(doors(kT, kC), ElementsAre(std::pair(kT, kA), std::pair(kA, kC)));
  EXPECT_TRUE(doors(kLoner, kT).empty());
  EXPECT_TRUE(doors(kA, kLoner).empty());
  // Arriving in T from A, the role stands at T's door back to A.
  EXPECT_EQ(GetTargetScenePos(kA, kT), (TilePos{2, 2}));
}

TEST_F(SceneLogicTest, HowARoleTravelsDependsOnItsLevelAndItsReason) {
  constexpr TilePos kGoal{140, 120};
  constexpr TilePos kCapitalsDoor{16, 128};
  struct Case {
    int level;
    std::string_view reason;
    std::optional<TilePos> landing;
  };
  EnterScene();
  for (const Case& each : {Case{100, "", kCapitalsDoor}, Case{400, "", kGoal},
                           Case{100, CacheReason::kActivity, kGoal},
                           Case{400, CacheReason::kTreasureDig, kCapitalsDoor},
                           Case{10, CacheReason::kActivity, {}}}) {
    SCOPED_TRACE(Format("level %d, %s", each.level, each.reason));
    Sent().Clear();
    SetLevel(each.level);
    Cache().cache_reason = each.reason;
    Logic().FlyToPos(kGoal, kCapital, SceneObjType::Unknown, false);
    const auto flight = Sent().Last<CSFlyByShoe>();
    EXPECT_EQ(flight ? std::optional(TilePos{flight->pos_x, flight->pos_y}) : std::nullopt,
              each.landing);
    EXPECT_EQ(Hero().IsMove(), !each.landing);
  }
}

TEST_F(SceneLogicTest, OneScatteredFlightDoesNotScatterTheNext) {
  EnterScene();
  SetLevel(400);
  Cache().fly_random_range = 50;
  Logic().FlyToPos({140, 120}, kCapital, SceneObjType::Unknown, false);
  const auto scattered = Sent().Last<CSFlyByShoe>();
  EXPECT_LE(std::abs(scattered->pos_x - 140), 50);
  EXPECT_LE(std::abs(scattered->pos_y - 120), 50);
  EXPECT_EQ(Cache().fly_random_range, 50);  // Until the cache is cleared.

  GetScene().ClearMovePosCache();
  EXPECT_EQ(Cache().fly_random_range, 0);
  Cache().fly_random_range = 50;
  // A flight that clears the pending operations clears the radius with them.
  Logic().FlyToPos({140, 120}, kCapital, SceneObjType::Npc);
  EXPECT_EQ(Sent().Last<CSFlyByShoe>()->pos_x, 142);
  EXPECT_EQ(Sent().Last<CSFlyByShoe>()->pos_y, 118);
}

TEST_F(SceneLogicTest, ADoorsTileIsNotWalkedToAgainBehindTheDoor) {
  EnterScene();
  Cache().target_obj_type = SceneObjType::Door;
  Cache().SetTile({60, 50});
  EnterScene(kTown, {123, 46});
  Wait(1);
  EXPECT_EQ(Hero().GetLogicPos(), (TilePos{123, 46}));
  EXPECT_FALSE(Cache().HasTile());
}

TEST_F(SceneLogicTest, AFeatureCanTakeOverAGather) {
  EnterScene();
  Push(SCVisibleObjEnterGather{
      .obj_id = 9, .pos_x = East(1).x, .pos_y = East(1).y, .gather_id = 302});
  Token receiver = LogicSeams::Instance().gather_receivers.Add(
      [](Gather&) { return std::optional(GatherReception::kKeepTarget); });
  Logic().SelectTargetObj(*GetScene().GetObjectByObjId(9), false);
  EXPECT_EQ(Sent().Count<CSStartGatherReq>(), 0);
  EXPECT_EQ(Cache().target_obj_id, 9);

  receiver.Reset();
  Logic().ArriveOperate();
  EXPECT_EQ(Sent().Count<CSStartGatherReq>(), 1);
  EXPECT_EQ(Cache().target_obj_id, -1);
}

TEST_F(SceneLogicTest, ADropThatIsNeverHandedOverIsGivenUp) {
  EnterScene();
  SCVisibleObjEnterFalling drop;
  drop.obj_id = 9;
  drop.pos_x = East(4).x;
  drop.pos_y = East(4).y;
  drop.item_id = 28302;
  drop.item_num = 1;
  drop.owner_role_id = kMainRoleId;
  GlobalEventSystem::Fire(SettingEventType::GUAJI_SETTING_CHANGE,
                          GUAJI_SETTING_TYPE::GUAJI_PICKUP_OTHER, true);
  Push(drop);
  ASSERT_TRUE(WaitFor([] { return GetScene().GetObjectByObjId(9) != nullptr; }, 5));
  Logic().SetGuaiJi(GUAI_JI_TYPE::MONSTER);
  EXPECT_TRUE(WaitFor([] { return !GetScene().GetObjectByObjId(9); }, 10));
  EXPECT_EQ(Sent().Count<CSPickItem>(), 4);
}

TEST_F(SceneLogicTest, AFightWithAPlayerTurnsToMonstersWhenThePlayerIsGone) {
  EnterScene();
  Logic().SetGuaiJi(GUAI_JI_TYPE::ROLE);
  Wait(0.3);
  EXPECT_EQ(Logic().GetGuaiJiType(), GUAI_JI_TYPE::MONSTER);

  // In peace nobody is an enemy.
  Push(PlayerAt(5, East(2)));
  HudLink::SetTargetObj(GetScene().GetObjectByObjId(5));
  Logic().SetGuaiJi(GUAI_JI_TYPE::ROLE);
  Wait(0.3);
  EXPECT_EQ(Logic().GetGuaiJiType(), GUAI_JI_TYPE::NOT);
}

TEST_F(SceneLogicTest, ASoughtMonsterStartsTheBattleUnlessATaskLeads) {
  EnterScene();
  Push(MonsterAt(kMonsterObjId, East(5), kMonsterId));
  Cache().target_obj_type = SceneObjType::Monster;
  Cache().target_cfg_id = kMonsterId;
  Cache().cache_reason = CacheReason::kGeneralTask;
  Wait(0.5);
  EXPECT_FALSE(Logic().GetIsGuaiJiing());
  Cache().cache_reason.clear();
  Wait(0.2);
  EXPECT_TRUE(Logic().GetIsGuaiJiing());
}

constexpr int kOtherObjId = 5;
constexpr int kGuardedMonster = 3801;  // Its row says it cannot be attacked.
constexpr int kMonsterWithoutRow = 999'999;
constexpr int kNoFlightHere = 107;  // Listed as a scene that nobody flies within.

class BaseRulesTest : public SceneTest {
 protected:
  static BaseSceneLogic& Logic() { return GetScene().GetSceneLogic(); }
  static TilePos East(int tiles) { return {kMeadow.x + tiles, kMeadow.y}; }
  static SceneObj& Other() { return *GetScene().GetObjectByObjId(kOtherObjId); }
};

// Between two players outside any safe area, the attack mode decides; in guild mode neither a
// guild brother nor a teammate is fair game.
TEST_F(BaseRulesTest, APlayerIsAnEnemyByTheAttackModeTheGuildAndTheTeam) {
  EnterScene();
  struct Case {
    std::string_view what;
    int attack_mode;
    int own_guild;
    int other_guild;
    bool is_teammate;
    bool enemy;
  };
  using namespace GameEnum;
  for (const Case& each : {
           Case{"peace", ATTACK_MODE_PEACE, 0, 0, false, false},
           Case{"all, even a brother", ATTACK_MODE_ALL, 4, 4, true, true},
           Case{"guild, a stranger", ATTACK_MODE_GUILD, 4, 9, false, true},
           Case{"guild, a brother", ATTACK_MODE_GUILD, 4, 4, false, false},
           Case{"guild, a teammate of another guild", ATTACK_MODE_GUILD, 4, 9, true, false},
           Case{"guild, both guildless", ATTACK_MODE_GUILD, 0, 0, false, true},
           Case{"bangpai, a brother", ATTACK_MODE_BANGPAI, 4, 4, false, false},
       }) {
    SCOPED_TRACE(each.what);
    SCVisibleObjEnterRole other = PlayerAt(kOtherObjId, East(2));
    other.guild_id = each.other_guild;
    Push(other);
    Hero().SetRoleVoValue(&RoleVo::attack_mode, each.attack_mode);
    Hero().SetRoleVoValue(&RoleVo::guild_id, each.own_guild);
    const Token team = PartySeams::Instance().is_team_member.Override(
        [&each](int64_t role_id) { return each.is_teammate && role_id == 2000 + kOtherObjId; });
    EXPECT_EQ(bool(GetScene().IsEnemy(Other())), each.enemy);
    EXPECT_EQ(Logic().IsFriend(Other(), Hero()), !each.enemy);
  }
}

// A refusal carries the reason that the player is shown, and a newcomer on either side is safe.
TEST_F(BaseRulesTest, ARefusedTargetSaysWhy) {
  EnterScene();
  Hero().SetRoleVoValue(&RoleVo::attack_mode, GameEnum::ATTACK_MODE_ALL);
  SCVisibleObjEnterRole novice = PlayerAt(kOtherObjId, East(2));
  novice.level = COMMON_CONSTS::XIN_SHOU_LEVEL - 1;
  Push(novice);
  EXPECT_EQ(GetScene().IsEnemy(Other()).reason, Lang("Fight", "TargetXinShou"));

  Hero().SetRoleVoValue(&RoleVo::level, COMMON_CONSTS::XIN_SHOU_LEVEL - 1);
  EXPECT_EQ(GetScene().IsEnemy(Other()).reason, Lang("Fight", "XinShou"));
}

TEST_F(BaseRulesTest, AMonsterIsFairGameUnlessItsRowForbidsIt) {
  EnterScene();
  EXPECT_FALSE(BaseSceneLogic::IsAttackMonster(kGuardedMonster));
  EXPECT_TRUE(BaseSceneLogic::IsAttackMonster(kMonsterWithoutRow));
  Push(MonsterAt(kOtherObjId, East(2), kGuardedMonster));
  EXPECT_FALSE(GetScene().IsEnemy(Other()));
  // Nor is it the nearest enemy, though it stands right beside the hero.
  EXPECT_EQ(Logic().SelectObj(SelectType::Enemy, Hero()), nullptr);
}

// Of a monster and a player at one distance the monster is chosen; an NPC is never an enemy.
TEST_F(BaseRulesTest, TheNearestEnemyIsAMonsterBeforeAPlayerAtTheSameDistance) {
  EnterScene();
  Hero().SetRoleVoValue(&RoleVo::attack_mode, GameEnum::ATTACK_MODE_ALL);
  Push(PlayerAt(kOtherObjId, East(3)));
  Push(MonsterAt(6, {kMeadow.x - 3, kMeadow.y}));
  const SceneObj* chosen = Logic().SelectObj(SelectType::Enemy, Hero());
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen->GetObjId(), 6);
}

TEST_F(BaseRulesTest, NameBoardsColourTheNameAndNameTheSpouse) {
  EnterScene();
  RoleVo role;
  role.role_id = 77;
  role.role_name = "Ash";
  const auto name = [&] { return Logic().GetRoleNameBoardText(role).at(0); };
  EXPECT_EQ(name().text, "Ash");
  EXPECT_EQ(name().color, COLOR3B::WHITE);
  role.name_color = 2;
  EXPECT_EQ(name().color, COLOR3B::RED);
  role = Hero().GetVo();
  role.name_color = 0;
  EXPECT_EQ(name().color, COLOR3B::YELLOW);

  role.lover_name = "Wren";
  role.sex = GameEnum::FEMALE;
  EXPECT_EQ(Logic().GetLoverNameBoardText(role).at(0).text, "Wren" + Lang("Common", "QiZi"));
  role.sex = GameEnum::MALE;
  const NameBoardEntry lover = Logic().GetLoverNameBoardText(role).at(0);
  EXPECT_EQ(lover.text, "Wren" + Lang("Common", "FuJun"));
  EXPECT_EQ(lover.color, COLOR3B::PINK);
  EXPECT_EQ(lover.sex, GameEnum::MALE);
  // In the melee the spouse is not named.
  const std::unique_ptr<BaseSceneLogic> melee = SceneLogic::Create(SceneType::ChaosWar);
  EXPECT_EQ(melee->GetLoverNameBoardText(role).at(0).text, "");
  role.lover_name.clear();
  EXPECT_TRUE(Logic().GetLoverNameBoardText(role).empty());
}

TEST_F(BaseRulesTest, TheNeutralZoneOpensOnTheThirdDay) {
  EnterScene();
  for (const int day : {1, 2, 3}) {
    SCOPED_TRACE(day);
    Push(SCTimeAck{.open_days = day});
    EXPECT_EQ(Logic().IsCanEnterScene(COMMON_CONSTS::NEUTRAL_SCENE_ID, true), day >= 3);
    EXPECT_TRUE(Logic().IsCanEnterScene(kField, true));
  }
}

// A listed scene forbids flying within itself only; a dungeon forbids it everywhere.
TEST_F(BaseRulesTest, ForbiddenFlightsDependOnWhereTheRoleStandsAndWhereItGoes) {
  EnterScene(kNoFlightHere, {30, 30});
  EXPECT_TRUE(BaseSceneLogic::GetIsInForbidFlyScene());
  EXPECT_FALSE(BaseSceneLogic::GetIsInForbidFlyScene(kField));
  EnterScene();
  EXPECT_FALSE(BaseSceneLogic::GetIsInForbidFlyScene());
  EnterScene(801, {30, 30});
  EXPECT_TRUE(BaseSceneLogic::GetIsInForbidFlyScene(kField));
  EXPECT_FALSE(BaseSceneLogic::GetIsCanFly());
}

// The first setting in a scene is always announced, so that the HUD hears of it; a repeat is not.
TEST_F(BaseRulesTest, AModeIsAnnouncedOnlyWhenItChanges) {
  EnterScene();
  int announced = 0;
  const Token heard = GlobalEventSystem::Bind(
      SceneEventType::GUAI_JI_CHANGE, [&announced](GUAI_JI_TYPE, GUAI_JI_TYPE) { ++announced; });
  Logic().SetGuaiJi(GUAI_JI_TYPE::MONSTER);
  Logic().SetGuaiJi(GUAI_JI_TYPE::MONSTER);
  EXPECT_EQ(announced, 1);
  Logic().SetGuaiJi(GUAI_JI_TYPE::NOT);
  EXPECT_EQ(announced, 2);
}

}  // namespace
}  // namespace corvanth
