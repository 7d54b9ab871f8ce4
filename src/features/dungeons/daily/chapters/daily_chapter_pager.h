#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/handle.h"
#include "base/signal.h"
#include "ui/controls/tabbar.h"
#include "ui/lists/list_core.h"

namespace corvanth {

class LayoutNodes;

// How far along its length the chapter bar scrolls to show a page, from 0 to 1. A single chapter
// keeps the bar at its start.
double ChapterBarFraction(int page, int chapters);

// A paged grid of chapters, a scrolling bar with one tab per chapter above it, and two arrows,
// all kept in step: a tab turns the grid to its page, and a page turned any way selects its tab.
class DailyChapterPager {
 public:
  struct Names {
    std::string_view tabbar;
    std::string_view left;
    std::string_view right;
  };

  // Builds the bar in its placeholder. `on_page` hears every page the grid turns to, after the
  // bar has caught up; `on_right` is what the right arrow does.
  void Build(LayoutNodes& nodes, ListCore& grid, Names names, std::vector<std::string> chapters,
             std::function<void(int page)> on_page, std::function<void()> on_right);

  int Page() const { return grid_ ? grid_->GetCurPageIndex() : 1; }
  int Chapters() const { return static_cast<int>(chapters_.size()); }
  void TurnTo(int page);
  // Shows each arrow only where there is a page to turn to.
  void FlushArrows(const LayoutNodes& nodes) const;
  Tabbar* Bar() const { return bar_.Get(); }

 private:
  void OnGridPage(int page);
  // Glides the bar to `offset` at an even pace, over a fixed time however far it goes.
  void GlideBarTo(float offset);

  Names names_;
  std::vector<std::string> chapters_;
  Handle<ListCore> grid_;
  Handle<Tabbar> bar_;
  std::function<void(int)> on_page_;
  Token glide_;  // Last, so that it ends before what it moves.
};

}  // namespace corvanth
