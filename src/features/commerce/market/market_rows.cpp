#include "features/commerce/market/market_rows.h"

#include "features/commerce/market/market_data.h"
#include "features/common/items/base_cell.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/items/equip_data.h"
#include "player/items/item_data.h"
#include "protocol/game_enum.h"

namespace corvanth {
namespace {

constexpr float kCellScale = 0.9F;
// The warm brown an equipment listing's score is written in.
constexpr const char* kScoreColor = "853d07";

}  // namespace

// The score is the equipment's own capability. Rebirth equipment, whose random attributes would
// add their capability and their own scores to it, does not exist in this game, so those terms
// are always nothing here.
std::string MarketListingRender::ScoreText(const ItemDataWrapper& item) {
  return Lang("Market", "PingFen", kScoreColor, EquipData::GetEquipCapability(item));
}

void MarketListingRender::CreateChild() {
  cell_ = &Place<BaseCell>("ph_cell");
  cell_->SetScale(kCellScale);
  cell_->SetEventEnabled(false);
}

void MarketListingRender::OnFlush() {
  const SaleItem& listing = GetData();
  cell_->SetData(listing.item);
  for (const char* picture : {"img_unit_price", "img_total_price"})
    Image(picture).SetPicture(MarketData::GetPriceImgPath(listing.price_type));
  Text("lbl_unit_price").Set(MarketData::PriceText(listing, MarketData::UnitPrice(listing)));
  Text("lbl_total_price").Set(MarketData::PriceText(listing, listing.gold_price));
  Text("lbl_seller").Set(listing.seller_name);
  Image("img_password").SetVisible(IsSearchResult() && listing.is_need_password == 1);
  const ItemConfig* config = ItemData::GetItemConfig(listing.item.item_id);
  if (config == nullptr) return;
  Text("lbl_name").Set(config->name, ITEM_COLOR[config->color]);
  const bool is_equipment = config->big_type == GameEnum::ITEM_BIGTYPE_EQUIPMENT;
  Text("lbl_order").Set(is_equipment ? Lang("Common", "Jie", config->order) : "");
  if (IsSearchResult()) Rich("rich_score").Set(is_equipment ? ScoreText(listing.item) : "");
}

}  // namespace corvanth
