/*
 * Numbers the kinds of scene so that tables can refer to them. The values are grouped by theme and
 * not sorted, so a gap inside one group is usually filled in another. From 0 to 55 and from 83 to
 * 107 each number is taken exactly once, while 56 to 82 have no name. A number read from a table
 * can therefore match no enumerator.
 */
#pragma once

namespace corvanth {

// The rules that a scene follows. Scene tables hold these numbers.
enum class SceneType {
  // Being zero, it is also what a value-initialised SceneType holds.
  Common = 0,  // The open world.

  // Dungeons.
  TowerDefend = 1,
  LingyuFb = 2,
  DefenseFb = 3,
  CoinFb = 4,
  ExpFb = 5,
  QingYuanFB = 9,
  TransferProfTask = 13,
  TeamFB = 14,
  MiGongXianFu = 15,
  StoryFB = 22,
  SuoYaoTa = 24,
  Fb_Welkin = 26,
  ZhongKui = 29,
  WeaponFb = 31,
  EquipFb = 32,
  WelfareFb = 33,
  Wujinjitan = 34,
  Fb_ExpFb = 36,
  ShiTuPata = 37,
  DaBaoFb = 38,
  GaoZhanFb = 39,
  WUSHUANGFB = 40,
  MultiChallenge = 46,
  ManyTowerFB = 55,
  COPPER_FB = 83,
  PET_FB = 84,
  DEVILCOME_FB = 85,
  GAINT_FB = 86,
  PROFAIRY_FB = 87,
  KUNLUNTRIAL_FB = 88,
  TEAM_EQUIP_FB = 89,
  SCENE_TYPE_TASKFB_ZHILIAO = 90,
  FBCT_NEWPLAYERFB = 93,
  DEMONS_FB = 94,
  ZHUANZHI_FB = 95,
  HIGH_TEAM_EQUIP_FB = 97,
  FIGHT_MOUNT_FB = 99,
  INFINITEHELL_FB = 101,
  ZHUSHENTA_FB = 103,

  // Guild and camp scenes.
  GuildStation = 6,
  XianMengzhan = 7,
  GuildMiJingFB = 12,
  ZhuXie = 27,
  GongChengZhan = 28,
  CampGaojiDuobao = 30,
  ChaosWar = 35,
  QunXianLuanDou = 41,
  GUILD_ANSWER_FB = 92,
  JIUSHEDAO_FB = 100,

  // Bosses.
  ShenMoZhiXiFB = 11,
  GuildBoss = 21,
  KF_BOSS = 44,
  FeixianBoss = 49,
  WorldBoss = 51,
  VIP_BOSS = 52,
  DABAO_BOSS = 53,
  PERSON_BOSS = 96,
  SG_BOSS = 98,
  SHENGYU_BOSS = 106,

  // Arenas and cross-server scenes.
  Field1v1 = 8,
  Kf_Honorhalls = 16,
  Kf_OneVOne = 17,
  Kf_PVP = 18,
  Kf_OneVsN = 19,
  Kf_shuijing = 20,
  ShuiJing = 25,
  FunnyFarm = 45,
  KfGuildBattle = 50,
  // Separate from HotSpring, 43, so a rule meant for both springs has to test both values.
  KF_HotSpring = 54,
  Fishing = 91,
  LUANDOU_BATTLE = 102,
  YEZHANWANGCHENGFUBEN = 104,
  KFSHENYUN_FB = 105,
  CROSS_LIEKUN = 107,

  // Events.
  HunYanFb = 10,
  YaoShouPlaza = 23,
  FarmHunting = 42,
  HotSpring = 43,
  KF_AnswerFb = 47,
  PAOKU = 48,
};

}  // namespace corvanth
