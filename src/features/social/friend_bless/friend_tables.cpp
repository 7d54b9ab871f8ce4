/*
 * Checks the blessing and invitation rows, one AfterRead per row type. A check sees its own row
 * alone, so order, gaps or repeats between rows are not tested here.
 */
#include "features/social/friend_bless/friend_tables.h"

#include "framework/tables/row_check.h"

namespace corvanth {

// Equal limits pass: 50 and 50 is accepted, 60 and 50 is refused. A daily limit of 0 is valid.
Result<> FriendBlessOtherRow::AfterRead() const {
  return RowCheck()
      .That(min_rolelevel_limit <= max_rolelevel_limit,
            "min_rolelevel_limit: above max_rolelevel_limit")
      .AtLeast("max_bless_daytimes", max_bless_daytimes, 0)
      .AtLeast("max_beblessed_daytimes", max_beblessed_daytimes, 0)
      .Done();
}

Result<> FriendBlessExpRow::AfterRead() const {
  return RowCheck()
      .AtLeast("role_level", role_level, 1)
      .AtLeast("bless_reward_exp", bless_reward_exp, 0)
      .AtLeast("be_bless_reward_exp", be_bless_reward_exp, 0)
      .Done();
}

Result<> FriendBlessLevelRow::AfterRead() const {
  return RowCheck().AtLeast("role_level", role_level, 1).Done();
}

// Both prices may be 0, but the gift must name an item and hold at least one piece.
Result<> FriendGiftRow::AfterRead() const {
  return RowCheck()
      .AtLeast("gift_cost_coin", gift_cost_coin, 0)
      .AtLeast("gift_cost_gold", gift_cost_gold, 0)
      .That(gift.item_id > 0 && gift.num >= 1, "gift: gives no item")
      .Done();
}

// need_num starts at 1, while index and role_level may be 0.
Result<> FriendInviteRow::AfterRead() const {
  return RowCheck()
      .AtLeast("index", index, 0)
      .AtLeast("need_num", need_num, 1)
      .AtLeast("role_level", role_level, 0)
      .That(reward_item.item_id > 0 && reward_item.num >= 1, "reward_item: gives no item")
      .Done();
}

}  // namespace corvanth
