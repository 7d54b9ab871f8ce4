#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/handle.h"
#include "protocol/daily_fb.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class Alert;
class BaseCell;
class DailyData;

// What the challenge pop-up needs of the dungeon row it is opened for: the level that opens the
// dungeon, and its free entries a day.
struct LingyuFbEntry {
  int role_level = 0;
  int day_times = 0;
};

// One chapter of the pop-up's grid: its painting, its name and the layers reached, or a lock.
class LingyuFbRender : public BaseRender<ChallengeFbChapter> {
 public:
  explicit LingyuFbRender(const DailyData& data) : data_(data) {}

 private:
  void OnFlush() override;
  void SetLocked(bool locked, bool shows_condition);

  const DailyData& data_;
  Handle<Node> lock_;
};

// The challenge dungeon as a pop-up: the chapter grid with the selected chapter's opening level,
// power, drops, entries and purchases left, and the same four actions as the daily window's tab.
// The reset goes at once here; the purchase is asked every time.
class DailyLingyuView : public XuiBaseView {
 public:
  explicit DailyLingyuView(DailyData& data);
  ~DailyLingyuView() override;

  void SetDailyFbData(LingyuFbEntry entry) { daily_fb_data_ = entry; }
  int CurIndex() const { return cur_index_; }

  void OnClickEnter();
  void OnClickSweep();
  void OnClickBuy();
  void OnClickReset();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void CloseCallBack(CloseReason reason) override;
  void ReleaseCallBack() override;

  void OnFlushLingyuFbView();
  void FlushChapterDetails();
  void OnSelect(int index);
  const SCChallengeFbInfo* Info() const;
  const ChallengeFbChapter* Selected() const;
  // Offers the next purchase; OK buys it, and enters after when `enter_after`.
  void OfferPurchase(bool enter_after);

  DailyData& data_;
  std::optional<LingyuFbEntry> daily_fb_data_;
  int cur_index_ = 0;
  std::vector<Handle<BaseCell>> reward_cells_;
  Handle<BaseGrid<LingyuFbRender>> lingyu_grid_;
  std::unique_ptr<Alert> alert_;
};

}  // namespace corvanth
