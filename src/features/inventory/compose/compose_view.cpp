/*
 * Builds the synthesis window with one ComposePage per recipe type in the menu table, so a new
 * type there brings its own tab. The tabs are fixed when the window is constructed.
 */
#include "features/inventory/compose/compose_view.h"

#include "base/maths.h"
#include "features/inventory/compose/compose_page.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"

namespace corvanth {
namespace {

std::vector<TabSpec> TabsOf(const ComposeData& data) {
  std::vector<TabSpec> tabs;
  for (const ComposeMenuRow& row : data.GetMenuList()) {
    // Types count from 1 and the ids from 0, so type 3 takes the id at position 2. A type past the
    // end gets an empty id.
    const std::string_view* remind_id = At(kComposeRemindIds, row.type - 1);
    // The pages share `data` by reference, so it must outlive the window; ComposeCtrl declares it
    // before the view for that.
    tabs.push_back({.index = row.type,
                    .label = row.type_name,
                    .page = PageOf<ComposePage>(std::cref(data)),
                    .config_tab = {{"compose_ui_cfg", "layout_compose"}},
                    .remind_id = std::string(remind_id ? *remind_id : "")});
  }
  return tabs;
}

}  // namespace

ComposeView::ComposeView(const ComposeData& data)
    : TabbedView({.view_name = std::string(GuideModuleName::Compose),
                  .title = Lang("Compose", "Title"),
                  .texture_path_list = {"res/xui/compose.png"},
                  .def_index = 1},
                 TabsOf(data)) {}

void ComposeView::ShowIndexCallBack(int) { CreateTopTitle(ResPath::GetCompose("compose_title")); }

}  // namespace corvanth
