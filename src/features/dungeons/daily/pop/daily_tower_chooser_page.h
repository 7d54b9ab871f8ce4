#pragma once

#include <string>
#include <vector>

#include "base/handle.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class DailyView;

// One card of the tower chooser.
struct DailyChildEntry {
  bool isopen = false;
  std::string name;
};

// A card: the tower's name, and a mark while it is not open yet. A closed card takes no taps.
class DailyChildTypeRender : public UnmarkedRender<DailyChildEntry> {
 private:
  void CreateChild() override;
  void OnFlush() override;
};

// The towers of the daily window, three cards to a page: a card turns the window to its own page
// of the tab the chooser is shown in.
class DailyTowerChooserPage : public TabPage {
 public:
  static constexpr int kCardsPerPage = 3;
  static constexpr int kMaxDots = 5;

  explicit DailyTowerChooserPage(DailyView* view) : view_(*view) {}

  // The sky tower and the wushuang hall are open; the third card is still to come.
  static std::vector<DailyChildEntry> ChildList();
  // Pages of cards for that many entries; one dot each, shown only when there are two or more.
  static int PageCount(int entries);

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;
  void ReleaseCallBack() override;

  void InitChildGridToggleBtn(int entries);
  void OnChildRadioPageCallback(int dot);
  void OnSelectChildGridCell(const DailyChildEntry& entry, int cell);

  DailyView& view_;
  Handle<BaseGrid<DailyChildTypeRender>> siege_activity_grid_;
  std::vector<DailyChildEntry> child_list_;
};

}  // namespace corvanth
