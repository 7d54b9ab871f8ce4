/*
 * Sets up the realm's window with its single map tab and asks the server for the modules' state at
 * each opening. The answer does not come back through this class: MiJingCtrl hears it and flushes
 * the map tab.
 */
#include "features/dungeons/mijing/mi_jing_view.h"

#include <string>
#include <vector>

#include "features/dungeons/mijing/mi_jing_map_page.h"
#include "features/dungeons/mijing/mijing_ctrl.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "ui/controls/common_bar.h"

namespace corvanth {
namespace {

// A language list with too few names gives an empty label instead of reading past its end.
std::string MapTabLabel(size_t position) {
  const std::vector<std::string> names = LangList("MiJing", "TabGrop");
  return position < names.size() ? names[position] : std::string();
}

}  // namespace

// The page gets `data` by reference through std::cref, so the data must outlive the window.
MiJingView::MiJingView(const MiJingData& data)
    : TabbedView({.name = "MiJingView",
                  .view_name = std::string(GuideModuleName::MiJing),
                  .title = Lang("MiJing", "Title"),
                  .texture_path_list = {"res/xui/mijing.png"},
                  .def_index = kMapTab,
                  .is_async_load = false},
                 {{.index = kMapTab,
                   .label = MapTabLabel(0),
                   .page = PageOf<MiJingMapPage>(std::cref(data)),
                   .config_tab = {{"mijing_ui_cfg", "layout_mijing_map"}}}}) {}

void MiJingView::LoadCallBack(int, int loaded_times) {
  // The title and the currency bar are added once; later loads would stack a second set on the
  // first.
  if (loaded_times > 1) return;
  CreateTopTitle(ResPath::GetMiJing("t_mijing"));
  CommonBar::AddTo(*GetRootNode(), {"gold", "bind_gold"});
}

// Every opening asks for the modules' state, which the map shows when it comes.
void MiJingView::OpenCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  MiJingCtrl::SendMijingSweepReq(MIJING_OPERA_TYPE_ALL_INFO);
}

}  // namespace corvanth
