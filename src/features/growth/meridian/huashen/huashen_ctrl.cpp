/*
 * Ties the transformation model to the server and puts its two pages into the meridian window.
 * Construction registers the request message and both mirrors, whose messages fill data_, asks for
 * the whole state once the main UI has opened, and passes the results of level requests to
 * upgrade_. Both pages work on the same data_ and upgrade_, so a transformation selected on one
 * page is also the selection of the other.
 */
#include "features/growth/meridian/huashen/huashen_ctrl.h"

#include "features/growth/meridian/huashen/huashen_level_page.h"
#include "features/growth/meridian/huashen/huashen_protected_page.h"
#include "features/growth/meridian/meridian_ctrl.h"
#include "features/growth/riding/mount_api.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "framework/scene_events.h"
#include "player/shop/operate_results.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {
namespace {

constexpr std::string_view kLayouts = "huashen_ui_cfg";

}  // namespace

// Members are built in the order of their declaration, and upgrade_ is handed data_ here, so data_
// has to stay declared before it.
HuaShenCtrl::HuaShenCtrl()
    : upgrade_(data_, [](int id, int auto_buy) {
        SendToBeGodReq(HUASHEN_REQ_TYPE::HUASHEN_REQ_TYPE_UP_LEVEL, id, auto_buy, 1);
      }) {
  RegisterProtocol<CSHuaShenOperaReq>();
  RegisterMirror(data_.info);
  RegisterMirror(data_.spirit_info);
  // The first full state is asked for here; until the answer comes, HasLevelInfo is false and the
  // level page keeps its placeholders.
  scope_ += Bind(MainUIEventType::MAINUI_OPEN_COMLETE,
                 [] { SendToBeGodReq(HUASHEN_REQ_TYPE::HUASHEN_REQ_TYPE_ALL_INFO); });
  scope_ += OperateResults::Listen(
      MODULE_OPERATE_TYPE::OP_HUASHEN_UPLEVEL,
      [this](const SCOperateResult& result) { OnToBeGodLevelUpgradeResult(result.result); });
  RegisterPages();
}

HuaShenCtrl::~HuaShenCtrl() = default;

// Both pages are built into the meridian window, but its bar holds only the window's own
// training, root-bone and formation tabs: these have no entry there, and their routes and the
// tour open them.
void HuaShenCtrl::RegisterPages() {
  // std::ref hands the page the controller's own objects instead of copies. With copies, a page
  // would miss later server messages and keep a selection of its own.
  scope_ +=
      TabRegistry::AddPage(std::string(GuideModuleName::Meridian),
                           {.index = HuaShenLevelPage::kTab,
                            .label = Lang("ToBeGod", "TabLevel"),
                            .page = PageOf<HuaShenLevelPage>(std::ref(data_), std::ref(upgrade_)),
                            .config_tab = {{std::string(kLayouts), "layout_huashen_level"}},
                            .in_bar = false});
  scope_ += TabRegistry::AddPage(
      std::string(GuideModuleName::Meridian),
      {.index = HuaShenProtectedPage::kTab,
       .label = Lang("ToBeGod", "TabSpirit"),
       .page = PageOf<HuaShenProtectedPage>(std::ref(data_), std::ref(upgrade_)),
       .config_tab = {{std::string(kLayouts), "layout_huashen_protected"}},
       .in_bar = false});
  scope_ += MeridianCtrl::AddPageTourStop("MeridianView.transformation", HuaShenLevelPage::kTab);
  scope_ +=
      MeridianCtrl::AddPageTourStop("MeridianView.guardian_spirits", HuaShenProtectedPage::kTab);
}

void HuaShenCtrl::SendToBeGodReq(HUASHEN_REQ_TYPE req_type, int param_1, int param_2, int param_3) {
  Send(CSHuaShenOperaReq{
      .req_type = req_type, .param_1 = param_1, .param_2 = param_2, .param_3 = param_3});
}

void HuaShenCtrl::SendChangeImage(int id) {
  mount::SendMountGoonReq(0);
  SendToBeGodReq(HUASHEN_REQ_TYPE::HUASHEN_REQ_TYPE_CHANGE_IMAGE, id);
}

REGISTER_CONTROLLER(HuaShenCtrl);

}  // namespace corvanth
