#pragma once

#include <cstdint>
#include <vector>

#include "framework/tables/table.h"
#include "protocol/common_struct.h"

namespace corvanth {

// ---- friendblessconfig_auto: blessing friends ----

struct FriendBlessOtherRow {
  int min_rolelevel_limit = 0;
  int max_rolelevel_limit = 0;
  int max_bless_daytimes = 0;
  int max_beblessed_daytimes = 0;
  int64_t bless_exp = 0;
  int64_t be_blessed_exp = 0;
  int64_t bless_bind_gold = 0;
  FIELDS(min_rolelevel_limit, max_rolelevel_limit, max_bless_daytimes, max_beblessed_daytimes,
         bless_exp, be_blessed_exp, bless_bind_gold)

  Result<> AfterRead() const;
};

// The experience that a blessing gives at a role level, to each side.
struct FriendBlessExpRow {
  int role_level = 0;
  int64_t bless_reward_exp = 0;
  int64_t be_bless_reward_exp = 0;
  FIELDS(role_level, bless_reward_exp, be_bless_reward_exp)

  Result<> AfterRead() const;
};

// A role level of the blessing list.
struct FriendBlessLevelRow {
  int role_level = 0;
  FIELDS(role_level)

  Result<> AfterRead() const;
};

// A gift, priced in coin or gold.
struct FriendGiftRow {
  int id = 0;
  int64_t gift_cost_coin = 0;
  int64_t gift_cost_gold = 0;
  ItemDataWrapper gift;
  FIELDS(id, gift_cost_coin, gift_cost_gold, gift)

  Result<> AfterRead() const;
};

struct FriendBlessTable {
  static constexpr TableName kTable{"friendblessconfig_auto"};
  FriendBlessOtherRow other;
  std::vector<FriendBlessExpRow> friendbless_exp;  // By role level, from 50.
  std::vector<FriendBlessLevelRow> friendbless;
  std::vector<FriendGiftRow> gift;
  FIELDS(other, friendbless_exp, friendbless, gift)
};

// ---- friendinviteconfig_auto: inviting friends ----

struct FriendInviteOtherRow {
  int invite_num = 0;
  int beinvited_num = 0;
  int rolelevel_limit = 0;
  FIELDS(invite_num, beinvited_num, rolelevel_limit)
};

// A reward step: reached at a role level with enough friends invited.
struct FriendInviteRow {
  int index = 0;
  int need_num = 0;
  int role_level = 0;
  ItemDataWrapper reward_item;
  FIELDS(index, need_num, role_level, reward_item)

  Result<> AfterRead() const;
};

struct FriendInviteTable {
  static constexpr TableName kTable{"friendinviteconfig_auto"};
  FriendInviteOtherRow other;
  std::vector<FriendInviteRow> friendinvite;
  FIELDS(other, friendinvite)
};

}  // namespace corvanth
