/*
 * Connects the mitama model to the server and adds its three pages to the meridian window. The
 * constructor registers the request and the three messages that fill the model, then gives each
 * page a reference to that same model, so all of them read one state. Requests from the pages go
 * out through SendMitamaOperaReq, and the answers come back through the mirrors rather than as
 * return values.
 */
#include "features/growth/meridian/yuhun/yu_hun_ctrl.h"

#include "features/growth/meridian/meridian_ctrl.h"
#include "features/growth/meridian/yuhun/yu_hun_exchange_page.h"
#include "features/growth/meridian/yuhun/yu_hun_soul_page.h"
#include "features/growth/meridian/yuhun/yu_hun_yuanzheng_page.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {

YuHunCtrl::YuHunCtrl() {
  RegisterProtocol<CSMitamaOperaReq>();
  RegisterMirror(data_.all_info);
  RegisterMirror(data_.single_info);
  RegisterMirror(data_.score_info);
  // The soul, expedition and exchange pages are built into the meridian window, but its bar holds
  // only the window's own training, root-bone and formation tabs: these have no entry there, and
  // their routes and the tour open them.
  scope_ += TabRegistry::AddPage(std::string(GuideModuleName::Meridian),
                                 {.index = YuHunSoulPage::kTab,
                                  .label = Lang("YuHun", "TabSoul"),
                                  .page = PageOf<YuHunSoulPage>(std::ref(data_)),
                                  .config_tab = {{"yuhun_ui_cfg", "layout_yuhun_soul"}},
                                  .in_bar = false});
  scope_ += TabRegistry::AddPage(std::string(GuideModuleName::Meridian),
                                 {.index = YuHunYuanZhengPage::kTab,
                                  .label = Lang("YuHun", "TabYuanZheng"),
                                  .page = PageOf<YuHunYuanZhengPage>(std::ref(data_)),
                                  .config_tab = {{"yuhun_ui_cfg", "layout_yuhun_yuanzheng"}},
                                  .in_bar = false});
  scope_ += TabRegistry::AddPage(std::string(GuideModuleName::Meridian),
                                 {.index = YuHunExchangePage::kTab,
                                  .label = Lang("YuHun", "TabExchange"),
                                  .page = PageOf<YuHunExchangePage>(std::ref(data_)),
                                  .config_tab = {{"yuhun_ui_cfg", "layout_yuhun_exchange"}},
                                  .in_bar = false});
  // Each tour stop uses the same tab constant as the page added above, so the tour and the
  // registry cannot disagree on the index.
  scope_ += MeridianCtrl::AddPageTourStop("MeridianView.mitama_souls", YuHunSoulPage::kTab);
  scope_ +=
      MeridianCtrl::AddPageTourStop("MeridianView.mitama_expeditions", YuHunYuanZhengPage::kTab);
  scope_ += MeridianCtrl::AddPageTourStop("MeridianView.mitama_exchange", YuHunExchangePage::kTab);
}

YuHunCtrl::~YuHunCtrl() = default;

void YuHunCtrl::Open(int tab) {
  // The window belongs to the meridian controller; while that has no instance, the call does
  // nothing.
  if (MeridianCtrl* meridian = MeridianCtrl::TryInstance()) meridian->Open(tab);
}

void YuHunCtrl::SendMitamaOperaReq(MITAMA_REQ_TYPE req_type, int param_1, int param_2,
                                   int param_3) {
  Send(CSMitamaOperaReq{
      .req_type = req_type, .param_1 = param_1, .param_2 = param_2, .param_3 = param_3});
}

void YuHunCtrl::OnExpeditionEnd(int seq, int64_t end) {
  // The end time is remembered for each mitama. If mitama 2 ends at 1000, the first call sends the
  // request and later calls with 1000 return here; a new expedition ending at 5000 differs, so it
  // asks again.
  const auto asked = asked_end_.find(seq);
  if (asked != asked_end_.end() && asked->second == end) return;
  // Stored before sending, so a repeated call with the same end finds it already asked.
  asked_end_[seq] = end;
  SendMitamaOperaReq(MITAMA_REQ_TYPE::MITAMA_REQ_TYPE_ALL_INFO);
}

REGISTER_CONTROLLER(YuHunCtrl);

}  // namespace corvanth
