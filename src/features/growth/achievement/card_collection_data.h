#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/fields.h"
#include "framework/constants/tab_index.h"
#include "framework/tables/config_manager.h"
#include "protocol/attribute.h"
#include "protocol/heshen_luoshu.h"

namespace corvanth {

struct HeShenOtherRow {
  int max_star_level = 0;
  int open_level = 0;
  FIELDS(max_star_level, open_level)
};

struct HeShenMenuRow {
  int type = 0;
  std::string type_name;
  FIELDS(type, type_name)
};

struct HeShenSuitRow {
  int type = 0;
  int seq_type = 0;
  std::string seq_name;  // Markup.
  FIELDS(type, seq_type, seq_name)
};

// One card at one star level, -1 to 10: what reaching it costs in copies and what it adds.
struct HeShenStarRow {
  int type = 0;
  int seq = 0;
  int index = 0;  // 0-15.
  int star_level = 0;
  int item_id = 0;
  int image_id = 0;
  int consume_jinghua = 0;
  int64_t maxhp = 0;
  int64_t gongji = 0;
  int64_t fangyu = 0;
  int64_t fa_fangyu = 0;
  int64_t baoji = 0;
  int64_t pojia = 0;
  int64_t fujiashanghai = 0;
  int64_t dikangshanghai = 0;
  int64_t per_baoji = 0;
  int64_t per_kangbao = 0;
  FIELDS(type, seq, index, star_level, item_id, image_id, consume_jinghua, maxhp, gongji, fangyu,
         fa_fangyu, baoji, pojia, fujiashanghai, dikangshanghai, per_baoji, per_kangbao)
  Result<> AfterRead() const;
};

// A suit bonus tier, reached with `suit_num` cards activated.
struct HeShenSuitAttrRow {
  int type = 0;
  int seq = 0;
  int suit_num = 0;
  int64_t maxhp = 0;
  int64_t gongji = 0;
  int64_t fangyu = 0;
  int64_t pojia = 0;
  FIELDS(type, seq, suit_num, maxhp, gongji, fangyu, pojia)
};

// A suit's upgrade level from 1: the experience it needs and the share of the suit's attributes
// it adds, in ten-thousandths.
struct HeShenUpgradeRow {
  int type = 0;
  int seq = 0;
  int level = 0;
  int64_t exp = 0;
  int per_add = 0;
  FIELDS(type, seq, level, exp, per_add)
  Result<> AfterRead() const;
};

struct HeShenDecomposeRow {
  int item_quality = 0;
  int64_t obtain_num = 0;
  FIELDS(item_quality, obtain_num)
};

struct HeShenLuoShuTable {
  static constexpr TableName kTable{"heshen_luoshu_cfg_auto"};
  HeShenOtherRow other;
  std::vector<HeShenMenuRow> menu_table;
  std::vector<HeShenSuitRow> small_table;
  std::vector<HeShenStarRow> upgrade_star;
  std::vector<HeShenSuitAttrRow> suite_attr;
  std::vector<HeShenUpgradeRow> shenhua_add;
  std::vector<HeShenDecomposeRow> item_decompose;  // Row n is item colour n.
  FIELDS(other, menu_table, small_table, upgrade_star, suite_attr, shenhua_add, item_decompose)
};

// The card collection: star levels and suit upgrades as the server last said, the selection the
// card pages share, and the rules of the two red dots.
class CardCollectionState {
 public:
  static constexpr int kTopStar = 10;
  static constexpr int kMaxLevel = 100;
  static constexpr int kSlots = 16;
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
  int attr_index = 1;                                   // 1 the suit's attributes, 2 the totals.
  std::optional<std::tuple<int, int, int>> open_index;  // Suit + 1, book + 1, slot + 1.

  std::optional<int> Star(int type, int seq, int index) const;
  std::optional<HeShenLuoShuUpgrade> Upgrade(int type, int seq) const;
  int GettHeShenLuoShuActiveNum() const;
  std::vector<HeShenStarRow> GetHeShenLuoShuAllDataByTypeAndSeq(bool next = false) const;
  std::vector<HeShenStarRow> GetHeShenLuoShuAllUpgradeDataByTypeAndSeq() const;
  std::optional<Attribute> GetHeShenLuoShuSingleAttr(int index, bool next = false) const;
  std::pair<const HeShenSuitAttrRow*, const HeShenSuitAttrRow*> GetHeShenLuoShuSuitAttrCfg(
      int active) const;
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
