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
  void CloseCallBack(CloseReason) override { StopOneKey(); }

  void ShowSeal(const Seal& seal);
  void ShowProgress(const Seal& seal, bool animated);
  void ShowAttrs(const Seal& seal);
  void OnClickOneKey();
  void StepOneKey();
  void StopOneKey();
  void SetOneKeyTitle(std::string_view key);

  const SealData& data_ = SealData::Instance();
  // A part and not a row, because the rows shift when a seal is put on.
  int part_ = 0;
  // The chosen seal as it was last drawn: the buttons raise what the player sees.
  std::optional<Seal> seal_;
  // The one-key loop runs while its button reads "StopUpgrade"; its next step waits here.
  bool is_one_key_on_ = false;
  Token one_key_;
  Handle<ListView<ShengHunStrengthItemRender>> list_;
  Handle<BaseCell> cell_;
  Handle<NumberBar> chosen_level_;
  Handle<NumberBar> level_now_;
  Handle<NumberBar> level_next_;
  Handle<ProgressBar> progress_;
};

}  // namespace corvanth
