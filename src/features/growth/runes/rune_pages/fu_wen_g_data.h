#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/fu_wen_g_table.h"
#include "protocol/fu_wen_g.h"
#include "protocol/fu_wen_g_rows.h"

namespace corvanth {

namespace FuWenGDataConst {
inline constexpr int CancelFenJie = 0;
inline constexpr int FenJie = 1;
inline constexpr int OpenFromBag = 0;
inline constexpr int OpenFromEquip = 1;
inline constexpr int OpenFromCompose = 2;
}  // namespace FuWenGDataConst

// A bag rune, with the client's own decompose mark.
struct FuWenGBagRecord : RuneGRecord {
  int is_fenjie = FuWenGDataConst::CancelFenJie;
};

// A lottery result, with the item that stands for it.
struct FuWenGReward : RuneGRecord {
  int item_id = 0;
};

// One requirement of a combination: so many runes of a type.
struct FuWenGComboNeed {
  int types = 0;
  int num = 0;
  int quyu = 0;
};

// The rune pages' model: the bag, the cells of each page, the page in use, the rune level, the
// marrow score, the active combination, the lottery, the compose slots and the decompose marks;
// and every question the windows ask of the rune table.
class FuWenGData : public Singleton<FuWenGData> {
 public:
  static constexpr const char* kSecondCopyLog = "[FuWenGData] attempt to create singleton twice!";

  static constexpr int kBagSlots = 100;
  static constexpr int kCells = 16;
  static constexpr int kPages = 3;
  static constexpr int kComposeSlots = 3;
  static constexpr int kClearCompose = 4;
  static constexpr int kNoCombo = -1;

  void SetSCRuneSystemBagInfo(const SCRuneGSystemBagInfo& msg);

  // ---- Bag, pages and counters ----
  const std::map<int, FuWenGBagRecord>& GetBagItemList() const { return fuwen_bag_; }
  std::map<int, RuneGRecord> GetFuWenList(int page) const;
  int GetFuWenTotalLevel(int page) const;
  int GetFuWenUsePage() const { return fuwen_use_page_; }
  int GetCurFuwenLevel() const { return cur_fuwen_level_; }
  int64_t GetOwnScore() const { return score_; }
  int GetActivityCombo() const { return activity_combo_; }

  // ---- The table ----
  const RuneGAttrRow* GetFuWenCfgByItemData(const RuneGRecord& rune) const;
  const RuneGAttrRow* GetFuWenCfgByItemInfo(const RuneGRecord& rune) const {
    return GetFuWenCfgByItemData(rune);
  }
  const RuneGAttrRow* GetSingleByAllInfo(const RuneGRecord& rune, int level) const;
  const RuneGAttrRow* GetShowItemCfg(const RuneGRecord& record) const {
    return GetFuWenCfgByItemData(record);
  }
  const RuneGAttrRow* GetFuwenShowCfg(int types, int quality) const;
  int GetCurFuwenCfg(int types, int quality) const;
  std::string GetFuwenNameByType(int types) const;
  int GetFuWenItemId(int types, int quality) const;
  std::string GetFuWenItemName(int types, int quality) const;
  const std::vector<RuneGComboRow>& GetNameList() const { return table_->combination; }
  const RuneGComboRow* GetSingleCombInfo(int seq) const;
  const std::vector<RuneGShowRow>& GetShowItemList() const { return table_->show; }
  RuneGOtherRow GetOtherCfg() const;
  std::vector<int> GetQualityList() const { return {0, 1, 2, 3}; }

  // ---- Cells ----
  // Bag runes of the cell's zone, in slot order.
  std::vector<FuWenGBagRecord> GetXiangQianData(int cell) const;
  bool GetIsOpenCell(int page, int cell) const;
  int GetOpenCellMax() const;
  int GetCellRuneOopen(int cell) const;
  // The row whose open_groove names the next cell to open on the page in use; nothing when
  // every cell is open.
  const RuneGGrooveRow* GetNextOpenCellInfo() const;
  // The rune level at which a page can be chosen.
  int PageOpenLevel(int page) const { return GetOpenCellMax() * page + 1; }
  static int ZoneOfCell(int cell);

  // ---- Compose ----
  void SetComposeData(int slot, std::optional<RuneGRecord> record = std::nullopt);
  const std::map<int, RuneGRecord>& GetComposeData() const { return compose_data_; }
  std::vector<FuWenGBagRecord> GetComposeBagData() const;
  std::vector<FuWenGBagRecord> GetCellStuffDataList(const RuneGRecord& rune) const;

  // ---- Decompose marks ----
  void SetIsFenJie(int quality, int mark);
  void SetIsFenJieByItemInfo(const RuneGRecord& rune, int mark);
  int GetCurQuality(int quality) const;
  std::vector<FuWenGBagRecord> GetFenJieItemByQuality(int quality) const;
  std::vector<FuWenGBagRecord> GetNeedFenJieItemList();
  bool IsNeedRemind() const { return need_remind_; }
  int64_t GetFenJieGetScore() const;
  int GetSingleItemFenJieInfo(const RuneGRecord& rune) const;

  // ---- Combinations and attributes ----
  int64_t GetComboAttrList() const;
  static double GetAllAttrAdd(const std::map<int, int64_t>& totals, int value);
  bool GetIsEnough(int types, int num) const;
  std::vector<FuWenGComboNeed> GetCombList(const RuneGComboRow& row) const;
  // What a combination asks of every rune type the row can name, none left out, two to an entry.
  using ComboNeedPair = std::array<FuWenGComboNeed, 2>;
  static std::vector<ComboNeedPair> GetCombomInfo(const RuneGComboRow& row);
  std::map<int, int64_t> GetCurAllAttr(int page) const;
  static std::string GetFuWenAttrStr(const std::map<int, int64_t>& totals);
  static std::string GetComboAttrStr(const RuneGComboRow& row);
  static std::string GetAttrStr(int type, int64_t value, bool is_attr);
  // The capability of the page in use: its runes, and the combination when one is active.
  double PageCapability() const;

  // ---- Lottery ----
  std::vector<FuWenGReward> GetRewardList() const;
  // Free draws left, and the server time of the next free draw.
  std::pair<int, int64_t> GetFreeInfo() const;
  // 1 once the free draw's second has passed, in whole server seconds, and a draw is left.
  int GetFuwenShopTip(double server_time) const;
  void SetFuwenGChouTimes(int times) { cur_chou_times_ = times; }
  int GetFuwenGChouTimes() const { return cur_chou_times_.value_or(1); }

 private:
  void ApplyBagChanges(const SCRuneGSystemBagInfo& msg);
  void ApplyCellChanges(const SCRuneGSystemBagInfo& msg);
  void ReplaceBag(const std::vector<RuneGRecord>& list);
  void ReplacePage(int page, const std::vector<RuneGRecord>& list);
  std::vector<const RuneGRecord*> PageRunes(int page) const;

  Table<FuWenGTable> table_;
  std::map<int, FuWenGBagRecord> fuwen_bag_;
  std::map<int, std::map<int, RuneGRecord>> equip_fuwen_list_;
  int fuwen_use_page_ = 0;
  int cur_fuwen_level_ = 0;
  int64_t score_ = 0;
  int activity_combo_ = kNoCombo;
  int free_chou_times_ = 0;
  int64_t next_free_time_stamp_ = 0;
  std::vector<RuneGRecord> reward_list_;
  std::map<int, RuneGRecord> compose_data_;
  bool need_remind_ = false;
  std::optional<int> cur_chou_times_;
};

}  // namespace corvanth
