#pragma once

#include "features/common/items/base_cell.h"
#include "features/inventory/seals/seal_data.h"
#include "ui/controls/progress_bar.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class NumberBar;

// A worn seal in the strengthening window's list.
class ShengHunStrengthItemRender : public BaseRender<Seal> {
 private:
  void CreateChild() override;
  void OnFlush() override;

  Handle<BaseCell> cell_;
};

// Raises a worn seal's level, once or for as long as the score lasts.
class ShengYinStrength : public XuiBaseView {
 public:
  ShengYinStrength();

 private:
  void LoadCallBack(int, int) override;
  void OnFlush(const FlushRequests&, int) override;
  void CloseCallBack(CloseReason) override { one_key_.Reset(); }

  void ShowSeal(const Seal& seal);
  void ShowAttrs(const Seal& seal);
  void OnClickOneKey();
  void StepOneKey();

  const SealData& data_ = SealData::Instance();
  // A part and not a row, because the rows shift when a seal is put on.
  int part_ = 0;
  Token one_key_;
  Handle<ListView<ShengHunStrengthItemRender>> list_;
  Handle<BaseCell> cell_;
  Handle<NumberBar> chosen_level_;
  Handle<NumberBar> level_now_;
  Handle<NumberBar> level_next_;
  Handle<ProgressBar> progress_;
};

}  // namespace corvanth
