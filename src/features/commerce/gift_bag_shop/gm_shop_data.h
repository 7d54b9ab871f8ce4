#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/recharge_table.h"
#include "protocol/common_struct.h"

namespace corvanth {

// The paid gift bags of the top-up rewards' table; every package reads this one.
using GmGiftBagTable = RechargeRewardTable;

// The pictures of a bag by its seq: the name on its strip item, the caption over its contents,
// and the item picture that stands for a bag with nothing in it.
struct GmGiftBagLook {
  std::string_view name_picture;
  std::string_view caption_picture;
  int empty_item_picture = 0;
};

// The gift-bag shop's model: the bags for sale and which of them the role has bought, as the
// server's top-up record says.
class GmShopData : public Singleton<GmShopData> {
 public:
  static constexpr const char* kSecondCopyLog = "[GmShopData] Attempt to create singleton twice!";

  static constexpr int kShownContents = 5;

  const std::vector<GmGiftBagRow>& GetGmListView() const { return table_->gm_giftbag; }
  // The price of the bag of that seq; nothing for a seq without a row.
  std::optional<int> GetNeedMoneycgfg(int seq) const;
  // Nothing for a seq outside 1 to 10.
  static std::optional<std::string> GetImgGmshopsmRes(int seq);
  static std::optional<GmGiftBagLook> LookOf(int seq);
  // No bag is bought before the first top-up record.
  static bool IsBought(int seq);
  // The item picture of a bag on its strip: an inner gift's icon, the first content's own, or the
  // table's picture for an empty gift.
  static std::optional<int> StripItemPicture(int seq, int gift_item_id);

 private:
  Table<GmGiftBagTable> table_;
};

}  // namespace corvanth
