/*
 * Builds the bag window with its two own tabs, the bag and the storage, and starts on the bag.
 * While the window is open it holds BagCtrl's is_show at false, and closing sets it back to true,
 * so the two callbacks must stay a pair.
 */
#include "features/inventory/bag/role_bag_view.h"

#include "features/inventory/bag/bag_page.h"
#include "features/inventory/bag/role_bag_data.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/items/bag_ctrl.h"

namespace corvanth {

RoleBagView::RoleBagView()
    : TabbedView({.view_name = std::string(GuideModuleName::Bag),
                  .title = Lang("Bag", "Title"),
                  .texture_path_list = {"res/xui/role.png", "res/xui/juhun.png",
                                        "res/xui/fuwen.png", "res/xui/longhun.png",
                                        "res/xui/xunzhang.png", "res/xui/shengyin.png"},
                  .def_index = ROLEBAG_TAB_TYPE::BB},
                 {{.index = ROLEBAG_TAB_TYPE::BB,
                   .label = LangAt("Bag", "TabGrop", 1),
                   .page = PageOf<BagPage>(),
                   .config_tab = {{"rolebag_ui_cfg", "layout_bag"}}},
                  {.index = ROLEBAG_TAB_TYPE::CK,
                   .label = LangAt("Bag", "TabGrop", 2),
                   .page = PageOf<StoragePage>(),
                   .config_tab = {{"rolebag_ui_cfg", "layout_storge"}}}}) {}

// The title belongs to the whole window and not to a tab, so it is made on the first load only;
// later tab loads would otherwise create it again.
void RoleBagView::LoadCallBack(int, int loaded_times) {
  if (loaded_times == 1) CreateTopTitle(ResPath::GetRole("bag"));
}

void RoleBagView::OpenCallBack() { BagCtrl::Instance().is_show = false; }

// The reason is ignored because the flag has to be restored however the window closes.
void RoleBagView::CloseCallBack(CloseReason) { BagCtrl::Instance().is_show = true; }

}  // namespace corvanth
