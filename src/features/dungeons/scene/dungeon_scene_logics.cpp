/*
 * Sets up and clears the screen around a dungeon run. On entering, a logic runs its base class
 * first, then as a rule closes the windows left open and brings up what the run needs: a scene
 * panel, the task follow or a reward counter. On leaving, it again runs the base first and then
 * takes these down; some go on to reopen the daily window, show a result or ask for a revive.
 * Update, where a logic has one here, refreshes the task follow. RegisterDungeonSceneLogics ties
 * scene types to logics, and the registrations last as long as the caller's scope.
 */
#include "features/dungeons/scene/dungeon_scene_logics.h"

#include "base/maths.h"
#include "base/status.h"
#include "base/text.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/runtime/guide_flag.h"
#include "features/dungeons/scene/counter_scene_logics.h"
#include "features/dungeons/team_tower/team_climb_tower_api.h"
#include "features/dungeons/tower_defence/tower_defence_api.h"
#include "features/events/daily_activity/daily_activity_data.h"
#include "features/events/paoku/pao_ku_data.h"
#include "features/guidance/item_prompts/item_prompts.h"
#include "features/hud/hud.h"
#include "features/hud/hud_api.h"
#include "features/hud/map/map_ctrl.h"
#include "features/hud/map/map_data.h"
#include "framework/constants/frame_time.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "player/activity/activity_data.h"
#include "player/items/equip_data.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity_type.h"
#include "protocol/game_enum.h"
#include "ui/controls/desc_tip.h"
#include "ui/notices/ui_instance_mgr.h"
#include "ui/windows/view_manager.h"
#include "world/actors/scene_obj.h"
#include "world/fight/fight_ctrl.h"
#include "world/logic/scene_logic.h"
#include "world/scene/draw_obj.h"
#include "world/scene/object_factory.h"
#include "world/scene/scene.h"
#include "world/scene/scene_doors.h"
#include "world/scene/world_events.h"

namespace corvanth {
namespace {

namespace Panel = ScenePanelName;

// Leaving these daily dungeons reopens the daily window only past this level.
constexpr int kDailyReturnLevel = 130;

// Leaving the matchless dungeon reopens it at its own tab past this level.
constexpr int kWushuangReturnLevel = 1;

const ScenePanels& Panels() { return dungeon::Panels(); }

// Every window the player left open goes, but the rules that entering has just shown stay: they
// are the dungeon's own, and a newcomer would otherwise never see them.
void CloseWindows() {
  // Has to be read before the closing, which takes the rules down with the other windows. Asking
  // TryInstance first covers the case that no rules window exists yet.
  const bool rules_shown = DescTip::TryInstance() && DescTip::Instance().IsOpen();
  ViewManager::Instance().CloseAllView();
  if (rules_shown) DescTip::Instance().Open();
}

void CloseDaily() { Panels().Close(Panel::kDaily); }

void OpenDailyAbove(int level, std::optional<int> tab = {}) {
  // The level must be past the limit, not at it: with 130, a role of level 130 gets no window and
  // one of level 131 does. An empty tab leaves the choice of tab to the window.
  if (RoleData::Level() > level) FunOpen::Instance().OpenViewByName(GuideModuleName::Daily, tab);
}

// Sends the revive-at-home request when the main role has fallen.
void ReviveIfDead(bool is_timeout) {
  // Does nothing for a living role, so a logic may call it on every leaving.
  if (RoleData::Vo().hp <= 0) FightCtrl::SendRoleReAliveReq(REALIVE_TYPE::BACK_HOME, is_timeout);
}

// Reading the hall's guide flag clears it; a flag at step `from` is written back at step `to`, so
// that the guide goes on in the next window.
void AdvanceGuideFlag(int from, int to) {
  FuBenHallSeams& hall = dungeon::Hall();
  std::optional<HallGuideFlag> flag = HallGuideFlag::Parse(hall.take_guide_flag());
  // The pet dungeon calls with 3 and 4: a flag at step 3 goes back at step 4 with its other parts
  // kept. With no flag, one that cannot be parsed, or one at another step, nothing is written.
  if (!flag || flag->step != from) return;
  flag->step = to;
  hall.put_guide_flag(flag->Text());
}

void ShowRewardCounter(std::string_view picture) {
  UiInstanceMgr::Instance().OpenRewardAction(ResPath::GetScene(picture));
}

void CloseTaskFollowAndCounter() {
  // For the logics that show both; those with the task follow alone close just that.
  dungeon::CloseTaskFollow();
  UiInstanceMgr::Instance().CloseRewardAction();
}

}  // namespace

// ---- The daily dungeons ------------------------------------------------------------------------

void DailyCoinFbSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Enter(old_type, new_type);
  CloseDaily();
  dungeon::OpenTaskFollow();
  CloseWindows();
  // Comes last, after the windows have been closed, so the counter is not put up beneath or among
  // them.
  ShowRewardCounter("coin_reward");
}

void DailyCoinFbSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Out(old_type, new_type);
  CloseTaskFollowAndCounter();
}

void DailyDaojuFbSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Enter(old_type, new_type);
  dungeon::OpenTaskFollow();
  // This dungeon has a panel of its own beside the task follow, so Out has two things to close.
  Panels().Open(Panel::kTowerDown);
  CloseWindows();
}

void DailyDaojuFbSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Out(old_type, new_type);
  dungeon::CloseTaskFollow();
  Panels().Close(Panel::kTowerDown);
  // Leaving turns the automatic refresh on whatever the run had set, so a choice made in this run
  // does not carry over to the next.
  tower_defence::SetTeamTowerAutoRefresh(true);
}

void DailyEquipFbSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Enter(old_type, new_type);
  CloseDaily();
  dungeon::OpenTaskFollow();
  // Asks for the pages as soon as the follow is open, without waiting for the next message to
  // refresh it.
  dungeon::UpdataTaskFollow();
  CloseWindows();
}

void DailyEquipFbSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Out(old_type, new_type);
  dungeon::CloseTaskFollow();
  // Comes after the follow is closed, so the daily window opens on a cleared screen. It opens from
  // level 131 on.
  OpenDailyAbove(kDailyReturnLevel);
}

void DailyExpFbSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Enter(old_type, new_type);
  CloseDaily();
  dungeon::OpenTaskFollow();
  CloseWindows();
  ShowRewardCounter("exp_reward");
}

void DailyExpFbSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Out(old_type, new_type);
  CloseTaskFollowAndCounter();
}

void DailyFuliFbSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Enter(old_type, new_type);
  CloseDaily();
  // This dungeon opens no task follow, so its Out has nothing to take down and just brings back
  // the daily window.
  CloseWindows();
}

void DailyFuliFbSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Out(old_type, new_type);
  OpenDailyAbove(kDailyReturnLevel);
}

void DailyStoryFbSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Enter(old_type, new_type);
  CloseDaily();
  dungeon::OpenTaskFollow();
  CloseWindows();
}

void DailyStoryFbSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Out(old_type, new_type);
  dungeon::CloseTaskFollow();
}

void DungeonQualitySceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Enter(old_type, new_type);
  CloseWindows();
  dungeon::OpenTaskFollow();
  // Must follow the opening: a refresh before it would find no follow to fill.
  dungeon::UpdataTaskFollow();
}

void DungeonQualitySceneLogic::Out(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Out(old_type, new_type);
  dungeon::CloseTaskFollow();
}

void ExpFbSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Enter(old_type, new_type);
  dungeon::OpenTaskFollow();
  CloseWindows();
  ShowRewardCounter("exp_reward");
}

void ExpFbSceneLogic::Update(double now, double elapsed) {
  CommonFbLogic::Update(now, elapsed);
  // Refreshed with each update and not just on messages, so that what the pages show of the
  // passing time keeps moving.
  dungeon::UpdataTaskFollow();
}

void ExpFbSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Out(old_type, new_type);
  CloseTaskFollowAndCounter();
}

void DaBaoFbSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Enter(old_type, new_type);
  dungeon::OpenTaskFollow();
  CloseWindows();
  if (MapCtrl* map = MapCtrl::TryInstance()) {
    // The map has two closings, one for its usual window and one for this dungeon's own, and
    // either may have been open when the role came in.
    map->MapClose();
    map->DaBaoClose();
  }
  // The map counts the stay from the server time and the stay that the server's record allows.
  // Before that record has come there is no stay, and an end set now would read as one just over.
  if (MapData* map = MapData::TryInstance(); map && map->GetLimitTimeDaBaoInfo()) {
    map->SetServerTime(TimeCtrl::GetServerTime());
  }
}

