#pragma once

#include <optional>
#include <string_view>

#include "base/token.h"
#include "framework/constants/tab_index.h"
#include "protocol/equip_zhuling.h"
#include "protocol/equip_zhuling_rows.h"
#include "ui/windows/flush_requests.h"

namespace corvanth {

class ZhulingSpiritPage;
class ZhulingComposePage;

// The spirit tabs of the forging window, as the side windows see them: the part that the spirit
// tab has chosen, and the synthesis tab's recipe and material cells. The pages come and go with
// the window's nodes, and until they are built there is nothing to see.
class EquipZhulingView {
 public:
  static constexpr int kSpiritTab = TabIndex::TabOf(TabIndex::equipment_zhuling_zb);
  static constexpr int kSuitTab = TabIndex::TabOf(TabIndex::equipment_zhuling_jh);
  static constexpr int kComposeTab = TabIndex::TabOf(TabIndex::equipment_zhuling_hc);

  // Plugs the three tabs into the forging window, until the token ends.
  Token AddPages();

  // A redraw of one of the tabs, merged and carried out while that tab is shown.
  static void Flush(int tab, std::string_view key = kFlushAll);

  // Opens the forging window on one of the tabs.
  static void OpenTab(int tab);

  // The part chosen on the spirit tab.
  std::optional<int> GetZhuLiungSelectIndex() const;
  // The recipe chosen on the synthesis tab.
  std::optional<ZhulingComposeRow> GetEquipZhuGetSelectItem() const;
  // The bag grids of the spirits in the material cells; nothing before the tab is built.
  std::optional<std::vector<int>> GetEquipZhuGetStuffCellList() const;
  // The candidate list's choice goes into material cell `cell` (from 0).
  void PutMaterial(int cell, const ZhulingSpirit& spirit) const;

 private:
  friend class ZhulingSpiritPage;
  friend class ZhulingComposePage;

  ZhulingSpiritPage* spirit_page_ = nullptr;
  ZhulingComposePage* compose_page_ = nullptr;
};

}  // namespace corvanth
