/*
 * Shows the towers as a paged grid of cards and turns the daily window to the page of the card
 * tapped. Loading builds the list once, and later flushes hand the same list to the grid again.
 * The grid and the page dots are tied both ways: the grid is given the radio group, and a tapped
 * dot turns the grid's page.
 */
#include "features/dungeons/daily/pop/daily_tower_chooser_page.h"

#include "base/format.h"
#include "features/dungeons/daily/daily_view.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "ui/widgets/radio_button.h"

namespace corvanth {

// ---- A card ----

void DailyChildTypeRender::CreateChild() { Show("img_not_open_yet", false); }

// A cell without an entry hides itself, so a page that is not full shows no blank cards.
void DailyChildTypeRender::OnFlush() {
  SetVisible(HasData());
  if (!HasData()) return;
  const DailyChildEntry& entry = GetData();
  Text("text_title").Set(entry.name);
  // The picture follows the card's place in the grid, not its entry, so reordering ChildList
  // changes which picture a tower gets.
  Image("img_child_bg").SetPicture(ResPath::GetDaily(Format("tower_card_%d", GetIndex())));
  Show("img_not_open_yet", !entry.isopen);
}

// ---- The page ----

std::vector<DailyChildEntry> DailyTowerChooserPage::ChildList() {
  const std::vector<std::string> names = LangList("Daily", "TowerNames");
  // A language table with too few names gives a blank title instead of a read past its end.
  const auto name = [&names](size_t i) { return i < names.size() ? names[i] : std::string(); };
  return {{.isopen = true, .name = name(0)},
          {.isopen = true, .name = name(1)},
          {.isopen = false, .name = name(2)}};
}

// Rounds up: 3 entries give (3 + 2) / 3 = 1 page, 4 give 2. Zero or a negative count gives 0.
int DailyTowerChooserPage::PageCount(int entries) {
  return (std::max(entries, 0) + kCardsPerPage - 1) / kCardsPerPage;
}

void DailyTowerChooserPage::LoadCallBack() {
  siege_activity_grid_ = Place<BaseGrid<DailyChildTypeRender>>("ph_daily_activity_list2");
  siege_activity_grid_->SetRadioBtn(Radio("radio_daily_grid_page2"));
  Radio("radio_daily_grid_page2").SetSelectCallback([this](int dot) {
    OnChildRadioPageCallback(dot);
  });
  // Only an open tower's card can be chosen.
  siege_activity_grid_->SetSelectFilter(
      [](const DailyChildEntry& entry, int) { return entry.isopen; });
  // The callbacks are in place before the cells are created and filled.
  siege_activity_grid_->SetSelectCallBack(
      [this](const DailyChildEntry& entry, int cell) { OnSelectChildGridCell(entry, cell); });
  child_list_ = ChildList();
  siege_activity_grid_->CreateCells(kCardsPerPage);
  siege_activity_grid_->SetDataList(child_list_);
  InitChildGridToggleBtn(static_cast<int>(child_list_.size()));
}

void DailyTowerChooserPage::OnFlush(const FlushRequests&) {
  if (siege_activity_grid_) siege_activity_grid_->SetDataList(child_list_);
}

void DailyTowerChooserPage::ReleaseCallBack() {
  // The flush and the dot callback test this handle, so either may still come after the release
  // and does nothing.
  siege_activity_grid_ = {};
  child_list_.clear();
}

// The dots sit centred under the cards; a single page needs none.
void DailyTowerChooserPage::InitChildGridToggleBtn(int entries) {
  Radio("radio_daily_grid_page2").SetDotCount(std::min(PageCount(entries), kMaxDots));
  Arrange("layout_daily_grid_page2");
}

void DailyTowerChooserPage::OnChildRadioPageCallback(int dot) {
  if (siege_activity_grid_) siege_activity_grid_->ChangeToPage(dot);
}

void DailyTowerChooserPage::OnSelectChildGridCell(const DailyChildEntry& entry, int cell) {
  if (!entry.isopen) return;
  // The chooser serves whichever tab it is shown in, so the target is worked out from the current
  // index: cell 1 in tab 2 leads to 2 * kSubPageBase + 1.
  const int tab = DailyViewIndex::TabOfPage(Window().GetShowIndex());
  const int index = tab * DailyViewIndex::kSubPageBase + cell;
  // A tower whose page has not plugged in yet leaves the chooser as it is, not an empty window.
  if (!view_.HasTab(index)) return;
  view_.ChangeToIndex(index);
}

}  // namespace corvanth
