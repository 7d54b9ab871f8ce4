#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/common_struct.h"
#include "protocol/game_enum.h"

// The rows of the item tables, which the client and the server read alike.

namespace corvanth {

inline constexpr int kAnyProf = 5;
inline constexpr int kAnySex = 2;

// The numbered content slots of a gift.
struct GiftSlots {
  int item_num = 0;
  int is_check_prof = 0;  // The first four slots are one for each profession.
  std::vector<int> item_ids;
  std::vector<int64_t> item_nums;
  std::vector<int> item_binds;

  // Counted from 0. Its id and count are 0 when the slot is not filled.
  ItemDataWrapper Slot(int slot) const;
  // The filled slots that a role of this base profession receives.
  std::vector<ItemDataWrapper> ContentsFor(int base_prof) const;
};

// One item. All tables have the same columns, and each fills those that its kind needs.
struct ItemConfig : GiftSlots {
  int id = 0;
  int big_type = GameEnum::ITEM_BIGTYPE_OTHER;  // Set from the table that holds the row.
  std::string name;
  std::string description;
  std::string get_msg;
  std::string use_msg;
  int color = 0;
  int icon_id = 0;  // 0 for none.
  int drop_icon = 0;
  int is_rare = 0;  // 3 counts as equipment on the ground.
  int sub_type = 0;
  int search_type = 0;  // The market's category.
  int order = 0;

  int limit_level = 0;
  int limit_prof = kAnyProf;
  int limit_sex = kAnySex;
  int isbind = 0;
  int pile_limit = 1;
  int64_t time_length = 0;  // Seconds until it expires; 0 for never.
  int64_t sellprice = 0;
  int64_t recyclget = 0;

  int use_type = 0;  // An ItemUseType.
  int64_t param1 = 0;
  int64_t param2 = 0;
  int colddown_id = 0;  // 0 for none.
  double client_colddown = 0;
  int choose_use = 0;    // The quick-use window offers it.
  int click_use = 0;     // 1: one at a time. 2: the whole stack.
  int is_tip_use = 0;    // Gaining it prompts the player to use it.
  int use_daytimes = 0;  // 0 for no limit.
  int64_t need_gold = 0;
  std::string open_panel;  // A route.
  std::string get_way;     // Where it comes from: source ids, joined by ",".

  int star_describe = 0;  // 1: the contents are in the star-gift table.
  int is_remind_open = 0;
  int ignore_num = 0;
  int max_open_num = 0;  // 1: the player chooses one of the contents.

  int64_t regular_score = 0;
  int64_t max_hp = 0;
  int64_t gong_ji = 0;
  int64_t fang_yu = 0;
  int64_t po_jia = 0;
  int64_t ming_zhong = 0;
  int64_t shan_bi = 0;
  int64_t bao_ji = 0;
  int64_t jian_ren = 0;

  static constexpr ColumnName kColumns[] = {{"item_ids", "item_%d_id", 1},
                                            {"item_nums", "item_%d_num", 1},
                                            {"item_binds", "is_bind_%d", 1}};
  FIELDS(id, name, description, get_msg, use_msg, color, icon_id, drop_icon, is_rare, sub_type,
         search_type, order, limit_level, limit_prof, limit_sex, isbind, pile_limit, time_length,
         sellprice, recyclget, use_type, param1, param2, colddown_id, client_colddown, choose_use,
         click_use, is_tip_use, use_daytimes, need_gold, open_panel, get_way, star_describe,
         is_remind_open, ignore_num, max_open_num, item_num, is_check_prof, item_ids, item_nums,
         item_binds, regular_score, max_hp, gong_ji, fang_yu, po_jia, ming_zhong, shan_bi, bao_ji,
         jian_ren)

  bool IsEquipment() const { return big_type == GameEnum::ITEM_BIGTYPE_EQUIPMENT; }
  bool SuitsProf(int base_prof) const { return limit_prof == kAnyProf || limit_prof == base_prof; }
  Attribute Attributes() const;
};

// What using a consumable does. A feature that adds a kind gives it the next number.
namespace ItemUseType {
inline constexpr int kGrant = 1;     // param1 of the virtual item param2: money, experience.
inline constexpr int kHeal = 2;      // param1 percent of the hit points.
inline constexpr int kVipCard = 3;   // param1 days, and at least level param2.
inline constexpr int kCallBoss = 4;  // Calls the boss of the item's bracket, owned by the caller.
inline constexpr int kExpTonic = 5;  // Kills give param1 percent more experience for param2 s.
inline constexpr int kOfflineRest = 6;  // Adds param1 s of offline rest, up to the cap.
inline constexpr int kLeapPill = 7;     // Raises growth line param2 from star param1 - 1.
inline constexpr int kAwakenImage = 8;  // Awakens the growth line's special image that it seals.
inline constexpr int kWeddingBlessing = 9;  // Blesses the couple of the banquet the role stands in.
inline constexpr int kInnerEnergy = 10;  // Adds param1 inner energy for the study of the classics.
inline constexpr int kBabyCradleCard = 11;  // Wakes the couple's baby that param1 names.
inline constexpr int kRuneCasket = 12;      // param1 runes from the hunt and param2 magic crystals.
inline constexpr int kEssenceCasket = 13;   // param1 essence runes and param2 magic crystals.
}  // namespace ItemUseType

struct ItemTable {
  std::map<int, ItemConfig> rows;
};

// The item table that holds each kind of item; the virtual one holds every other kind.
constexpr std::string_view ItemTableFileOf(int big_type) {
  switch (big_type) {
    case GameEnum::ITEM_BIGTYPE_EQUIPMENT:
      return "equipment_auto";
    case GameEnum::ITEM_BIGTYPE_EXPENSE:
      return "expense_auto";
    case GameEnum::ITEM_BIGTYPE_GIF:
      return "gift_auto";
    case GameEnum::ITEM_BIGTYPE_OTHER:
      return "other_auto";
    default:
      return "virtual_auto";
  }
}

template <int kBigType>
struct ItemTableOf : ItemTable {
  static constexpr std::string_view kFile = ItemTableFileOf(kBigType);

  FIELDS(rows)

  Result<> AfterRead() {
    for (auto& [id, row] : rows) {
      row.id = id;
      row.big_type = kBigType;
    }
    return {};
  }
};

// A gift whose equipment comes with stars.
struct StarGiftRow : GiftSlots {
  int id = 0;
  std::vector<int> stars;

  static constexpr ColumnName kColumns[] = {{"item_ids", "item_%d_id", 1},
                                            {"item_nums", "item_%d_num", 1},
                                            {"item_binds", "is_bind_%d", 1},
                                            {"stars", "star_%d", 1}};
  FIELDS(id, item_num, is_check_prof, item_ids, item_nums, item_binds, stars)

  // The pieces that are for other professions are left out.
  std::vector<ItemDataWrapper> StarContentsFor(
      int base_prof, const std::function<const ItemConfig*(int)>& find_item) const;
};

// Where equipment of a sub type is worn; -1 when it has no part.
int EquipIndexOfType(int sub_type);

}  // namespace corvanth
