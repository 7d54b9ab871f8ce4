/*
 * Sets up the tower window with its two tabs and opens it on the climbing tower. Tabs describes
 * the pages and their layouts, and TabbedView takes them from there. After the first load,
 * LoadCallBack adds the title and restyles the tab bar.
 */
#include "features/dungeons/pata/pa_ta_fu_ben_view.h"

#include <string>
#include <vector>

#include "features/dungeons/pata/pata_babel_page.h"
#include "features/dungeons/pata/pata_welkin_page.h"
#include "features/dungeons/tower/welkin_data.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "ui/controls/tabbar.h"

namespace corvanth {
namespace {

constexpr std::string_view kTabPicture = "btn_107";
constexpr float kTabGap = 6;

// `position` counts within the language list and is not a tab index; a missing name gives an empty
// label.
std::string TabLabel(size_t position) {
  const std::vector<std::string> names = LangList("Pata", "ToggleNameList");
  return position < names.size() ? names[position] : std::string();
}

// The labels follow the order of ToggleNameList, so a change there must be matched here. The tower
// page gets `data` by reference, so the data must outlive the window.
std::vector<TabSpec> Tabs(const PataData& data) {
  return {{.index = PaTa_Tab::TTT,
           .label = TabLabel(0),
           .page = PageOf<PataBabelPage>(std::cref(data)),
           .config_tab = {{"patafb_ui_cfg", "layout_pata_babel"}}},
          {.index = PaTa_Tab::TXG,
           .label = TabLabel(1),
           .page = PageOf<PataWelkinPage>(),
           .config_tab = {{"patafb_ui_cfg", "layout_pata_welkin"}}}};
}

}  // namespace

PaTaFuBenView::PaTaFuBenView(const PataData& data)
    : TabbedView({.name = "PaTaFuBenView",
                  .view_name = std::string(GuideModuleName::PaTaFb),
                  .title = Lang("Pata", "Title"),
                  .def_index = PaTa_Tab::TTT},
                 Tabs(data)) {}

void PaTaFuBenView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  CreateTopTitle(ResPath::GetDaily("pata_title"));
  // The bar is styled only if the window has one.
  if (Tabbar* tabbar = GetTabbar()) {
    tabbar->SetToggleImage(ResPath::GetCommon(kTabPicture));
    tabbar->SetSpaceInterval(kTabGap);
  }
}

void PaTaFuBenView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

}  // namespace corvanth
