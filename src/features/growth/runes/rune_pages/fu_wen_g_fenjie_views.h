#pragma once

#include <vector>

#include "base/handle.h"
#include "base/token.h"
#include "features/growth/runes/rune_pages/fu_wen_g_data.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class FuWenQuality;

// Decomposes bag runes into marrow: one toggle per quality marks every rune of it, and one
// button decomposes all that are marked.
class FuWenGFenJieView : public XuiBaseView {
 public:
  explicit FuWenGFenJieView(FuWenGData& data);
  ~FuWenGFenJieView() override;

  void FlushGetScore();
  void OnClickAutoFenJie();
  // A toggle was tapped: its selection flips and the runes of its quality follow it.
  void ClickHandler(int quality);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void ReleaseCallBack() override;
  void SetfenjieData();
  void SendFenJie();

  FuWenGData& data_;
  Handle<BaseGrid<FuWenQuality>> fenjie_;
  std::vector<FuWenGBagRecord> fenjie_list_;
  Token fenjie_window_;
};

// The bag runes of one quality, each with a check that marks it alone.
class FuWenGFenJieInfoView : public XuiBaseView {
 public:
  explicit FuWenGFenJieInfoView(FuWenGData& data);
  ~FuWenGFenJieInfoView() override;

  void SetInfo(int quality) { quality_ = quality; }
  void SetFenJieData();
  bool IsFenJieList() const { return static_cast<bool>(fenjie_list_); }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void ReleaseCallBack() override { fenjie_list_ = nullptr; }
  void OnCheckFenJie(const FuWenGBagRecord& record);

  FuWenGData& data_;
  int quality_ = 0;
  Handle<GridScroll<FuWenGBagRecord>> fenjie_list_;
};

}  // namespace corvanth
