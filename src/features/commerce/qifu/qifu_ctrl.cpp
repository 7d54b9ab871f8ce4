/*
 * Connects prayer to the rest of the client: it stores the main role's VIP record in data_,
 * refreshes the window from it, and registers the route, HUD icon and tour stop for that window.
 * Requests go out through SendQiFuReq.
 */
#include "features/commerce/qifu/qifu_ctrl.h"

#include "base/event_bus.h"
#include "features/commerce/qifu/qifu_view.h"
#include "features/hud/hud.h"
#include "framework/constants/guide_module_name.h"
#include "player/activity/activity_seams.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "player/vip/vip_data.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

constexpr std::string_view kIconName = "btn_qifu";

}  // namespace

// The view is built on data_, which is declared before it and so outlives it.
QiFuCtrl::QiFuCtrl() : view_(std::make_unique<QiFuView>(data_)) {
  RegisterProtocol<CSQiFuReq>();
  scope_ += GlobalEventSystem::Bind(VipEventType::VIP_INFO_CHANGE, [this] { OnVipInfo(); });
  scope_ +=
      ActivitySeams::Instance().prayers_left.Provide([this] { return data_.RemainQifuTime(); });
  scope_ += FunOpen::Instance().RegisterRoute(GuideModuleName::QIFU, *view_);
  scope_ += Hud::AddIcon({.name = kIconName, .route = GuideModuleName::QIFU});
  scope_ += Tour::Add(*view_, [this] { Open(); });
}

QiFuCtrl::~QiFuCtrl() = default;

void QiFuCtrl::Open() { view_->Open(); }

void QiFuCtrl::SendQiFuReq(WELFARE_QIFU_TYPE type) { Send(CSQiFuReq{type}); }

// A record of another object changes nothing here.
void QiFuCtrl::OnVipInfo() {
  const SCVipInfo& info = VipData::Instance().GetVipInfo();
  if (info.obj_id != RoleData::Vo().obj_id) return;
  data_.SetWelfareQiFuData(info);
  // The data is stored first, so the flush draws the new record; the effect is for an open window
  // only.
  view_->Flush();
  if (view_->IsOpen()) view_->OnFlushEffect(info.qifu_reward_mutiple);
}

REGISTER_CONTROLLER(QiFuCtrl);

}  // namespace corvanth
