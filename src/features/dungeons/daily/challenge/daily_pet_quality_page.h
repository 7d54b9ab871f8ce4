#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/handle.h"
#include "protocol/daily_fb.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class Alert;
class BaseCell;
class DailyData;
class DailyView;

// One chapter of the challenge grid on the daily window: its painting, name and layer reached,
// the first drop, and the hint that a run waits to be continued. Locked chapters are greyed.
class DailyPetQFbTypeRender : public BaseRender<ChallengeFbChapter> {
 public:
  explicit DailyPetQFbTypeRender(const DailyData& data) : data_(data) {}

 private:
  void CreateChild() override;
  void OnFlush() override;

  void SetLocked(bool locked, bool shows_condition);
  // The hint that a run waits to be continued, on its plate, or neither.
  void ShowContinueHint(bool shown);

  const DailyData& data_;
  Handle<BaseCell> reward_;
};

// The challenge dungeon's tab: six chapters, the day's entries, and enter or continue, sweep,
// reset and buy. Each gold question has a dialog of its own, so one remembered answer never
// speaks for another; the reset is asked every time.
class DailyPetQualityPage : public TabPage {
 public:
  explicit DailyPetQualityPage(DailyView* view);
  ~DailyPetQualityPage() override;

  void OnClickPetqEnter();
  void OnClickPetqSaodang();
  void OnClickPetqBuyTimes();
  void OnClickPetqReset();

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;
  void ReleaseCallBack() override;

  void OnSelectPetQGridCell(int index);
  const SCChallengeFbInfo* Info() const;
  const ChallengeFbChapter* Selected() const;
  int FreeEntries() const;
  // Offers the next purchase; OK buys it, and enters after when `enter_after`.
  void OfferPurchase(bool enter_after);
  static void Ask(std::unique_ptr<Alert>& alert, bool remembers, std::string text,
                  std::function<void()> on_ok);

  DailyView& view_;
  DailyData& data_;
  Handle<BaseGrid<DailyPetQFbTypeRender>> fb_petq_grid_;
  // One dialog for each question, made when first asked.
  std::unique_ptr<Alert> petfb_gold_buy_pop_alert_;
  std::unique_ptr<Alert> enter_buy_alert_;
  std::unique_ptr<Alert> reset_alert_;
};

}  // namespace corvanth
