#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "base/handle.h"
#include "features/dungeons/daily/chapters/daily_chapter_pager.h"
#include "framework/tables/daily_dungeon_tables.h"
#include "protocol/daily_fb.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class BaseCell;
class DailyData;
class DailyView;
class Scope;

// One chapter of the equipment dungeon in the pager. The page draws everything about it.
class DailyEquipFbTypeRender : public UnmarkedRender<EquipFbChapter> {};

// The equipment dungeon, a chapter to a page: the entry and sweep costs, the entries of the day,
// the drops, and entries bought for gold within the VIP limit.
class DailyEquipFbPage : public TabPage {
 public:
  static constexpr int kDropCells = 6;
  // The modes of EnterEqFbHandler.
  static constexpr int kEnter = 0;
  static constexpr int kSweep = 1;
  static constexpr std::string_view kTourStop = "DailyView.Equipment";

  explicit DailyEquipFbPage(DailyView* view);
  ~DailyEquipFbPage() override;

  // The page's tab on the daily window, and its tour stop, until the scope ends.
  static void PlugIn(DailyView& view, Scope& scope);

  // The chapter level of the page shown, from 0.
  int CurChapter() const { return pager_.Page() - 1; }
  void ChangeEquipFbPage(bool left);
  void SelectEqTabCallback(int tab);
  // 0 enters, 1 sweeps.
  void EnterEqFbHandler(int mode);
  void AddEqFbTimesCallBack();
  bool IsTimesUsedUp(int chapter_level) const;
  void ShowEqFbBuyTimes(int chapter_level, std::function<void()> after = {});

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;

  void OnEqFbEquipGridPageChange(int page);
  void FlushGrid();
  void FlushChapter(const EquipFbChapter& record, const EquipFbLevelRow& row);
  const EquipFbChapter* RecordOf(int chapter_level) const;

  DailyView& view_;
  DailyData& data_;
  DailyChapterPager pager_;
  Handle<BaseGrid<DailyEquipFbTypeRender>> grid_;
  std::array<Handle<BaseCell>, kDropCells> show_rewards_;
};

}  // namespace corvanth
