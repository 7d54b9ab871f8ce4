/*
 * Builds the rank window from three tabs and passes the shared arena data to the two pages that
 * read it. Each opening asks the controller for the cross score ranking, and FlushTab redraws a
 * single tab on request.
 */
#include "features/arenas/kuafu_onevone/kuafu_onevone_rank_view.h"

#include <string>
#include <vector>

#include "features/arenas/kuafu_onevone/kf_1v1_title.h"
#include "features/arenas/kuafu_onevone/kuafu_onevone_rank_pages.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "ui/controls/tabbar.h"

namespace corvanth {
namespace {

// The position is the place in the language list, not the tab's enum value. A list with fewer
// names gives an empty label instead of a read past its end.
std::string RankTabLabel(size_t position) {
  const std::vector<std::string> names = LangList("Kuafu1V1", "TabGrop");
  return position < names.size() ? names[position] : std::string();
}

constexpr int Tab(KUAFUONEVONE_TYPE tab) { return static_cast<int>(tab); }

}  // namespace

// std::cref makes the pages refer to the same data object instead of a copy, so they see later
// changes, and the object must outlive the window.
KuafuOnevoneRankView::KuafuOnevoneRankView(const KuafuOnevoneData& data)
    : TabbedView({.name = "KuafuOnevoneRankView",
                  .title = Lang("Kuafu1V1", "RankTitle"),
                  .texture_path_list = {"res/xui/achievement.png"},
                  .def_index = Tab(KUAFUONEVONE_TYPE::GX),
                  .is_async_load = false},
                 {{.index = Tab(KUAFUONEVONE_TYPE::GX),
                   .label = RankTabLabel(0),
                   .page = PageOf<KfGongXunPage>(std::cref(data)),
                   .config_tab = {{"kuafu_onevsone_ui_cfg", "layout_gongxun_reward"}}},
                  {.index = Tab(KUAFUONEVONE_TYPE::MA),
                   .label = RankTabLabel(1),
                   .page = PageOf<KfMatchAimPage>(),
                   .config_tab = {{"kuafu_onevsone_ui_cfg", "layout_match_aim"}}},
                  {.index = Tab(KUAFUONEVONE_TYPE::RN),
                   .label = RankTabLabel(2),
                   .page = PageOf<KfRankingPage>(std::cref(data)),
                   .config_tab = {{"kuafu_onevsone_ui_cfg", "layout_rank_ranking"}}}}) {}

void KuafuOnevoneRankView::FlushTab(KUAFUONEVONE_TYPE tab) {
  if (IsOpen()) Flush(Tab(tab));
}

void KuafuOnevoneRankView::LoadCallBack(int, int loaded_times) {
  // The title, the icon and the toggle image belong to the whole window, so a repeated load must
  // not add them again.
  if (loaded_times > 1) return;
  CreateTopTitle(ResPath::GetKf1V1("word_title"));
  PlaceKf1V1TitleIcon(*GetRootNode());
  if (Tabbar* bar = GetTabbar()) bar->SetToggleImage(ResPath::GetCommon("toggle_115"));
}

void KuafuOnevoneRankView::OpenCallBack() { KuafuOnevoneCtrl::Instance().AskCrossScoreRank(); }

}  // namespace corvanth
