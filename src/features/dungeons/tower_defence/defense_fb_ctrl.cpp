/*
 * Joins the record of a tower-defence run to the windows and rules that depend on it. The
 * constructor makes the windows, then registers the message handler, the scene logic, the win
 * rule, the hall's tab, the tour and the routes. A server message replaces the record in data_,
 * redraws the windows, may send the automatic boss call and, for a finished run, sets the time to
 * leave. The hall's side works from the day counters instead: they give the entries and purchases
 * left, on which both sweep commands decide in SweepOrBuyFirst.
 */
#include "features/dungeons/tower_defence/defense_fb_ctrl.h"

#include <algorithm>

#include "base/maths.h"
#include "features/dungeons/hall/fu_ben_panel_ctrl.h"
#include "features/dungeons/hall/fuben_tab_type.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/tower_defence/defense_fb_scene_btn_view.h"
#include "features/dungeons/tower_defence/defense_fb_scene_logic.h"
#include "features/dungeons/tower_defence/defense_fb_tower_views.h"
#include "features/dungeons/tower_defence/defense_fb_view.h"
#include "features/dungeons/tower_defence/defense_obj.h"
#include "features/dungeons/tower_defence/dungeon_tower_down.h"
#include "features/dungeons/tower_defence/tafang_dialogs.h"
#include "features/dungeons/tower_defence/tafang_page.h"
#include "features/dungeons/tower_defence/tower_defence_api.h"
#include "features/dungeons/tower_defence/tower_defend_run.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "framework/time_ctrl.h"
#include "player/day_counter/day_counter_data.h"
#include "player/items/item_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "player/vip/vip_data.h"
#include "protocol/day_counter.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/windows/tabbed_view.h"
#include "ui/windows/tour.h"
#include "world/logic/scene_logic.h"
#include "world/scene/object_factory.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// A run that ends waits this long before the player is put out.
constexpr int64_t kLeaveSeconds = 10;

// With no scene yet this answers Common, so a comparison with DefenseFb simply fails.
SceneType CurrentSceneType() {
  const Scene* scene = Scene::TryInstance();
  return scene != nullptr ? scene->GetSceneType() : SceneType::Common;
}

// Null both without a scene and in a scene of another kind, since the cast fails there; callers
// must test it.
DefenseFbSceneLogic* CurrentLogic() {
  Scene* scene = Scene::TryInstance();
  return scene != nullptr ? dynamic_cast<DefenseFbSceneLogic*>(&scene->GetSceneLogic()) : nullptr;
}

// What the tour and the console show: a run in its second wave with two towers built.
SCBuildTowerFBSceneLogicInfo TourRecord() {
  BuildTowerFbInfo info;
  info.cur_wave = 1;
  info.next_wave_timestamp = TimeCtrl::GetServerSeconds() + 20;
  info.douhun = 3400;
  info.exp = 1'250'000;
  info.escape_monster_count = 2;
  // Each pair is a spot's tower type and level, and type -1 marks an empty spot. Spots 0 and 2 are
  // built here, and the reform step of the tour relies on spot 0.
  info.tower_info_list = {{0, 2}, {-1, 0}, {2, 1}, {-1, 0}, {-1, 0}, {-1, 0}};
  info.linghun_num_list = {0, 4, 3, 2, 1};
  info.reward_xianhunshi_num = 12;
  info.reward_hun_suipian_num = 5;
  return {.data = info};
}

}  // namespace

// The windows keep to the one data_ of this controller, so data_ must stay declared before them in
// the class: members are built in that order and destroyed in reverse. The buy and sweep dialogs
// get the controller itself, which is still under construction at that point, so their
// constructors must not call into it.
DefenseFbCtrl::DefenseFbCtrl()
    : info_view_(std::make_unique<DefenseFbView>(data_)),
      btn_view_(std::make_unique<DefenseFbSceneBtnView>(data_)),
      tower_view_(std::make_unique<DefenseFbTowerView>(data_)),
      reform_view_(std::make_unique<DefenseFbTowerReformView>(data_)),
      attr_view_(std::make_unique<TowerAttrView>(data_)),
      tafang_buy_(std::make_unique<TaFangBuyView>(*this)),
      tafang_saodang_(std::make_unique<TaFangSweepMsgView>(*this)),
      tower_down_(std::make_unique<DungeonTowerDown>()),
      tower_defend_(std::make_unique<TowerDefendRun>()) {
  RegisterProtocol(&DefenseFbCtrl::OnBuildTowerFBSceneLogicInfo);
  scope_ += SceneLogic::Register<DefenseFbSceneLogic>(SceneType::DefenseFb);
  scope_ +=
      Scene::Instance().Factory().RegisterClass<DefenseObj, DefenseVo>(SceneObjType::DefenseObj);
  scope_ += Bind(OtherEventType::DAY_COUNT_CHANGE, [this](int id) {
    // Entries left depend on two counters, those used and those bought, so a change of any other
    // counter is ignored. kAnyDayCounter names no single counter and has to pass as well.
    if (id != kAnyDayCounter && id != DAYCOUNT_ID_BUILD_TOWER_FB_ENTER_TIMES &&
        id != DAYCOUNT_ID_BUILD_TOWER_FB_BUY_TIMES) {
      return;
    }
    if (tafang_buy_->IsOpen()) tafang_buy_->Flush();
    Remind::Instance().DoRemind(RemindId::fb_tafang);
  });
  PlugIntoRuntime();
  PlugIntoHall();
  RegisterTour();
  RegisterRoutes();
}

