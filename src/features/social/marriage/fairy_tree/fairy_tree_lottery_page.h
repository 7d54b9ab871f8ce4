/*
 * Declares the lottery page, which owns its cells, list and dialog but leaves the chosen draw kind
 * in FairyTreePages, where the tip view can read it as well.
 */
#pragma once

#include <memory>
#include <optional>

#include "base/handle.h"
#include "features/common/items/base_cell.h"
#include "features/social/marriage/fairy_tree/fairy_tree_data.h"
#include "features/social/marriage/fairy_tree/fairy_tree_pages.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class Alert;

// The lottery: the score, one draw or ten, the showcase and what the last draw gave.
class FairyTreeLotteryPage : public TabPage {
 public:
  FairyTreeLotteryPage(FairyTreeData& data, FairyTreePages& view);
  // Defined in the .cpp, since deleting alert_ needs the complete Alert type.
  ~FairyTreeLotteryPage() override;

  void OnClickBtnLottery(LotteryKind kind);

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests&) override;
  void ReleaseCallBack() override;
  void FlushAlertLottery();
  int64_t CostOf(LotteryKind kind) const;

  FairyTreeData& data_;
  FairyTreePages& view_;
  // The kind the dialog was last prepared for; empty until a draw button is first pressed.
  std::optional<LotteryKind> last_lottery_type_;
  Handle<ListView<ItemDataWrapper>> reward_list_;
  Handle<BaseGrid<BaseCell>> show_grid_;
  std::unique_ptr<Alert> alert_;
};

}  // namespace corvanth
