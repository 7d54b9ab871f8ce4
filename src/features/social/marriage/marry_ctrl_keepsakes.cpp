// The couple's keepsakes on the marriage window: pages past its own six tabs, each reached by its
// own route too.

#include "features/social/marriage/couple_halo.h"
#include "features/social/marriage/couple_halo_page.h"
#include "features/social/marriage/love_stamp.h"
#include "features/social/marriage/love_stamp_look_page.h"
#include "features/social/marriage/love_stamp_page.h"
#include "features/social/marriage/marry_ctrl.h"
#include "features/social/marriage/marry_view.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"
#include "ui/windows/view_manager.h"

namespace corvanth {
namespace {

constexpr std::string_view kLayouts = "marry_halo_ui_cfg";
// Past the window's own tabs; the halo's number is its TabIndex entry's.
const int kHaloTab = TabIndex::TabOf(TabIndex::marry_couple_halo);
constexpr int kLoveStampTab = MARRY_EXTRA_TAB::LOVE_STAMP;
constexpr int kLoveStampLookTab = MARRY_EXTRA_TAB::LOVE_STAMP_LOOK;

}  // namespace

// The window's bar holds its own six tabs only: the halo, the stamps, the cards and the sprites
// plug in without an entry there, and their routes and the tour open them.
void MarryCtrl::AddExtraTab(std::string_view route, int tab, std::string label, PageFactory page,
                            std::string_view layouts, std::string_view layout) {
  scope_ += TabRegistry::AddPage(std::string(GuideModuleName::Marry),
                                 {.index = tab,
                                  .label = std::move(label),
                                  .page = std::move(page),
                                  .config_tab = {{std::string(layouts), std::string(layout)}},
                                  .in_bar = false});
  scope_ += FunOpen::Instance().RegisterRoute(
      route, [this, tab](std::optional<int>, const RouteParams&) { Open(tab); });
  scope_ += AddPageTourStop("MarryView." + std::string(route), tab);
}

Token MarryCtrl::AddPageTourStop(std::string name, int tab) {
  return Tour::Add(
      std::move(name),
      [tab] {
        if (MarryCtrl* marry = TryInstance()) marry->Open(tab);
      },
      0, [] { ViewManager::Instance().CloseOneView(GuideModuleName::Marry); });
}

void MarryCtrl::RegisterKeepsakes() {
  halo_ = std::make_unique<CoupleHalo>();
  stamp_ = std::make_unique<LoveStamp>();
  const auto add = [this](std::string_view route, int tab, std::string label, PageFactory page,
                          std::string_view layout) {
    AddExtraTab(route, tab, std::move(label), std::move(page), kLayouts, layout);
  };
  add(GuideModuleName::CoupleHalo, kHaloTab, Lang("CoupleHalo", "Title"),
      PageOf<CoupleHaloPage>(std::ref(*halo_)), "layout_couple_halo");
  add(GuideModuleName::LoveStamp, kLoveStampTab, Lang("Marry", "LoveTips"),
      PageOf<LoveStampPage>(std::ref(*stamp_)), "layout_love_mark");
  add(GuideModuleName::LoveStampLook, kLoveStampLookTab, Lang("Marry", "MarkTab"),
      PageOf<LoveStampLookPage>(std::ref(*stamp_)), "layout_select_mark");
}

}  // namespace corvanth
