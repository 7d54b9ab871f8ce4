#pragma once

#include <cstdint>
#include <vector>

#include "base/handle.h"
#include "features/growth/runes/fu_wen_data.h"
#include "player/guide/guide_targets.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

// The decompose tab: every bag rune in a multi-select grid, four colour hooks, what the chosen
// runes give, and their bag indexes sent in batches.
class FuWenDecomposePage : public TabPage {
 public:
  static constexpr int kHooks = 4;
  // From this floor the second colour is chosen by default.
  static constexpr int kSecondHookFloor = 32;

  explicit FuWenDecomposePage(FuWenData& data) : data_(data) {}
  ~FuWenDecomposePage() override;

  // The decompose button, for a tutorial.
  std::optional<GuideTarget> GetGuideUi();

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack() override { ResetHooks(); }
  void OnFlush(const FlushRequests& requests) override;

  void SetFenJieGrid();
  void ResetHooks();
  void ClickHookHandler(int hook);
  bool HookTicked(int hook) const;
  void SetFuWenJingHua();
  void OnClinkFenJieHandler();
  void ShowSent(const std::vector<FuWenBagEntry>& sent);
  static void ShowFenJieEffect(RenderNode& row);
  void FallingStarEffect();
  std::vector<FuWenBagEntry> Selection() const;

  FuWenData& data_;
  Handle<GridScroll<FuWenBagEntry>> fenjie_grid_;
  int64_t rune_jinghua_ = 0;
  int64_t magic_crystal_ = 0;
  Token alert_window_;
};

}  // namespace corvanth
