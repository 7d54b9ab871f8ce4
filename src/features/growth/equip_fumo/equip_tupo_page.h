#pragma once

#include <array>
#include <memory>
#include <optional>

#include "features/growth/equip_fumo/equip_fumo_data.h"
#include "features/growth/equip_fumo/equip_fumo_renders.h"
#include "ui/controls/alert.h"
#include "ui/controls/number_bar.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

// The breakthrough tab: the chosen part's five values as filling orbs, what the unsaved roll
// would change, their combat power, the cost of a roll by its locks, and the roll, ten-roll, save
// and lock requests.
class EquipTuPoPage : public TabPage {
 public:
  explicit EquipTuPoPage(const EquipFuMoData& data) : data_(data) {}

  std::optional<int> GetEquipTPSelectIndex() const { return equip_select_tupo_index_; }

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack() override;
  void OnFlush(const FlushRequests&) override;

  void PlaceOrbs();
  void OnClickEquipTPHandler(const ItemDataWrapper& item);
  void ShowSaved(int part, const TuPoRecord& record);
  void ShowChanges(const TuPoRecord& record);
  void ShowCosts(int part);
  void SetOrbFill(int position, double fill);
  void SetTuPoButtonEnable(bool enabled);
  void OnClickBtnTuPo() const;
  void OnClickBtnTuPoTen() const;
  void OnClickBtnSave() const;
  void OnClickLock(int position);
  void sendLockReq(int position) const;
  void OnClickBtnTuPoTips() const;

  const EquipFuMoData& data_;
  std::optional<int> equip_select_tupo_index_;
  Handle<ListView<EquipTPListItem>> list_;
  Handle<NumberBar> power_;
  // The visible part of each orb, which grows from the bottom as its value rises.
  std::array<Handle<Node>, EquipFuMoData::NUM_ATTR> orb_windows_;
  // Made at the first tap on a position, kept until the window goes.
  std::unique_ptr<Alert> lock_alert_;
  std::unique_ptr<Alert> unlock_alert_;
};

}  // namespace corvanth
