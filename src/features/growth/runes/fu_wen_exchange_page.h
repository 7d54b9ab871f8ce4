#pragma once

#include "base/handle.h"
#include "features/growth/runes/fu_wen_data.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

// The exchange tab: runes bought with rune fragments, each locked until its tower floor.
class FuWenExchangePage : public TabPage {
 public:
  explicit FuWenExchangePage(FuWenData& data) : data_(data) {}
  ~FuWenExchangePage() override;

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;
  void DrawRow(RenderNode& row, const RuneFetchCfgRow& rune) const;

  FuWenData& data_;
  Handle<GridScroll<RuneFetchCfgRow>> grid_;
};

}  // namespace corvanth
