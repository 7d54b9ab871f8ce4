/*
 * Keeps a paged grid and its chapter tabs on the same page. Tabs, the left arrow and outside
 * callers go through TurnTo, which turns the grid; the grid then reports to OnGridPage, which
 * selects the tab, starts the bar's glide and tells the owner through on_page_. Pages and tabs
 * count from 1.
 */
#include "features/dungeons/daily/chapters/daily_chapter_pager.h"

#include <algorithm>

#include "base/runner.h"
#include "framework/resources/ui_folders.h"
#include "ui/layout/layout_nodes.h"

namespace corvanth {
namespace {

// Chapter names are long; the bar scrolls rather than squeeze them.
constexpr float kChapterTabWidth = 140;
constexpr std::string_view kChapterTabPicture = "toggle_eq";
// The bar takes half a second to bring a newly chosen chapter into view.
constexpr double kBarGlideSeconds = 0.5;

}  // namespace

double ChapterBarFraction(int page, int chapters) {
  // The early return also avoids dividing by zero. Page 3 of 5 gives 2 / 4 = 0.5, and page 0 would
  // give -0.25, which is clamped to 0.
  if (chapters <= 1) return 0;
  const double fraction = static_cast<double>(page - 1) / (chapters - 1);
  return std::clamp(fraction, 0.0, 1.0);
}

void DailyChapterPager::Build(LayoutNodes& nodes, ListCore& grid, Names names,
                              std::vector<std::string> chapters,
                              std::function<void(int page)> on_page,
                              std::function<void()> on_right) {
  // The names are views that FlushArrows reads long after Build, so the strings behind them must
  // outlive the pager; string literals do.
  names_ = names;
  chapters_ = std::move(chapters);
  grid_ = grid;
  on_page_ = std::move(on_page);
  Tabbar& bar = nodes.Place<Tabbar>(names.tabbar, ScrollDir::Horizontal);
  bar.SetLeastTabWidth(kChapterTabWidth);
  bar.SetToggleImage(ResPath::GetDaily(kChapterTabPicture));
  bar.CreateWithNameList(chapters_);
  bar.SetSelectCallback([this](int tab) { TurnTo(tab); });
  bar_ = bar;
  grid.SetPageChangeCallBack([this](int page) { OnGridPage(page); });
  nodes.OnClick(names.left, [this] { TurnTo(Page() - 1); });
  nodes.OnClick(names.right, std::move(on_right));
}

void DailyChapterPager::TurnTo(int page) {
  if (!grid_) return;
  const int pages = grid_->GetPageCount();
  if (pages < 1) return;
  const int target = std::clamp(page, 1, pages);
  // On the page already shown there is nothing to turn, yet the tab and the owner are still
  // brought up to date. The left arrow on page 1 ends here too, as 0 is clamped to 1.
  if (target == grid_->GetCurPageIndex()) return OnGridPage(target);
  grid_->ChangeToPage(target);
}

void DailyChapterPager::OnGridPage(int page) {
  if (Tabbar* bar = bar_.Get(); bar && bar->GetCurSelectIndex() != page) {
    bar->ChangeToIndex(page);
    GlideBarTo(static_cast<float>(ChapterBarFraction(page, Chapters())) * bar->MaxOffset());
  }
  if (on_page_) on_page_(page);
}

void DailyChapterPager::GlideBarTo(float offset) {
  const Tabbar* bar = bar_.Get();
  if (!bar) return;
  const float from = bar->Offset();
  glide_ = Runner::AddRunObj([this, from, offset, elapsed = 0.0](double, double seconds) mutable {
    Tabbar* moving = bar_.Get();
    elapsed += seconds;
    // From 100 to 300, a quarter of a second gives done 0.5 and offset 200. The cap at 1 makes a
    // long frame land on the target rather than past it.
    const double done = std::min(1.0, elapsed / kBarGlideSeconds);
    if (moving) moving->JumpTo(from + (offset - from) * static_cast<float>(done));
    // Reset stays the last statement, since it may release this very function and what it
    // captured.
    if (!moving || done >= 1) glide_.Reset();
  });
}

void DailyChapterPager::FlushArrows(const LayoutNodes& nodes) const {
  const int page = Page();
  // Without a grid Page() is 1 and pages is 0, so both arrows are hidden.
  const int pages = grid_ ? grid_->GetPageCount() : 0;
  nodes.Show(names_.left, page > 1);
  nodes.Show(names_.right, page < pages);
}

}  // namespace corvanth
