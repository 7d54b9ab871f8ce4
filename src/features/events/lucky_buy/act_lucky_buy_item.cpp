#include "features/events/lucky_buy/act_lucky_buy_item.h"

#include "features/common/items/base_cell.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/items/item_data.h"
#include "ui/text/markup.h"

namespace corvanth {

void ActLuckyBuyItem::CreateChild() { cell_ = Place<BaseCell>("ph_item"); }

void ActLuckyBuyItem::OnFlush() {
  if (BaseCell* cell = cell_.Get()) cell->SetData(GetData().reward_item);
  Show("img_rare_border", false);
}

// A purchase whose prize is no known item leaves its row empty.
void LuckyBuyerItemRender::OnFlush() {
  const CloudBuyRecord& record = GetData();
  const ItemConfig* config = HasData() ? ItemData::GetItemConfig(record.item_id) : nullptr;
  if (config == nullptr) return Rich("rich_winner_name").Set("");
  const std::string line =
      Lang("LuckyBuy", "LuckyBuyerList", EscapeMarkup(record.role_name), config->name);
  Rich("rich_winner_name").Set(HtmlTool::GetHtml(line, COLOR3B::LIGHT_BROWN));
}

}  // namespace corvanth
