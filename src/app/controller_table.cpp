/*
 * Lists the controllers in one constant table that pairs each name with a function able to build
 * that controller, and hands the table out as a span. Nothing is built here: ModulesController
 * walks the rows from top to bottom, calls the function where there is one and skips the row where
 * it is null. Row order is therefore creation order, and since controllers are deleted from the
 * last made to the first, it is also the reverse of deletion order. Moving a row changes which
 * controllers already exist when a constructor runs and which still exist when a destructor runs.
 */
#include "app/controller_table.h"

#include "app/console/client_cmd_ctrl.h"
#include "features/character/identity/identity_ctrl.h"
#include "features/character/prestige/xianjie_ctrl.h"
#include "features/character/profession/role_change_prof_ctrl.h"
#include "features/character/skills/skill_ui_ctrl.h"
#include "features/character/strategy/equip_strategy_ctrl.h"
#include "features/character/talents/talent_ctrl.h"
#include "features/character/titles/title_ctrl.h"
#include "features/character/window/character_ctrl.h"
#include "features/common/tips/tips_ctrl.h"
#include "features/events/activity/activity_ctrl.h"
#include "features/events/activity_hall/activity_hall_ctrl.h"
#include "features/events/daily_activity/daily_act_ctrl.h"
#include "features/events/icon_hall/act_hall_ctrl.h"
#include "features/guidance/guide/guide_ctrl.h"
#include "features/guidance/reminders/remind_ctrl.h"
#include "features/hud/combat/combat_hud_ctrl.h"
#include "features/hud/mainui_ctrl.h"
#include "features/hud/map/map_ctrl.h"
#include "features/hud/revive/fuhuo_ctrl.h"
#include "features/inventory/bag/role_bag_ctrl.h"
#include "features/inventory/compose/compose_ctrl.h"
#include "features/inventory/dragon_soul/dragon_soul_ctrl.h"
#include "features/inventory/seals/seal_ctrl.h"
#include "features/inventory/souls/soul_ctrl.h"
#include "features/login/login_controller.h"
#include "features/login/perload_ctrl.h"
#include "features/social/blocking/blocking_ctrl.h"
#include "features/social/chat/chat_ctrl.h"
#include "features/social/cosmetics/chat_win_ctrl.h"
#include "features/social/horn/horn_ctrl.h"
#include "features/social/team/team_ctrl.h"
#include "features/social/voice/voice_ctrl.h"
#include "framework/time_ctrl.h"
#include "player/day_counter/day_counter_ctrl.h"
#include "player/items/bag_ctrl.h"
#include "player/role/role_ctrl.h"
#include "player/settings/setting_ctrl.h"
#include "player/shop/shop_ctrl.h"
#include "player/skills/skill_ctrl.h"
#include "player/society/society_ctrl.h"
#include "player/task/task_ctrl.h"
#include "player/vip/vip_ctrl.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "world/effects/particle_effect_sys.h"
#include "world/fight/fight_ctrl.h"
#include "world/objects/cd_npc_ctrl.h"
#include "world/objects/object_services.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// Goes into the table as a plain function pointer, one instantiation per controller type, so that
// the rows share one signature and the table can be constexpr: a function's address is a constant.
// A type named there needs its header included above, a constructor callable without arguments and
// BaseController as an accessible base, or the row does not compile. For instance, {"TimeCtrl",
// Make<TimeCtrl>} stores only an address, and the constructor of TimeCtrl runs when
// CreateControllers calls entry.make(). A row with a name alone, such as {"ShaderCtrl"}, leaves
// make at its default of nullptr.
template <typename Ctrl>
std::unique_ptr<BaseController> Make() {
  // Each call allocates a new object, and the unique_ptr<Ctrl> converts to
  // unique_ptr<BaseController> on return, so the caller owns it; ModulesController keeps it in
  // ctrl_list_. From then on it is destroyed through a BaseController pointer, which is defined
  // behaviour only if that class has a virtual destructor. This needs the full definition of
  // BaseController, which controller_table.h merely declares; it arrives with the controllers'
  // headers, since a base must be complete before a class can derive from it. If a constructor
  // throws, make_unique frees the memory and the exception passes on to the caller.
  return std::make_unique<Ctrl>();
}

