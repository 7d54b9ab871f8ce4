#pragma once

#include <optional>

#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;

// Offers an item that the player lacks, at its shop price. The first kind also turns on buying
// missing materials without asking; the second offers the item to a role that has topped up too
// little for that, with the way to top up beside it.
class QuickBuyView : public XuiBaseView {
 public:
  enum class Kind { kQuickBuy, kNoFirstRecharge };
  static constexpr int kMaxCount = 999;

  explicit QuickBuyView(Kind kind);

  // A count left out starts the offer at one.
  void SetItemId(int item_id, std::optional<int> count = {});
  void SetBodyShowType(int body_show_type) { body_show_type_ = body_show_type; }
  int ItemId() const { return item_id_; }
  int Count() const { return count_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override { Flush(); }
  void OnFlush(const FlushRequests&, int index) override;

  void SetCount(int64_t count);
  void AskCount();
  void Buy();

  Kind kind_;
  int item_id_ = 0;
  int count_ = 1;
  int body_show_type_ = 0;  // The growth line the offer serves; shown by nothing yet.
  BaseCell* cell_ = nullptr;
};

}  // namespace corvanth
