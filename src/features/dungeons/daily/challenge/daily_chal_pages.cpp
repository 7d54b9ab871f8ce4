/*
 * Registers the challenge pages, their tour stops and the pop-up's route, and ties them all to one
 * token. Every registration goes into a shared scope, which is cleared when the token ends. The
 * callbacks hold the controller or its view by reference, so both must outlive that token.
 */
#include "features/dungeons/daily/challenge/daily_chal_pages.h"

#include <memory>

#include "features/dungeons/daily/challenge/daily_lingyu_view.h"
#include "features/dungeons/daily/challenge/daily_pet_quality_page.h"
#include "features/dungeons/daily/challenge/daily_wushuang_page.h"
#include "features/dungeons/daily/daily_ctrl.h"
#include "features/dungeons/daily/daily_view.h"
#include "framework/constants/guide_module_name.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tabbed_view.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

// The layout set that every tab built here takes its root from.
constexpr std::string_view kLayouts = "daily_chal_ui_cfg";
constexpr std::string_view kPopupRoute = "DailyLingyuView";
// The monster and the cells take a moment to appear.
constexpr double kPageSeconds = 1;

// Builds the tab description for one page type; the same page can be given under more than one
// index, as the wushuang page is below.
template <typename Page>
TabSpec PageTab(DailyView& view, int index, std::string_view root) {
  return {.index = index,
          .label = DailyView::TabLabel(index),
          .page = PageOf<Page>(&view),
          .config_tab = {{std::string(kLayouts), std::string(root)}}};
}

// A sub-page index: the parent tab's index times the sub-page base, plus the place under that tab.
constexpr int kChooserWushuang = DailyViewIndex::PaTaFb * DailyViewIndex::kSubPageBase + 1;

// The stop opens the daily window at the given index and closes the whole window afterwards. The
// index is captured by value, since the lambda runs long after this call.
Token TourStop(DailyView& view, std::string name, int index) {
  return Tour::Add(
      std::move(name), [&view, index] { view.Open(index); }, kPageSeconds,
      [&view] { view.Close(); });
}

// The pop-up's own route and tour open it as for the first chapter: its opening level and the
// table's free entries.
LingyuFbEntry FirstChapterEntry(const DailyData& data) {
  // The table may have no first chapter; the level then shows as 0 rather than the row being read
  // through null.
  const ChallengeFbTable::Chapter* first = data.GetChaptercfg(0);
  return {.role_level = first ? first->role_level : 0,
          .day_times = data.GetChallengeOther().canchallenge_num};
}

}  // namespace

Token PlugInChallengePages(DailyCtrl& ctrl) {
  DailyView& view = ctrl.View();
  const std::string window(GuideModuleName::Daily);
  auto tokens = std::make_shared<Scope>();
  // The entry is built at each opening, not at registration, so it reads the table as it stands
  // then.
  const auto open_popup = [&ctrl] { ctrl.OpenLingyuFbView(FirstChapterEntry(ctrl.Data())); };
  *tokens += FunOpen::Instance().RegisterRoute(kPopupRoute, open_popup);
  *tokens += Tour::Add(ctrl.LingyuFbView(), open_popup, kPageSeconds);
  *tokens += TabRegistry::AddPage(
      window,
      PageTab<DailyPetQualityPage>(view, DailyViewIndex::PetQuality, "layout_petquality_fb"));
  *tokens += TabRegistry::AddPage(
      window, PageTab<DailyWushuangPage>(view, DailyViewIndex::WuShuang, "layout_wushuang"));
  // The tower chooser's second card shows the same page under the towers' tab.
  TabSpec under_towers = PageTab<DailyWushuangPage>(view, kChooserWushuang, "layout_wushuang");
  // Kept out of the tab bar, where the wushuang page already has its own tab; this one is reached
  // by its index.
  under_towers.in_bar = false;
  *tokens += TabRegistry::AddPage(window, std::move(under_towers));
  *tokens += TourStop(view, "DailyView_challenge", DailyViewIndex::PetQuality);
  *tokens += TourStop(view, "DailyView_wushuang", DailyViewIndex::WuShuang);
  // The lambda shares ownership of the scope, so the registrations outlive this function and go
  // together when the token ends.
  return Token::OnEnd([tokens] { tokens->Clear(); });
}

}  // namespace corvanth
