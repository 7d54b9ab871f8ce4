/*
 * Keeps the card state last sent by the server and works out from it, with the sheet, the rows,
 * attributes, powers and red dots that the card pages show. The full info has to arrive first;
 * single changes are then written into it. Many queries scan upgrade_star, which holds a row per
 * card and star level, and keep the row whose level equals the card's star. The selection fields
 * are shared by the pages, so queries that take no book or suit depend on what a page last wrote
 * there.
 */
#include "features/growth/achievement/card_collection_data.h"

#include <algorithm>
#include <set>

#include "base/log.h"
#include "base/maths.h"
#include "framework/util/common_data_manager.h"
#include "player/items/item_data.h"

namespace corvanth {
namespace {

// Shares in the sheet are in ten-thousandths: a per_add of 2500 is 0.25.
constexpr double kTenThousand = 10000;
constexpr int kNotActive = HeShenLuoShuLimits::kNotActive;

// Gives null for a missing key, where operator[] would insert one. The pointer leads into the map,
// so it must not be kept past a change that replaces the map.
template <typename Map, typename Key>
const typename Map::mapped_type* Find(const Map& map, const Key& key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

}  // namespace

void CardCollectionState::SetHeShenLuoShuAllInfo(const SCHeShenLuoShuAllInfo& info) {
  all_info_ = info;
  received_ = true;
}

bool CardCollectionState::SetHeShenLuoShuChangeInfo(const SCHeShenLuoShuChangeInfo& change) {
  // Book and suit have to be known before the writes below, because operator[] would create them
  // from a bad message. Before the full info nothing counts as known.
  const auto* book = received_ ? Find(all_info_.data, change.param1) : nullptr;
  const bool known = book && book->contains(change.param2);
  if (!known || change.param3 < 0 || change.param3 >= kSlots) {
    WarningLog("card change ignored: book %d, suit %d, slot %d", change.param1, change.param2,
               change.param3);
    return false;
  }
  // Values out of range are pulled in, not refused: a star above kTopStar is stored as kTopStar, a
  // negative experience as 0.
  all_info_.data[change.param1][change.param2][change.param3] =
      std::clamp(change.param4, kNotActive, kTopStar);
  all_info_.upgrade_data[change.param1][change.param2] = {
      .level = std::clamp(change.param5, 0, kMaxLevel), .exp = std::max<int64_t>(change.param6, 0)};
  return true;
}

// Gives the sheet's own numbers, book first. open_index wants the suit first and 1 added: {0, 2,
// 4} from here is {3, 1, 5} there.
std::optional<std::tuple<int, int, int>> CardCollectionState::FindCard(int item_id) const {
  for (const HeShenStarRow& row : table_->upgrade_star) {
    if (row.item_id == item_id) return std::tuple{row.type, row.seq, row.index};
  }
  return std::nullopt;
}

// No value means that the server named no such slot; a known card not yet activated has the value
// kNotActive. The dot rules treat the two differently.
std::optional<int> CardCollectionState::Star(int type, int seq, int index) const {
  const auto* book = Find(all_info_.data, type);
  const auto* suit = book ? Find(*book, seq) : nullptr;
  const int* star = suit ? Find(*suit, index) : nullptr;
  return star ? std::optional<int>(*star) : std::nullopt;
}

std::optional<HeShenLuoShuUpgrade> CardCollectionState::Upgrade(int type, int seq) const {
  const auto* book = Find(all_info_.upgrade_data, type);
  const HeShenLuoShuUpgrade* record = book ? Find(*book, seq) : nullptr;
  return record ? std::optional(*record) : std::nullopt;
}

// An empty optional equals no number, so without a selection no row matches.
bool CardCollectionState::IsSelected(const HeShenStarRow& row) const {
  return select_type == row.type && select_seq == row.seq;
}

int CardCollectionState::GettHeShenLuoShuActiveNum() const {
  if (!select_type || !select_seq) return 0;
  const auto* book = Find(all_info_.data, *select_type);
  const auto* suit = book ? Find(*book, *select_seq) : nullptr;
  if (!suit) return 0;
  // A card at 0 stars is already activated and counts.
  return static_cast<int>(
      std::count_if(suit->begin(), suit->end(), [](const auto& slot) { return slot.second >= 0; }));
}

std::vector<HeShenStarRow> CardCollectionState::GetHeShenLuoShuAllDataByTypeAndSeq(
    bool next) const {
  std::vector<HeShenStarRow> list;
  for (const HeShenStarRow& row : table_->upgrade_star) {
    // Only the suit's sixteen slots hold cards.
    if (!IsSelected(row) || row.index < 0 || row.index >= kSlots) continue;
    const int star = Star(row.type, row.seq, row.index).value_or(kNotActive);
    // A card at 3 stars gives its 3-star row, or its 4-star row for next. At the top both give the
    // top row, so the card stays in the list.
    if (row.star_level == std::min(star + (next ? 1 : 0), kTopStar)) list.push_back(row);
  }
  return list;
}

std::vector<HeShenStarRow> CardCollectionState::GetHeShenLuoShuAllUpgradeDataByTypeAndSeq() const {
  std::vector<HeShenStarRow> list;
  for (const HeShenStarRow& row : table_->upgrade_star) {
    if (IsSelected(row) && row.star_level == kTopStar &&
        Star(row.type, row.seq, row.index) == kTopStar) {
      list.push_back(row);
    }
  }
  return list;
}

// Unlike the list above, this gives no value past the top star, which tells the caller that there
// is no next one. A level in range without a row gives the untouched starting sum.
std::optional<Attribute> CardCollectionState::GetHeShenLuoShuSingleAttr(int index,
                                                                        bool next) const {
  if (!select_type || !select_seq) return std::nullopt;
  const int star = Star(*select_type, *select_seq, index).value_or(kNotActive) + (next ? 1 : 0);
  if (star > table_->other.max_star_level) return std::nullopt;
  Attribute sum;
  for (const HeShenStarRow& row : table_->upgrade_star) {
    if (IsSelected(row) && row.index == index && row.star_level == star) {
      sum = CommonDataManager::AddAttributeAttr(sum, CommonDataManager::GetAttributteByClass(row));
    }
  }
  return sum;
}

std::pair<const HeShenSuitAttrRow*, const HeShenSuitAttrRow*>
CardCollectionState::GetHeShenLuoShuSuitAttrCfg(int active) const {
  // Counts on the sheet listing a suit's tiers by rising suit_num. With tiers of 4, 8 and 12
  // cards, 9 active cards give {8, 12}, 3 give {none, 4} and 12 give {12, none}.
  std::vector<const HeShenSuitAttrRow*> tiers;
  for (const HeShenSuitAttrRow& row : table_->suite_attr) {
    if (select_type == row.type && select_seq == row.seq) tiers.push_back(&row);
  }
  if (tiers.empty()) return {nullptr, nullptr};
  for (size_t i = tiers.size(); i-- > 0;) {
    if (tiers[i]->suit_num <= active) {
      return {tiers[i], i + 1 < tiers.size() ? tiers[i + 1] : nullptr};
    }
  }
  return {nullptr, tiers.front()};
}

// The tier that the activated cards reach, the same one the tier panel names as current. Taking
// the first tier reached in sheet order instead would hold the totals at the lowest tier however
// many cards are activated, and show a bonus the tier panel says was passed long ago.
const HeShenSuitAttrRow* CardCollectionState::GetHeShenLuoShuSuitAttrList() const {
  return GetHeShenLuoShuSuitAttrCfg(GettHeShenLuoShuActiveNum()).first;
}

// That tier's bonus plus every card at its current star.
Attribute CardCollectionState::GetHeShenLuoShuSuitAttr() const {
  Attribute sum = CommonDataManager::GetAttributteByClass(GetHeShenLuoShuSuitAttrList());
  for (const HeShenStarRow& row : table_->upgrade_star) {
    if (row.seq == select_seq && Star(row.type, row.seq, row.index) == row.star_level) {
      sum = CommonDataManager::AddAttributeAttr(sum, CommonDataManager::GetAttributteByClass(row));
    }
  }
  return sum;
}

std::vector<HeShenStarRow> CardCollectionState::GetHeShenLuoShuTotalData() const {
  std::vector<HeShenStarRow> rows;
  for (const HeShenStarRow& row : table_->upgrade_star) {
    // A slot that the server did not name has no star to compare, so it adds no row.
    if (Star(row.type, row.seq, row.index) == row.star_level) rows.push_back(row);
  }
  return rows;
}

Attribute CardCollectionState::GetHeShenLuoShuTotalAttr() const {
  Attribute sum;
  for (const HeShenStarRow& row : GetHeShenLuoShuTotalData()) {
    sum = CommonDataManager::AddAttributeAttr(sum, CommonDataManager::GetAttributteByClass(row));
  }
  return sum;
}

std::vector<const HeShenUpgradeRow*> CardCollectionState::GetHeShenLuoShuSingleMaxUpgradeData()
    const {
  std::vector<const HeShenUpgradeRow*> rows;
  for (const HeShenUpgradeRow& row : table_->shenhua_add) {
    if (select_type == row.type && select_seq == row.seq) rows.push_back(&row);
  }
  return rows;
}

std::optional<std::pair<double, int64_t>> CardCollectionState::GetHeShenLuoShuNextUpgradeData(
    bool next) const {
  if (!select_type || !select_seq) return std::nullopt;
  const std::optional<HeShenLuoShuUpgrade> upgrade = Upgrade(*select_type, *select_seq);
  int level = (upgrade ? upgrade->level : 0) + (next ? 1 : 0);
  if (level == 0) return std::pair(0.0, int64_t{0});
  const std::vector<const HeShenUpgradeRow*> rows = GetHeShenLuoShuSingleMaxUpgradeData();
  // At the last level this holds next to the last row. It takes the levels to run from 1 without
  // gaps, so that the number of rows is the top level; a suit without rows falls to 0 and finds
  // nothing.
  level = std::min(level, static_cast<int>(rows.size()));
  for (const HeShenUpgradeRow* row : rows) {
    if (row->level == level) return std::pair(row->per_add / kTenThousand, row->exp);
  }
  return std::nullopt;
}

// What the suit's next level needs, from the same suit's row, less what is gathered, never below
// 0. Reading the next row of the sheet instead would take another suit's row at a suit's last
// level, and answering 0 for a suit at level 0 would light its upgrade dot with nothing to feed.
int64_t CardCollectionState::GetUpgradeExp(int type, int seq) const {
  const std::optional<HeShenLuoShuUpgrade> upgrade = Upgrade(type, seq);
  // This 0 does not mean that the next level is paid for, so a caller that compares the answer
  // with the bag has to rule out a missing record and the last level itself.
  if (!upgrade || upgrade->level >= kMaxLevel) return 0;
  for (const HeShenUpgradeRow& row : table_->shenhua_add) {
    if (row.type == type && row.seq == seq && row.level == upgrade->level + 1) {
      // With 120 gathered and 500 in the next level's row, 380 is left.
      return std::max<int64_t>(row.exp - upgrade->exp, 0);
    }
  }
  return 0;
}

int64_t CardCollectionState::GetTotalCapability(int seq) const {
  int64_t power = 0;
  for (const HeShenStarRow& row : table_->upgrade_star) {
    if (row.type != 0 || row.seq != seq) continue;
    const std::optional<int> star = Star(0, seq, row.index);
    if (star && *star >= 0 && *star == row.star_level) {
      power += CommonDataManager::GetCapability(CommonDataManager::GetAttributteByClass(row));
    }
  }
  return power;
}

std::vector<int> CardCollectionState::GetHeShenLuoShuRemindItem() const {
  // A card's item recurs in its rows for the different stars; the set leaves one of each, in
  // rising order.
  std::set<int> items;
  for (const HeShenStarRow& row : table_->upgrade_star) items.insert(row.item_id);
  return {items.begin(), items.end()};
}

bool CardCollectionState::RowCountsForActive(const HeShenStarRow& row) const {
  const std::optional<int> star = Star(row.type, row.seq, row.index);
  if (!star || *star >= kTopStar) return false;
  // Below 1 star a single copy is enough. From there the price stands in the row of the next star:
  // a card at 3 stars asks its 4-star row's consume_jinghua, and its other rows ask kNever.
  const int64_t need = *star < 1 ? 1 : row.star_level == *star + 1 ? row.consume_jinghua : kNever;
  return ItemData::Instance().GetItemNumInBagById(row.item_id) >= need;
}

int64_t CardCollectionState::ObtainNum(int item_id) const {
  const ItemConfig* config = ItemData::GetItemConfig(item_id);
  // Colours count from 1, the rows from 0. An item without a config or a row is worth 0.
  const HeShenDecomposeRow* row = config ? At(table_->item_decompose, config->color - 1) : nullptr;
  return row ? row->obtain_num : 0;
}

bool CardCollectionState::RowCountsForUpgrade(const HeShenStarRow& row) const {
  const std::optional<int> star = Star(row.type, row.seq, row.index);
  const std::optional<HeShenLuoShuUpgrade> upgrade = Upgrade(row.type, row.seq);
  // These tests must come before the comparison: GetUpgradeExp gives 0 at the last level, which an
  // empty bag would meet. Below that, a need of 380 is met by 4 copies worth 100 each, not by 3.
  if (!star || *star < kTopStar || !upgrade || upgrade->level >= kMaxLevel) return false;
  return GetUpgradeExp(row.type, row.seq) <=
         ItemData::Instance().GetItemNumInBagById(row.item_id) * ObtainNum(row.item_id);
}

int CardCollectionState::RemindHeShenLuoShuActive() const {
  if (!received_) return 0;
  const auto& rows = table_->upgrade_star;
  return std::any_of(rows.begin(), rows.end(),
                     [this](const auto& r) { return RowCountsForActive(r); })
             ? 1
             : 0;
}

int CardCollectionState::RemindHeShenLuoShuUpgrade() const {
  if (!received_) return 0;
  const auto& rows = table_->upgrade_star;
  return std::any_of(rows.begin(), rows.end(),
                     [this](const auto& r) { return RowCountsForUpgrade(r); })
             ? 1
             : 0;
}

int CardCollectionState::RemindHeShenLuoShuAccordion(int type, int seq) const {
  // The rule follows the tab last shown, so show_index has to be set before the dots are asked
  // for; while it is unset the upgrade rule applies.
  const bool main = show_index == kMainTab;
  for (const HeShenStarRow& row : table_->upgrade_star) {
    if (row.type != type || row.seq != seq) continue;
    if (main ? RowCountsForActive(row) : RowCountsForUpgrade(row)) return 1;
  }
  return 0;
}

// Works from the row passed in, not from the stored star: the price is in the row of the same item
// and slot one star higher. The top star has no such row and gives false.
bool CardCollectionState::HeShenLuoShuRemindShow(const HeShenStarRow& current) const {
  const int64_t have = ItemData::Instance().GetItemNumInBagById(current.item_id);
  if (have == 0) return false;
  for (const HeShenStarRow& row : table_->upgrade_star) {
    if (row.item_id == current.item_id && row.index == current.index &&
        row.star_level == current.star_level + 1) {
      return have >= row.consume_jinghua;
    }
  }
  return false;
}

}  // namespace corvanth
