#pragma once

#include "base/handle.h"
#include "features/common/items/base_cell.h"
#include "features/dungeons/hall/copper_dialogs.h"
#include "features/dungeons/hall/pet_fb_rules.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class FuBenPanelData;
class PetFbHall;

// Buys one more entry for gold within the VIP allowance, for the pet dungeon or for the high team
// equipment dungeon.
class PetBuyView : public XuiBaseView {
 public:
  PetBuyView(FuBenPanelData& data, PetFbHall& hall);

  // Set before each opening.
  void SetIsOnce(bool is_once) { is_once_ = is_once; }
  void SetFubenInfo(std::optional<PetFbRules::BuyKind> kind) { kind_ = kind; }
  std::optional<PetFbRules::BuyKind> Kind() const { return kind_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override { Flush(); }
  void CloseCallBack(CloseReason reason) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void OnBuy();

  FuBenPanelData& data_;
  PetFbHall& hall_;
  bool is_once_ = false;
  std::optional<PetFbRules::BuyKind> kind_;
  VipBuyBoxes boxes_;
};

// Sweeps a pet level already won, for sweep items. It stays until a passed result comes.
class PetSaoDangView : public LayerSweepView {
 public:
  PetSaoDangView(FuBenPanelData& data, PetFbHall& hall);

  // A list position of the pet tab; it opens the dialog.
  void SetPetIndex(int position) { OpenAt(position); }
  int GetPetIndex() const { return Position(); }

 private:
  void OnFlush(const FlushRequests& requests, int index) override;
  void OnOk() override;

  FuBenPanelData& data_;
  PetFbHall& hall_;
};

}  // namespace corvanth
