#pragma once

#include <optional>

#include "features/common/items/base_cell.h"
#include "features/growth/equip_fumo/equip_fumo_data.h"
#include "features/growth/equip_fumo/equip_fumo_renders.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

// The enchant tab: the worn parts in enchant order, the chosen part's order, level, base raise and
// the cost of its next level, its order bonuses, and the enchant button.
class EquipFuMoPage : public TabPage {
 public:
  explicit EquipFuMoPage(const EquipFuMoData& data) : data_(data) {}

  std::optional<int> GetEquipFMSelectIndex() const { return equip_select_index_; }

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack() override;
  void OnFlush(const FlushRequests&) override;

  void OnClickEquipFMHandler(const ItemDataWrapper& item);
  void ShowLevels(const FuMoRecord& record);
  void ShowNextLevel(const FuMoLevelUpRow* next);
  void SetButtonEnable(bool enabled);
  void OnClickBtnFuMo() const;
  void OnClickBtnFuMoTips() const;

  const EquipFuMoData& data_;
  std::optional<int> equip_select_index_;
  Handle<ListView<EquipFMListItem>> list_;
  Handle<ListView<EquipFMAttrItem>> attr_list_;
  Handle<BaseCell> cell_;
};

}  // namespace corvanth
