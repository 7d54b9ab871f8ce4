#include "features/growth/appearance_suits/appearance_suits_ctrl.h"

#include "features/growth/appearance_suits/appearance_suits_view.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"

namespace corvanth {

AppearanceSuitsCtrl::AppearanceSuitsCtrl() : view_(std::make_unique<AppearanceSuitsView>(data_)) {
  RegisterProtocol(&AppearanceSuitsCtrl::OnSCPersonalizeWindowBubbleSuitSingleInfo);
  // Nothing in the game opens the window; the console and the tour reach it by its name.
  scope_ += FunOpen::Instance().RegisterRoute(
      view_->Name(), [this](std::optional<int>, const RouteParams&) { Open(); });
  scope_ += Tour::Add(*view_);
}

AppearanceSuitsCtrl::~AppearanceSuitsCtrl() = default;

void AppearanceSuitsCtrl::Open() { view_->Open(); }

void AppearanceSuitsCtrl::OnSCPersonalizeWindowBubbleSuitSingleInfo(
    const SCPersonalizeWindowBubbleSuitSingleInfo& info) {
  data_.SetPersonalizeWindowBubbleSuitSingleInfo(info);
  if (view_->GetShowIndex() >= 0) view_->Flush();
}

REGISTER_CONTROLLER(AppearanceSuitsCtrl);

}  // namespace corvanth