// Defined here because the header only declares the window types, and unique_ptr needs the
// complete type to delete its object.
DefenseFbCtrl::~DefenseFbCtrl() = default;

void tower_defence::SetTeamTowerAutoRefresh(bool on) {
  if (DefenseFbCtrl* ctrl = DefenseFbCtrl::TryInstance()) ctrl->TowerDefend().SetAutoRefresh(on);
}

// Without a controller this reads as on, while the setter above does nothing, so a value set
// before the controller exists is lost.
bool tower_defence::TeamTowerAutoRefresh() {
  const DefenseFbCtrl* ctrl = DefenseFbCtrl::TryInstance();
  return ctrl == nullptr || ctrl->TowerDefend().AutoRefresh();
}

// Gives the shared dungeon code its ways into this feature: closing and redrawing the sweep
// dialog, running the energy bar as a scene panel, and the win panel's rule for this scene type.
// The callbacks look at the windows and records when called, so they follow later changes.
void DefenseFbCtrl::PlugIntoRuntime() {
  FuBenResultSeams& results = dungeon::ResultSeams();
  scope_ += results.close_tafang_sweep.Provide([this] { tafang_saodang_->Close(); });
  scope_ += results.flush_tafang_sweep.Provide([this] {
    if (tafang_saodang_->IsOpen()) tafang_saodang_->Flush();
  });
  scope_ += dungeon::Panels().Register(ScenePanelName::kTowerDown,
                                       {.open = [this] { tower_down_->Open(); },
                                        .close = [this] { tower_down_->Close(); },
                                        .flush = [this] { tower_down_->Flush(); },
                                        .is_open = [this] { return tower_down_->IsOpen(); }});
  // No drop record counts as not swept. The opening and the redraw of the win panel share this
  // test, so they agree on which kind of result they show.
  const auto swept = [] {
    const SCFBDropInfo* drops = dungeon::Records().GetDropInfo(FBCT_TAFANG);
    return drops != nullptr && drops->is_sweep == 1;
  };
  CommonWinRule rule{
      .opening = [swept] { return CommonWinOpening{.swept = swept()}; },
      .redraw =
          [this, swept] {
            const BuildTowerFbTable::Other& other = data_.GetDefenseTowerOtherCfg();
            const SCFBDropInfo* drops = dungeon::Records().GetDropInfo(FBCT_TAFANG);
            // The drop record speaks for a sweep only: after a played run it still holds the
            // last sweep's stones, so the stones this run won are shown, and no sweep cost.
            CommonWinRedraw redraw{.second_value = CommonWinRedraw::SecondValue{
                                       Lang("DefenseFb", "GainXianHunShi"),
                                       ResPath::GetJuHun("img_item2"),
                                       swept() && drops ? drops->flexible_int1 : won_stones_}};
            // Stays unset after a played run. Its again button leads to SweepAgain in either case.
            if (swept()) redraw.sweep_cost = {other.sweep_item_id, other.sweep_item_num};
            return redraw;
          },
      .again = [this] { SweepAgain(); }};
  scope_ += dungeon::RegisterCommonWinRule(SceneType::DefenseFb, std::move(rule));
}

void DefenseFbCtrl::PlugIntoHall() {
  scope_ += TabRegistry::AddPage(
      std::string(GuideModuleName::FuBenPanel),
      FuBenPanelTab(FUBEN_TAB_TYPE::TF, PageOf<TaFangPage>(std::ref(*this)),
                    {{"defense_fb_ui_cfg", "layout_tafang_page"}}, RemindId::fb_tafang));
  // The tab's reminder rests on CheckTaFangCount, which is why the day counter handler in the
  // constructor calls DoRemind for the same id.
  scope_ += FuBenPanelCtrl::Instance().RegisterTabCheck(RemindId::fb_tafang,
                                                        [this] { return CheckTaFangCount(); });
}

