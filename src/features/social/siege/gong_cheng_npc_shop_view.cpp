/*
 * Builds a modal shop window of three tabs and keeps its prices current while it is open. The
 * constructor hands the base the window's settings and the tab specs, each naming its page type
 * and layout. The first load dresses the title and the tab bar; each opening plays a sound and
 * subscribes to item changes, whose handler asks for a flush of the tabs by index.
 */
#include "features/social/siege/gong_cheng_npc_shop_view.h"

#include "features/social/siege/gong_cheng_data.h"
#include "features/social/siege/gong_cheng_shop_goods_page.h"
#include "features/social/siege/gong_cheng_shop_skill_page.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "player/items/item_data.h"
#include "ui/controls/tabbar.h"

namespace corvanth {
namespace {

constexpr std::string_view kTabPicture = "toggle_115";

constexpr std::string_view kLayouts = "gongcheng_ui_cfg";

// Tab indices start at 1 and the language list at 0, so index 1 reads entry 0. An index the list
// doesn't cover gives an empty label.
std::string TabName(int index) {
  const std::vector<std::string> names = LangList("Activity", "GongChengShopTabGrop");
  const std::string* name = At(names, int64_t{index} - 1);
  return name ? *name : std::string();
}

std::vector<TabSpec> Tabs(const GongChengData& data) {
  using Index = GongChengData::GongChengNpcShopIndex;
  // Shapes and weapons share one page class, which tells its tab by the index. The data goes in
  // through std::cref, so the pages refer to the one model, which must outlive them.
  return {{.index = Index::CHANGE,
           .label = TabName(Index::CHANGE),
           .page = PageOf<GongChengShopGoodsPage>(std::cref(data)),
           .config_tab = {{std::string(kLayouts), "layout_bianshen"}}},
          {.index = Index::WEAPON,
           .label = TabName(Index::WEAPON),
           .page = PageOf<GongChengShopGoodsPage>(std::cref(data)),
           .config_tab = {{std::string(kLayouts), "layout_gongcheng"}}},
          {.index = Index::SKILL,
           .label = TabName(Index::SKILL),
           .page = PageOf<GongChengShopSkillPage>(std::cref(data)),
           .config_tab = {{std::string(kLayouts), "layout_jineng"}}}};
}

}  // namespace

GongChengNpcShopView::GongChengNpcShopView(const GongChengData& data)
    : TabbedView({.view_name = std::string(GuideModuleName::GongChengShop),
                  .title = Lang("GongCheng", "ShopTitle"),
                  .texture_path_list = {"res/xui/gongcheng.png"},
                  .def_index = GongChengData::CHANGE,
                  .is_modal = true},
                 Tabs(data)) {}

void GongChengNpcShopView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  CreateTopTitle(ResPath::GetWord("t_gongcheng"));
  if (Tabbar* tabbar = GetTabbar()) tabbar->SetToggleImage(ResPath::GetCommon(kTabPicture));
}

// Bag counts colour every cost, so any change of the items redraws all three tabs while open.
void GongChengNpcShopView::OpenCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  UntilClose() += ItemData::Instance().NotifyAnyChange([this] {
    Flush({GongChengData::CHANGE, GongChengData::WEAPON, GongChengData::SKILL});
  });
}

}  // namespace corvanth
