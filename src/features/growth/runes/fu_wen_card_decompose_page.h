#pragma once

#include <cstdint>
#include <vector>

#include "base/handle.h"
#include "features/growth/runes/fu_wen_data.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

// Runes decomposed from the card window: the rune bag in a multi-select grid, four colour hooks,
// the essence the pick yields, and the chosen bag indexes sent in batches.
class CardDecomposePage : public TabPage {
 public:
  static constexpr int kHooks = 4;
  // From this floor the second colour is ticked by default.
  static constexpr int kSecondHookFloor = 32;
  // Here type 17 reads as a plain value.
  static constexpr int kPlainRateType = 17;

  explicit CardDecomposePage(FuWenData& data) : data_(data) {}
  ~CardDecomposePage() override;

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack() override { SetFenJieGrid(); }
  void OnFlush(const FlushRequests& requests) override;
  void ReleaseCallBack() override;

  void FlushRuneItem(RenderNode& row, const FuWenBagEntry& entry) const;
  void SetFenJieGrid();
  void ResetHooks(bool auto_ticks);
  void ClickHookHandler(int hook);
  bool HookTicked(int hook) const;
  void SelectFenJieItemCallBack();
  int64_t SetFuWenJingHua() const;
  void OnClinkFenJieHandler();
  // Bursts on the cells of the runes being sent.
  void PlayDecomposeEffects();
  // Five stars from the grid into the orb. Unlike the rune window's tab, this page plays none after
  // it sends, and nothing else calls it.
  void FallingStarEffect();
  std::vector<FuWenBagEntry> Selection() const;

  FuWenData& data_;
  Handle<GridScroll<FuWenBagEntry>> fenjie_grid_;
  int64_t rune_jinghua_ = 0;
  Token alert_window_;
};

}  // namespace corvanth