void DefenseFbCtrl::RegisterTour() {
  // Puts the sample record into the real data_ and announces it before a window opens, so the
  // window has waves, towers and douhun to draw. It stays there until another record replaces it
  // or the data is cleared.
  const auto with_record = [this] {
    data_.SetBuildTowerFBSceneLogicInfo(TourRecord());
    info_changed.Emit();
  };
  scope_ += Tour::Add(*info_view_, [this, with_record] {
    with_record();
    info_view_->Open();
  });
  scope_ += Tour::Add(*btn_view_, [this, with_record] {
    with_record();
    btn_view_->Open();
  });
  scope_ += Tour::Add(*tower_view_);
  scope_ += Tour::Add(*reform_view_, [this, with_record] {
    with_record();
    reform_view_->Open();
    // The spot is chosen after the window is open, so a further flush is asked for to draw that
    // spot.
    reform_view_->SetSpotIndex(0);  // The tour's record has a spire of level 2 there.
    reform_view_->Flush();
  });
  scope_ += Tour::Add(*attr_view_, [this] { SetTowerIndex(1); });
  scope_ += Tour::Add(*tafang_buy_);
  scope_ += Tour::Add(*tafang_saodang_);
  scope_ += Tour::Add(*tower_down_);
}

void DefenseFbCtrl::RegisterRoutes() {
  FunOpen& router = FunOpen::Instance();
  scope_ += router.RegisterRoute("DefenseFbView", *info_view_);
  scope_ += router.RegisterRoute("DefenseFbSceneBtnView", *btn_view_);
  scope_ += router.RegisterRoute("DefenseFbTowerView", *tower_view_);
  scope_ += router.RegisterRoute("DefenseFbTowerReformView", *reform_view_);
  // The route's tab number serves as the tower type; a route without one shows type 0.
  scope_ += router.RegisterRoute(
      "TowerAttrView",
      [this](std::optional<int> tab, const RouteParams&) { SetTowerIndex(tab.value_or(0)); });
  scope_ += router.RegisterRoute("TaFangBuyView", *tafang_buy_);
  scope_ += router.RegisterRoute("TaFangSweepMsgView", *tafang_saodang_);
  scope_ += router.RegisterRoute("DungeonTowerDown", *tower_down_);
}

// ---- The record ---------------------------------------------------------------------------------

void DefenseFbCtrl::OnBuildTowerFBSceneLogicInfo(const SCBuildTowerFBSceneLogicInfo& message) {
  // The record must be stored before anything else, since the windows read data_ and not the
  // message.
  data_.SetBuildTowerFBSceneLogicInfo(message);
  FlushViews();
  const BuildTowerFbInfo& info = message.data;
  // TakeAutoCall notes the wave it agrees to, so it may be asked only once for each message: a
  // second question about the same record would get false. If the notice of wave 1 comes twice,
  // the first sends a call and the second does not.
  if (data_.TakeAutoCall(info)) dungeon::SendBuildTowerReq(BUILD_TOWER_OPERA_TYPE_CALL, 0, 0);
  // A record can arrive while another scene is loaded, where there are no defence objects to
  // update.
  if (DefenseFbSceneLogic* logic = CurrentLogic()) logic->FlushDefenseObjVisible();
  AfterRecord(info);
}

void DefenseFbCtrl::FlushViews() {
  info_view_->Flush();
  reform_view_->Flush();
  tower_view_->Flush();
  btn_view_->Flush();
  attr_view_->Flush();
  info_changed.Emit();
}

// A run that ends puts the player out 10 seconds later: a won run unless it was a sweep, a lost
// one when the end is announced.
void DefenseFbCtrl::AfterRecord(const BuildTowerFbInfo& info) {
  if (info.is_finish != 1) return;
  const SCFBDropInfo* drops = dungeon::Records().GetDropInfo(FBCT_TAFANG);
  // Counted in server time from the moment this record is handled: at second 1000 the player is
  // put out at 1010.
  const int64_t leave = TimeCtrl::GetServerSeconds() + kLeaveSeconds;
  // A missing drop record counts as a played run. The scene is checked too, so a win that arrives
  // after the player has left sets no time; the lost case below depends on the notice reason
  // instead.
  if (info.is_pass == 1 && (drops == nullptr || drops->is_sweep == 0) &&
      CurrentSceneType() == SceneType::DefenseFb) {
    dungeon::SetOutFbTimeAfterEnd(leave);
  }
  if (info.is_pass == 0 && info.notify_reason == NOTIFY_FB_END) {
    dungeon::SetOutFbTimeAfterEnd(leave);
  }
}

// ---- In the scene -------------------------------------------------------------------------------

void DefenseFbCtrl::OpenDefenseFuBenView() {
  info_view_->Open();
  btn_view_->Open();
}

void DefenseFbCtrl::CloseDefenseFuBenView() {
  info_view_->Close();
  btn_view_->Close();
}

