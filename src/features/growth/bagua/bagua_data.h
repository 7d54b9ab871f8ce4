#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "base/singleton.h"
#include "framework/mirror.h"
#include "framework/tables/bagua_table.h"
#include "framework/tables/config_manager.h"
#include "protocol/attribute.h"
#include "protocol/bagua.h"
#include "protocol/bagua_rows.h"

namespace corvanth {

// A trigram piece wherever it lies: in the bag (`index`), on a board (`bagua_type`), in a result
// or an offer. The last three fields come from the piece's row.
struct BaguaPiece {
  int v_item_id = 0;
  int index = -1;       // Its bag cell; -1 off the bag.
  int bagua_type = -1;  // Its board; -1 off the boards.
  int effect_type = 0;
  int effect_level = 0;
  int item_id = 0;
  int quality = -1;
  int gua_qian_slot = 0;
  bool operator==(const BaguaPiece&) const = default;
};

// One board as the server last described it; an empty slot has no entry.
struct BaguaBoard {
  int bagua_type = 0;
  int dinggau_skiil_type = 0;
  int dinggau_skiil_level = 0;
  std::map<int, BaguaPiece> slots;
  bool IsFull() const;
};

// An offer of the exchange: its row, its piece and its place among the offers.
struct BaguaOffer {
  ExchangeItemRow row;
  BaguaPiece piece;
  int exchange_index = 0;  // 0-2.
  bool exchanged = false;
};

struct BaguaExchangeState {
  int64_t open_timestamp = 0;
  int exchange_item_flag = 0;
  int today_exchang_flush_item_count = 0;
  int64_t next_exchang_flush_item_timestamp = 0;
  std::vector<BaguaOffer> offers;
};

// What the last result message was.
enum class BaguaRewardKind { XUN1, XUN10, DUIHUAN };

// The trigram bag, the three boards, the hunt state, the exchange offers and the last result, as
// the server last said them, with the rules the pages draw by.
class BaguaData : public Singleton<BaguaData> {
 public:
  static constexpr const char* kSecondCopyLog = "[BaguaData] attempt to create singleton twice!";

  static constexpr int kBagSize = 150;
  static constexpr int kBoardCount = 3;
  static constexpr int kSlotCount = 8;
  static constexpr int kMaxOffers = 3;
  static constexpr int kEffectSpecific = 3;  // Multiplies its own piece's attributes.

  // BaguaCtrl registers it.
  Mirror<SCBaguaSystemOtherInfo> other_info;

  // ---- Writers ----

  void SetBagAllInfo(const SCBaguaSystemBagInfo& info);
  // The index of the cell that was emptied, if the message emptied one.
  std::optional<int> SetBagSingleInfo(const SCBaguaSystemBagGridInfo& info);
  void SetBaguaSlotAllInfo(const SCBaguaSystemSingleBaguaInfo& info);
  void SetExchangeItemInfo(const SCBaguaSystemExchangeItemInfo& info, double server_time);
  void SetXunGuaRewardInfo(const SCBaguaSystemXunGuaInfo& info);

  // ---- The state ----

  const std::map<int, BaguaPiece>& GetBagInfo() const { return bag_; }
  const std::map<int, BaguaBoard>& GetSlotInfo() const { return boards_; }
  const BaguaBoard* GetBoard(int bagua_type) const;
  // Absent before the first exchange message.
  const std::optional<BaguaExchangeState>& GetExchangeItemInfo() const { return exchange_; }
  // The result's pieces that have a row, in message order.
  std::vector<BaguaPiece> GetXunGuaRewardInfo() const;
  BaguaRewardKind GetBagXunGuaType() const;
  // The bag cell that the last single-cell message named; -1 before any.
  int GetSingleIndex() const { return single_index_; }

  std::vector<BaguaPiece> GetItemInSlot(int slot) const;
  std::vector<BaguaPiece> GetItemsByQuality(int quality) const;
  // A piece from its id and extras; nothing for an id without a row.
  std::optional<BaguaPiece> MakePiece(int v_item_id, int effect_type, int effect_level) const;

  // The board whose slots the special attribute list shows.
  void SetSlotSpecificInfo(int bagua_type) { specific_board_ = bagua_type; }
  // The slot pieces of that board by slot; empty before a board is chosen.
  std::map<int, BaguaPiece> GetSlotSpecificInfo() const;

  void SetIsShowTuiyanEffect(bool skip) { skips_deduce_effect_ = skip; }
  bool GetIsShowTuiyanEffect() const { return skips_deduce_effect_; }

  // ---- Table lookups; null where no row matches ----

  const BaguaOtherRow& GetOtherCFG() const { return table_->other; }
  const BaguaPieceRow* GetItemCFGByVItemId(int v_item_id) const;
  const GuaQianRow* GetGuaqianCFGBySlotAndQuality(int slot, int quality) const;
  const GuaQianEffectRow* GetGuaqianEffctByTypeAndLevel(int type, int level) const;
  // Only for the effect that multiplies.
  const GuaQianEffectRow* GetGuaqianSpecificAttrByTypeAndLevel(int type, int level) const;
  const DingGuaSkillRow* GetDingGuaCFGByTypeAndLevel(int type, int level) const;
  const XunGuaLevelRow* GetXunGuaLevelCFGByLevel(int level) const;
  // The row of that count, else the last row.
  const ScoreExchangeRow* GetExchangeBlessByTimes(int count) const;
  int GetExchangeBlessMaxTimes() const;
  const std::vector<ExchangeItemRow>& GetExchangeItemCFG() const {
    return table_->exchange_item_cfg;
  }
  std::optional<int> GetExchangeFlushCostByCount(int count) const;
  const ExchangeChanceRow* GetExchangeGaiLvByNeednumAndEffctnum(int need_num, int have_num) const;

  // ---- Sums ----

  // A piece's base attributes, times 1 + param / 10000 for the effect that multiplies.
  Attribute PieceAttributes(const BaguaPiece& piece) const;
  // Effect param totals of a board by type (1-3), and its attributes.
  struct BoardSums {
    Attribute attributes;
    std::map<int, int64_t> effect_sums;
  };
  BoardSums SumBoard(const BaguaBoard& board) const;
  // Gold for ten hunts at the current level: the whole minutes of its wait, times ten.
  int64_t TenHuntCost() const;

  // ---- Red dots ----

  // The hunt tab: the free hunt is due.
  int RemindeTip(double server_time) const;
  // The board tab: an empty slot that a bag piece fits, on the boards described so far.
  int GuaPanRemindeTip() const;
  bool GuaPanRemind(int slot, bool filled) const;
  // A bag piece of a higher colour, or of the same or higher colour and a higher effect level.
  bool GuaPanUpgradeRemindeTip(const BaguaPiece* equipped, int slot, bool filled) const;

 private:
  std::map<int, BaguaPiece> bag_;
  std::map<int, BaguaBoard> boards_;
  std::optional<BaguaExchangeState> exchange_;
  int xungua_type_ = 0;
  std::vector<BaguaRewardEntry> xungua_info_;
  int single_index_ = -1;
  std::optional<int> specific_board_;
  bool skips_deduce_effect_ = false;
  Table<BaguaTable> table_;
};

// A count of ten-thousandths as the pages show it: "12.5%".
std::string TenThousandthsText(int64_t value);
// How an effect's param reads: unchanged for type 2, else as a percentage.
std::string EffectValueText(int effect_type, int64_t param);

}  // namespace corvanth