// clang-format off
constexpr ControllerEntry kControllers[] = {
    {"TimeCtrl", Make<TimeCtrl>},
    {"SysMsgCtrl", Make<SysMsgCtrl>},
    {"LoginController", Make<LoginController>},
    {"ParticleEffectSys", Make<ParticleEffectSys>},
    {"ShaderCtrl"},
    {"Scene", Make<Scene>},
    {"ObjectServices", Make<ObjectServices>},
    {"RemindCtrl", Make<RemindCtrl>},
    {"TaskCtrl", Make<TaskCtrl>},
    {"ActivityCtrl", Make<ActivityCtrl>},
    {"DailyActCtrl", Make<DailyActCtrl>},
    {"QunXianLuanDouCtrl"},
    {"OtherCtrl"},
    {"BagCtrl", Make<BagCtrl>},
    {"RoleCtrl", Make<RoleCtrl>},
    {"GuideCtrl", Make<GuideCtrl>},
    {"QuintupleExpCtrl"},
    {"FuBenPanelCtrl"},
    {"RoleBagCtrl", Make<RoleBagCtrl>},
    {"SkillCtrl", Make<SkillCtrl>},
    {"AdvancedCtrl"},
    {"FightCtrl", Make<FightCtrl>},
    {"XianjieCtrl", Make<XianjieCtrl>},
    {"MountCtrl"},
    {"MultiMountCtrl"},
    {"MeridianCtrl"},
    {"LingShiCtrl"},
    {"HuaShenCtrl"},
    {"YuHunCtrl"},
    {"ChatCtrl", Make<ChatCtrl>},
    {"VoiceCtrl", Make<VoiceCtrl>},
    {"HornCtrl", Make<HornCtrl>},
    {"BlockingCtrl", Make<BlockingCtrl>},
    {"ChatWinCtrl", Make<ChatWinCtrl>},
    {"AppearanceSuitsCtrl"},
    {"MainuiCtrl", Make<MainuiCtrl>},
    {"EquipmentCtrl"},
    {"EquipmentShenCtrl"},
    {"MarryCtrl"},
    {"FairyTreeCtrl"},
    {"RankCtrl"},
    {"AppearanceCtrl"},
    {"LuckRollerCtrl"},
    {"LuckyBuyCtrl"},
    {"ActRollerCtrl"},
    {"CdNpcCtrl", Make<CdNpcCtrl>},
    {"TradeCtrl"},
    {"SettingCtrl", Make<SettingCtrl>},
    {"ComposeCtrl", Make<ComposeCtrl>},
    {"VipCtrl", Make<VipCtrl>},
    {"GuildCtrl"},
    {"ClientCmdCtrl", Make<ClientCmdCtrl>},
    {"TipsCtrl", Make<TipsCtrl>},
    {"ShopCtrl", Make<ShopCtrl>},
    {"MapCtrl", Make<MapCtrl>},
    {"MasterCtrl"},
    {"SocietyCtrl", Make<SocietyCtrl>},
    {"FlowerCtrl"},
    {"XunbaoCtrl"},
    {"DayCounterCtrl", Make<DayCounterCtrl>},
    {"FuhuoCtrl", Make<FuhuoCtrl>},
    {"ExchangeCtrl"},
    {"MarketCtrl"},
    {"FuBenCtrl"},
    {"AnswerCtrl"},
    {"WelfareCtrl"},
    {"BaiYuanGiftCtrl"},
    {"BrowseCtrl"},
    {"TitleCtrl", Make<TitleCtrl>},
    {"FashionCtrl"},
    {"FashionSuitCtrl"},
    {"YunbiaoCtrl"},
    {"GuildBattleCtrl"},
    {"CrossServerCtrl"},
    {"KuafuHonorhallCtrl"},
    {"KuafuShuiJingCtrl"},
    {"KuafuOnevoneCtrl"},
    {"KuafuPVPCtrl"},
    {"KuafuAllDayMapCtrl"},
    {"HotSpringCtrl"},
    {"DailyCtrl"},
    {"PataCtrl"},
    {"BiZuoCtrl"},
    {"BossCtrl"},
    {"RechargeCtrl"},
    {"RechargeRewardCtrl"},
    {"PerloadCtrl", Make<PerloadCtrl>},
    {"Field1v1Ctrl"},
    {"ServerActivityCtrl"},
    {"JinyintaCtrl"},
    {"UpdateAfficheCtrl"},
    {"WeddingCtrl"},
    {"RedenvelopesCtrl"},
    {"SuperGiftCtrl"},
    {"CompetitionCtrl"},
    {"ShengWangCtrl"},
    {"DrugstoreCtrl"},
    {"StorageCtrl"},
    {"TransformExpCtrl"},
    {"GongChengCtrl"},
    {"YiZhanDaoDiCtrl"},
    {"SecretShopCtrl"},
    {"ChongZhiNewEggCtrl"},
    {"HightRebateCtrl"},
    {"YaoShouPlazaCtrl"},
    {"TreasureLoftCtrl"},
    {"TimeLimitFeedbackCtrl"},
    {"PigTreasureCtrl"},
    {"MjTaoBaoCtrl"},
    {"MjTaoBaoCtrlTwo"},
    {"PleaseDrawCardCtrl"},
    {"LotteryTreeCtrl"},
    {"LotteryTreeCtrlTwo"},
    {"ConsumerScoreCtrl"},
    {"NewThreeSuitCtrl"},
    {"MineCtrl"},
    {"MolongCtrl"},
    {"ContinuousRechargeCtrl"},
    {"ContinuouslyRechargeCtrl"},
    {"RebateRechargeCtrl"},
    {"MazeCtrl"},
    {"DailyLoveCtrl"},
    {"SingleRebateCtrl"},
    {"SuperTransmitCtrl"},
    {"RechargeReturnRewardCtrl"},
    {"RunningManCtrl"},
    {"TeamClimbTowerCtrl"},
    {"SingleRechargeCtrl"},
    {"TotalChargeCtrl"},
    {"TotalConsumeCtrl"},
    {"ConsumeRankCtrl"},
    {"ChongZhiRankCtrl"},
    {"ChongZhiRankThreeCtrl"},
    {"ConsumeRankThreeCtrl"},
    {"DayConsumeGoldCtrl"},
    {"DayChongzhiGoldCtrl"},
    {"BlackMarketAuctionCtrl"},
    {"LightTowerCtrl"},
    {"RoleChangeProfCtrl", Make<RoleChangeProfCtrl>},
    {"ConsumeDiscountCtrl"},
    {"PlantingCtrl"},
    {"FragmentExchangeCtrl"},
    {"FishpondCtrl"},
    {"RepeatRechargeCtrl"},
    {"RepeatConsumeCtrl"},
    {"SpeedRechargeCtrl"},
    {"KuafuRechargeRankCtrl"},
    {"KuafuConsumptionRankCtrl"},
    {"WeGetMarriedCtrl"},
    {"MammonBlessCtrl"},
    {"ActHallCtrl", Make<ActHallCtrl>},
    {"ActIvityHallCtrl", Make<ActIvityHallCtrl>},
    {"CangBaoGeCtrl"},
    {"MiJingCtrl"},
    {"FuWenCtrl"},
    {"JingYanYuCtrl"},
    {"GoldReversionCtrl"},
    {"TeamfbController"},
    {"KuafuOneVsNCtrl"},
    {"KFOneVsNSportCtrl"},
    {"PaoKuCtrl"},
    {"MysteryHouseCtrl"},
    {"SevendayInvestplanCtrl"},
    {"ImmortalCtrl"},
    {"GodOnlineCtrl"},
    {"WujinjitanCtrl"},
    {"MysteryMerchantController"},
    {"TeJieCtrl"},
    {"ManyTowerCtrl"},
    {"ZhuanshengEquipCtrl"},
    {"KuafuGuildBattleCtrl"},
    {"OfflineRestCtrl"},
    {"ZhuZaiShenDianCtrl"},
    {"GuildBattleRankedCtrl"},
    {"QiFuCtrl"},
    {"JingJieCtrl"},
    {"ShenShouCtrl"},
    {"TransFerCtrl"},
    {"MountLingChongCtrl"},
    {"NewTeamController"},
    {"SkyRedEnvelopesCtrl"},
    {"GuildAnswerCtrl"},
    {"AchievementCtrl"},
    {"ExpPoolCtrl"},
    {"EquipZhulingCtrl"},
    {"EquipFuMoCtrl"},
    {"ChargeRepayment2Ctrl"},
    {"HappyConsumeCtrl"},
    {"HappyRechargeCtrl"},
    {"ChargeGiftCtrl"},
    {"TianJianCaiShenCtrl"},
    {"ChargeGiftTwoCtrl"},
    {"ShengLingEquipCtrl"},
    {"SymbolGhostCtrl"},
    {"FuWenGCtrl"},
    {"InfiniteHellCtrl"},
    {"BaguaCtrl"},
    {"DivinationCtrl"},
    {"SmallPetCtrl"},
    {"DailyConsumeRankCtrl"},
    {"DailyChongZhiRankCtrl"},
    {"FanfanzhuanCtrl"},
    {"TianXiangCtrl"},
    {"CrazyMoneyTreeCtrl"},
    {"DaydayUpCtrl"},
    {"FunctionChooseCtrl"},
    {"DaoJianShenYuCtrl"},
    {"ShenNvCtrl"},
    {"KuafuYeZhanWangChengCtrl"},
    {"ActWingrebateCtrl"},
    {"ConsumeHappyCtrl"},
    {"ChongzhiHappyCtrl"},
    {"GmShop2Ctrl"},
    {"TianShuCtrl"},
    {"FishingCtrl"},
    {"MagicBookCtrl"},
    {"LuanDouBattleCtrl"},
    {"GmShopCtrl"},

    // Tabs and windows that have controllers of their own.
    {"IdentityCtrl", Make<IdentityCtrl>},
    {"EquipStrategyCtrl", Make<EquipStrategyCtrl>},
    {"CharacterCtrl", Make<CharacterCtrl>},
    {"SkillUiCtrl", Make<SkillUiCtrl>},
    {"SoulCtrl", Make<SoulCtrl>},
    {"DragonSoulCtrl", Make<DragonSoulCtrl>},
    {"SealCtrl", Make<SealCtrl>},
    {"TeamCtrl", Make<TeamCtrl>},
    {"TalentCtrl", Make<TalentCtrl>},
    {"CombatHudCtrl", Make<CombatHudCtrl>},
};
// clang-format on

}  // namespace

// The span points at the array above without copying it, and as the array has static storage, the
// span and the names in it stay valid for the whole run. Its length counts the rows without a
// function too, so an index here is not an index into ctrl_list_. The first rows show it:
// ShaderCtrl at index 4 has a null make, so Scene is at index 5 here but becomes element 4 of
// ctrl_list_. Whoever calls make must test it for null first, as CreateControllers does.
std::span<const ControllerEntry> ControllerTable() { return kControllers; }

}  // namespace corvanth
