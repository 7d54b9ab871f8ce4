#pragma once

#include "base/handle.h"
#include "features/dungeons/daily/chapters/daily_chapter_pager.h"
#include "framework/tables/daily_dungeon_tables.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class BaseCell;
class DailyData;
class DailyView;
class ModelAnimate;
class Scope;
class TitleBadge;

// Where the role stands in the high dungeon's tower: the highest level passed (P), the highest
// swept today (S) and the highest it may sweep (M).
struct HighFbProgress {
  int passed = 0;
  int swept = 0;
  int sweepable = 0;

  // The page that holds the next level to fight, from 1.
  int OpenPage() const;
  // A level that shows as killed: swept today, or passed beyond what a sweep reaches.
  bool IsKilled(int level) const;
};

// One level of the tower: its boss, the power it asks, and what beating it gives.
class HighBossRender : public UnmarkedRender<GaoZhanLevelRow> {
 public:
  explicit HighBossRender(const DailyData& data) : data_(data) {}

 private:
  void CreateChild() override;
  void OnFlush() override;

  void FlushState(const GaoZhanLevelRow& row, const HighFbProgress& progress);

  const DailyData& data_;
  Handle<ModelAnimate> model_;
  Handle<ModelAnimate> sword_;
  Handle<BaseCell> reward_;
  Handle<BaseCell> chapter_reward_;
  Handle<TitleBadge> title_;
};

// The high dungeon: a tower of boss levels three to a page. Only the pages up to the next level
// to fight can be reached; enter climbs on, sweep takes the day's rewards of the levels passed.
class DailyHighFbPage : public TabPage {
 public:
  static constexpr int kLevelsPerPage = 3;
  static constexpr std::string_view kTourStop = "DailyView.HighChallenge";

  explicit DailyHighFbPage(DailyView* view);

  // The page's tab on the daily window, and its tour stop, until the scope ends.
  static void PlugIn(DailyView& view, Scope& scope);

  HighFbProgress Progress() const;
  int CurPage() const { return pager_.Page(); }
  void ChangeHighFbPage(bool left);
  void SelectHighTabCallback(int tab);
  void EnterHighFB();
  void SaodangHighFB();
  void OnHighFbTips();
  void Onreturn();

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;

  void OnHighFbGridPageChange(int page);
  void FlushTabs(int open_page);

  DailyView& view_;
  DailyData& data_;
  DailyChapterPager pager_;
  Handle<BaseGrid<HighBossRender>> grid_;
  // Once the tower is cleared, entering stays off for the life of the page.
  bool enter_disabled_ = false;
};

}  // namespace corvanth
