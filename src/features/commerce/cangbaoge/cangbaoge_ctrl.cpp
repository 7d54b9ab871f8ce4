#include "features/commerce/cangbaoge/cangbaoge_ctrl.h"

#include "features/commerce/cangbaoge/cangbaoge_view.h"
#include "features/hud/hud.h"
#include "framework/constants/guide_module_name.h"
#include "framework/time_ctrl.h"
#include "player/activity/activity_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

// Seconds ahead: the activity has no end in sight.
constexpr int64_t kNoEnd = 99999;
// After the icons that were there before, so that theirs keep their places.
constexpr int kIconOrder = 301;

bool IsOpen() { return ActivityData::Instance().GetActivityIsOpen(ACTIVITY_TYPE::CANGBAOGE); }

}  // namespace

CangBaoGeCtrl::CangBaoGeCtrl() : view_(std::make_unique<CangBaoGeView>(data_)) {
  RegisterProtocol<CSFetchTreasureHouseRewardReq>();
  RegisterMirror(data_.info, {RemindId::cangbaoge});
  scope_ += data_.info.Connect([this] { SetActivityStatus(); });
  scope_ += Bind(OtherEventType::PASS_DAY2, [this] { SetActivityStatus(); });
  scope_ += Remind::Instance().RegisterOneRemind(RemindId::cangbaoge,
                                                 [this] { return CheckCangbaogeRemind(); });
  scope_ +=
      FunOpen::Instance().RegisterRoute(GuideModuleName::CangBaoGe, [this](auto&&...) { Open(); });
  scope_ += Hud::AddIcon({.name = MainuiIconName::CangBaoGe,
                          .area = HudIconArea::kTop,
                          .order = kIconOrder,
                          .route = GuideModuleName::CangBaoGe,
                          .remind_ids = {RemindId::cangbaoge},
                          .shown_if = [] { return IsOpen(); }});
  scope_ += Tour::Add(*view_, [this] { Open(); });
}

CangBaoGeCtrl::~CangBaoGeCtrl() = default;

void CangBaoGeCtrl::Open() { view_->Open(); }

void CangBaoGeCtrl::SendRewardReq(int seq) { Send(CSFetchTreasureHouseRewardReq{.seq = seq}); }

void CangBaoGeCtrl::SetActivityStatus() {
  ActivityData& activities = ActivityData::Instance();
  if (data_.IsOpenByRecord()) {
    activities.SetActivityStatus(ACTIVITY_TYPE::CANGBAOGE, ACTIVITY_STATUS::OPEN,
                                 TimeCtrl::GetServerSeconds() + kNoEnd);
  } else {
    activities.SetActivityStatus(ACTIVITY_TYPE::CANGBAOGE, ACTIVITY_STATUS::CLOSE);
  }
  // The plain rule re-counts the dot only when the pavilion opens. Counted on closing too, so that
  // a dot lit on the seventh day goes out with the pavilion rather than with the next unrelated
  // re-count; while closed the check answers 0.
  Remind::Instance().DoRemind(RemindId::cangbaoge);
  Hud::Refresh();
}

int CangBaoGeCtrl::CheckCangbaogeRemind() const {
  return IsOpen() && data_.HasSomethingLeft() ? 1 : 0;
}

REGISTER_CONTROLLER(CangBaoGeCtrl);

}  // namespace corvanth
