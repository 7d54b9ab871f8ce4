/*
 * Hosts the card page as the one tab of a window, with the shared data passed on by reference. It
 * asks the server for the card groups at each opening, so the page first draws what is already
 * stored and then follows the reply.
 */
#include "features/growth/cards/dao_jian_shen_yu_view.h"

#include "features/growth/cards/dao_jian_shen_yu_ctrl.h"
#include "features/growth/cards/dao_jian_shen_yu_page.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"

namespace corvanth {
namespace {

constexpr int kCardTab = TabIndex::TabOf(TabIndex::daojianshenyu);

}  // namespace

DaoJianShenYuView::DaoJianShenYuView(DaoJianShenYuData& data)
    : TabbedView(
          {.view_name = std::string(GuideModuleName::DaoJianShenYu),
           .title = Lang("DaoJianShenYu", "Title"),
           .texture_path_list = {"res/xui/daojianshenyu.png", "res/xui/daojianshenyu_card.png"},
           .def_index = kCardTab},
          {TabSpec{.index = kCardTab,
                   .label = LangAt("DaoJianShenYu", "TabGrop", 0),
                   .page = PageOf<DaoJianShenYuPage>(std::ref(data)),
                   .config_tab = {{"daojianshenyu_ui_cfg", "layout_daojianshenyu"}}}}) {}

void DaoJianShenYuView::LoadCallBack(int, int loaded_times) {
  // Only the first load makes the title; a later load would otherwise put a second one on the
  // window.
  if (loaded_times <= 1) CreateTopTitle(ResPath::GetDaoJianShenYu("t_daojianshenyu_title"));
}

void DaoJianShenYuView::OpenCallBack() {
  DaoJianShenYuCtrl::SendCardzuOperaReq(CARDZU_REQ_TYPE::CARDZU_REQ_TYPE_RETURE_INFO);
}

}  // namespace corvanth
