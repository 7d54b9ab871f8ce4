#pragma once

#include <array>
#include <optional>

#include "features/events/daily_activity/daily_activity_tables.h"
#include "protocol/vip.h"
#include "ui/controls/alert.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;
struct DailyActStatus;

// Entries of a scored daily activity left today, from the entries used, the free ones and what
// the VIP level lets the player buy.
struct DailyEntryCounts {
  int bought = 0;
  int free_left = 0;
  int buys_left = 0;

  static DailyEntryCounts Of(int used, int free_times, int vip_allowance);
};

// The beast plaza or the tower of demons described: level band, power, drops, entries left, the
// ticket, the best scores and the time to the next start or end. Its enter button goes in,
// buying an entry once the free ones are used.
class ActivityDescView : public XuiBaseView {
 public:
  static constexpr std::string_view kCountDownKey = "actitity_dec_countdown";
  static constexpr int kRewardCells = 4;

  ActivityDescView();

  // Keeps the row until the next one, and opens.
  void SetActivityData(const DailyActShowRow& row);
  const std::optional<DailyActShowRow>& Row() const { return row_; }

  // What the entry rules read of a kind: none for an activity that is neither.
  struct EntryKind {
    VipPowerId right;
    DailyEntryOtherRow table;
    void (*send)(int is_buy_times);
  };
  static std::optional<EntryKind> EntryKindOf(int act_type);
  // Of the row's kind; all 0 for another kind.
  DailyEntryCounts Counts() const;

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void CloseCallBack(CloseReason reason) override;
  void ReleaseCallBack() override;

  void OnFlushDailyFbView();
  void FlushTicket(int item_id);
  void FlushScores(const DailyActStatus& status);
  void OnClickEnter();
  void OnOpenTips();

  std::optional<DailyActShowRow> row_;
  std::array<Handle<BaseCell>, kRewardCells> cells_;
  Alert confirm_;
  Token countdown_;
};

}  // namespace corvanth