void DaBaoFbSceneLogic::Update(double now, double elapsed) {
  CommonFbLogic::Update(now, elapsed);
  dungeon::UpdataTaskFollow();
}

void DaBaoFbSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Out(old_type, new_type);
  CloseTaskFollowAndCounter();
}

// ---- Bounty, demons and the fight mount --------------------------------------------------------

void FuBenBountyLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Enter(old_type, new_type);
  CloseWindows();
  Panels().Open(Panel::kBountyTask);
}

void FuBenBountyLogic::Out(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Out(old_type, new_type);
  constexpr int kHideWordTip = 0;
  // The word picture is shown through the hall and not as a scene panel, so closing the panel
  // below would not remove it. A value of 0 hides it.
  dungeon::Hall().vist_word_img(kHideWordTip);
  Panels().Close(Panel::kBountyTask);
}

void FuBenDemonsLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Enter(old_type, new_type);
  Panels().Open(Panel::kBountyTask);
  CloseWindows();
}

void FuBenDemonsLogic::Out(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Out(old_type, new_type);
  // A role that fell in the run would otherwise arrive outside still dead. The false says that the
  // revive does not come from a timer running out.
  ReviveIfDead(false);
  Panels().Close(Panel::kBountyTask);
}

void FuBenFightMountLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Enter(old_type, new_type);
  CloseWindows();
  // Puts the role in the MONSTER mode as the run starts, as the two daily activity scenes further
  // down do too.
  SetGuaiJi(GUAI_JI_TYPE::MONSTER);
  Panels().Open(Panel::kSimpleTask);
}

void FuBenFightMountLogic::Out(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Out(old_type, new_type);
  Panels().Close(Panel::kSimpleTask);
  // The leave count-down is kept by the notices and not by the scene panels, so it needs this call
  // of its own, or it could go on over the next scene.
  UiInstanceMgr::Instance().HideFBLeaveCountDown();
}

// ---- The hall's dungeons -----------------------------------------------------------------------

void FuBenPanelCopperSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  NoCountDownFbLogic::Enter(old_type, new_type);
  CloseWindows();
  Panels().Open(Panel::kCopperTask);
  // Tells the dungeon runtime which of the hall's dungeons is running. The pet and Welkin logics
  // do the same with their own values, so a new hall dungeon needs one as well.
  dungeon::SetEnterFb(FBCT_TONGBIBEN);
}

void FuBenPanelCopperSceneLogic::Out(SceneType old_type, SceneType new_type) {
  NoCountDownFbLogic::Out(old_type, new_type);
  Panels().Close(Panel::kCopperTask);
  // Enter does not open this count-down, but the run may have, and left open it would stand in the
  // next scene.
  Panels().Close(Panel::kHallCountDown);
}

void FuBenPanelPetLogic::Enter(SceneType old_type, SceneType new_type) {
  NoCountDownFbLogic::Enter(old_type, new_type);
  CloseWindows();
  Panels().Open(Panel::kPetTask);
  dungeon::SetEnterFb(FBCT_PETBEN);
  // Moves the guide from step 3 to step 4, so that it goes on inside the dungeon; without a guide
  // at step 3 nothing is written.
  AdvanceGuideFlag(3, 4);
}

void FuBenPanelPetLogic::Out(SceneType old_type, SceneType new_type) {
  NoCountDownFbLogic::Out(old_type, new_type);
  Panels().Close(Panel::kPetTask);
  Panels().Close(Panel::kHallCountDown);
  // The lose view waits until the run's own panels are gone. A run that the hall does not count as
  // failed opens nothing here.
  if (dungeon::Hall().pet_run_failed()) dungeon::OpenFuBenLoseView();
}

void FbWelkinSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  PeacefulFbLogic::Enter(old_type, new_type);
  CloseWindows();
  dungeon::SetEnterFb(FBCT_WELKIN);
  constexpr double kStartSeconds = 3;
  // A count-down of three seconds marks the start of each entry.
  UiInstanceMgr::Instance().ShoWFBUpdateCountDown(kStartSeconds);
  AdvanceGuideFlag(1, 2);
}

