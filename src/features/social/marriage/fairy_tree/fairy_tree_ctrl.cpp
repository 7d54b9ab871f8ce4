/*
 * Connects the fairy tree to the server and to the rest of the client. The constructor subscribes
 * the model's two mirrors, hands upgrade results to the pages and ties the tabs, routes and tour
 * stop to scope_. Requests leave through SendFairyTreeReq, and the answers come back as mirror
 * updates that the pages follow or as an operate result that drives the automatic upgrade.
 */
#include "features/social/marriage/fairy_tree/fairy_tree_ctrl.h"

#include "features/social/marriage/fairy_tree/fairy_tree_pages.h"
#include "features/social/marriage/fairy_tree/fairy_tree_seams.h"
#include "features/social/marriage/fairy_tree/fairy_tree_tip_view.h"
#include "framework/constants/guide_module_name.h"
#include "player/shop/operate_results.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"

namespace corvanth {

// The members are built in the order of their declaration, data_ first and tip_view_ last, so each
// reference passed on here names an object that already exists.
FairyTreeCtrl::FairyTreeCtrl()
    : pages_(std::make_unique<FairyTreePages>(data_)),
      tip_view_(std::make_unique<FairyTreeTipView>(data_, *pages_)) {
  RegisterProtocol<CSFairyTreeOperaReq>();
  RegisterMirror(data_.info);
  scope_ +=
      data_.info.Connect([] { GlobalEventSystem::Fire(FairyTreeEvents::FAIRY_TREE_INFO_CHANGED); });
  RegisterMirror(data_.draw);
  scope_ += OperateResults::Listen(
      MODULE_OPERATE_TYPE::OP_FAIRYTREE_UPGRADE,
      [this](const SCOperateResult& result) { pages_->OnFairyTreeUpgadeResult(result.result); });
  pages_->AddTabs(scope_);
  RegisterRoutes();
}

FairyTreeCtrl::~FairyTreeCtrl() = default;

void FairyTreeCtrl::RegisterRoutes() {
  const auto route = [this](std::string_view name, int tab) {
    scope_ += FunOpen::Instance().RegisterRoute(
        name, [tab](std::optional<int>, const RouteParams&) { Open(tab); });
  };
  route(GuideModuleName::FairyTree, FairyTreePages::kLevel);
  route(GuideModuleName::FairyTreeLottery, FairyTreePages::kLottery);
  route(GuideModuleName::FairyTreeUpgrade, FairyTreePages::kUpgrade);
  scope_ += FunOpen::Instance().RegisterRoute(
      GuideModuleName::FairyTreeTip,
      [this](std::optional<int>, const RouteParams&) { OpenTipView(); });
  scope_ += Tour::Add(*tip_view_, [this] { OpenTipView(); });
}

// An upgrade request passes 1 for an automatic step and 0 for a single one; the level and lottery
// requests leave param_1 at 0.
void FairyTreeCtrl::SendFairyTreeReq(int req_type, int param_1) {
  Send(CSFairyTreeOperaReq{.req_type = req_type, .param_1 = param_1});
}

void FairyTreeCtrl::Open(std::optional<int> tab) { FairyTreePages::Open(tab); }

void FairyTreeCtrl::OpenTipView() {
  tip_view_->Open();
  tip_view_->Flush();
}

REGISTER_CONTROLLER(FairyTreeCtrl);

}  // namespace corvanth
