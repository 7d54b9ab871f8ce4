#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/singleton.h"
#include "features/common/model_animate.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/mount_lines_tables.h"
#include "framework/tables/upgrade_table.h"
#include "player/items/item_catalogue.h"
#include "protocol/advance.h"
#include "protocol/attribute.h"
#include "protocol/common_struct.h"

namespace corvanth {

// How windows show a line, by ADVANCEDDATATYPE: its animation, the sub-type of its first piece of
// equipment (slot k holds `equip_type` + k), its facing, its name and its character-window tab.
struct AdvancedParam {
  ModelAnimate::PathFunc res_path;
  int equip_type = 0;
  int display_dir = 0;
  std::string_view name_key;  // In the "Advanced" wording.
  int tab_index = 0;          // A TabIndex value.

  std::string Name() const;
};

// The animation and name of an upgrade line, by ADVANCED_UPGRADE_TYPE.
struct AdvancedUpgradeParam {
  ModelAnimate::PathFunc path;
  std::string_view name_key;
};

// A skill row with what the line's state makes of it.
struct AdvancedSkill {
  UpgradeSkillRow row;
  bool is_open_skill = false;
  int show_type = 0;  // The upgrade line.
};

// A pill slot with what the line's state makes of it.
struct AdvancedPill {
  UpgradePillRow row;
  bool is_open_sx = false;
  int limit_num = 0;  // Pills the slot takes in all at the line's level.
  int use_num = 0;
  int show_type = 0;

  // What one tap may use: the pills held, within what the slot still takes.
  int UsableCount(int64_t held) const;
};

// What the pills add: the level's attributes plus `attributes`, then each multiplied by
// `multiplier` and floored.
struct AdvancedExtraAttributes {
  Attribute attributes;
  double multiplier = 1;
};

// A mount image as the upgrade lines list them: one per drawing.
struct ShownMountImage {
  int res_id = 0;
  int image_id = 0;
  int active_grade = 0;
  std::string image_name;
  int show_grade = 0;
};

// The magic treasure's last chain strike.
struct FabaoSkillTargets {
  int deliver_obj_id = 0;
  int target_count = 0;
  std::vector<int> target_objid_list;  // In strike order.
};

// A line's grade record, for the lines that wear equipment of their own, by view type. Only the
// lines that SCJinjieEquipInfo names have one; every reader answers as for a missing record for
// the others.
struct JinjieRecord {
  int view_type = 0;
  int grade = 0;  // Counted from 1.
  int64_t grade_bless_val = 0;
  int use_image_id = 0;
  int is_special_image_id = 0;
  int special_image_id = 0;
  std::map<int, int> shuxingdan_list;
  std::map<int, ItemDataWrapper> equip_list;  // By slot.
  int64_t next_clear_bless_time = 0;
  int64_t upgrade_capability = 0;
  int64_t old_upgrade_capability = 0;
};

// The four upgrade lines of the character window (wing, treasure, weapon, bow): what the server
// last said of them, the look-ups of their table, their red dots, and the constants that name
// every upgrade and growth line. AdvancedCtrl owns it and registers `info`.
class AdvancedData : public Singleton<AdvancedData> {
 public:
  static constexpr const char* kSecondCopyLog = "[AdvancedData]:Attempt to create singleton twice!";

  static constexpr int kSkillPlaces = 5;
  static constexpr int kPillPlaces = 3;
  static constexpr int kItemPlaces = 3;
  // The divine weapon's tab shows this weapon, drawn for the main role's profession.
  static constexpr int kShownWeapon = 1000;

  Mirror<SCUpgradeInfo> info;
  // The grades and worn pieces of the lines that wear equipment; AdvancedCtrl registers it and
  // keeps the grade records in step with it.
  Mirror<SCJinjieEquipInfo> jinjie_info;

  // ---- Constants ----

  // Null for a value that names no line.
  static const AdvancedParam* Param(int view_type);
  static const AdvancedUpgradeParam* GetAdvancedParamByType(int upgrade_type);

  // ---- Records ----

  // Null before the first info message, and for a line that it leaves out.
  const UpgradeRecord* GetUpgradeInfo(int type) const;
  // -1 without a record.
  int GetUseImageId(int type) const;
  int GetImageLevel(int type) const;
  bool GetActiveImageFlag(int type, int image_id) const;
  bool GetActiveSkillFlag(int type, int skill_id) const;
  int GetActiveUseSXDanNum(int type, int slot) const;

  // ---- Configuration ----

  const UpgradeLevelRow* GetAdvancedUplevelCfg(int type, int level) const;
  std::vector<UpgradeItemRow> GetBaseImageUpgradeItem(int type) const;
  std::map<int, UpgradePillRow> GetRoleAdvancedShuXingDanList(int type) const;
  // The most pills the slot takes in all at that level; nothing below every row.
  std::optional<int> GetAdvancedSXDanLimit(int type, int slot, int level) const;
  const UpgradeImageRow* GetAdvancedImageListByType(int type) const;
  std::map<int, AdvancedSkill> GetAdvancedImageSkill(int type) const;
  std::map<int, AdvancedPill> GetAdvancedSXDan(int type) const;
  // Any role's line at that level: skills by id, open from their level on, and pill slots with
  // the pills it used by slot.
  std::map<int, AdvancedSkill> SkillsAt(int type, int level) const;
  std::map<int, AdvancedPill> PillsAt(int type, int level,
                                      const std::function<int(int slot)>& used) const;
  // The treasure's strike skill: an empty row when the table has none.
  UpgradeSkillRow GetFaBaoSkill() const;
  bool HasFaBaoSkill() const;
  // A random line of the spirit child's chatter; "" when there is none.
  std::string GetClientContentText() const;
  const std::vector<UpgradeTipTimeRow>& GetAdvancedTipTimeCfg() const;
  const std::vector<UpgradeTipGoodRow>& GetAdvancedTipDanCfg() const;
  bool GetSpecialImgBtnIsOpen(int type) const;
  const std::vector<MountImageListRow>& GetImageListData() const;
  // The mount's images with each run of one drawing kept once, at its first row.
  std::vector<ShownMountImage> GetShowMountImageCfg() const;
  // A whole table by the number that callers pass around: 100, and not the mount's view type,
  // names the mount's table, the spirit pet's view type its own, and every other number this one.
  using CfgData = std::variant<const AdvancedTable*, const MountTable*, const LingChongTable*>;
  static constexpr int kMountTableNumber = 100;
  CfgData GetCfgData(int number) const;
  // What a special image adds at that level; null when the line has no such image or level.
  const SpecialImageLevelRow* GetImageLevelVo(int type, int image_id, int level) const;

