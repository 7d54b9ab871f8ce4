#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "base/event_bus.h"
#include "base/singleton.h"
#include "features/growth/mount_lines/multi_mount_table.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/mount_lines_tables.h"
#include "protocol/attribute.h"
#include "protocol/common_struct.h"
#include "protocol/mount_lines.h"

namespace corvanth {

struct ItemConfig;

// One growth line as the server last reported it. Every info message replaces it whole.
struct MountLineRecord {
  int mount_flag = MountFlag::UnMount;  // Not kept for the spirit pet.
  int star_level = 0;
  int64_t upstar_bless_val = 0;
  int used_imageid = 0;
  int level = 0;                // The spirit pet's level.
  int64_t uplevel_exp_val = 0;  // The spirit pet's experience within it.
  int64_t active_image_flag = 0;
  int64_t active_skill_flag = 0;
  std::vector<int> shuxingdan_list;
  std::vector<SpecialImageInfo> special_image_list;  // By special image id.

  bool IsImageActive(int bit) const;
  bool IsSkillActive(int bit) const;
  // 0 for a slot that the server did not name.
  int PillsUsed(int slot_idx) const;
  // Null for an image that the server did not name.
  const SpecialImageInfo* SpecialImage(int image_id) const;
};

// What a line's change tells those who show it: the riding state, the appearance window.
struct MountLineChange {
  static constexpr std::string_view kImageChanges = "image_changes";  // The star rose by one.
  static constexpr std::string_view kImageUse = "image_use";          // Another image is used.

  int line = 0;        // A MOUTN_LINGCHONG_APPE_TYPE value.
  bool first = false;  // The line's first info message.
  // What an image display redraws: kImageChanges, else kImageUse, else empty.
  std::string_view flush_key;
};

namespace MountLineEvents {
// After a line's info message is stored. The riding state follows the mount's and the fight
// mount's; the appearance window redraws the line's tab.
inline constexpr Event<MountLineChange> MOUNT_LINE_CHANGED{"MOUNT_LINE_CHANGED"};
}  // namespace MountLineEvents

// A skill row with what the line's state makes of it.
struct MountLineSkill {
  MountLineSkillRow row;
  bool is_open_skill = false;
  int show_type = 0;  // The line.
};

// A pill slot with what the line's state makes of it.
struct MountLinePill {
  MountLinePillRow row;
  bool is_open_sx = false;
  int limit_num = 0;  // Pills the slot takes in all at the current grade.
  int use_num = 0;
  int show_type = 0;
};

// What the pills and the spirit pet's level add: body attributes plus `attributes`, then each
// floored after multiplying by `multiplier`.
struct MountLineExtraAttributes {
  Attribute attributes;
  double multiplier = 1;
};

// One place of the devour window's grid; an empty place has no item.
struct DevourEntry {
  std::optional<ItemDataWrapper> item;
  int64_t lingchong_devoru_exp = 0;
  const ItemConfig* item_cfg = nullptr;
  int item_type = 0;  // The item's big type.

  bool IsEquipment() const;
};

// A name and the colour it is shown in.
struct ColoredName {
  std::string name;
  Color color;
};

// The five growth lines: their records, the look-ups of their tables, the spirit pet's devour list
// and the lines' red dots. MountLingChongCtrl owns it and fills it from the info messages.
class MountLingChongData : public Singleton<MountLingChongData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[MountLingChongData] attempt to create singleton twice!";

  static constexpr int kRebirthStar = 100;
  static constexpr int kSecondRebirthStar = 200;
  static constexpr int kDevourPlaces = 32;         // The devour list is padded to this many.
  static constexpr int kDevourItemIdLimit = 8100;  // Equipment from this id on is never eaten.

  // ---- Filling ----

  void SetMountInfo(const SCMountInfo& info);
  void SetPKMountInfo(const SCFightMountInfo& info);
  void SetLingQiMountInfo(const SCLingQiMountInfo& info);
  void SetLingYiMountInfo(const SCLingYiInfo& info);
  void SetLingChongInfo(const SCLingChongInfo& info);

  // ---- Flags and records ----

  // 0 until the line is reported.
  int GetMountFlag() const;
  int GetFightMountFlag() const;
  int GetLingQiFlag() const;
  // Null until the line's first info message, and for any other type.
  const MountLineRecord* GetMountLingChognData(int type) const;
  // The first star after a rebirth with no blessing gathered yet.
  static bool GetMountInfoFlag(const MountLineInfo& info);
  static bool GetLingChongFlag(const SCLingChongInfo& info);
  // A tab that other code keeps here; nothing until set.
  void SetActivityByTabIndex(int index) { act_tab_index_ = index; }
  std::optional<int> GetActivityByTabIndex() const { return act_tab_index_; }

  // ---- Configuration ----

