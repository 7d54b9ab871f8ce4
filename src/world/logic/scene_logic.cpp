/*
 * Turns a scene type into a ready logic object. SceneLogic::Create looks for a registered maker
 * first and otherwise calls MakeFamilyBase, which sorts the type by the constant lists below and
 * picks a shared class. Both ways meet again in Create, which sets the type and runs OnCreate
 * before the caller takes ownership. The singleton also owns the two seam objects for as long as
 * it lives.
 */
#include "world/logic/scene_logic.h"

#include "base/maths.h"
#include "world/logic/common_scene_logic.h"
#include "world/logic/cross_server_logics.h"
#include "world/logic/cross_server_seams.h"
#include "world/logic/instance_logics.h"
#include "world/logic/logic_seams.h"

namespace corvanth {
namespace {

using enum SceneType;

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

constexpr SceneType kActivities[] = {GuildMiJingFB, ZhuXie, GongChengZhan, ChaosWar,
                                     QunXianLuanDou};

constexpr SceneType kCrossServerActivities[] = {
    Kf_Honorhalls,  Kf_OneVOne,           Kf_PVP,       Kf_OneVsN,   Kf_shuijing, KF_BOSS,
    LUANDOU_BATTLE, YEZHANWANGCHENGFUBEN, KFSHENYUN_FB, CROSS_LIEKUN};

constexpr SceneType kPlainInstances[] = {TransferProfTask, CampGaojiDuobao, ZHUANZHI_FB};

// The tests run from top to bottom and the first match wins. CrossServerFamily is asked before
// kCrossServerActivities, so a type known to both gets the family's own member; a null answer
// there just passes the type on. The last line takes whatever is left, so the result is never
// null.
std::unique_ptr<BaseSceneLogic> MakeFamilyBase(SceneType type) {
  if (type == Common) return std::make_unique<CommonSceneLogic>();
  if (Contains(kDungeons, type)) return std::make_unique<CommonFbLogic>();
  if (Contains(kActivities, type)) return std::make_unique<CommonActivityLogic>();
  if (auto member = CrossServerFamily::Create(type)) return member;
  if (Contains(kCrossServerActivities, type)) return std::make_unique<CrossServerSceneLogic>();
  if (Contains(kPlainInstances, type)) return std::make_unique<BaseFbLogic>();
  return std::make_unique<BaseSceneLogic>();
}

}  // namespace

SceneLogic::SceneLogic()
    : seams_(std::make_unique<LogicSeams>()),
      cross_server_seams_(std::make_unique<CrossServerSeams>()) {}

// Defaulted here because the header only forward-declares the seam classes, and unique_ptr needs
// the complete types to delete them.
SceneLogic::~SceneLogic() = default;

std::unique_ptr<BaseSceneLogic> SceneLogic::Create(SceneType type) {
  // A registered maker takes precedence over the lists. Fb_Welkin, for example, gets CommonFbLogic
  // from kDungeons only while nothing is registered for it.
  const Maker* make = Instance().makers_.Find(type);
  std::unique_ptr<BaseSceneLogic> logic = make ? (*make)() : MakeFamilyBase(type);
  // The type is set first, so that OnCreate can already rely on it.
  logic->SetSceneType(type);
  logic->OnCreate();
  return logic;
}

}  // namespace corvanth
