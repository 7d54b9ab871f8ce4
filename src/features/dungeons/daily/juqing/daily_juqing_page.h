#pragma once

#include "base/handle.h"
#include "base/token.h"
#include "features/dungeons/daily/juqing/story_fb_table.h"
#include "player/guide/guide_targets.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class DailyData;
class DailyView;
class RadioButton;

// One story chapter: its name, its two rewards with their stars, and while it is closed, why.
class DailyJuQingFbTypeRender : public BaseRender<StoryChapterRow> {
 public:
  explicit DailyJuQingFbTypeRender(const DailyData& data) : data_(data) {}

 private:
  void OnFlush() override;
  Node* CreateSelectEffect() override;
  void ShowStars(int reward, const std::optional<int>& stars);

  const DailyData& data_;
};

// The story dungeon's chapters, three to a page under at most five page toggles; an open chapter
// opens its pop-up, where a difficulty is chosen and entered.
class DailyJuQingFbPage : public TabPage {
 public:
  static constexpr int kChaptersPerPage = 3;
  static constexpr int kMostToggles = 5;

  explicit DailyJuQingFbPage(DailyView* view);

  // Its tab of the daily window and its tour stop, until the token ends.
  static Token PlugInto(DailyView& view);

  // Turns to the page of the furthest open chapter that has entries left.
  void AutoChangePage();
  int CurrentPage() const;
  // The tutorial's pointer at a chapter card, by its place in the grid; nothing while not shown.
  std::optional<GuideTarget> GuideCell(int position);

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;
  void ReleaseCallBack() override;

  void OnJuQingRadioPageCallback(int page);
  void OnSelectJuQingGridCell(const StoryChapterRow& row);
  // Shows the toggles of the pages there are, centred where the strip's middle was.
  void InitJuQingGridToggleBtn(int cells);

  DailyData& data_;
  Handle<BaseGrid<DailyJuQingFbTypeRender>> fb_juqing_grid_;
  Handle<RadioButton> juqing_grid_radio_;
};

}  // namespace corvanth
