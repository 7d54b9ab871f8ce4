#pragma once

#include <map>
#include <optional>
#include <vector>

#include "base/signal.h"
#include "base/singleton.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/shuijing_table.h"
#include "protocol/attribute.h"
#include "protocol/lingshi.h"
#include "protocol/lingshi_rows.h"

namespace corvanth {

// A crystal as the list shows it: its current level and the material of its next.
struct ShuijingEntry {
  int id = 0;
  std::string name;
  int level = 0;
  int stuff_id = 0;
  int stuff_num = 0;
};

// A cell of the skill grid.
struct CrystalSkillCell {
  int crystal_id = 0;
  int skill_type = 0;  // 1 to 13.
  int skill_level = 0;
  int crystal_level = 0;
};

// What the server last said of the role's crystals, with the table's look-ups. Crystal ids count
// from 0, skill types from 1 to 13.
class LingShiData : public Singleton<LingShiData> {
 public:
  static constexpr const char* kSecondCopyLog = "[LingShiData] attempt to create singleton twice!";
  static constexpr int kSkillTypes = 13;
  static constexpr int kSkillLevels = 11;  // 0 to 10.

  LingShiData();

  // LingShiCtrl registers both; the model takes each in as it comes.
  Mirror<SCRoleShuijingAllInfo> info;
  Mirror<SCRoleShuijingChangeNotify> notice;

  const std::map<int, RoleShuijingRecord>& GetRoleShuijingList() const { return shuijing_list_; }
  int64_t GetShuijingScore() const { return shuijing_score_; }
  // Each held crystal's level, by crystal id.
  std::map<int, int> GetCrystalLevel() const;
  int GetCurUseSkillId() const { return cur_use_skill_id_; }
  std::optional<int> GetShuijingLevel(int crystal) const;
  // The crystals that the server holds, in id order, each with its next level's material. The
  // plain list stands crystal p - 1 at position p and leaves a hole for a held crystal without a
  // row at its level; a list view cannot draw a hole, so this list is packed and its readers find
  // a crystal by its id.
  std::vector<ShuijingEntry> GetShuijingList() const;
  const std::vector<ShuijingExchangeRow>& GetExchangeList() const;
  const ShuijingExchangeRow* GetExchangeListByIndex(int index) const;
  // The number of level rows of that crystal; its top level is one less.
  int GetUpgradeMaxLevelById(int crystal) const;
  bool IsTopLevel(int crystal) const;
  const ShuijingLevelRow* GetLevelRow(int crystal, int level) const;
  Attribute GetUpgradeAttrByIdAndLevel(int crystal, int level) const;
  // The thirteen cells, by position 0 to 12; empty without that crystal.
  std::map<int, CrystalSkillCell> GetCrystalSkillLevelByCrystalIndex(int crystal) const;
  const ShuijingSkillRow* GetSkillCfgByIdAndTypeAndLevel(int crystal, int type, int level) const;
  int GetSkillLevelByIndexAndSkillType(int crystal, int type) const;
  // The combat power of the crystal's skills, from the rows at their fixed places.
  int64_t GetSkillAttrCap(int crystal) const;

  // After each full info or notice that changed something.
  Signal<> changed;

 private:
  void SetRoleShuijingAllInfo(const SCRoleShuijingAllInfo& msg);
  // True when the notice changed what the model holds.
  bool SetRoleShuijingChangeNotify(const SCRoleShuijingChangeNotify& msg);

  int64_t shuijing_score_ = 0;
  int cur_use_skill_id_ = 0;
  std::map<int, RoleShuijingRecord> shuijing_list_;
  Table<ShuijingTable> table_;
  Scope scope_;
};

}  // namespace corvanth
