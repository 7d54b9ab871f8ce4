#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/fields.h"
#include "framework/tables/table.h"
#include "protocol/common_struct.h"
#include "protocol/marry_halo.h"

namespace corvanth {

// The limits and prices of marriage; one row.
struct MarryOtherRow {
  int marry_limit_level = 0;
  int marry_limit_intimacy = 0;
  int fb_free_times_limit = 0;
  int fb_buy_times_limit = 0;
  int fb_buy_times_gold_cost = 0;
  int64_t divorce_coin_cost = 0;
  int divorce_qingyuan_dec = 0;
  int divorce_intimacy_dec = 0;
  int wedding_buy_guest_price = 0;
  int couple_dianchun_free_count = 0;
  int vip_dian_chun_count = 0;
  int dian_chun_use_gold = 0;
  int change_life_use_gold = 0;
  int gather_rb_id = 0;
  FIELDS(marry_limit_level, marry_limit_intimacy, fb_free_times_limit, fb_buy_times_limit,
         fb_buy_times_gold_cost, divorce_coin_cost, divorce_qingyuan_dec, divorce_intimacy_dec,
         wedding_buy_guest_price, couple_dianchun_free_count, vip_dian_chun_count,
         dian_chun_use_gold, change_life_use_gold, gather_rb_id)
};

// A kind of marriage, as the propose list offers it. Its price is `need_gold` when that is above
// 0, else `need_gold_bind` in bound gold; an item id of 0 shows no cell.
struct MarryTypeRow {
  int marry_type = 0;
  int need_gold = 0;
  int need_gold_bind = 0;
  int item_id_1 = 0;
  int item_id_2 = 0;
  int item_id_3 = 0;
  ItemDataWrapper reward_item;
  int title_item_id = 0;
  int wedding_times = 0;
  FIELDS(marry_type, need_gold, need_gold_bind, item_id_1, item_id_2, item_id_3, reward_item,
         title_item_id, wedding_times)
};

struct WeddingBlessingRow {
  int blessing_type = 0;
  int seq = 0;
  int param = 0;
  FIELDS(blessing_type, seq, param)
};

// A wedding slot of the day; the times are HHMM.
struct WeddingSlotRow {
  int seq = 0;         // From 0; also the slot's bit in the booked-slots word.
  int apply_time = 0;  // The last moment to book it.
  int begin_time = 0;
  int end_time = 0;
  FIELDS(seq, apply_time, begin_time, end_time)
};

struct WeddingLivenessRow {
  int liveness_var = 0;
  int every_turn_gather_limit = 0;
  FIELDS(liveness_var, every_turn_gather_limit)
};

struct HunyanRow {
  std::vector<ItemDataWrapper> wedding_owner_reward;
  int gather_id = 0;   // The banquet's food.
  int gather_max = 0;  // Food gathers allowed to a guest.
  FIELDS(wedding_owner_reward, gather_id, gather_max)
};

// A couple title. `baby_limit` 2 asks for no baby; 0 or 1 for baby `baby_id` of that type.
struct LoverTitleRow {
  int index = 0;
  int baby_limit = 2;
  int baby_id = 0;
  int need_equip_level = 0;
  int need_intimacy = 0;
  int title_show = 0;
  FIELDS(index, baby_limit, baby_id, need_equip_level, need_intimacy, title_show)
};

// The marriage sheets of proposal, booking and the banquet.
struct MarryTable {
  static constexpr TableName kTable{.name = "qingyuanconfig_auto", .partial = true};
  std::vector<MarryOtherRow> other;  // One row; none when the sheet lacks it.
  std::vector<MarryTypeRow> marry_cfg;
  std::vector<WeddingBlessingRow> wedding_blessing;
  std::vector<WeddingSlotRow> wedding_yuyue_time;
  std::vector<WeddingLivenessRow> wedding_liveness;
  HunyanRow hunyan_cfg;
  std::vector<LoverTitleRow> lover_title;
  std::vector<CoupleHaloRow> couple_halo;
  FIELDS(other, marry_cfg, wedding_blessing, wedding_yuyue_time, wedding_liveness, hunyan_cfg,
         lover_title, couple_halo)

  // The row of limits and prices; all 0 when the sheet has none.
  const MarryOtherRow& OtherRow() const {
    static const MarryOtherRow kNone;
    return other.empty() ? kNone : other.front();
  }
};

// A friendship level with its team bonus, from its `intimacy` up to the next level's.
struct IntimacyLevelRow {
  int buff_level = 0;
  std::string buff_name;
  int intimacy = 0;
  int gongji = 0;
  int maxhp = 0;
  int kill_monster_per_exp = 0;  // Per cent.
  FIELDS(buff_level, buff_name, intimacy, gongji, maxhp, kill_monster_per_exp)
};

// A level of friendship and the intimacy it needs.
struct FriendshipLevelRow {
  int level = 1;
  int need_intimacy = 0;
  FIELDS(level, need_intimacy)
};

struct FriendBlessRow {
  int friend_bless_max_count = 0;
  int friend_bless_reward_max_count = 0;
  int friend_bless_reward_tili = 0;
  FIELDS(friend_bless_max_count, friend_bless_reward_max_count, friend_bless_reward_tili)
};

struct FriendTable {
  static constexpr TableName kTable{"friendcfg_auto"};
  std::vector<FriendshipLevelRow> intimacy;
  FriendBlessRow bless;
  std::vector<IntimacyLevelRow> team_intimacy_buff;
  FIELDS(intimacy, bless, team_intimacy_buff)
};

}  // namespace corvanth
