/*
 * Holds the bag, the boards, the exchange offers and the last hunt result as the server sent them,
 * and answers questions about them from the configuration tables. The setters join raw ids with
 * table rows and check bag, slot and board indexes before storing, so readers can rely on those
 * ranges. Lookups return null or an empty value when no row matches, and callers have to handle
 * that. The sums and red dots are worked out afresh from the stored state on each call.
 */
#include "features/growth/bagua/bagua_data.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "base/maths.h"
#include "framework/util/common_data_manager.h"
#include "player/items/item_data.h"

namespace corvanth {
namespace {

constexpr double kSecondsPerDay = 86400;
constexpr int kSecondsPerMinute = 60;
constexpr int kTenHunts = 10;
constexpr double kTenThousand = 10000;
constexpr int kEffectPlain = 2;  // The one effect type whose param is no share.

// The count itself is outside: with eight slots, 0 to 7 pass and 8 does not.
bool InRange(int value, int count) { return value >= 0 && value < count; }

int ItemColor(int item_id) {
  const ItemConfig* config = ItemData::GetItemConfig(item_id);
  // An item without a configuration ranks as colour 0 in the upgrade comparison.
  return config ? config->color : 0;
}

}  // namespace

// Slots are keyed by number and checked on arrival, so a count equal to the number of slots means
// that each one is filled.
bool BaguaBoard::IsFull() const { return std::ssize(slots) == BaguaData::kSlotCount; }

std::string TenThousandthsText(int64_t value) {
  // A ten-thousandth is a hundredth of a percent: 1250 becomes 12.5% and 500 becomes 5%, as the
  // format drops trailing zeros.
  return Format("%s%%", Format("%g", static_cast<double>(value) / 100));
}

std::string EffectValueText(int effect_type, int64_t param) {
  return effect_type == kEffectPlain ? Format("%d", param) : TenThousandthsText(param);
}

// Joins the server's id with its table row. An id without a row gives nothing, and the bag index
// is left for the caller to set, because a reward or an offer has none.
std::optional<BaguaPiece> BaguaData::MakePiece(int v_item_id, int effect_type,
                                               int effect_level) const {
  const BaguaPieceRow* row = GetItemCFGByVItemId(v_item_id);
  if (!row) return std::nullopt;
  return BaguaPiece{.v_item_id = v_item_id,
                    .effect_type = effect_type,
                    .effect_level = effect_level,
                    .item_id = row->item_id,
                    .quality = row->quality,
                    .gua_qian_slot = row->gua_qian_slot};
}

// An entry that names no piece, or no cell of the bag, is left out and the rest is read. Ending
// the reading at the first unknown piece would hide every later piece the server says is there,
// and the player could neither see nor use them until the next whole bag.
void BaguaData::SetBagAllInfo(const SCBaguaSystemBagInfo& info) {
  // The message is the whole bag, so cells it does not mention must end up empty.
  bag_.clear();
  for (const BaguaBagGrid& grid : info.bagua_bag_list) {
    if (grid.v_item_id == 0) continue;
    if (!InRange(grid.index, kBagSize)) {
      WarningLog("[BaguaData] bag cell %d is outside the bag", grid.index);
      continue;
    }
    std::optional<BaguaPiece> piece =
        MakePiece(grid.v_item_id, grid.effect_type, grid.effect_level);
    if (!piece) {
      WarningLog("[BaguaData] bag cell %d holds unknown piece %d", grid.index, grid.v_item_id);
      continue;
    }
    piece->index = grid.index;
    bag_[grid.index] = *piece;
  }
}

// Returns the cell's index when it was emptied, so the caller can clear it on screen, and nothing
// when a piece was stored or the index was refused.
std::optional<int> BaguaData::SetBagSingleInfo(const SCBaguaSystemBagGridInfo& info) {
  const BaguaBagGrid& grid = info.grid;
  if (!InRange(grid.index, kBagSize)) {
    WarningLog("[BaguaData] bag cell %d is outside the bag", grid.index);
    return std::nullopt;
  }
  single_index_ = grid.index;
  std::optional<BaguaPiece> piece = MakePiece(grid.v_item_id, grid.effect_type, grid.effect_level);
  // An id without a table row empties the cell, which removes the piece that was there before.
  if (!piece) {
    bag_.erase(grid.index);
    return grid.index;
  }
  piece->index = grid.index;
  bag_[grid.index] = *piece;
  return std::nullopt;
}

void BaguaData::SetBaguaSlotAllInfo(const SCBaguaSystemSingleBaguaInfo& info) {
  if (!InRange(info.bagta_type, kBoardCount)) {
    WarningLog("[BaguaData] board %d does not exist", info.bagta_type);
    return;
  }
  // The board is built apart and replaces the old one whole, so slots missing from the message
  // become empty.
  BaguaBoard board{.bagua_type = info.bagta_type,
                   .dinggau_skiil_type = info.dinggau_skiil_type,
                   .dinggau_skiil_level = info.dinggau_skiil_level};
  for (const BaguaSlotGrid& grid : info.bagua_slot_list) {
    if (grid.v_item_id == 0) continue;
    if (!InRange(grid.slot_type, kSlotCount)) {
      WarningLog("[BaguaData] board %d has no slot %d", info.bagta_type, grid.slot_type);
      continue;
    }
    BaguaPiece piece{.v_item_id = grid.v_item_id,
                     .bagua_type = info.bagta_type,
                     .effect_type = grid.effect_type,
                     .effect_level = grid.effect_level,
                     .gua_qian_slot = grid.slot_type};
    // Unlike in the bag, a piece without a row keeps its place, with its item and quality left at
    // their defaults. The server has the slot filled, so it must still count towards a full board;
    // SumBoard passes over such a piece.
    if (const BaguaPieceRow* row = GetItemCFGByVItemId(grid.v_item_id)) {
      piece.item_id = row->item_id;
      piece.quality = row->quality;
    }
    board.slots[grid.slot_type] = piece;
  }
  boards_[info.bagta_type] = std::move(board);
}

// The offer row of an index is the last in table order whose day has not passed.
void BaguaData::SetExchangeItemInfo(const SCBaguaSystemExchangeItemInfo& info, double server_time) {
  BaguaExchangeState state{
      .open_timestamp = info.open_timestamp,
      .exchange_item_flag = info.exchange_item_flag,
      .today_exchang_flush_item_count = info.today_exchang_flush_item_count,
      .next_exchang_flush_item_timestamp = info.next_exchang_flush_item_timestamp};
  const std::vector<ExchangeItemRow>& rows = GetExchangeItemCFG();
  // Days are fractional: 36 hours after the opening gives 1.5, so a row for day 1 has passed and
  // one for day 2 still holds.
  double days = (server_time - static_cast<double>(info.open_timestamp)) / kSecondsPerDay;
  // Once the table's last day is over, its rows stay in force: with a last day of 7, day 9.2 is
  // treated as 7.
  if (!rows.empty() && rows.back().day_index <= days) days = rows.back().day_index;
  for (const int index : info.item_index_list) {
    if (std::ssize(state.offers) == kMaxOffers) break;
    const ExchangeItemRow* offer = nullptr;
    for (const ExchangeItemRow& row : rows) {
      // There is no early exit from the loop, so a later matching row replaces an earlier one.
      if (row.index == index && row.day_index >= days) offer = &row;
    }
    // The list ends here instead of skipping the index. A skip would shift the later offers, and
    // their positions would no longer match the bits of the server's exchange flags.
    if (!offer) break;
    const int position = static_cast<int>(state.offers.size());
    // An offer whose piece has no row is still kept with its id, so the offers after it keep their
    // positions.
    BaguaPiece piece = MakePiece(offer->v_item_id, 0, 0).value_or(BaguaPiece{});
    piece.v_item_id = offer->v_item_id;
    state.offers.push_back(
        {.row = *offer,
         .piece = piece,
         .exchange_index = position,
         .exchanged = HasBit(static_cast<uint32_t>(info.exchange_item_flag), position)});
  }
  exchange_ = std::move(state);
}

void BaguaData::SetXunGuaRewardInfo(const SCBaguaSystemXunGuaInfo& info) {
  xungua_type_ = info.type;
  xungua_info_ = info.v_item_id_list;
}

const BaguaBoard* BaguaData::GetBoard(int bagua_type) const { return Find(boards_, bagua_type); }

// Ids without a row are left out, so the result can be shorter than the list the server sent.
std::vector<BaguaPiece> BaguaData::GetXunGuaRewardInfo() const {
  std::vector<BaguaPiece> pieces;
  for (const BaguaRewardEntry& entry : xungua_info_) {
    if (std::optional<BaguaPiece> piece = MakePiece(entry.v_item_id, 0, 0)) {
      pieces.push_back(*piece);
    }
  }
  return pieces;
}

BaguaRewardKind BaguaData::GetBagXunGuaType() const {
  // Any type other than zero is an exchange. For a hunt the length of the raw list decides: one
  // entry is a single hunt, and every other length, even none, counts as ten.
  if (xungua_type_ != 0) return BaguaRewardKind::DUIHUAN;
  return xungua_info_.size() == 1 ? BaguaRewardKind::XUN1 : BaguaRewardKind::XUN10;
}

std::vector<BaguaPiece> BaguaData::GetItemInSlot(int slot) const {
  std::vector<BaguaPiece> pieces;
  for (const auto& [index, piece] : bag_) {
    if (piece.gua_qian_slot == slot) pieces.push_back(piece);
  }
  return pieces;
}

std::vector<BaguaPiece> BaguaData::GetItemsByQuality(int quality) const {
  std::vector<BaguaPiece> pieces;
  for (const auto& [index, piece] : bag_) {
    if (piece.quality == quality) pieces.push_back(piece);
  }
  return pieces;
}

// Returns a copy of the pieces of the board last chosen through SetSlotSpecificInfo. It is empty
// while none is chosen or the chosen board has no record.
std::map<int, BaguaPiece> BaguaData::GetSlotSpecificInfo() const {
  if (!specific_board_) return {};
  const BaguaBoard* board = GetBoard(*specific_board_);
  return board ? board->slots : std::map<int, BaguaPiece>{};
}

// ---- Lookups ----

const BaguaPieceRow* BaguaData::GetItemCFGByVItemId(int v_item_id) const {
  return FindBy(table_->item_v_item_cfg, &BaguaPieceRow::v_item_id, v_item_id);
}

const GuaQianRow* BaguaData::GetGuaqianCFGBySlotAndQuality(int slot, int quality) const {
  return FindIf(table_->gua_qian_cfg, [&](const GuaQianRow& row) {
    return row.gua_qian_slot == slot && row.quality == quality;
  });
}

const GuaQianEffectRow* BaguaData::GetGuaqianEffctByTypeAndLevel(int type, int level) const {
  return FindIf(table_->gua_qian_effect, [&](const GuaQianEffectRow& row) {
    return row.effect_type == type && row.effect_level == level;
  });
}

const GuaQianEffectRow* BaguaData::GetGuaqianSpecificAttrByTypeAndLevel(int type, int level) const {
  // Other effect types give null even when the table has a row for them, so only this type raises
  // a piece's own attributes.
  return type == kEffectSpecific ? GetGuaqianEffctByTypeAndLevel(type, level) : nullptr;
}

const DingGuaSkillRow* BaguaData::GetDingGuaCFGByTypeAndLevel(int type, int level) const {
  return FindIf(table_->ding_gua_skill_cfg, [&](const DingGuaSkillRow& row) {
    return row.skill_type == type && row.skill_level == level;
  });
}

const XunGuaLevelRow* BaguaData::GetXunGuaLevelCFGByLevel(int level) const {
  return FindBy(table_->xun_gua_level_cfg, &XunGuaLevelRow::xun_gua_level, level);
}

const ScoreExchangeRow* BaguaData::GetExchangeBlessByTimes(int count) const {
  const std::vector<ScoreExchangeRow>& rows = table_->score_exchange_cfg;
  const ScoreExchangeRow* row = FindBy(rows, &ScoreExchangeRow::count, count);
  // A count with no row of its own uses the last row: with rows for 1 to 3, a count of 7 gets the
  // row for 3. Only an empty table gives null.
  return row || rows.empty() ? row : &rows.back();
}

int BaguaData::GetExchangeBlessMaxTimes() const {
  const std::vector<ScoreExchangeRow>& rows = table_->score_exchange_cfg;
  return rows.empty() ? 0 : rows.back().count;
}

std::optional<int> BaguaData::GetExchangeFlushCostByCount(int count) const {
  const std::vector<ExchangeFlushGoldRow>& rows = table_->exchange_flush_gold_cfg;
  if (rows.empty()) return std::nullopt;
  const ExchangeFlushGoldRow* row = FindBy(rows, &ExchangeFlushGoldRow::count, count);
  // Counts without a row cost as much as the last row; an empty table returned above, so there is
  // a last row to fall back on.
  return (row ? row : &rows.back())->need_gold;
}

const ExchangeChanceRow* BaguaData::GetExchangeGaiLvByNeednumAndEffctnum(int need_num,
                                                                         int have_num) const {
  return FindIf(table_->exchange_item_skill_cfg, [&](const ExchangeChanceRow& row) {
    return row.need_num == need_num && row.have_num == have_num;
  });
}

// ---- Sums ----

Attribute BaguaData::PieceAttributes(const BaguaPiece& piece) const {
  const BaguaPieceRow* row = GetItemCFGByVItemId(piece.v_item_id);
  if (!row) return {};
  const Attribute base = CommonDataManager::GetAttributteByClass(
      GetGuaqianCFGBySlotAndQuality(piece.gua_qian_slot, row->quality));
  const GuaQianEffectRow* effect =
      GetGuaqianSpecificAttrByTypeAndLevel(piece.effect_type, piece.effect_level);
  if (!effect || effect->param == 0) return base;
  return CommonDataManager::MulAttribute(base, 1 + effect->param / kTenThousand);
}

BaguaData::BoardSums BaguaData::SumBoard(const BaguaBoard& board) const {
  // The three sums start at zero so that callers can look them up without checking whether any
  // piece has that effect.
  BoardSums sums{.effect_sums = {{1, 0}, {2, 0}, {3, 0}}};
  for (const auto& [slot, piece] : board.slots) {
    if (!GetItemCFGByVItemId(piece.v_item_id)) continue;
    // Type 0 means no effect. Such a piece still adds its attributes below.
    if (piece.effect_type > 0) {
      if (const GuaQianEffectRow* effect =
              GetGuaqianEffctByTypeAndLevel(piece.effect_type, piece.effect_level)) {
        sums.effect_sums[piece.effect_type] += effect->param;
      }
    }
    // The specific effect is already part of PieceAttributes, so its entry in the effect sums must
    // not be applied to these attributes again.
    sums.attributes = CommonDataManager::AddAttributeAttr(sums.attributes, PieceAttributes(piece));
  }
  return sums;
}

int64_t BaguaData::TenHuntCost() const {
  const XunGuaLevelRow* level = GetXunGuaLevelCFGByLevel(other_info->xun_gau_level);
  // Only whole minutes count: 150 seconds is 2 minutes, which at 3 gold a minute costs 3 * 2 * 10
  // = 60. A level without a row costs 0.
  const int64_t minutes = level ? level->free_need_time_s / kSecondsPerMinute : 0;
  return int64_t{GetOtherCFG().clear_times_need_gold_per_min} * minutes * kTenHunts;
}

// ---- Red dots ----

int BaguaData::RemindeTip(double server_time) const {
  // Until the message arrives the timestamp is only a default, which any real server time would
  // exceed, so the dot waits for it.
  if (!other_info.Received()) return 0;
  return server_time > static_cast<double>(other_info->next_xun_gua_free_fetch_timestamp) ? 1 : 0;
}

int BaguaData::GuaPanRemindeTip() const {
  if (bag_.empty()) return 0;
  for (int type = 0; type < kBoardCount; ++type) {
    const BaguaBoard* board = GetBoard(type);
    // Boards are checked in order, and the first one without a record ends the search with no dot,
    // as its slots are unknown.
    if (!board) return 0;
    for (int slot = 0; slot < kSlotCount; ++slot) {
      if (GuaPanRemind(slot, board->slots.contains(slot))) return 1;
    }
  }
  return 0;
}

// Only for empty slots. Whether a better piece is waiting for a filled one is left to
// GuaPanUpgradeRemindeTip.
bool BaguaData::GuaPanRemind(int slot, bool filled) const {
  if (filled) return false;
  return std::ranges::any_of(
      bag_, [slot](const auto& entry) { return entry.second.gua_qian_slot == slot; });
}

bool BaguaData::GuaPanUpgradeRemindeTip(const BaguaPiece* equipped, int slot, bool filled) const {
  if (!filled || !equipped) return false;
  const BaguaPieceRow* row = GetItemCFGByVItemId(equipped->v_item_id);
  if (!row) return false;
  const int color = ItemColor(row->item_id);
  return std::ranges::any_of(bag_, [&](const auto& entry) {
    const BaguaPiece& piece = entry.second;
    if (piece.gua_qian_slot != slot) return false;
    const int other = ItemColor(piece.item_id);
    // Colour comes first and level only breaks a tie. Against a piece of colour 3 and level 4,
    // colour 4 at level 0 is better, and so is colour 3 at level 5, but colour 2 at level 9 is
    // not.
    return other > color || (other >= color && piece.effect_level > equipped->effect_level);
  });
}

}  // namespace corvanth