void FbWelkinSceneLogic::Out(SceneType old_type, SceneType new_type) {
  PeacefulFbLogic::Out(old_type, new_type);
  // The finish panel opens on each leaving, with no test here of how the run ended, while the
  // hall's count-down goes.
  Panels().Open(Panel::kTianxiangeFinish);
  Panels().Close(Panel::kHallCountDown);
}

// ---- Instances of other features that follow the pattern ---------------------------------------

void GaoZhanFbLogic::Enter(SceneType old_type, SceneType new_type) {
  PeacefulFbLogic::Enter(old_type, new_type);
  CloseWindows();
}

void GaoZhanFbLogic::Out(SceneType old_type, SceneType new_type) {
  // Going from one level to the next also passes through here, with GaoZhanFb as both the old and
  // the new type.
  PeacefulFbLogic::Out(old_type, new_type);
  // The daily window would come back on every leaving, but going on to the next level is no return
  // from the dungeon: opened then, it would cover the next level as it begins.
  if (new_type != SceneType::GaoZhanFb) OpenDailyAbove(kDailyReturnLevel);
}

void FbShituSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  PeacefulFbLogic::Enter(old_type, new_type);
  CloseWindows();
}

void WushuangFbLogic::Enter(SceneType old_type, SceneType new_type) {
  PeacefulFbLogic::Enter(old_type, new_type);
  CloseWindows();
}

void WushuangFbLogic::Out(SceneType old_type, SceneType new_type) {
  PeacefulFbLogic::Out(old_type, new_type);
  // Stands before the test of the new type, so it also runs between floors: the prompt for the
  // next floor has served once the floor changes.
  Panels().Close(Panel::kFuBenNext);
  // As in the high battle dungeon, the daily window comes back only on a real return: each floor
  // is a scene change into this same type, and the window would cover the next floor as it begins.
  if (new_type != SceneType::WUSHUANGFB) {
    // Opens from level 2 on, at the matchless dungeon's tab and not at the window's default one.
    OpenDailyAbove(kWushuangReturnLevel, TabIndex::daily_wushuang);
  }
}

void SuoYaoTaSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  PeacefulFbLogic::Enter(old_type, new_type);
  CloseWindows();
  dungeon::OpenTaskFollow();
  // The text for leaving is held by the dungeon runtime and outlasts this logic, so Out has to set
  // another, or this one would show in the next dungeon.
  dungeon::SetLevaeFbContent(Lang("Activity", "OutFbTips"));
  SetGuaiJi(GUAI_JI_TYPE::MONSTER);
}

void SuoYaoTaSceneLogic::Update(double now, double elapsed) {
  PeacefulFbLogic::Update(now, elapsed);
  const DailyActivityData* daily = DailyActivityData::TryInstance();
  const DailyActStatus* status = daily ? daily->GetDailyActStatus(Day_Act_Type::SuoYaoTa) : nullptr;
  // While the activity stands by, the follow is refreshed with each update; in other states, or
  // with no status yet, this logic leaves it alone.
  if (status && status->status == Daily_Fb_Status::Standby) dungeon::UpdataTaskFollow();
}

void SuoYaoTaSceneLogic::OpenFbSceneCd() {
  const DailyActivityData* daily = DailyActivityData::TryInstance();
  const DailyActStatus* status = daily ? daily->GetDailyActStatus(Day_Act_Type::SuoYaoTa) : nullptr;
  if (!status) return;
  const auto stop = static_cast<double>(status->next_stop_time);
  // The icon gets the end time itself and not the seconds left: with a stop at 1000 and a server
  // time of 940 it is given 1000. A stop gone by starts nothing.
  if (stop > TimeCtrl::GetServerTime()) Hud::CountDownDungeonIcon(stop);
}

void SuoYaoTaSceneLogic::Out(SceneType old_type, SceneType new_type) {
  PeacefulFbLogic::Out(old_type, new_type);
  dungeon::CloseTaskFollow();
  // Resets the model's record once the follow that draws from it is closed, so the next run does
  // not begin with this one's numbers.
  if (DailyActivityData* daily = DailyActivityData::TryInstance()) daily->InitSuoYaoTaInfo();
  dungeon::SetLevaeFbContent(Lang("Dungeon", "ConfirmLevelFB"));
}

void YaoShouPlazaSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  PeacefulFbLogic::Enter(old_type, new_type);
  CloseWindows();
  dungeon::OpenTaskFollow();
  dungeon::SetLevaeFbContent(Lang("Activity", "OutFbTips"));
  SetGuaiJi(GUAI_JI_TYPE::MONSTER);
}

