#pragma once

#include "features/inventory/seals/seal_data.h"
#include "features/inventory/seals/seal_render.h"
#include "ui/controls/number_bar.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// The suits of seals: which pieces each has, which of them are worn, and what they give together.
class ShengYinSuitPreview : public XuiBaseView {
 public:
  ShengYinSuitPreview();

 private:
  void LoadCallBack(int, int) override;
  void OnFlush(const FlushRequests&, int) override;

  // 0 for a part that the suit has not.
  int PieceOf(const SealSuitShowRow& suit, int part) const;
  void DrawSuit(RenderNode& row, const SealSuitShowRow& suit) const;
  void DrawBonus(RenderNode& row, const SealAttrRow& bonus) const;

  const SealData& data_ = SealData::Instance();
  SealRing ring_;
  Handle<ListView<SealSuitShowRow>> suits_;
  Handle<ListView<SealAttrRow>> bonuses_;
  Handle<NumberBar> capability_;
};

}  // namespace corvanth
