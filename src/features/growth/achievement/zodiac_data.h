#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "protocol/attribute.h"
#include "protocol/chinese_zodiac.h"
#include "protocol/common_struct.h"

namespace corvanth {

struct ZodiacOtherRow {
  int choujiang_free_cd_h = 0;
  int64_t choujiang_one_times_need_gold = 0;
  int64_t choujiang_ten_times_need_gold = 0;
  FIELDS(choujiang_free_cd_h, choujiang_one_times_need_gold, choujiang_ten_times_need_gold)
};

// A sign: its item, and what one level of it adds.
struct ZodiacSingleRow {
  int seq = 0;
  std::string name;
  int item_id = 0;
  int item_num = 0;
  int64_t gongji = 0;
  int64_t fangyu = 0;
  int64_t maxhp = 0;
  FIELDS(seq, name, item_id, item_num, gongji, fangyu, maxhp)
};

// A slot of every sign's equipment: the material of a level and what a level adds.
struct ZodiacEquipRow {
  int slot = 0;  // From 1.
  std::string name;
  int consume_stuff_id = 0;
  int consume_stuff_num = 0;
  int64_t gongji = 0;
  int64_t fangyu = 0;
  int64_t maxhp = 0;
  FIELDS(slot, name, consume_stuff_id, consume_stuff_num, gongji, fangyu, maxhp)
};

// A sign's star soul at one level, 0-12: what it holds there and what the next step costs.
struct ZodiacStarSoulRow {
  int seq = 0;
  int level = 0;
  int consume_stuff_id = 0;
  int consume_stuff_num = 0;
  int64_t gongji = 0;
  int64_t fangyu = 0;
  int64_t maxhp = 0;
  FIELDS(seq, level, consume_stuff_id, consume_stuff_num, gongji, fangyu, maxhp)
};

struct ZodiacPrizeRow {
  int seq = 0;
  int weight = 0;
  ItemDataWrapper reward_item;
  int is_rare = 0;
  FIELDS(seq, weight, reward_item, is_rare)
};

struct ZodiacTable {
  static constexpr TableName kTable{"chinese_zodiac_cfg_auto"};
  ZodiacOtherRow other;
  std::vector<ZodiacSingleRow> single_info;
  std::vector<ZodiacEquipRow> equip;
  std::vector<ZodiacStarSoulRow> xinghun;  // Thirteen rows a sign, in sign order.
  std::vector<ZodiacPrizeRow> choujiangcfg;
  FIELDS(other, single_info, equip, xinghun, choujiangcfg)
};

// The zodiac: sign levels, equipment slots and star souls as the server said, the lottery's
// last result and history, and the rules of the four red dots.
class ZodiacState {
 public:
  static constexpr int kSigns = 12;
  static constexpr int kMaxStarSoul = 12;
  static constexpr int kStarSoulRows = 13;  // Levels 0-12.

  void SetSCChineseZodiacInfo(const SCChineseZodiacAllInfo& info);
  void SetSCChineseZodiacEquipInfo(const SCChineseZodiacEquipInfo& info);
  // The lottery's last result and its history, as the server last sent them.
  Mirror<SCChineseZodiacChouJiangResultInfo> result;
  Mirror<SCChineseZodiacChouJiangRecordInfo> records;
  bool Received() const { return received_; }
  const ZodiacTable& Rows() const { return *table_; }

  int ZodiacLevel(int seq) const;
  int GetTotalLevel() const { return total_level_; }
  int GetStarSoulLevelByIndex(int index) const;
  int GetStarSoulAverageLevel() const { return starsoul_average_level_; }
  int GetLevelByZodiacTypeAndIndex(int index, int slot) const;
  std::vector<int> Slots(int index) const;
  // The row of a sign (1-12) at a star-soul level; none outside 0-12.
  const ZodiacStarSoulRow* GetStarSoulCfgByIndexAndLevel(int index, int level) const;
  // What reaching this level adds; level 0 adds its own row.
  Attribute GetStarSoulCurLevelAttr(int index, int level) const;
  const ZodiacEquipRow* EquipRow(int slot) const;
  const std::vector<int>& GetIndexList() const { return result->index_list; }
  std::optional<int64_t> GetChouJiangTime() const;
  // The history as markup, each player's name escaped.
  std::string HistoryMarkup() const;

  std::vector<int> GetShengXiaoIdList() const;
  std::vector<int> GetShengXiaoEquipId() const;
  std::vector<int> GetAllStarSouliId() const;
  bool CanUseSoul(int seq) const;
  bool CanPromoteSlot(int index, int slot) const;
  bool GetStarSoulItemCountByseq(int seq) const;
  int GetShengXiaoRemind() const;
  int GetShengXiaoEquipRemind() const;
  int GetShengXiaoStarSoulRemind() const;

 private:
  Table<ZodiacTable> table_;
  SCChineseZodiacAllInfo info_;
  bool received_ = false;
  int total_level_ = 0;
  int starsoul_average_level_ = 0;
};

}  // namespace corvanth