void YaoShouPlazaSceneLogic::OpenFbSceneCd() {
  const DailyActivityData* daily = DailyActivityData::TryInstance();
  const DailyActStatus* status =
      daily ? daily->GetDailyActStatus(Day_Act_Type::YaoShouPlaza) : nullptr;
  // A missing status counts as a stop at 0, which the server time has long passed, so the test
  // below covers that case as well and no count-down starts.
  const double stop = status ? static_cast<double>(status->next_stop_time) : 0;
  if (stop > TimeCtrl::GetServerTime()) Hud::CountDownDungeonIcon(stop);
}

void YaoShouPlazaSceneLogic::Out(SceneType old_type, SceneType new_type) {
  PeacefulFbLogic::Out(old_type, new_type);
  dungeon::CloseTaskFollow();
  // As in the scene above, the follow goes first and the record it draws from is reset after it.
  if (DailyActivityData* daily = DailyActivityData::TryInstance()) daily->InitYaoShouPlazaInfo();
  dungeon::SetLevaeFbContent(Lang("Activity", "ConfirmLevelFB"));
}

void BangPaiTaskFbFbSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Enter(old_type, new_type);
  CloseWindows();
  Panels().Open(Panel::kBountyTask);
}

void BangPaiTaskFbFbSceneLogic::Update(double now, double elapsed) {
  CommonFbLogic::Update(now, elapsed);
  // Runs with each update, so the follow keeps up between messages.
  dungeon::UpdataTaskFollow();
}

void BangPaiTaskFbFbSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Out(old_type, new_type);
  Panels().Close(Panel::kBountyTask);
}

void InfiniteHellSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Enter(old_type, new_type);
  CloseWindows();
  // Out closes this same panel; the two names have to stay in step, or the panel would remain
  // after the run.
  Panels().Open(Panel::kInfiniteHellTask);
}

void InfiniteHellSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Out(old_type, new_type);
  Panels().Close(Panel::kInfiniteHellTask);
}

void JiuSheDaoSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Enter(old_type, new_type);
  CloseWindows();
  Panels().Open(Panel::kGuildJiuSheDaoFollow);
}

void JiuSheDaoSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Out(old_type, new_type);
  // A run that ends early may leave the leave count-down running, and it is not one of the scene
  // panels closed below.
  UiInstanceMgr::Instance().HideFBLeaveCountDown();
  Panels().Close(Panel::kGuildJiuSheDaoFollow);
}

void JiuSheDaoSceneLogic::OpenFbSceneCd() {
  const ActivityData* activities = ActivityData::TryInstance();
  if (!activities) return;
  const std::optional<ActivityStatus> status =
      activities->GetActivityStatuByType(ACTIVITY_TYPE::JIUSHEDAO);
  // Both the status and its next time may be absent, and both are tested before they are read.
  // Without either the icon keeps no count-down.
  if (!status || !status->next_time) return;
  Hud::CountDownDungeonIcon(static_cast<double>(*status->next_time));
}

// Counts down to the swords' take-off when the race has one still to come.
void PaoKuSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Enter(old_type, new_type);
  // Unlike most logics here, this one leaves open windows as they are and opens just its skill
  // bar.
  Panels().Open(Panel::kPaoKuSkillBar);
  const PaoKuData* race = PaoKuData::TryInstance();
  const double start = race ? static_cast<double>(race->paoku_time()) : 0;
  // Without race data the start is 0, the difference falls below 0 and nothing is shown. With a
  // start at 1000 and a server time of 988 it is 12, and these seconds are passed on, where the
  // dungeon icon takes an end time.
  const double remaining = start - TimeCtrl::GetServerTime();
  if (remaining > 0) {
    UiInstanceMgr::Instance().ShowSceneNormalCountDown(remaining, SCENE_NOR_CD_TYPE::TIME_LEFT);
  }
}

void PaoKuSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Out(old_type, new_type);
  Panels().Close(Panel::kPaoKuSkillBar);
}

// ---- Registration
// --------------------------------------------------------------------------------

