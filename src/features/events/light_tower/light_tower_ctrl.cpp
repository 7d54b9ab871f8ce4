/*
 * Routes the light tower's two server messages to its data and windows, and sends its requests. A
 * state record passes through the mirror to the data and then refreshes the tower and exchange
 * windows; a draw result is stored first, then starts the single-draw walk or opens the ten-draw
 * prizes. While the activity is open, the state is asked for when the main UI opens and when the
 * activity's status changes.
 */
#include "features/events/light_tower/light_tower_ctrl.h"

#include "features/events/light_tower/light_tower_show_view.h"
#include "features/events/light_tower/light_tower_view.h"
#include "features/events/light_tower/lighttower_exhange_view.h"
#include "features/events/server_activity/server_activity_api.h"
#include "features/hud/hud.h"
#include "framework/constants/guide_module_name.h"
#include "framework/scene_events.h"
#include "player/activity/activity_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity_type.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

using namespace RA_LIGHT_TOWER_EXPLORE_OPERA_TYPE;

constexpr std::string_view kIconName = "btn_lighttower";
constexpr int kIconOrder = 33;
constexpr int kTenDraws = 10;

}  // namespace

// The windows hold references to data_, which the header declares before them, so it is built
// first and destroyed last.
LightTowerCtrl::LightTowerCtrl()
    : view_(std::make_unique<LightTowerView>(data_)),
      show_view_(std::make_unique<LightTowerShowView>(data_)),
      exchange_view_(std::make_unique<LighttowerExhangeView>(data_)) {
  RegisterMirror(data_.info, {RemindId::lighttower});
  scope_ += data_.info.Connect([this] { OnInfo(); });
  RegisterProtocol(&LightTowerCtrl::OnLightTowerExploreGridInfo);
  scope_ += Bind(MainUIEventType::MAINUI_OPEN_COMLETE, [this] { MainuiOpenReq(); });
  scope_ += Remind::Instance().RegisterOneRemind(RemindId::lighttower,
                                                 [this] { return data_.CheckRemind(); });
  scope_ +=
      FunOpen::Instance().RegisterRoute(GuideModuleName::LightTower, [this](auto&&...) { Open(); });
  scope_ += Hud::AddIcon({.name = kIconName,
                          .area = HudIconArea::kActivity,
                          .order = kIconOrder,
                          .route = GuideModuleName::LightTower,
                          .remind_ids = {RemindId::lighttower},
                          .shown_if = [] { return IsOpen(); }});
  scope_ += ActivityData::Instance().NotifyActChangeCallback([](const ActivityChange& change) {
    // The callback hears of other activities too. The icon is refreshed on closing as well as
    // opening, since shown_if depends on IsOpen.
    if (change.activity_type != ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_LIGHTTOWER) return;
    Hud::Refresh();
    if (IsOpen()) SendOpera(RA_LIGHT_TOWER_EXPLORE_OPERA_TYPE_INFO);
  });
  scope_ += Tour::Add(*view_, [this] { Open(); });
  scope_ += Tour::Add(*exchange_view_, [this] { OpenExchangeView(); });
  scope_ += Tour::Add(*show_view_,
                      [this] { show_view_->SetDataList(data_.GetSeekItemListByIndexList()); });
}

LightTowerCtrl::~LightTowerCtrl() = default;

void LightTowerCtrl::Open() { view_->Open(); }

void LightTowerCtrl::OpenExchangeView() { exchange_view_->Open(); }

// The meaning of param_1 depends on the operation: the number of draws for a draw, the layer
// counted from 0 for a layer reward.
void LightTowerCtrl::SendOpera(int opera_type, int param_1) {
  server_activity::SendRandActivityOperaReq(ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_LIGHTTOWER,
                                            opera_type, param_1);
}

bool LightTowerCtrl::IsOpen() {
  const std::optional<ActivityStatus> status =
      ActivityData::Instance().GetActivityStatuByType(ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_LIGHTTOWER);
  // No status yet counts as closed.
  return status && status->status == ACTIVITY_STATUS::OPEN;
}

void LightTowerCtrl::MainuiOpenReq() const {
  if (IsOpen()) SendOpera(RA_LIGHT_TOWER_EXPLORE_OPERA_TYPE_INFO);
}

void LightTowerCtrl::OnInfo() {
  data_.OnInfo();
  view_->Flush(0, LightTowerView::kFlushAllKey);
  exchange_view_->Flush();
}

void LightTowerCtrl::OnLightTowerExploreGridInfo(const SCRALightTowerExploreDrawInfo& draw) {
  data_.UpdateResultInfoData(draw);
  // The result is stored above before either window reads it. A ten-draw does not touch the board
  // here; a later state record redraws it, because OnFlushAll checks for a last draw of ten.
  if (draw.reward_count == 1 && view_->IsOpen()) view_->Flush(0, LightTowerView::kFlushLottery);
  if (draw.reward_count == kTenDraws) show_view_->SetDataList(data_.GetSeekItemListByIndexList());
}

REGISTER_CONTROLLER(LightTowerCtrl);

}  // namespace corvanth