void DefenseFbCtrl::OpenDefenseTowerFuBenView(SceneObj& target) {
  // The target is handed over before the window opens, so that the opening can already work with
  // it. The reform window below keeps the same order.
  tower_view_->SetTargetObjData(target);
  tower_view_->Open();
}

void DefenseFbCtrl::CloseDefenseTowerFuBenView() { tower_view_->Close(); }

void DefenseFbCtrl::OpenDefenseTowerFuBenFeformView(SceneObj& target) {
  reform_view_->SetTargetObjData(target);
  reform_view_->Open();
}

void DefenseFbCtrl::CloseDefenseTowerFuBenFeformView() { reform_view_->Close(); }

// The tour and the route for this window also come through here, so a tower type is always given
// before it is shown.
void DefenseFbCtrl::SetTowerIndex(int tower_type) { attr_view_->SetIndex(tower_type); }

void DefenseFbCtrl::ShowBossBtnAction(bool flag) { btn_view_->ShowBossBtnAction(flag); }

void DefenseFbCtrl::OpenTowerDownView() { tower_down_->Open(); }
void DefenseFbCtrl::CloseTowerDownView() { tower_down_->Close(); }

// ---- The hall -----------------------------------------------------------------------------------

void DefenseFbCtrl::OpenTaFangBuy() { tafang_buy_->Open(); }
void DefenseFbCtrl::OpenTaFangSweepMsg() { tafang_saodang_->Open(); }

int DefenseFbCtrl::EntriesToday() const {
  // The sum is widened to 64 bits before the addition and clamped afterwards, so large counts
  // cannot overflow. With 2 free entries and 3 bought today the result is 5.
  return ClampToInt(int64_t{data_.GetDefenseTowerOtherCfg().enter_free_times} +
                    DayCounterData::Instance().GetDayCount(DAYCOUNT_ID_BUILD_TOWER_FB_BUY_TIMES));
}

int DefenseFbCtrl::EntriesLeft() const {
  // With 5 entries today and 6 used this gives -1, and the value is passed on as it is.
  // CheckTaFangCount and SweepOrBuy treat it as none left, SweepAgain does not.
  return ClampToInt(SaturatingSub(EntriesToday(), DayCounterData::Instance().GetDayCount(
                                                      DAYCOUNT_ID_BUILD_TOWER_FB_ENTER_TIMES)));
}

const VipRightRow& DefenseFbCtrl::GetVipBuyTfCountCfg() {
  return VipData::GetVipSpecPermissions(VipPowerId::tower_defence_buy_times);
}

int DefenseFbCtrl::BuyAllowance(int vip_level) { return GetVipBuyTfCountCfg().AtLevel(vip_level); }

int DefenseFbCtrl::BuysLeft() const {
  // Uses the same purchase counter as EntriesToday, so one purchase raises the entries left by one
  // and lowers this by one. With an allowance of 4 and 3 bought, 1 remains. It falls below 0 if
  // the allowance is smaller than the count, so callers test for more than 0.
  return ClampToInt(
      SaturatingSub(BuyAllowance(VipData::GetRoleVipLevel()),
                    DayCounterData::Instance().GetDayCount(DAYCOUNT_ID_BUILD_TOWER_FB_BUY_TIMES)));
}

bool DefenseFbCtrl::CheckTaFangCount() const {
  return RoleData::Level() >= data_.GetDefenseTowerOtherCfg().enter_level && EntriesLeft() > 0;
}

// At -1 left this offers a purchase, whereas SweepAgain sends the sweep.
void DefenseFbCtrl::SweepOrBuy() { SweepOrBuyFirst(EntriesLeft() <= 0); }

// A count taken below none, as the server may tally, still asks for the sweep and leaves the
// answer to the server; only a count of exactly none offers entries.
void DefenseFbCtrl::SweepAgain() { SweepOrBuyFirst(EntriesLeft() == 0); }

// With no entry left the player buys one first, while the VIP level allows.
void DefenseFbCtrl::SweepOrBuyFirst(bool none_left) {
  // Both ways out of this block return, so no sweep is sent without an entry. Buying does not
  // continue into a sweep either; the player has to ask for it again.
  if (none_left) {
    if (BuysLeft() > 0) return OpenTaFangBuy();
    return SysMsgCtrl::ErrorRemind(Lang("DefenseFb", "LeftSweepTimes"));
  }
  const FuBenPanelData& hall = FuBenPanelCtrl::Instance().Data();
  // The hall's boss number goes out only while the hall's flag for it is set; otherwise 0 is sent,
  // whatever number is still stored.
  dungeon::SendSwipeFB(FBCT_TAFANG, hall.GetTaFanIsNologer() ? hall.GetTaFanSaoDanBossNum() : 0);
}

REGISTER_CONTROLLER(DefenseFbCtrl);

}  // namespace corvanth
