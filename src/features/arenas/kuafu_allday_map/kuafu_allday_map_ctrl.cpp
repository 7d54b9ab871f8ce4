/*
 * Owns the four pop-ups and the data they read, and ties them to what can open them: the console's
 * routes, the world map, the tour and the data's own finish signal. A player-info record goes into
 * the data first and then redraws the entry, while a shutdown notice is only stored. The views
 * hold a reference to the data and fetch their values from it, so nothing is passed to them when
 * they open.
 */
#include "features/arenas/kuafu_allday_map/kuafu_allday_map_ctrl.h"

#include "features/arenas/kuafu_allday_map/kf_all_day_map_scene_logic.h"
#include "features/arenas/kuafu_allday_map/kuafu_allday_map_buy_view.h"
#include "features/arenas/kuafu_allday_map/kuafu_allday_map_finish.h"
#include "features/arenas/kuafu_allday_map/kuafu_allday_map_fuhuo_view.h"
#include "features/arenas/kuafu_allday_map/kuafu_allday_map_info_view.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/hud/map/map_seams.h"
#include "player/unlock/fun_open.h"
#include "ui/notices/ui_instance_mgr.h"
#include "ui/windows/tour.h"
#include "ui/windows/view_manager.h"

namespace corvanth {
namespace {

// Routes of the console: nothing in the game opens the last three views.
constexpr std::string_view kEnterRoute = "kf_allday_map_enter";
constexpr std::string_view kInfoRoute = "kf_allday_map_info";
constexpr std::string_view kFinishRoute = "kf_allday_map_finish";
constexpr std::string_view kFuhuoRoute = "kf_allday_map_fuhuo";
constexpr int kCrossBossMapScene = 6104;  // Its place on the world map.

// What the tour shows in the views that need a standing.
constexpr AllDayMapPlayerInfo kTourStanding = {
    .cur_score = 1860, .left_relive_times = 2, .cur_honor = 420, .cur_elite_honor = 35};

}  // namespace

// The views are given a reference to data_, which is declared before them in the class and so is
// built before them and destroyed after them.
KuafuAllDayMapCtrl::KuafuAllDayMapCtrl()
    : buy_view_(std::make_unique<KuafuAllDayMapBuyView>(data_)),
      info_view_(std::make_unique<KuafuAllDayMapInfoView>(data_)),
      finish_view_(std::make_unique<KuafuAllDayMapFinish>(data_)),
      fuhuo_view_(std::make_unique<KuafuAllDayMapFuhuoView>(data_)) {
  RegisterProtocol(&KuafuAllDayMapCtrl::OnServerShutdownNotify);
  // The request is registered by its type alone, without a handler, because this class only sends
  // it.
  RegisterProtocol<CSCrossBossBuyReliveTimes>();
  // The data knows nothing of the views; it emits this signal, and the controller opens the finish
  // view on its behalf.
  scope_ += data_.finish_asked.Connect([this] { OpenFinishView(); });
  FunOpen& router = FunOpen::Instance();
  // Wraps one of the Open methods as a route handler. The index and parameters that the router
  // passes are dropped, so a route opens its view in the same way whatever it is given.
  const auto route = [this](void (KuafuAllDayMapCtrl::*open)()) {
    return [this, open](std::optional<int>, const RouteParams&) { (this->*open)(); };
  };
  scope_ += router.RegisterRoute(kEnterRoute, route(&KuafuAllDayMapCtrl::OpenBuyView));
  scope_ += router.RegisterRoute(kInfoRoute, route(&KuafuAllDayMapCtrl::OpenInfoView));
  scope_ += router.RegisterRoute(kFinishRoute, route(&KuafuAllDayMapCtrl::OpenFinishView));
  scope_ += router.RegisterRoute(kFuhuoRoute, route(&KuafuAllDayMapCtrl::OpenFuHuoView));
  // The map's place on the world map offers the entry once the portrait has got there.
  scope_ += MapSeams::Instance().destinations.Register(
      kCrossBossMapScene, {.go = [this] { OpenBuyView(); },
                           .after_travel = true,
                           .when_closed =
                               [this](std::function<void()> on_close) {
                                 // The world map's callback takes the place of the one the entry
                                 // had, since the entry holds a single close callback.
                                 SetCloseBuyViewCallBack(std::move(on_close));
                               }});
  AddTourStops();
}

// Defined here because the header only declares the view classes, and a unique_ptr needs the
// complete class to delete what it owns.
KuafuAllDayMapCtrl::~KuafuAllDayMapCtrl() = default;

void KuafuAllDayMapCtrl::AddTourStops() {
  scope_ += Tour::Add(*buy_view_, [this] { OpenBuyView(); });
  scope_ += Tour::Add(*info_view_, [this] { OpenInfoView(); });
  scope_ += Tour::Add(*finish_view_, [this] {
    // The sample leaves notify_reason at 0, so storing it does not emit the finish signal and the
    // view is opened once, by the call below.
    data_.SetCrossBossPlayerInfo(kTourStanding);
    OpenFinishView();
  });
  scope_ += Tour::Add(*fuhuo_view_, [this] { OpenFuHuoView(); });
}

void KuafuAllDayMapCtrl::OpenBuyView() { buy_view_->Open(); }

void KuafuAllDayMapCtrl::SetCloseBuyViewCallBack(std::function<void()> callback) {
  buy_view_->SetCloseCallBack(std::move(callback));
}

void KuafuAllDayMapCtrl::CloseBuyView() { buy_view_->Close(); }
void KuafuAllDayMapCtrl::OpenInfoView() { info_view_->Open(); }
void KuafuAllDayMapCtrl::CloseInfoView() { info_view_->Close(); }
void KuafuAllDayMapCtrl::OpenFinishView() { finish_view_->Open(); }
void KuafuAllDayMapCtrl::CloseFinishView() { finish_view_->Close(); }
void KuafuAllDayMapCtrl::OpenFuHuoView() { fuhuo_view_->Open(); }
void KuafuAllDayMapCtrl::CloseFuHuoView() { fuhuo_view_->Close(); }

void KuafuAllDayMapCtrl::OnCrossBossPlayerInfo(const AllDayMapPlayerInfo& info) {
  // With a notify_reason of 1 the finish view is opened inside this call, before the entry is
  // redrawn.
  data_.SetCrossBossPlayerInfo(info);
  buy_view_->Flush();
}

void KuafuAllDayMapCtrl::SendCrossBossBuyReliveTimes(int buy_times) {
  // This changes nothing in the local data: the revives left stay as they are until the next
  // player-info record is stored.
  Send(CSCrossBossBuyReliveTimes{.buy_times = buy_times});
}

void KuafuAllDayMapCtrl::OnServerShutdownNotify(const SCServerShutdownNotify& message) {
  // The seconds are kept as they arrived and are not counted down here; no view is flushed for
  // them.
  data_.SetServerShutdownNotify(message.remain_second);
}

// ---- The map's own scene logic ----

void KfAllDayMapSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CrossServerSceneLogic::Enter(old_type, new_type);
  dungeon::OpenTaskFollow();
  ViewManager::Instance().CloseAllView();
}

void KfAllDayMapSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CrossServerSceneLogic::Out(old_type, new_type);
  CommonFbLogic::LeaveDungeon(new_type);
  UiInstanceMgr::Instance().CloseRewardAction();
  dungeon::CloseTaskFollow();
}

REGISTER_CONTROLLER(KuafuAllDayMapCtrl);

}  // namespace corvanth
