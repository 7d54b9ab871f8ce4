#pragma once

#include <array>
#include <memory>
#include <optional>

#include "base/handle.h"
#include "framework/tables/daily_fb_table.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class Alert;
class BaseCell;
class DailyData;
class Sprite;

// The entry of one resource dungeon (experience, coin or items): what it asks, the best times,
// today's entries and rewards. Entering once the free entries are used buys one, within the VIP
// level's allowance and after the player agrees to the price.
class DailyDailyFbView : public XuiBaseView {
 public:
  static constexpr int kRewardCells = 4;

  explicit DailyDailyFbView(const DailyData& data);
  ~DailyDailyFbView() override;

  void SetDailyFbData(const DailyFbRow& record) { record_ = record; }
  void OnClickEnter();

  // Entries that the role's VIP level may buy in a dungeon of that kind; 0 for a kind without an
  // allowance.
  static int VipBuyTimes(int dailyfb_type);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;

  void FlushProgress(const DailyFbRow& record);
  void SetBackground(int bg_res);
  void AskToBuy(const DailyFbRow& record);

  const DailyData& data_;
  std::optional<DailyFbRow> record_;
  std::array<Handle<BaseCell>, kRewardCells> cells_;
  Handle<Sprite> background_;
  std::unique_ptr<Alert> buy_alert_;
};

}  // namespace corvanth
