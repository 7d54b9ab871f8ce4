/*
 * Registers three tabs with the rune window's tab registry on construction and keeps the
 * registrations in scope_, next to the hook that runs once a window's tab bar is built. The page
 * factories hold references to the data, and the bag page's also to this object, so both must
 * outlive the pages they make. When the host's bar is ready, the shop tab is locked or released by
 * its unlock state. Refreshing, opening and the open check all go straight to the host window.
 */
#include "features/growth/runes/rune_pages/fu_wen_g_view.h"

#include "features/growth/runes/fu_wen_view.h"
#include "features/growth/runes/rune_pages/fu_wen_g_bag_page.h"
#include "features/growth/runes/rune_pages/fu_wen_g_comb_page.h"
#include "features/growth/runes/rune_pages/fu_wen_g_shop_page.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "player/remind/remind_id.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {
namespace {

// The window names both groups of its tab bar; the second system's tabs are the second group.
constexpr std::string_view kWindowModule = "FuWen";
constexpr int kSecondGroup = 1;
constexpr std::string_view kLayouts = "fuwen_g_ui_cfg";
constexpr std::string_view kShopFun = "fuwen_g_shop";

TabSpec Tab(int index, PageFactory page, std::string_view root, std::string_view dot = {}) {
  // Labels count from the bag tab: its own index minus kBagTab is 0, so it takes entry 0 of
  // TabSub2.
  return TabSpec{.index = index,
                 .label = LangAt(kWindowModule, "TabSub2", index - FuWenGView::kBagTab),
                 .group = LangAt(kWindowModule, "TabGrop", kSecondGroup),
                 .page = std::move(page),
                 .config_tab = {{std::string(kLayouts), std::string(root)}},
                 .remind_id = std::string(dot)};
}

}  // namespace

FuWenGView::FuWenGView(FuWenView& host, FuWenGData& data) : host_(host) {
  const std::string window(GuideModuleName::FuWen);
  scope_ += TabRegistry::AddPage(
      window, Tab(kBagTab, PageOf<FuWenGBagPage>(std::ref(data), std::ref(*this)), "layout_g_bag"));
  scope_ += TabRegistry::AddPage(window, Tab(kShopTab, PageOf<FuWenGShopPage>(std::ref(data)),
                                             "layout_g_shop", RemindId::fuwen_shop));
  scope_ += TabRegistry::AddPage(
      window, Tab(kCombTab, PageOf<FuWenGCombPage>(std::ref(data)), "layout_g_comb"));
  // The signal hands over whichever window was built, so the comparison keeps other windows from
  // setting this one's lock.
  scope_ += TabRegistry::Instance().on_built.Connect([this](TabbedView* view) {
    if (view == &host_) LockShop();
  });
}

// The lottery opens with its own unlock; until then its tab says when.
void FuWenGView::LockShop() {
  const FunState state = FunOpen::Instance().GetFunIsOpenedByTabName(kShopFun);
  // An empty optional clears the lock; otherwise the tip becomes the lock's text.
  host_.SetTabLock(kShopTab, state ? std::nullopt : std::optional<std::string>(state.tip));
}

FuWenGView::~FuWenGView() = default;

void FuWenGView::Flush(int tab) {
  // kNoTab is -1 and no real tab, so it must reach the host as a refresh without an index.
  if (tab == kNoTab) return host_.Flush();
  host_.Flush(tab);
}

bool FuWenGView::IsOpen() const { return host_.IsOpen(); }

void FuWenGView::Open(std::optional<int> tab) { host_.Open(tab); }

}  // namespace corvanth
