#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "framework/tables/config_manager.h"
#include "protocol/advance_rows.h"
#include "protocol/attribute.h"
#include "protocol/browse.h"
#include "protocol/common_struct.h"
#include "protocol/mount_lines_rows.h"

namespace corvanth {

// The profile window's pages; callers of the lookup's open pass these.
namespace BrowseViewIndex {
inline constexpr int Attr = 1;
inline constexpr int Mount = 2;
inline constexpr int Wing = 3;
inline constexpr int ShenBing = 4;
inline constexpr int FaBao = 5;
inline constexpr int LingChong = 6;
}  // namespace BrowseViewIndex

// The advancement lines that the profile shows, by their line numbers.
namespace BrowseLineType {
inline constexpr int Wing = 0;
inline constexpr int FaBao = 1;
inline constexpr int ShenWu = 2;
inline constexpr int Mount = 11;
inline constexpr int LingChong = 12;
}  // namespace BrowseLineType

// The line that a page of the profile shows; nothing for the attribute page.
std::optional<int> LineOfPage(int page);

struct BrowseStarSheets {
  std::vector<MountLineStarRow> upstar_level;
  std::vector<MountLinePillRow> shuxingdan;
  FIELDS(upstar_level, shuxingdan)
};
struct BrowseMountTable : BrowseStarSheets {
  static constexpr TableName kTable{.name = "mount_auto", .partial = true};
};
struct BrowsePetTable : BrowseStarSheets {
  static constexpr TableName kTable{.name = "lingchong_auto", .partial = true};
};
struct BrowseUpgradeTable {
  static constexpr TableName kTable{.name = "upgrade_auto", .partial = true};
  std::vector<UpgradeLevelRow> up_level;
  std::vector<UpgradePillRow> shuxingdan;
  FIELDS(up_level, shuxingdan)
};

// One advancement line of the browsed role, as its page draws it.
struct BrowseLine {
  int level = 0;                 // The star level of a mount line, else the level.
  std::optional<int> grade_num;  // Mount lines only.
  std::optional<int> star_num;
  std::string grade_name;  // Mount lines only.
  Attribute total;         // With the pills, each field floored.
  Attribute next;          // What the next level adds; zero at the top.
  int64_t capability = 0;
  std::vector<BrowsePills> pills;
};

// The record of the role that the profile window shows, and what its pages read of it.
class BrowseData : public Singleton<BrowseData> {
 public:
  void SetRoleInfo(SCGetRoleBaseInfoAck record) { role_info_ = std::move(record); }
  const SCGetRoleBaseInfoAck& GetRoleInfo() const { return role_info_; }
  int64_t GetRoleId() const { return role_info_.role_info.role_id; }
  int GetRoleProf() const { return role_info_.role_info.prof; }
  void SetAllCharm(int64_t charm) { role_info_.role_info.all_charm = charm; }
  bool HasMount() const { return role_info_.mountattr.mount_level > 0; }

  // Worn pieces by equipment index; empty without forge data.
  std::map<int, ItemDataWrapper> GetEquipInfoList() const;
  ItemDataWrapper GetMarryEquip() const;
  // Nothing without the line in the record.
  std::optional<BrowseLine> GetAdvancedData(int line_type) const;

  // The attribute rows of the attribute page, in order, for the role's base profession.
  static std::vector<std::string_view> AttrNamesFor(int prof);

 private:
  std::optional<BrowseLine> MountLine(int line_type, const BrowseMountLine& line) const;
  std::optional<BrowseLine> UpgradeLine(int line_type) const;
  const UpgradeLevelRow* UpgradeLevelAt(int line_type, int level) const;

  SCGetRoleBaseInfoAck role_info_;
  Table<BrowseMountTable> mount_;
  Table<BrowsePetTable> pet_;
  Table<BrowseUpgradeTable> upgrade_;
};

}  // namespace corvanth
