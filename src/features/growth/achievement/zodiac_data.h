#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/zodiac_table.h"
#include "protocol/attribute.h"
#include "protocol/chinese_zodiac.h"
#include "protocol/common_struct.h"

namespace corvanth {

// The bonus tier reached and the one after it.
struct ZodiacTier {
  int current = 0;
  int next = 0;
  bool operator==(const ZodiacTier&) const = default;
};

// Walks thresholds in ascending order: the last one `value` reaches, and the first it does not
// (the last again once all are reached). No rows give 0 and 0.
ZodiacTier WalkThresholds(const std::vector<ZodiacThresholdRow>& rows, int value);

// The zodiac: sign levels, equipment slots and star souls as the server said, the lottery's
// last result and history, and the rules of the four red dots.
class ZodiacState {
 public:
  static constexpr int kSigns = 12;
  static constexpr int kMaxStarSoul = 12;
  static constexpr int kStarSoulRows = 13;  // Levels 0-12.

  void SetSCChineseZodiacInfo(const SCChineseZodiacAllInfo& info);
  void SetSCChineseZodiacEquipInfo(const SCChineseZodiacEquipInfo& info);
  // The last equipment change as the server sent it: sign seq, slot - 1 and the new level.
  const SCChineseZodiacEquipInfo& LastEquipChange() const { return last_equip_change_; }
  // The sign (seq) chosen on the equipment page; it stays chosen when the window opens again.
  int shengxiao_seq = 0;
  // The lottery's last result and its history, as the server last sent them.
  Mirror<SCChineseZodiacChouJiangResultInfo> result;
  Mirror<SCChineseZodiacChouJiangRecordInfo> records;
  bool Received() const { return received_; }
  const ZodiacTable& Rows() const { return *table_; }

  int ZodiacLevel(int seq) const;
  int GetTotalLevel() const { return total_level_; }
  int GetStarSoulLevelByIndex(int index) const;
  int GetStarSoulAverageLevel() const { return starsoul_average_level_; }
  // The highest star-soul level this sign (1-12) has shown since the game started.
  int GetHistoryHighestLevel(int index) const;

  // Sign levels: one level's worth of a sign (seq 0-11), all signs at their levels, the suits.
  Attribute GetSingleShengXiaoAttr(int seq) const;
  Attribute GetAllSingleAttr() const;
  ZodiacTier GetUpCapShengXiaoLevel() const;
  const ZodiacThresholdRow* GetTotalLevelCfgByLevel(int level) const;
  Attribute GetCurLevelAttr(int level) const;

  // Star souls at their levels, the extras reached by the lowest of them, and the two together.
  Attribute GetAllStarSoulAttr() const;
  ZodiacTier GetStarSoulExtraLevel() const;
  const ZodiacThresholdRow* GetStarSoulExtraAttrByLevel(int level) const;
  Attribute GetStarSoulExtraLevelAttr() const;
  Attribute GetAllStarSoulAttrAndExtraAttr() const;
  // A sign's (1-12) star soul at its current level: what it holds and what the next step takes.
  Attribute GetAllActivationStarSoulAttr(int index) const;
  int GetStarSoulUpLevelItem(int index) const;
  int GetConsumeItenNum(int index) const;

  // Equipment power: what one more level of a slot adds, and all slots of all signs.
  int64_t GetNextLevelAddCapacityByZodiacAndIndex(int index, int slot) const;
  int64_t GetTotalCap() const;
  int GetLevelByZodiacTypeAndIndex(int index, int slot) const;
  std::vector<int> Slots(int index) const;
  // The row of a sign (1-12) at a star-soul level; none outside 0-12.
  const ZodiacStarSoulRow* GetStarSoulCfgByIndexAndLevel(int index, int level) const;
  // What reaching this level adds; level 0 adds its own row.
  Attribute GetStarSoulCurLevelAttr(int index, int level) const;
  const ZodiacEquipRow* EquipRow(int slot) const;
  const std::vector<int>& GetIndexList() const { return result->index_list; }
  // The last draw's prizes in the lottery sheet's order, a prize drawn twice given twice.
  std::vector<ItemDataWrapper> GetChouJiangInfo() const;
  // Whether the item is one of the lottery's rare prizes.
  bool IsRarePrize(int item_id) const;
  // The rare prize of an entry, 1-12.
  const ZodiacRareRow* GetRewardList(int index) const;
  std::optional<int64_t> GetChouJiangTime() const;
  // The history as markup, each player's name escaped.
  std::string HistoryMarkup() const;

  std::vector<int> GetShengXiaoIdList() const;
  std::vector<int> GetShengXiaoEquipId() const;
  std::vector<int> GetAllStarSouliId() const;
  bool CanUseSoul(int seq) const;
  bool CanPromoteSlot(int index, int slot) const;
  bool GetIsMaxLevelByZodiacAndIndex(int index, int slot) const;
  // Whether any slot of the sign (seq 0-11) can be raised now.
  bool GetEquipItemCountBySeq(int seq) const;
  bool GetStarSoulItemCountByseq(int seq) const;
  int GetShengXiaoRemind() const;
  int GetShengXiaoEquipRemind() const;
  int GetShengXiaoStarSoulRemind() const;

 private:
  Table<ZodiacTable> table_;
  SCChineseZodiacAllInfo info_;
  SCChineseZodiacEquipInfo last_equip_change_;
  bool received_ = false;
  int total_level_ = 0;
  int starsoul_average_level_ = 0;
  std::array<int, kSigns + 1> history_highest_level_{};  // By sign index; 0 unused.
};

}  // namespace corvanth
