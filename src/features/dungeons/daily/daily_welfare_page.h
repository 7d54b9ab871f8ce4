#pragma once

#include <memory>
#include <optional>

#include "base/handle.h"
#include "framework/tables/daily_dungeon_tables.h"
#include "protocol/daily_fb.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class Alert;
class BaseCell;
class DailyData;
class DailyView;

// One welfare dungeon of the grid: its reward, the entries used of those allowed today, or the
// level it needs while the role is below it.
class DailyRiChangFbTypeRender : public BaseRender<WelfareFbRecord> {
 public:
  explicit DailyRiChangFbTypeRender(const DailyData& data) : data_(data) {}

 private:
  void CreateChild() override;
  void OnFlush() override;
  Node* CreateSelectEffect() override;

  const DailyData& data_;
  Handle<BaseCell> reward_;
};

// The welfare dungeons, three to a page: enter or sweep the chosen one, with a double reward for
// gold, and buy one more entry within the VIP limit once the day's are used up.
class DailyWelfarePage : public TabPage {
 public:
  explicit DailyWelfarePage(DailyView* view);
  ~DailyWelfarePage() override;

  // Selects the dungeon at that grid position and turns to its page.
  void SelectByPosition(int position);
  // The window forgets the player's "don't ask again" on the purchase each time it closes.
  void ForgetBuyAnswer();

  void OnClickEnter();
  void OnClickSweep();
  // Entries allowed today for the chosen dungeon; none without its record or row.
  std::optional<int> AllowedEntries() const;

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;
  void ReleaseCallBack() override;

  void OnSelect(const WelfareFbRecord& record, int position);
  void FlushCosts(const WelfareFbRow& row);
  bool DoubleTicked() const;
  void SetDoubleTick(bool ticked);
  bool NoneLeft() const;
  void BuyExtra(bool enter_after);
  void SendEnter() const;

  DailyView& view_;
  DailyData& data_;
  Handle<BaseGrid<DailyRiChangFbTypeRender>> grid_;
  std::optional<WelfareFbRecord> current_;
  std::unique_ptr<Alert> buy_alert_;
};

}  // namespace corvanth
