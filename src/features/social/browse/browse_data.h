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
  std::vector<MountLineImageRow> image_scale_pos;
  FIELDS(upstar_level, shuxingdan, image_scale_pos)
};
struct BrowseMountTable : BrowseStarSheets {
  static constexpr TableName kTable{.name = "mount_auto", .partial = true};
};
struct BrowsePetTable : BrowseStarSheets {
  static constexpr TableName kTable{.name = "lingchong_auto", .partial = true};
  // The spirit pet's levels: level L's attributes stand at entry L of the sheet.
  std::vector<LingChongLevelRow> uplevel;
  FIELDS(upstar_level, shuxingdan, image_scale_pos, uplevel)
};
struct BrowseUpgradeTable {
  static constexpr TableName kTable{.name = "upgrade_auto", .partial = true};
  std::vector<UpgradeLevelRow> up_level;
  std::vector<UpgradePillRow> shuxingdan;
  std::vector<UpgradeImageRow> image;
  FIELDS(up_level, shuxingdan, image)
};

// How a line's model is drawn: its image, where and how large it stands, and its name.
struct BrowseLook {
  int appe_image_id = 0;
  ModelPlacement place;
  double frame_interval = 0.15;
  std::string name;
};

// One attribute pill of a kind and slot.
struct ShuxingdanRow {
  int type = 0;
  int slot_idx = 0;
  int64_t maxhp = 0;
  int64_t gongji = 0;
  int64_t fangyu = 0;
  int64_t fa_fangyu = 0;
  int64_t pojia = 0;
  int64_t mingzhong = 0;
  int64_t shanbi = 0;
  int64_t baoji = 0;
  int64_t jianren = 0;
  FIELDS(type, slot_idx, maxhp, gongji, fangyu, fa_fangyu, pojia, mingzhong, shanbi, baoji, jianren)
};
struct ShuxingdanTable {
  static constexpr TableName kTable{"shuxingdan_cfg_auto"};
  std::vector<ShuxingdanRow> reward;
  FIELDS(reward)
};

// One advancement line of the browsed role, as its page draws it.
struct BrowseLine {
  int level = 0;                 // The star level of a mount line, else the level.
  std::optional<int> grade_num;  // Mount lines only.
  std::string grade_name;        // Mount lines only.
  Attribute total;               // With the pills, each field floored.
  Attribute next;                // What the next level adds; zero at the top.
  int64_t capability = 0;
  std::vector<BrowsePills> pills;
  std::optional<BrowseLook> look;  // Nothing without an image row.
};

// A piece of rebirth equipment as an item: its first two random attributes ride in the strength
// fields of the item's parameters, the third beside it.
struct BrowseRebirthItem {
  ItemDataWrapper item;
  int random_arrt_val = 0;   // The first attribute's value.
  int random_attr_type = 0;  // The third attribute's type.
  bool is_browse = true;     // Another player's, so its tip offers nothing to do with it.
};

// What a worn piece's refinings give: per attribute, the value they add together, the material one
// refining takes and how often the piece was refined.
struct BrowseRefinement {
  struct Values {
    int64_t min_gong_ji = 0;
    int64_t gong_ji = 0;
    int64_t fang_yu = 0;
    int64_t max_hp = 0;
    bool operator==(const Values&) const = default;
  };
  struct Stuff {
    int min_gong_ji_stuff_id = 0;
    int gong_ji_stuff_id = 0;
    int fang_yu_stuff_id = 0;
    int max_hp_stuff_id = 0;
    bool operator==(const Stuff&) const = default;
  };
  struct Counts {
    int gong_ji_refine_count = 0;
    int min_gong_ji_refine_count = 0;
    int fang_yu_refine_count = 0;
    int max_hp_refine_count = 0;
    bool operator==(const Counts&) const = default;
  };
  Values attr;
  Stuff stuff;
  Counts counts;
};

// The record of the role that the profile window shows, and what its pages read of it.
class BrowseData : public Singleton<BrowseData> {
 public:
  static constexpr const char* kSecondCopyLog = "[BrowseData] Attemp to create a singleton twice !";

  void SetRoleInfo(SCGetRoleBaseInfoAck record) { role_info_ = std::move(record); }
  const SCGetRoleBaseInfoAck& GetRoleInfo() const { return role_info_; }
  int64_t GetRoleId() const { return role_info_.role_info.role_id; }
  int GetRoleProf() const { return role_info_.role_info.prof; }
  void SetAllCharm(int64_t charm) { role_info_.role_info.all_charm = charm; }
  bool HasMount() const { return role_info_.mountattr.mount_level > 0; }

  // Worn pieces by equipment index; empty without forge data.
  std::map<int, ItemDataWrapper> GetEquipInfoList() const;
  // An equipment slot's forge record and its gems; nothing when the record has none for it.
  const BrowseForge* GetEquipForgeGridListById(int index) const;
  const std::vector<int>* GetStoneInfoListByIndex(int index) const;
  // Nothing without the slot's forge record or the refining settings.
  std::optional<BrowseRefinement> GetEquipJingLianAttrById(int index) const;
  ItemDataWrapper GetMarryEquip() const;
  // The guardian imp, worn or not (item 0).
  const ItemDataWrapper& GetXiaoGuiInfoList() const { return role_info_.xiaogui_data; }
  ItemDataWrapper GetFabaoEquip() const;
  // By position from 0; each marked as another player's.
  std::map<int, BrowseRebirthItem> GetZhuanshengEquipData() const;
  const BrowseMountLine& GetMountInfo() const { return role_info_.mountattr; }
  const BrowsePet& GetPetInfo() const { return role_info_.pet_info; }
  const std::vector<ItemDataWrapper>& GetMasterInfo() const { return role_info_.shituequip_list; }
  // Nothing without the line in the record.
  std::optional<BrowseLine> GetAdvancedData(int line_type) const;
  // There is no lookup of a line's skill by its index nor of a grade's image in a display list:
  // the browsed record carries neither a skill list nor a display list, so the first could only
  // answer nothing and the second has no record to read, and no page asks either.

  // A line's image row at a grade (0 counts as 1): by grade for a mount line, the line's one image
  // for an upgrade line, drawn for the browsed role's profession on the divine weapon.
  std::optional<BrowseLook> GetImageData(int line_type, int grade) const;
  std::string GetImageNameData(int line_type, int grade) const;
  // A weapon look as the browsed role's base profession wears it.
  int GetFashionWuqiResId(int image_id) const { return image_id * 10 + GetRoleProf() % 10; }

  // One pill of a kind and slot: the last row of that kind and slot counts; all zero without one.
  Attribute GetShuxingdanAttr(int type, int slot) const;
  const ShuxingdanRow* GetShuxingdanCfg(int type, int slot) const;
  Attribute GetShuxingdanAllAttr(int type, const std::vector<int>& counts) const;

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
  Table<ShuxingdanTable> pills_;
};

}  // namespace corvanth
