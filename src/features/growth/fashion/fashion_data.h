#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/singleton.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/fashion_table.h"
#include "framework/tables/title_table.h"
#include "protocol/attribute.h"
#include "protocol/fashion.h"

namespace corvanth {

// The fashion window reads the titles that can be raised.
using TitleUpgradeTable = TitleTable;

// One entry of a kind's list: a piece, or a title at its current level.
struct FashionEntry {
  int part_type = 0;  // A SHIZHUANG_TYPE value.
  FashionPieceRow piece;
  TitleUpgradeRow title;

  bool IsTitle() const { return part_type == SHIZHUANG_TYPE::TitleUpgrade; }
  // The piece's index, or the title's seq.
  int Index() const { return IsTitle() ? title.seq : piece.index; }
  std::string Name() const;
};

// What GetFashionResByItemId finds for a piece's own item.
struct FashionRes {
  int resouce = 0;
  int part_type = 0;
  FashionPieceRow row;
};

// What a look's tip and cell show of it: the piece, the level to show (0 for not activated), the
// item that activates it and the piece's own item.
struct FashionTipRecord {
  int part_type = 0;  // A piece kind, 0 to 7.
  int index = 0;
  int level = 0;
  int active_stuff_id = 0;
  int item_id = 0;
};

// The fashion pieces and the titles that can be raised: what the server says the role has, and
// the rules that the tables give.
class FashionData : public Singleton<FashionData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[FashionData] Attemp to create a singleton twice !";

  // ---- State ----

  void SetShizhuangInfo(const SCShizhuangInfo& info) { shizhuang_ = info; }
  void SetNewTitleUpgradeAllInfo(const SCNewTitleUpgradeAllInfo& info) { titles_ = info; }
  const std::map<int, NewTitleUpgradeLevel>& GetNewTitleUpgradeAllInfo() const {
    return titles_.new_title_upgrade_level_list;
  }

  bool GetFashionActFlag(int kind, int index) const;
  int GetUseFashionIndex(int kind) const;
  // Worn: the server names the piece as the one in use and the role has it. A use index of 0
  // also stands for nothing worn, so piece 0 is worn only once it is activated.
  bool IsFashionInUse(int kind, int index) const;
  int GetFashionLevelByIndex(int kind, int index) const;
  // The level of the piece that the item activates.
  int GetFashionLevel(int item_id) const;
  std::optional<int64_t> GetTitleExpiredTimeById(int title_id) const;

  // ---- Pieces ----

  // Pieces and titles sit in tables of different rows, so one lookup cannot return either: this
  // one answers nothing for the title kind, and a title's row by seq comes from
  // GetTitleConfigBySeq. Handing a title row back as a piece row would read the wrong fields.
  const FashionPieceRow* GetFashionConfig(int kind, int index) const;
  const FashionPieceRow* GetAppearanceItemCfg(int kind, int index) const {
    return GetFashionConfig(kind, index);
  }
  const FashionPieceRow* GetWuqiConfig(int index) const;
  const FashionPieceRow* GetFootprintConfig(int index) const;
  const FashionPieceRow* GetGuanghuanConfig(int index) const;
  int GetFootprintEffectResId(int index) const;
  int GetGuanghuanEffectResId(int index) const;
  static std::optional<FashionRes> GetFashionResByItemId(int item_id);
  // By the activating item.
  const FashionPieceRow* GetFashionCfg(int item_id) const;
  const FashionPieceRow* GetFashionById(int item_id) const { return GetFashionCfg(item_id); }
  const FashionLevelRow* GetFashionLevelCfg(int item_id, int level) const;
  int GetFashionMaxLevel(int item_id) const;
  // A piece's row of that level; for the title kind, GetTitleLevelCfgBySeq answers, for the same
  // reason as GetFashionConfig.
  const FashionLevelRow* GetNowFashionCfg(int kind, int index, int level) const;

  // ---- Titles ----

  const TitleUpgradeRow* GetTitleConfigBySeq(int seq) const;
  const TitleUpgradeRow* GetTitleData(int title_id) const;
  int GetTitleLevel(int title_id) const;
  int GetTitleMaxLevel(int title_id) const;
  const TitleUpgradeRow* GetTitleLevelCfg(int title_id, int level) const;
  const TitleUpgradeRow* GetTitleLevelCfgBySeq(int seq, int level) const;
  std::optional<int> GetTitleById(int item_id) const;

  // ---- Lists and red dots ----

  // A piece kind's rows in table order; for titles, those the server lists, at their current
  // level, by seq.
  std::vector<FashionEntry> GetAppearanceListByIndex(int kind) const;
  // The piece that the item activates, or whose own item it is, at the level the role has it.
  std::optional<FashionTipRecord> TipRecordOfItem(int item_id) const;
  // A row's attributes; an empty set for no row.
  static Attribute GetEquipAttr(const FashionPieceRow* row);
  static Attribute GetEquipAttr(const FashionLevelRow* row);
  static Attribute GetEquipAttr(const TitleUpgradeRow* row);
  // The attributes of an entry at a level; an empty set where there is no row. It looks the row up
  // and reads its attributes in one step, so no caller holds a row of the wrong kind.
  Attribute GetNowFashionAttr(int kind, int index, int level) const;
  std::vector<int> GetJinjieFashionRemindItem(int kind) const;
  int GetIsCanJinjieFashion(int kind) const;
  bool GetIsCanJinjieFashionByIndex(int kind, int index) const;

  // The reminder id of each kind with a tab, and back; empty or nothing for any other.
  static std::string_view RemindIdOfKind(int kind);
  static std::optional<int> KindOfRemindId(std::string_view remind_id);

 private:
  const ShizhuangItem* Record(int kind) const;
  static int64_t Held(int item_id);

  SCShizhuangInfo shizhuang_;
  SCNewTitleUpgradeAllInfo titles_;
  Table<FashionTable> table_;
  Table<TitleUpgradeTable> title_table_;
};

}  // namespace corvanth