  // Null for a type that is no growth line.
  const MountLineSheets* GetBaseCfgByType(int type) const;
  std::span<const MountLineImageRow> GetBaseImageCfg(int type) const;
  const MountLineImageRow* GetBaseImageInfoByGrade(int type, int grade) const;
  const MountLineStarRow* GetBaseUpstarCfgByLevel(int type, int star_level) const;
  std::span<const MountLineItemRow> GetBaseImageUpgradeItem(int type) const;
  std::span<const MountLineRebirthRow> GetBaseZhuanshengItem(int type) const;
  // The blessing that one of the line's star-raising items adds; 1 for any other item, so that
  // counts worked out from it never divide by 0.
  int64_t MountLingChongUplevelItem(int type, int item_id) const;
  // The special images of a line and their skills and grades; empty sheets for no line.
  MountLineImageSheets GetSpecialImageCfg(int type) const;
  // The mount's own table, with its older grade system.
  const MountSheets& GetMountCfg() const;
  // The two-rider mounts.
  const MultiMountConfig& GetMultiMountCfg() const { return multi_mount_; }

  std::span<const LingChongExpItemRow> GetLingChongUpLevelItem() const;
  // The row of that spirit-pet level; null past the last.
  const LingChongLevelRow* GetBaseLingChongUpLeveData(int level) const;
  int GetBaseLingChongUpMaxLeve() const;
  // 0 for a level with no row.
  int64_t GetLingChongExpByLevel(int level) const;
  // The level pill of each line that has one, by line.
  static const std::map<int, int>& GetLevelDan();

  // ---- Derived lists ----

  std::vector<MountLineSkill> GetBaseImageSkill(int type) const;
  std::vector<MountLinePill> GetBaseImageSXDan(int type) const;
  // The same for any role's line: at a star level, or at a grade (none while the star level has
  // no row) with the pills it used by slot.
  std::vector<MountLineSkill> SkillsAt(int type, int star_level) const;
  std::vector<MountLinePill> PillsAt(int type, std::optional<int> grade,
                                     const std::function<int(int slot)>& used) const;
  MountLineExtraAttributes GetBaseFujiaAttriList(int type) const;
  // The grade of the line's star level; nothing while it has no row.
  std::optional<int> CurrentGrade(int type) const;

  // ---- Devouring ----

  // Equipment first, then experience items, padded with empty places to kDevourPlaces.
  std::vector<DevourEntry> GetLingChongDevourEquiplist() const;
  // The places that a filter selects: every experience item, and the equipment within all three
  // limits. Nothing when a limit is missing.
  static std::set<int> GetLingChongDevourScreenEquip(const std::vector<DevourEntry>& list,
                                                     std::optional<int> max_color,
                                                     std::optional<int> max_order,
                                                     std::optional<int> max_star);

  // ---- Red dots ----

  // The items whose bag changes re-check the line's red dot.
  std::vector<int> GetMountLingChongRemindList(int type) const;
  int GetMountLingChongRemind(int type) const;
  int GetMountLingChongLevelDanRemind(int type) const;
  int GetLingChongDevourRemind() const;

  // ---- Raising, as the windows of the lines count it ----

  // The floored share of a need, at most 100; a need of 0 or less reads 100.
  static int GetProgressPercent(int64_t have, int64_t need);
  // The line's blessing towards its next star, as a share.
  int GetUpstarPercent(int type) const;
  // Items to buy for what is missing: an item that adds 0 or less counts as adding 1, and the
  // count is kept within 1 to kMostPurchase.
  static int GetPurchaseCount(int64_t missing, int64_t add_per_item);
  // Seconds between the steps of one-key raising: 1 / steps a second, at least kShortestStep; a
  // rate of 0 or less takes one step a second.
  static double GetOneKeyInterval(double steps_per_second);

  static constexpr int kMostPurchase = 999;
  static constexpr double kShortestStep = 0.1;

  // ---- Names ----

  static ColoredName GetLingChongName(int appe_image_id);
  static ColoredName GetSpecialImageNamw(int type, int image_id);
  // 1 when the image holds no weapon of its own.
  static int GetLingCHongWuqiByImageID(int appe_image_id);

 private:
  static constexpr int kLines = MOUTN_LINGCHONG_APPE_TYPE::kLastLine + 1;

  void Store(int type, MountLineRecord record);
  int StarItemsRemind(int type, const MountLineRecord& record) const;
  bool HasUsablePill(int type) const;

  template <typename T>
  const T& Sheets(const TableName& name, std::shared_ptr<const T>& held) const;

  std::array<std::optional<MountLineRecord>, kLines> lines_;
  std::optional<int> act_tab_index_;
  Table<MountTable> mount_;
  Table<LingChongTable> lingchong_;
  MultiMountConfig multi_mount_;
  mutable std::shared_ptr<const MountImageSheets> fight_mount_;
  mutable std::shared_ptr<const MountImageSheets> lingqi_;
  mutable std::shared_ptr<const MountImageSheets> lingyi_;
};

}  // namespace corvanth
