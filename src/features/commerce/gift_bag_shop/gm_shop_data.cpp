/*
 * Answers what the gift-bag window asks about a bag by its seq: price, pictures and whether it is
 * bought. Prices come from the table, pictures from the fixed list below and the bought mark from
 * the top-up record, so a new bag needs both a row and a look.
 */
#include "features/commerce/gift_bag_shop/gm_shop_data.h"

#include <array>

#include "base/maths.h"
#include "player/items/item_data.h"
#include "player/vip/money_path.h"

namespace corvanth {
namespace {

// By seq from 1.
constexpr std::array<GmGiftBagLook, 10> kLooks = {{
    {"gmshop_name7", "img_gmshopsm_5", 26344},
    {"gmshop_name2", "img_gmshopsm_2", 26348},
    {"gmshop_name3", "img_gmshopsm_3", 26351},
    {"gmshop_name8", "img_gmshopsm_6", 26946},
    {"gmshop_name9", "img_gmshopsm_7", 26978},
    {"gmshop_name10", "img_gmshopsm_8", 26993},
    {"gmshop_name11", "img_gmshopsm_11", 26354},
    {"gmshop_name4", "img_gmshopsm_4", 26332},
    {"gmshop_name6", "img_gmshopsm_9", 65536},
    {"gmshop_name5", "img_gmshopsm_10", 26340},
}};

}  // namespace

// Nothing means there is no such bag, which differs from a bag priced 0.
std::optional<int> GmShopData::GetNeedMoneycgfg(int seq) const {
  const GmGiftBagRow* row = FindBy(table_->gm_giftbag, &GmGiftBagRow::seq, seq);
  if (!row) return std::nullopt;
  return row->money;
}

std::optional<GmGiftBagLook> GmShopData::LookOf(int seq) {
  // Seq 1 is entry 0. Widening before the subtraction keeps even the smallest int from
  // overflowing.
  const GmGiftBagLook* look = At(kLooks, int64_t{seq} - 1);
  if (!look) return std::nullopt;
  return *look;
}

std::optional<std::string> GmShopData::GetImgGmshopsmRes(int seq) {
  const std::optional<GmGiftBagLook> look = LookOf(seq);
  if (!look) return std::nullopt;
  return std::string(look->caption_picture);
}

bool GmShopData::IsBought(int seq) {
  const auto& record = MoneyPath::Record();
  // The seq is the bit number as it stands, without the 1 that LookOf takes off.
  return record.Received() && HasBit(record->chongzhi_gmgiftbag_buy_flag, seq);
}

std::optional<int> GmShopData::StripItemPicture(int seq, int gift_item_id) {
  const std::vector<ItemDataWrapper> contents = ItemData::GetItemListInGift(gift_item_id);
  if (contents.empty()) {
    const std::optional<GmGiftBagLook> look = LookOf(seq);
    if (!look) return std::nullopt;
    return look->empty_item_picture;
  }
  const int first = contents.front().item_id;
  const ItemConfig* config = ItemData::GetItemConfig(first);
  // A gift inside the gift is drawn by its icon id. Other contents, and those without a
  // configuration, use the item id itself as the picture.
  if (config && config->big_type == GameEnum::ITEM_BIGTYPE_GIF) return config->icon_id;
  return first;
}

}  // namespace corvanth
