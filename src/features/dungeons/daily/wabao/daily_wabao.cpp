/*
 * Follows a treasure from the server's record to the dig request. A new record updates the data,
 * then the HUD tip, the page and the reminder. FlyToPos starts a trip and listens for its end;
 * arriving on the recorded tile opens the confirmation, and confirming sends the dig. The two trip
 * tokens are set and dropped together, so at most one trip waits at a time.
 */
#include "features/dungeons/daily/wabao/daily_wabao.h"

#include "base/event_bus.h"
#include "features/dungeons/daily/daily_ctrl.h"
#include "features/dungeons/daily/daily_view.h"
#include "features/dungeons/daily/daily_view_index.h"
#include "features/dungeons/daily/wabao/daily_wabao_page.h"
#include "features/hud/hud.h"
#include "framework/language.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "ui/controls/alert.h"
#include "ui/windows/tabbed_view.h"
#include "ui/windows/tour.h"
#include "world/actors/actor_events.h"
#include "world/actors/main_role.h"
#include "world/logic/base_scene_logic.h"
#include "world/scene/scene.h"
#include "world/scene/world_events.h"

namespace corvanth {
namespace {

constexpr std::string_view kLayouts = "daily_wabao_ui_cfg";

}  // namespace

DailyWaBao::DailyWaBao(DailyView& view) : view_(view) {}

Token DailyWaBao::PlugPage() {
  using DailyViewIndex::WaBao;
  // One token has to end two registrations, so they share a scope that the closing callback keeps
  // alive. The page and the tour stop point into this object, so the token must end before it
  // does.
  auto tokens = std::make_shared<Scope>();
  *tokens += TabRegistry::AddPage(
      view_.GetViewName(), {.index = WaBao,
                            .label = DailyView::TabLabel(WaBao),
                            .page = PageOf<DailyWaBaoPage>(&view_, &data_),
                            .config_tab = {{std::string(kLayouts), "layout_jingling_catch"}}});
  *tokens += Tour::Add(
      "DailyWaBaoPage", [this] { view_.Open(WaBao); }, 0, [this] { view_.Close(); });
  return Token::OnEnd([tokens] { tokens->Clear(); });
}

// Defaulted here because Alert is only forward-declared in the header and unique_ptr needs its
// full type.
DailyWaBao::~DailyWaBao() = default;

void DailyWaBao::OnWabaoInfo(const SCWabaoInfo& info) {
  // The record is stored first: the tip's choice below and the flushed page depend on it.
  data_.SetInfo(info);
  if (data_.IsDigStatus()) {
    // The tip leads to the spot, as the page's dig button does, rather than being an icon
    // whose tap does nothing while a treasure waits.
    Hud::ShowTip(dig_tip_, {.type = MAINUI_TIP_TYPE::WABAO, .on_click = [this] {
                              // The spot is read at the tap, not when the tip is made, so the trip
                              // leads to the latest recorded treasure.
                              const WaBaoVo& spot = data_.GetWaBaoVo();
                              FlyToPos(spot.baozang_pos_x, spot.baozang_pos_y,
                                       spot.baozang_scene_id);
                            }});
  } else {
    // No treasure waits any more, so the tip goes.
    dig_tip_.Reset();
  }
  view_.Flush({DailyViewIndex::WaBao});
  Remind::Instance().DoRemind(RemindId::act_wabao);
}

void DailyWaBao::FlyToPos(int x, int y, int scene_id) {
  // Drops the listeners of an earlier trip, so a second tap replaces the first trip.
  StopWaiting();
  move_end_ = GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_MOVE_END, [this] { OnMoveEnd(); });
  Scene& scene = Scene::Instance();
  // This comes before new_order_ is bound; the other way round, the trip's own clearing would
  // cancel it.
  scene.ClearAllOperate();
  // Any move order from here on clears the scene's operations, and with them this trip.
  new_order_ =
      GlobalEventSystem::Bind(SceneEventType::CLEAR_ALL_OPERATE, [this] { StopWaiting(); });
  MoveToPosCache& cache = scene.GetMoveToPosCache();
  cache.SetTile({x, y});
  cache.cache_reason = CacheReason::kTreasureDig;
  scene.GetSceneLogic().FlyToPos({x, y}, scene_id, SceneObjType::Unknown, false);
}

void DailyWaBao::OnMoveEnd() {
  const Scene& scene = Scene::Instance();
  // A move may end elsewhere; the trip then goes on waiting. Both tile and scene must match the
  // current record, since the same tile exists in other scenes.
  if (!data_.IsTreasureSpot(scene.GetMainRole().GetLogicPos(), scene.GetSceneId())) return;
  // Waiting ends before the dialog opens, so a later stop on the same tile does not offer the dig
  // again.
  StopWaiting();
  OpenDigView();
}

void DailyWaBao::StopWaiting() {
  move_end_.Reset();
  new_order_.Reset();
}

void DailyWaBao::OpenDigView() {
  // The dialog is built at first use and kept for later trips. Its callback captures nothing, so
  // it holds no old spot.
  if (!dig_alert_) {
    dig_alert_ = std::make_unique<Alert>(AlertOptions{.text = Lang("WaBao", "BeginRob"),
                                                      .ok_text = Lang("Common", "Confirm"),
                                                      .cancel_text = Lang("Common", "Cancel"),
                                                      .is_closable = false});
    dig_alert_->SetOkFunc([] {
      DailyCtrl::SendWabaoOperaReq(WABAO_OPERA_TYPE::DIG);
      DailyCtrl::Instance().Close();
    });
  }
  dig_alert_->Open();
}

}  // namespace corvanth
