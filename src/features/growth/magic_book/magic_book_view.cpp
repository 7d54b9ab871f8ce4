/*
 * Sets up a window of two tabs, study first and worn books second, whose pages share one
 * MagicBookData. Loading adds the decoration around the tabs, while each opening sends the info
 * queries whose answers the pages follow.
 */
#include "features/growth/magic_book/magic_book_view.h"

#include "features/growth/magic_book/magic_book_ctrl.h"
#include "features/growth/magic_book/magic_book_jingjie_page.h"
#include "features/growth/magic_book/magic_book_xinfa_page.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "player/remind/remind_id.h"
#include "ui/controls/common_bar.h"
#include "ui/controls/tabbar.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "MagicBook";
constexpr std::string_view kLayouts = "magic_book_ui_cfg";
constexpr std::string_view kTabPicture = "toggle_115";

}  // namespace

// The data goes in by reference and both pages keep that reference, so it must outlive the window.
// Only the study tab carries a remind id.
MagicBookView::MagicBookView(MagicBookData& data)
    : TabbedView({.view_name = std::string(GuideModuleName::MagicBook),
                  .title = Lang(kModule, "Title"),
                  .texture_path_list = {"res/xui/magicbook.png", "res/xui/midian.png"},
                  .def_index = XF},
                 {{.index = XF,
                   .label = LangAt(kModule, "ToggleNameList", 0),
                   .page = PageOf<MagicBookXinfaPage>(std::ref(data)),
                   .config_tab = {{std::string(kLayouts), "layout_xinfa"}},
                   .remind_id = std::string(RemindId::magic_book)},
                  {.index = JJ,
                   .label = LangAt(kModule, "ToggleNameList", 1),
                   .page = PageOf<MagicBookJingjiePage>(std::ref(data)),
                   .config_tab = {{std::string(kLayouts), "layout_jingjie"}}}}) {}

void MagicBookView::LoadCallBack(int, int loaded_times) {
  // A count above 1 means the title and the gold bar are already in place; going on would add them
  // again.
  if (loaded_times > 1) return;
  if (Tabbar* bar = GetTabbar()) bar->SetToggleImage(ResPath::GetCommon(kTabPicture));
  CreateTopTitle(ResPath::GetMagicBookPath("t_magic_book"));
  CommonBar::AddTo(*GetRootNode(), {"gold"});
}

// The queries belong to opening, not loading, so a window that is already loaded asks again too.
void MagicBookView::OpenCallBack() { MagicBookCtrl::SendInfoQueries(); }

}  // namespace corvanth