void RegisterDungeonSceneLogics(Scope& scope) {
  using enum SceneType;
  // Each token goes into the caller's scope, so these logics stay registered just as long as it
  // lives. A scene type missing from the list gets no logic from here.
  scope += SceneLogic::Register<DaBaoFbSceneLogic>(DaBaoFb);
  scope += SceneLogic::Register<DailyCoinFbSceneLogic>(CoinFb);
  scope += SceneLogic::Register<DailyDaojuFbSceneLogic>(TowerDefend);
  scope += SceneLogic::Register<DailyEquipFbSceneLogic>(EquipFb);
  // Two scene types have nearly the same name: ExpFb takes the daily logic, and Fb_ExpFb below
  // takes ExpFbSceneLogic, which also refreshes the follow with each update. Swapping them would
  // still compile.
  scope += SceneLogic::Register<DailyExpFbSceneLogic>(ExpFb);
  scope += SceneLogic::Register<DailyFuliFbSceneLogic>(WelfareFb);
  scope += SceneLogic::Register<DailyPeteqFbSceneLogic>(WeaponFb);
  scope += SceneLogic::Register<DailyStoryFbSceneLogic>(StoryFB);
  scope += SceneLogic::Register<DungeonQualitySceneLogic>(LingyuFb);
  scope += SceneLogic::Register<ExpFbSceneLogic>(Fb_ExpFb);
  // The four bounty dungeons are separate types with a logic class each.
  scope += SceneLogic::Register<FuBenBountyDevilLogic>(DEVILCOME_FB);
  scope += SceneLogic::Register<FuBenBountyFairyLogic>(PROFAIRY_FB);
  scope += SceneLogic::Register<FuBenBountyGaintLogic>(GAINT_FB);
  scope += SceneLogic::Register<FuBenBountyKunLunLogic>(KUNLUNTRIAL_FB);
  scope += SceneLogic::Register<FuBenDemonsLogic>(DEMONS_FB);
  scope += SceneLogic::Register<FuBenFightMountLogic>(FIGHT_MOUNT_FB);
  scope += SceneLogic::Register<FuBenPanelCopperSceneLogic>(COPPER_FB);
  scope += SceneLogic::Register<FuBenPanelPetLogic>(PET_FB);
  scope += SceneLogic::Register<GaoZhanFbLogic>(GaoZhanFb);
  scope += SceneLogic::Register<InfiniteHellSceneLogic>(INFINITEHELL_FB);
  scope += SceneLogic::Register<JiuSheDaoSceneLogic>(JIUSHEDAO_FB);
  scope += SceneLogic::Register<PaoKuSceneLogic>(PAOKU);
  scope += SceneLogic::Register<YaoShouPlazaSceneLogic>(YaoShouPlaza);
  scope += SceneLogic::Register<BangPaiTaskFbFbSceneLogic>(SCENE_TYPE_TASKFB_ZHILIAO);
  scope += SceneLogic::Register<FbShituSceneLogic>(ShiTuPata);
  scope += SceneLogic::Register<SuoYaoTaSceneLogic>(SuoYaoTa);
  scope += SceneLogic::Register<TransferFubenSceneLogic>(ZHUANZHI_FB);
  scope += SceneLogic::Register<TransferProfTaskSceneLogic>(TransferProfTask);
  scope += SceneLogic::Register<FbWelkinSceneLogic>(Fb_Welkin);
  scope += SceneLogic::Register<WujinjitanFbSceneLogic>(Wujinjitan);
  scope += SceneLogic::Register<TeamMiGongXianFuSceneLogic>(MiGongXianFu);
  scope += SceneLogic::Register<TeamYaoShouJiTanSceneLogic>(TeamFB);
  scope += SceneLogic::Register<TeamClimbTowerSceneLogic>(MultiChallenge);
  scope += SceneLogic::Register<WushuangFbLogic>(WUSHUANGFB);
  scope += SceneLogic::Register<YuanGuXianDianFBSceneLogic>(HIGH_TEAM_EQUIP_FB);
  // This logic and the next keep HUD counters of their own and are defined with those counters,
  // but they are registered here with the rest.
  scope += SceneLogic::Register<ZhongKuiFBSceneLogic>(ZhongKui);
  scope += SceneLogic::Register<ZhuShenTaSceneLogic>(ZHUSHENTA_FB);
  scope += SceneLogic::Register<ShenMoZhiXiSceneLogic>(ShenMoZhiXiFB);
}

}  // namespace corvanth
