/*
 * Sets up the map window as two tabs, each with its own page and layout, and changes the title
 * picture with the page. The window opens as a toggle, so opening it again closes it.
 */
#include "features/hud/map/map_view.h"

#include "features/hud/map/local_map_page.h"
#include "features/hud/map/world_map_page.h"
#include "framework/audio/audio_manager.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"

namespace corvanth {

// The pages are handed references, not copies, so data and fly_shoe must outlive the window.
// MapCtrl declares both before its view_, which is therefore destroyed first.
MapView::MapView(const MapData& data, FlyShoe& fly_shoe)
    : TabbedView({.title = Lang("Map", "Title"),
                  .texture_path_list = {"res/xui/map.png"},
                  .open_mode = OpenMode::OpenToggle},
                 {{.index = kLocalPage,
                   .label = Lang("Map", "SwitchLocalmap"),
                   .page = PageOf<LocalMapPage>(std::cref(data), std::ref(fly_shoe)),
                   .config_tab = {{"map_ui_cfg", "layout_local"}}},
                  {.index = kWorldPage,
                   .label = Lang("Map", "SwitchWorldmap"),
                   .page = PageOf<WorldMapPage>(std::cref(data)),
                   .config_tab = {{"map_ui_cfg", "layout_world"}}}}) {}

void MapView::OpenCallBack() { AudioManager::Instance().PlayOtherEffect(&AudioOtherRow::MAP); }

// The title names the page: its word picture is numbered 0 for the scene and 2 for the world.
void MapView::ShowIndexCallBack(int index) {
  CreateTopTitle(ResPath::GetMap(Format("map_word_%d", index == kLocalPage ? 0 : 2)));
}

}  // namespace corvanth
