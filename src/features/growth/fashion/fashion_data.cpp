/*
 * Answers questions about fashion pieces and raisable titles by joining the last two server
 * messages with the rows of two config tables. Piece state is found by kind and then by index,
 * while titles keep theirs under their seq, so several queries branch on the title kind first. Row
 * lookups are linear scans that give a pointer into the table, or null when nothing matches, and
 * that null is passed on or turned into 0, false or an empty result. The red-dot checks sit on
 * top: they walk a kind's entries, take the level of each, find the row of the next level and
 * compare its cost with the bag. Until the server has sent its state, pieces read as not activated
 * and at level 0.
 */
#include "features/growth/fashion/fashion_data.h"

#include <algorithm>
#include <array>

#include "base/maths.h"
#include "features/character/titles/title_data.h"
#include "framework/util/common_data_manager.h"
#include "player/items/item_data.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"

namespace corvanth {
namespace {

namespace Kind = SHIZHUANG_TYPE;

// Each half of a kind's activation set and of its level lists holds 32 pieces.
constexpr int kHalf = 32;
// Two halves of 32 give the indices 0 to 63. GetFashionActFlag refuses anything beyond, because
// index 64 would wrap round to 64 % 32 = 0 and read the bit of piece 32.
constexpr int kMostPieces = 64;

struct KindRemind {
  int kind = 0;
  std::string_view id;
};

// Searched in both directions, by kind and by id, and the first match wins, so neither column may
// hold a duplicate. WUQI has no row here, so RemindIdOfKind gives an empty id for it.
constexpr std::array kKindReminds{
    KindRemind{Kind::BODY, RemindId::appearance_body},
    KindRemind{Kind::FOOT, RemindId::appearance_foot},
    KindRemind{Kind::GUANGHUAN, RemindId::appearance_guanghuan},
    KindRemind{Kind::WING, RemindId::appearance_wing},
    KindRemind{Kind::FABAO, RemindId::appearance_fabao},
    KindRemind{Kind::SHENBING, RemindId::appearance_shenbing},
    KindRemind{Kind::LINGGONG, RemindId::appearance_linggong},
    KindRemind{Kind::TitleUpgrade, RemindId::appearance_chenghao},
};

// The result points into the vector passed in, so it is good only while that vector lives
// unchanged. Where several rows match, table order decides.
template <typename Row, typename Pred>
const Row* FirstOf(const std::vector<Row>& rows, Pred pred) {
  const auto found = std::ranges::find_if(rows, pred);
  return found == rows.end() ? nullptr : &*found;
}

// A missing key reads as 0, so a caller cannot tell it from a stored level of 0.
int LevelAt(const std::map<int, int>& levels, int key) {
  const auto found = levels.find(key);
  return found == levels.end() ? 0 : found->second;
}

}  // namespace

// Only a piece falls back to a second name; a title's name is returned even when it is empty.
std::string FashionEntry::Name() const {
  if (IsTitle()) return title.title_name;
  return !piece.name.empty() ? piece.name : piece.image_name;
}

// ---- State ----

const ShizhuangItem* FashionData::Record(int kind) const {
  // Null until a message lists the kind. The pointer must not be kept across SetShizhuangInfo,
  // which replaces the map it points into.
  const auto found = shizhuang_.item_list.find(kind);
  return found == shizhuang_.item_list.end() ? nullptr : &found->second;
}

// A title's flag is not in these messages: its seq is turned into a title_id and TitleData is
// asked. A piece's flag is one bit of the kind's two server sets, and an unknown kind or an index
// out of range reads as not activated.
bool FashionData::GetFashionActFlag(int kind, int index) const {
  if (kind == Kind::TitleUpgrade) {
    const TitleUpgradeRow* row = GetTitleConfigBySeq(index);
    const TitleData* titles = TitleData::TryInstance();
    return row && titles && titles->IsThisTitleActive(row->title_id);
  }
  const ShizhuangItem* record = Record(kind);
  if (!record || index < 0 || index >= kMostPieces) return false;
  // Piece 5 reads bit 5 of active_flag; piece 40 reads bit 40 % 32 = 8 of active_flag2.
  const int64_t half = index < kHalf ? record->active_flag : record->active_flag2;
  return ((static_cast<uint64_t>(half) >> (index % kHalf)) & 1U) != 0;
}

int FashionData::GetUseFashionIndex(int kind) const {
  const ShizhuangItem* record = Record(kind);
  return record ? record->use_idx : 0;
}

bool FashionData::IsFashionInUse(int kind, int index) const {
  return GetUseFashionIndex(kind) == index && GetFashionActFlag(kind, index);
}

int FashionData::GetFashionLevelByIndex(int kind, int index) const {
  if (kind == Kind::TitleUpgrade) {
    const auto found = titles_.new_title_upgrade_level_list.find(index);
    return found == titles_.new_title_upgrade_level_list.end() ? 0 : found->second.level;
  }
  const ShizhuangItem* record = Record(kind);
  if (!record) return 0;
  // The second list is keyed from 0 again, so piece 40 is looked up there as 40 - 32 = 8. An index
  // below 32 that the first list lacks becomes a negative key, which reads as 0 unless the second
  // list holds it.
  if (record->level_list.contains(index)) return LevelAt(record->level_list, index);
  return LevelAt(record->level_list2, index - kHalf);
}

int FashionData::GetFashionLevel(int item_id) const {
  const FashionPieceRow* row = GetFashionCfg(item_id);
  return row ? GetFashionLevelByIndex(row->part_type, row->index) : 0;
}

// An empty result means that the saved list has no such title, which is not the same as a saved
// time of 0.
std::optional<int64_t> FashionData::GetTitleExpiredTimeById(int title_id) const {
  for (const SavedTitle& saved : titles_.saved_title_list) {
    if (saved.title_id == title_id) return saved.expired_time;
  }
  return std::nullopt;
}

// ---- Pieces ----

const FashionPieceRow* FashionData::GetFashionConfig(int kind, int index) const {
  if (kind == Kind::TitleUpgrade) return nullptr;
  return FirstOf(table_->cfg, [&](const FashionPieceRow& row) {
    return row.part_type == kind && row.index == index;
  });
}

const FashionPieceRow* FashionData::GetWuqiConfig(int index) const {
  return GetFashionConfig(Kind::WUQI, index);
}

const FashionPieceRow* FashionData::GetFootprintConfig(int index) const {
  return GetFashionConfig(Kind::FOOT, index);
}

const FashionPieceRow* FashionData::GetGuanghuanConfig(int index) const {
  return GetFashionConfig(Kind::GUANGHUAN, index);
}

int FashionData::GetFootprintEffectResId(int index) const {
  const FashionPieceRow* row = GetFootprintConfig(index);
  return row ? row->resouce : 0;
}

int FashionData::GetGuanghuanEffectResId(int index) const {
  const FashionPieceRow* row = GetGuanghuanConfig(index);
  return row ? row->resouce : 0;
}

std::optional<FashionRes> FashionData::GetFashionResByItemId(int item_id) {
  // Refused before the search, because a piece without an item of its own carries 0 there and
  // would match.
  if (item_id <= 0) return std::nullopt;
  // A static method has no table_ to use, so it fetches the table itself and holds it in this
  // local pointer during the search.
  const std::shared_ptr<const FashionTable> table = ConfigManager::GetAutoConfig<FashionTable>();
  const FashionPieceRow* row =
      FirstOf(table->cfg, [&](const FashionPieceRow& piece) { return piece.item_id == item_id; });
  if (!row) return std::nullopt;
  // The row is copied out, as a pointer into the table would be good only while something still
  // holds that table.
  return FashionRes{.resouce = row->resouce, .part_type = row->part_type, .row = *row};
}

const FashionPieceRow* FashionData::GetFashionCfg(int item_id) const {
  return FirstOf(table_->cfg,
                 [&](const FashionPieceRow& row) { return row.active_stuff_id == item_id; });
}

const FashionLevelRow* FashionData::GetFashionLevelCfg(int item_id, int level) const {
  return FirstOf(table_->uplevel, [&](const FashionLevelRow& row) {
    return row.stuff_id == item_id && row.level == level;
  });
}

// Every row is scanned, so the table need not be sorted by level. An item without level rows gives
// 0, which the upgrade page treats as nothing left to raise.
int FashionData::GetFashionMaxLevel(int item_id) const {
  int top = 0;
  for (const FashionLevelRow& row : table_->uplevel) {
    if (row.stuff_id == item_id) top = std::max(top, row.level);
  }
  return top;
}

// Matches by kind and index, where GetFashionLevelCfg matches by item. The red-dot check takes its
// cost from here; the upgrade page takes the cost it prints from the other.
const FashionLevelRow* FashionData::GetNowFashionCfg(int kind, int index, int level) const {
  return FirstOf(table_->uplevel, [&](const FashionLevelRow& row) {
    return row.part_type == kind && row.index == index && row.level == level;
  });
}

// ---- Titles ----

const TitleUpgradeRow* FashionData::GetTitleConfigBySeq(int seq) const {
  // Rows of several levels can share a seq, and this gives the first in table order. Use it for
  // what does not change with the level, such as title_id; for costs and attributes use
  // GetTitleLevelCfgBySeq.
  return FirstOf(title_table_->title_upgrade,
                 [&](const TitleUpgradeRow& row) { return row.seq == seq; });
}

const TitleUpgradeRow* FashionData::GetTitleData(int title_id) const {
  return FirstOf(title_table_->title_upgrade,
                 [&](const TitleUpgradeRow& row) { return row.title_id == title_id; });
}

// Goes from title_id to seq first, because the server's title levels are keyed by seq.
int FashionData::GetTitleLevel(int title_id) const {
  const TitleUpgradeRow* row = GetTitleData(title_id);
  return row ? GetFashionLevelByIndex(Kind::TitleUpgrade, row->seq) : 0;
}

int FashionData::GetTitleMaxLevel(int title_id) const {
  int top = 0;
  for (const TitleUpgradeRow& row : title_table_->title_upgrade) {
    if (row.title_id == title_id) top = std::max(top, row.title_level);
  }
  return top;
}

const TitleUpgradeRow* FashionData::GetTitleLevelCfg(int title_id, int level) const {
  return FirstOf(title_table_->title_upgrade, [&](const TitleUpgradeRow& row) {
    return row.title_id == title_id && row.title_level == level;
  });
}

const TitleUpgradeRow* FashionData::GetTitleLevelCfgBySeq(int seq, int level) const {
  return FirstOf(title_table_->title_upgrade, [&](const TitleUpgradeRow& row) {
    return row.seq == seq && row.title_level == level;
  });
}

std::optional<int> FashionData::GetTitleById(int item_id) const {
  if (item_id <= 0) return std::nullopt;
  const TitleUpgradeRow* row =
      FirstOf(title_table_->title_upgrade,
              [&](const TitleUpgradeRow& title) { return title.stuff_id == item_id; });
  return row ? std::optional(row->title_id) : std::nullopt;
}

// ---- Lists and red dots ----

std::vector<FashionEntry> FashionData::GetAppearanceListByIndex(int kind) const {
  std::vector<FashionEntry> entries;
  if (kind != Kind::TitleUpgrade) {
    for (const FashionPieceRow& row : table_->cfg) {
      if (row.part_type == kind) entries.push_back({.part_type = kind, .piece = row});
    }
    return entries;
  }
  // The server list says which titles there are and where each one stands. A row must match both
  // its index and its level, so a title whose level has no row drops out of the list.
  for (const auto& [seq, entry] : titles_.new_title_upgrade_level_list) {
    for (const TitleUpgradeRow& row : title_table_->title_upgrade) {
      if (row.seq == entry.index && row.title_level == entry.level) {
        entries.push_back({.part_type = Kind::TitleUpgrade, .title = row});
      }
    }
  }
  // The map is walked in key order while the rows were matched by entry.index, so the order by seq
  // is set here explicitly.
  std::ranges::stable_sort(entries, {}, [](const FashionEntry& entry) { return entry.title.seq; });
  return entries;
}

std::optional<FashionTipRecord> FashionData::TipRecordOfItem(int item_id) const {
  if (item_id <= 0) return std::nullopt;
  const FashionPieceRow* row = FirstOf(table_->cfg, [&](const FashionPieceRow& piece) {
    return piece.active_stuff_id == item_id || piece.item_id == item_id;
  });
  if (!row) return std::nullopt;
  return FashionTipRecord{.part_type = row->part_type,
                          .index = row->index,
                          .level = GetFashionLevelByIndex(row->part_type, row->index),
                          .active_stuff_id = row->active_stuff_id,
                          .item_id = row->item_id};
}

Attribute FashionData::GetEquipAttr(const FashionPieceRow* row) {
  return CommonDataManager::GetAttributteByClass(row);
}

Attribute FashionData::GetEquipAttr(const FashionLevelRow* row) {
  return CommonDataManager::GetAttributteByClass(row);
}

Attribute FashionData::GetEquipAttr(const TitleUpgradeRow* row) {
  return CommonDataManager::GetAttributteByClass(row);
}

// Reads the row of that level alone. A piece's own attributes, which the tip adds above its first
// level, are not in the result.
Attribute FashionData::GetNowFashionAttr(int kind, int index, int level) const {
  if (kind == Kind::TitleUpgrade) return GetEquipAttr(GetTitleLevelCfgBySeq(index, level));
  return GetEquipAttr(GetNowFashionCfg(kind, index, level));
}

// Counts 0 while there is no ItemData, and for ids of 0 or less.
int64_t FashionData::Held(int item_id) {
  const ItemData* items = ItemData::TryInstance();
  return items && item_id > 0 ? items->GetItemNumInBagById(item_id) : 0;
}

std::vector<int> FashionData::GetJinjieFashionRemindItem(int kind) const {
  std::vector<int> items;
  for (const FashionEntry& entry : GetAppearanceListByIndex(kind)) {
    items.push_back(entry.IsTitle()            ? entry.title.stuff_id
                    : entry.piece.item_id != 0 ? entry.piece.item_id
                                               : entry.piece.active_stuff_id);
  }
  return items;
}

// Stops at the first entry that qualifies. An empty list gives 0, so titles show no dot until the
// server has listed them.
int FashionData::GetIsCanJinjieFashion(int kind) const {
  for (const FashionEntry& entry : GetAppearanceListByIndex(kind)) {
    if (GetIsCanJinjieFashionByIndex(kind, entry.Index())) return 1;
  }
  return 0;
}

// A title, and a piece above level 0, need the material of the next level. With a piece at level 3
// whose row for level 4 asks for 5, holding 5 gives true and holding 4 gives false. At the top
// level there is no next row, so the answer is false. A piece at level 0 needs one activating item
// and a high enough transfer level instead.
bool FashionData::GetIsCanJinjieFashionByIndex(int kind, int index) const {
  const int level = GetFashionLevelByIndex(kind, index);
  if (kind == Kind::TitleUpgrade) {
    // The sum is made in 64 bits, so a level at the int maximum cannot overflow before it is
    // clamped.
    const TitleUpgradeRow* next = GetTitleLevelCfgBySeq(index, ClampToInt(int64_t{level} + 1));
    return next && Held(next->stuff_id) >= next->stuff_count;
  }
  const FashionPieceRow* piece = GetFashionConfig(kind, index);
  if (!piece) return false;
  if (level > 0) {
    const FashionLevelRow* next = GetNowFashionCfg(kind, index, ClampToInt(int64_t{level} + 1));
    return next && Held(next->stuff_id) >= next->stuff_num;
  }
  return Held(piece->active_stuff_id) >= 1 &&
         piece->zhuanzhi_level <= RoleData::GetRoleBaseProf().transfer_level;
}

std::string_view FashionData::RemindIdOfKind(int kind) {
  const auto found = std::ranges::find(kKindReminds, kind, &KindRemind::kind);
  return found == kKindReminds.end() ? std::string_view{} : found->id;
}

std::optional<int> FashionData::KindOfRemindId(std::string_view remind_id) {
  const auto found = std::ranges::find(kKindReminds, remind_id, &KindRemind::id);
  return found == kKindReminds.end() ? std::nullopt : std::optional(found->kind);
}

}  // namespace corvanth
