#include "features/common/tips/tips_ctrl.h"

#include "features/common/tips/item_links.h"
#include "features/common/tips/item_sections.h"
#include "player/items/equip_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/knapsack.h"
#include "ui/windows/tour.h"

namespace corvanth {

TipsCtrl::TipsCtrl() {
  AddStandardTipSections(scope_);
  AddItemLinkTags(scope_);
  scope_ += Tour::Add(item_tip_, [] {
    const ItemGrids& worn = EquipData::Instance().GetDataList();
    OpenItem(worn.empty() ? ItemDataWrapper{COMMON_CONSTS::OpenBagItemId} : worn.begin()->second);
  });
}

void TipsCtrl::OpenItem(const ItemDataWrapper& item, ItemTipOrigin origin,
                        std::vector<ItemTipButton> extra_buttons) {
  const TipItem tip{item, ItemData::GetItemConfig(item.item_id), origin};
  if (!tip.config || ItemTipParts::Instance().own_tips.Any(tip)) return;
  Instance().item_tip_.SetData(tip, std::move(extra_buttons));
}

void TipsCtrl::OpenPanelByName(std::string_view route, std::optional<int> item_id) {
  FunOpen::Instance().OpenViewNameByCfg(route, item_id);
}

REGISTER_CONTROLLER(TipsCtrl);

}  // namespace corvanth
