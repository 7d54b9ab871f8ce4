/*
 * Builds a three-tab window from one data object: each tab entry pairs a label and a layout with a
 * page factory that gets that data by reference. The labels come from a language list by position,
 * so the order of that list and of the tab entries must agree. On the first load the window gets
 * its title, an icon on the title plate and the tab picture.
 */
#include "features/arenas/kuafu_onevsn/kuafu_onevsn_view.h"

#include <string>
#include <vector>

#include "engine/nodes/sprite.h"
#include "features/arenas/kuafu_onevsn/kuafu_onevsn_ctrl.h"
#include "features/arenas/kuafu_onevsn/kuafu_onevsn_pages.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "ui/controls/tabbar.h"
#include "ui/render_unit.h"

namespace corvanth {
namespace {

constexpr std::string_view kLayouts = "kuafu_onevsn_cfg";
constexpr std::string_view kTabPicture = "toggle_115";
// The top icon sits this far inside the frame's title plate.
constexpr float kTopIconInset = 6;

// A position past the end of the list gives an empty label instead of an out-of-range read: with
// two names, position 2 yields an empty string.
std::string TabName(size_t position) {
  const std::vector<std::string> names = LangList("KuafuOneVsN", "TabGrop");
  return position < names.size() ? names[position] : std::string();
}

}  // namespace

// The pages keep a reference to data, so that object must outlive the window.
KuafuOneVsNView::KuafuOneVsNView(const KuafuOneVsNData& data)
    : TabbedView({.name = "KuafuOneVsNView",
                  .view_name = std::string(GuideModuleName::KuafuOneVsN),
                  .title = Lang("KuafuOneVsN", "Title"),
                  .texture_path_list = {"res/xui/rank.png", "res/xui/kf_1vn.png"},
                  .def_index = KFONEVSN_TAB_TYPE::ENROLL,
                  .is_modal = true,
                  .close_mode = CloseMode::CloseDestroy,
                  .is_async_load = false},
                 {{.index = KFONEVSN_TAB_TYPE::ENROLL,
                   .label = TabName(0),
                   .page = PageOf<KuafuOneVsNEnrollPage>(std::cref(data)),
                   .config_tab = {{std::string(kLayouts), "layout_onevsn_enroll"}}},
                  {.index = KFONEVSN_TAB_TYPE::MATCH,
                   .label = TabName(1),
                   .page = PageOf<KuafuOneVsNMatchPage>(std::cref(data)),
                   .config_tab = {{std::string(kLayouts), "layout_onevsn_match"}}},
                  {.index = KFONEVSN_TAB_TYPE::RANK,
                   .label = TabName(2),
                   .page = PageOf<KuafuOneVsNRankPage>(std::cref(data)),
                   .config_tab = {{std::string(kLayouts), "layout_onevsn_rank"}}}}) {}

void KuafuOneVsNView::LoadCallBack(int, int loaded_times) {
  // A later load must not add a second title and icon.
  if (loaded_times > 1) return;
  CreateTopTitle(ResPath::GetKf1VN("t_kf_1vn"));
  // A frame without this plate gets no icon. Otherwise the icon sits at half the plate's height: a
  // height of 60 puts it at (6, 30).
  if (Node* plate = GetRootNode()->FindByName("layout_commmon_panel3")) {
    Sprite& icon = RenderUnit::CreateImageInLayout({kTopIconInset, plate->ContentSize().height / 2},
                                                   ResPath::GetKf1VN("img_icon"), *plate);
    icon.SetName("img_top_icon");
  }
  if (Tabbar* bar = GetTabbar()) bar->SetToggleImage(ResPath::GetCommon(kTabPicture));
}

}  // namespace corvanth