  // ---- Derived values and red dots ----

  AdvancedExtraAttributes GetBaseFujiaAttriList(int type) const;
  // 1 when the items in the bag make up the next level, or a pill slot can take a pill held.
  int GetRoleAdvancedRemindNum(int type) const;
  // The items whose bag changes re-check the line's red dot: its upgrade items, then its pills.
  std::vector<int> GetRoleAdvancedRemindList(int type) const;
  // What the line's upgrade items in the bag add up to.
  int64_t GetBagExp(int type) const;

  // ---- Looks ----

  // A fashion look's body or weapon for a profession, or for the main role's when none is given.
  static int GetFashionBodyResId(int res_id, std::optional<int> prof = {});
  static int GetFashionWuqiResId(int res_id, std::optional<int> prof = {});
  // A special image's number within its line, and back.
  static int ChangeImgId(int view_type, int id);
  static int ChangeSpecialImgId(int view_type, int id);

  // ---- The treasure's chain strike ----

  void SetFabaoSkillTargetList(const SCFabaoSkillTargetList& message);
  const FabaoSkillTargets& GetFabaoSkillTargetList() const { return fabao_targets_; }
  // The strike being shown, from 1; 0 before any.
  void SetFabaoSkillCurrTargetId(int strike) { fabao_curr_target_ = strike; }
  int GetFabaoSkillCurrTargetId() const { return fabao_curr_target_; }

  // ---- Tips and guide marks ----

  void SetAdvancedTipList(std::vector<int> view_types) { tip_list_ = std::move(view_types); }
  const std::vector<int>& GetAdvancedTipList() const { return tip_list_; }
  void SetAdvancedShootupTipList(int id) { shootup_marks_[id] = 1; }
  int GetAdvancedShootupTipList(int id) const;
  bool GetGuideMountFlag() const { return is_guide_mount_.value_or(false); }
  // Changes the mark only once it is set; nothing sets it yet.
  void SetGuideFaBaoFlag(bool value);
  bool GetGuideFaBaoFlag() const { return is_guide_fabao_.value_or(false); }

  // ---- Grade records ----

  // A grade record holds only the grade and the worn pieces that SCJinjieEquipInfo gives: no
  // grade table, grade image, skill level or special image of these lines is read. So the
  // readers of those parts answer as for a missing record (GetIsCanJinjie, GetJinjieSkillOne,
  // GetSpecialImgLevel ...), and the readers that would only ever answer that way for callers
  // that do not exist (by-grade images, skill levels, pill rows by grade) are
  // not kept at all: an empty answer that nobody asks for hides nothing and proves nothing. The
  // same holds for the look-ups that only ever answer a constant (the mount's skills, an empty
  // table; whether a line may be operated, 0; the appearance data and a grade image, nothing):
  // nothing asks them, and whoever needs a whole table reads its typed table.

  // Makes the grade records anew from the last jinjie_info.
  void SetData();
  const std::map<int, JinjieRecord>& GetJinjieDataInfo() const { return data_decorate_; }
  const JinjieRecord* GetJinjieData(int view_type) const;
  // The highest equipment order the line may wear; 0 without a record.
  int GetGrade(int view_type) const;
  bool GetIsCanJinjie(int view_type) const;
  bool GetIsCanJinjieSkill(int view_type) const;
  bool GetIsCanJinjieShuXingDan(int view_type) const;
  int GetAdvancedDanLimitCfg(int view_type, int slot) const;
  // The bag index of the best piece of that sub-type (the worn item's when none is given) that
  // its line's grade allows and that scores above the worn item, or -1. Of equal scores the first
  // found stays.
  int GetBagBestJinjieEquip(const ItemDataWrapper& worn, std::optional<int> sub_type = {}) const;
  // Activation and level of a special image: (0, 0) without a record.
  std::pair<int, int> GetSpecialImgLevel(int view_type, int image_id) const;
  // The level-1 entry of a grade record's skill; none without a record.
  const UpgradeSkillRow* GetJinjieSkillOne(int view_type, int skill_index) const;

 private:
  const AdvancedTable& Cfg() const { return *table_; }

  Table<AdvancedTable> table_;
  Table<MountTable> mount_images_;
  Table<LingChongTable> ling_chong_;
  FabaoSkillTargets fabao_targets_;
  int fabao_curr_target_ = 0;
  std::vector<int> tip_list_;
  std::map<int, int> shootup_marks_;
  std::optional<bool> is_guide_mount_;
  std::optional<bool> is_guide_fabao_;
  std::map<int, JinjieRecord> data_decorate_;
};

}  // namespace corvanth
