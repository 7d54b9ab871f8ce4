#pragma once

#include <memory>

#include "base/handle.h"
#include "features/growth/runes/fu_wen_data.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class Alert;

// The treasure hunt: the runes a hunt can give at the player's floor, two showcased rare runes,
// one or ten hunts paid with hunt items, gold or the free hunt, and the free hunt's count-down.
class FuWenHuntPage : public TabPage {
 public:
  explicit FuWenHuntPage(FuWenData& data);
  ~FuWenHuntPage() override;

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;
  void ReleaseCallBack() override;

  void FuWenXunBaoDesc();
  void UpDataFuWenXunBaoTime();
  void CompleteFuWenCallBack();
  void OnClinkXunBaoOne();
  void OnClinkXunBaoTen();
  // A gold dialog, made on first use and kept while the page lives.
  void AskGold(std::unique_ptr<Alert>& alert, int missing, int64_t price, bool ten);
  int64_t HuntItems() const;
  double FreeHuntIn() const;

  FuWenData& data_;
  // A tapped rune opens its tip; the grid marks no choice.
  Handle<GridScroll<UnmarkedRender<RuneFetchCfgRow>>> xunbao_scroll_;
  std::unique_ptr<Alert> alert_one_window_;
  std::unique_ptr<Alert> alert_ten_window_;
};

}  // namespace corvanth
