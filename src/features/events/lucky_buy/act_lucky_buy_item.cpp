#include "features/events/lucky_buy/act_lucky_buy_item.h"

#include <algorithm>

#include "engine/nodes/label.h"
#include "features/common/items/base_cell.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/items/item_data.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"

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
  RichText& words = Rich("rich_winner_name");
  if (config == nullptr) {
    words.Set("");
  } else {
    const std::string line =
        Lang("LuckyBuy", "LuckyBuyerList", EscapeMarkup(record.role_name), config->name);
    words.Set(HtmlTool::GetHtml(line, COLOR3B::LIGHT_BROWN));
  }
  FitToWords(words);
}

// A row is as high as its words, and an empty one as high as a line, so that a short win is
// followed by the next without a gap.
void LuckyBuyerItemRender::FitToWords(RichText& words) {
  const float line = LineHeight(words.Style());
  const float height = std::max(words.TextSize().height, line) + kRowMargin;
  Node& row = GetNode("ph_winner_item");
  row.SetContentSize({row.ContentSize().width, height});
  Arrange("ph_winner_item");
  SetContentSize(row.ContentSize());
}

}  // namespace corvanth
