#pragma once

#include <array>
#include <optional>

#include "features/growth/equip_zhuling/zhuling_renders.h"
#include "protocol/game_enum.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class EquipZhulingView;

// The spirit tab: the worn parts, the weapon first; the chosen part's slots and the attributes
// that its spirits give. A slot leads to the spirit bag.
class ZhulingSpiritPage : public TabPage {
 public:
  explicit ZhulingSpiritPage(EquipZhulingView& pages);
  ~ZhulingSpiritPage() override;

  std::optional<int> SelectedPart() const;

 private:
  static constexpr int kAttrLines = 8;

  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;
  void ApplySelection(const ZhulingPart& part);

  EquipZhulingView& pages_;
  // -1 makes the next selection redraw, even of the same part.
  std::optional<int> equip_select_index_;
  Handle<ListView<EquipZhuLingListItem>> equip_zhuling_list_;
  Handle<BaseCell> zhuling_icon_item_;
  std::array<Handle<EquipZhuLingItemRender>, GameEnum::EQUIP_ZHULING_PART_MAX_SLOT_NUM>
      zhuling_render_;
};

}  // namespace corvanth
