#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/fields.h"
#include "framework/constants/tab_index.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/heshen_luoshu_table.h"
#include "protocol/attribute.h"
#include "protocol/heshen_luoshu.h"

namespace corvanth {

// The card collection: star levels and suit upgrades as the server last said, the selection the
// card pages share, and the rules of the two red dots.
class CardCollectionState {
 public:
  static constexpr int kTopStar = HeShenLuoShuLimits::kTopStar;
  static constexpr int kMaxLevel = HeShenLuoShuLimits::kMaxLevel;
  static constexpr int kSlots = HeShenLuoShuLimits::kSlots;
  static constexpr int64_t kNever = 999;  // The need of a row that is no card's next star.
  // The main card tab, as the window numbers it: its dots follow activation, the others upgrade.
  static constexpr int kMainTab = TabIndex::TabOf(TabIndex::heshenluoshu_main);

  void SetHeShenLuoShuAllInfo(const SCHeShenLuoShuAllInfo& info);
  // False, and logged, for a change before the full state, of an unknown suit or slot.
  bool SetHeShenLuoShuChangeInfo(const SCHeShenLuoShuChangeInfo& change);
  bool Received() const { return received_; }

  const HeShenLuoShuTable& Rows() const { return *table_; }
  // Where the card of this item stands: book, suit and slot.
  std::optional<std::tuple<int, int, int>> FindCard(int item_id) const;

  // The selection of the card pages.
  std::optional<int> show_index;
  std::optional<int> select_type;
  std::optional<int> select_seq;
  std::optional<int> select_index;                      // From 1: the card's slot + 1.
  std::optional<int> attr_index;                        // 1 the suit's attributes, 2 the totals.
  std::optional<std::tuple<int, int, int>> open_index;  // Suit + 1, book + 1, slot + 1.

  std::optional<int> Star(int type, int seq, int index) const;
  std::optional<HeShenLuoShuUpgrade> Upgrade(int type, int seq) const;
  int GettHeShenLuoShuActiveNum() const;
  std::vector<HeShenStarRow> GetHeShenLuoShuAllDataByTypeAndSeq(bool next = false) const;
  std::vector<HeShenStarRow> GetHeShenLuoShuAllUpgradeDataByTypeAndSeq() const;
  std::optional<Attribute> GetHeShenLuoShuSingleAttr(int index, bool next = false) const;
  std::pair<const HeShenSuitAttrRow*, const HeShenSuitAttrRow*> GetHeShenLuoShuSuitAttrCfg(
      int active) const;
  const HeShenSuitAttrRow* GetHeShenLuoShuSuitAttrList() const;
  Attribute GetHeShenLuoShuSuitAttr() const;
  // Every card of every suit at its star level, and their attributes without suit bonuses.
  std::vector<HeShenStarRow> GetHeShenLuoShuTotalData() const;
  Attribute GetHeShenLuoShuTotalAttr() const;
  std::vector<const HeShenUpgradeRow*> GetHeShenLuoShuSingleMaxUpgradeData() const;
  // The share of the suit's attributes (a fraction) and the level's experience.
  std::optional<std::pair<double, int64_t>> GetHeShenLuoShuNextUpgradeData(bool next = false) const;
  int64_t GetUpgradeExp(int type, int seq) const;
  int64_t GetTotalCapability(int seq) const;
  std::vector<int> GetHeShenLuoShuRemindItem() const;
  int RemindHeShenLuoShuActive() const;
  int RemindHeShenLuoShuUpgrade() const;
  int RemindHeShenLuoShuAccordion(int type, int seq) const;
  bool HeShenLuoShuRemindShow(const HeShenStarRow& current) const;
  // The experience one copy of this item gives the suit.
  int64_t ObtainNum(int item_id) const;

 private:
  bool RowCountsForActive(const HeShenStarRow& row) const;
  bool RowCountsForUpgrade(const HeShenStarRow& row) const;
  bool IsSelected(const HeShenStarRow& row) const;

  Table<HeShenLuoShuTable> table_;
  SCHeShenLuoShuAllInfo all_info_;
  bool received_ = false;
};

}  // namespace corvanth
