#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/magic_book_table.h"
#include "framework/tables/table.h"
#include "protocol/attribute.h"
#include "protocol/magic_book.h"
#include "protocol/magic_book_rows.h"

namespace corvanth {

// A book's next step: its row's place in the sheet.
struct DianjiStep {
  int level = 0;
  int grade = 0;
  bool operator==(const DianjiStep&) const = default;
};

// The classic books: the server's two reports, read against dianji_xiulian_auto. Book ids are list
// positions from 0; slots run 1 to 5, slot 1 holding the main book.
class MagicBookData : public Singleton<MagicBookData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[MagicBookData]:Attempt to create singleton twice!";

  static constexpr int kSlotCount = 5;
  static constexpr int kMainSlot = 1;
  static constexpr int64_t kDefaultMaxNeixi = 100;
  static constexpr int kLastAttrType = 9;

  Mirror<SCDianjiXiulianRoleInfo> role_info;
  Mirror<SCDianjixiulianDianjiInfo> book_info;

  // ---- The sheet ----
  const DianjiInfoRow* GetBookInfoByIndex(int id) const;
  const DianjiInfoRow* GetDianjiNameByDianjiId(int id) const { return GetBookInfoByIndex(id); }
  const DianjiInfoRow* IsDianjiWupingById(int item_id) const;
  const DianjiLevelRow* GetBookAttrByIndex(int id, int level, int grade) const;
  const DianjiLevelRow* GetDianjiInfoByNeixi(int id, int level, int grade) const {
    return GetBookAttrByIndex(id, level, grade);
  }
  // The number of grades of that level.
  int GetDianjiInfo(int id, int level) const;
  const DianjiPassiveSkillRow* GetSkillInfoByLevel(int id, int skill_level) const;
  const DianjiLinkRow* GetDianjiLinkByDianjiId(int id) const;
  bool GetZhuDianjiByDianjiId(int id) const { return GetDianjiLinkByDianjiId(id) != nullptr; }
  const DianjiRoleLevelRow* GetRoleRankInfoByLevel(int rank_id) const;
  const DianjiRoleLevelRow* GetRoleInfoByLevel(int level) const;
  // A missing row or field gives 100; a configured 0 stays 0.
  int64_t GetRoleMaxNeixiValue() const;
  // Every item a step asks for, in row order, repeats kept.
  std::vector<int> GetRemindItem() const;

  // The step after (level, grade): the next grade, or grade 1 of the next level once the level's
  // grades are all taken. Its row may not exist, at the top.
  DianjiStep NextStep(const DianjiRecord& book) const;
  const DianjiLevelRow* NextStepRow(const DianjiRecord& book) const;
  // Levels 0-3 are stage 1, 4-8 stage 2, 9 stage 3, the rest stage 4.
  static int GetDianTypejiInfo(int level);

  // ---- What the server reported ----
  const std::vector<EquipDianjiRecord>& GetRoleEqeipInfo() const { return role_info->equip_dianji; }
  const SCDianjiXiulianRoleInfo* GetRoleRankInfo() const;
  const std::vector<DianjiRecord>& GetDianjiBookListInfo() const { return book_info->dianji_info; }
  // Nothing before the first book report.
  std::optional<int64_t> GetDianjiXiuLianInfo() const;

  void SaveOpenDianjiIndex(int slot) { open_slot_ = slot; }
  std::optional<int> GetOpenDianjiIndex() const { return open_slot_; }
  void SaveDianjiInfo(const DianjiRecord& record) { detail_ = record; }
  const std::optional<DianjiRecord>& GetCurrDianjiInfo() const { return detail_; }
  // The detail record as the latest list has it.
  const DianjiRecord* GetCurrNewDianjiInfo() const;

  // The worn book of the open slot.
  const EquipDianjiRecord* GetEquipBookInfo() const;
  // A slot outside 1-5 holds nothing.
  const EquipDianjiRecord* GetEquipBySlot(int slot) const;
  bool IsEquipDianji(int slot) const { return GetEquipBySlot(slot) != nullptr; }
  // Whether the main slot holds a book.
  bool GetMainDianJi() const { return IsEquipDianji(kMainSlot); }
  bool IsEquipDianjiById(int id) const;
  const DianjiRecord* GetDianjiSkillInfo(int id) const;
  // The list in rows of `per_row`.
  std::vector<std::vector<DianjiRecord>> GetNewDianJiBookListInfo(int per_row = 3) const;

  // The link of the main book in slot 1; nothing when slot 1 is empty or holds no main book.
  const DianjiLinkRow* GetDianjiYuanFenTable(const std::vector<EquipDianjiRecord>& worn) const;
  std::optional<std::string> GetDianjiYuanFenName(const std::vector<EquipDianjiRecord>& worn) const;

  // The books' attributes: a book not worn counts at 0.35, a worn main book at 1.1 while slot 1
  // holds a book, and each learnt skill raises its attributes. Rounded down once, at the end.
  Attribute GetDianJiAllAttr() const;

  // 1 when some book can take its next grade in its level, or raise its skill.
  int MagicBookRemind() const;
  // The same rule, for one book.
  bool CanImprove(const DianjiRecord& book, int64_t neixi) const;

 private:
  Table<MagicBookTable> table_;
  std::optional<int> open_slot_;
  std::optional<DianjiRecord> detail_;
};

// The attribute a passive skill raises, by its type 1-9; null for any other type.
int64_t Attribute::*SkillAttribute(int inc_type);

}  // namespace corvanth
