/*
 * Puts the crystal pages into the meridian window and carries the crystal requests to the server.
 * The constructor registers the two server messages that fill the model, then hands the pages
 * references to that model and to one shared page state, so a choice made on one page is seen by
 * the others. Requests go out through static senders and change nothing locally; the model moves
 * only when a server message arrives.
 */
#include "features/growth/meridian/lingshi/ling_shi_ctrl.h"

#include <algorithm>

#include "features/growth/meridian/lingshi/ling_shi_skill_page.h"
#include "features/growth/meridian/meridian_ctrl.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "ui/windows/tabbed_view.h"
#include "ui/windows/tour.h"

namespace corvanth {

// The tip keeps a reference to data_, which is declared before it and so is built first and
// destroyed after it.
LingShiCtrl::LingShiCtrl() : skill_tip_view_(std::make_unique<MeridianLingShiSKillTipView>(data_)) {
  RegisterProtocol<CSRoleShuijingOperaReq>();
  RegisterMirror(data_.info);
  RegisterMirror(data_.notice);
  // The promotion, skill and exchange pages are built into the meridian window, but its bar holds
  // only the window's own training, root-bone and formation tabs: these have no entry there, and
  // their routes and the tour open them.
  scope_ +=
      TabRegistry::AddPage(std::string(GuideModuleName::Meridian),
                           {.index = LingShiPromotionPage::kTab,
                            .label = Lang("LingShi", "TabSj"),
                            .page = PageOf<LingShiPromotionPage>(std::ref(data_), std::ref(pages_)),
                            .config_tab = {{"lingshi_ui_cfg", "layout_lingshi_sj"}},
                            .in_bar = false});
  scope_ +=
      TabRegistry::AddPage(std::string(GuideModuleName::Meridian),
                           {.index = LingShiSkillPage::kTab,
                            .label = Lang("LingShi", "TabJn"),
                            .page = PageOf<LingShiSkillPage>(std::ref(data_), std::ref(pages_),
                                                             std::ref(*skill_tip_view_)),
                            .config_tab = {{"lingshi_ui_cfg", "layout_lingshi_jn"}},
                            .in_bar = false});
  // The tour opens the tip on crystal 0 and skill type 13. The level is read inside the callback,
  // not at registration, and is 0 while the role lacks that crystal.
  scope_ += Tour::Add(*skill_tip_view_, [this] {
    skill_tip_view_->SetData(0, LingShiData::kSkillTypes,
                             data_.GetSkillLevelByIndexAndSkillType(0, LingShiData::kSkillTypes));
  });
  scope_ +=
      TabRegistry::AddPage(std::string(GuideModuleName::Meridian),
                           {.index = LingShiExchangePage::kTab,
                            .label = Lang("LingShi", "TabDh"),
                            .page = PageOf<LingShiExchangePage>(std::ref(data_), std::ref(pages_)),
                            .config_tab = {{"lingshi_ui_cfg", "layout_lingshi_dh"}},
                            .in_bar = false});
  scope_ +=
      MeridianCtrl::AddPageTourStop("MeridianView.crystal_promotion", LingShiPromotionPage::kTab);
  scope_ += MeridianCtrl::AddPageTourStop("MeridianView.crystal_skills", LingShiSkillPage::kTab);
  scope_ +=
      MeridianCtrl::AddPageTourStop("MeridianView.crystal_exchange", LingShiExchangePage::kTab);
}

// Defined here because the header only declares the tip's class, and unique_ptr needs the whole
// type to delete it.
LingShiCtrl::~LingShiCtrl() = default;

void LingShiCtrl::SetData(int crystal_id, int skill_type, int skill_level) {
  skill_tip_view_->SetData(crystal_id, skill_type, skill_level);
}

void LingShiCtrl::SendModuleReq(ROLE_SHUIJING_REQ_TYPE opera_type, int param_1, int param_2,
                                int param_3) {
  Send(CSRoleShuijingOperaReq{
      .opera_type = opera_type, .param_1 = param_1, .param_2 = param_2, .param_3 = param_3});
}

// The index counts from 0. A count of 0 goes out as 1 and one of 150 as 99.
void LingShiCtrl::SendExchange(int index, int count) {
  SendModuleReq(ROLE_SHUIJING_REQ_TYPE::ROLE_SHUIJING_REQ_TYPE_SCORE_EXCHANGE, index,
                std::clamp(count, 1, kMostExchanged));
}

REGISTER_CONTROLLER(LingShiCtrl);

}  // namespace corvanth
