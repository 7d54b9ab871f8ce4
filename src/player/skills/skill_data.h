#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/event_bus.h"
#include "base/seam.h"
#include "base/signal.h"
#include "base/singleton.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/role_skill_table.h"
#include "protocol/scene_type.h"
#include "protocol/skill.h"

// Cool-downs, in seconds, and the combo attack.
namespace corvanth::COMMON_CONSTS {

inline constexpr double SKILL_GLOBAL_CD = 0.6;
inline constexpr int MAX_DUAN_ATK = 3;  // Stages of the combo attack.
inline constexpr double DUAN_SKILL_RESET_TIME = 2;

}  // namespace corvanth::COMMON_CONSTS

namespace corvanth {

enum class GUAJI_SETTING_TYPE;

namespace MainUIEventType {
inline constexpr Event<> ROLE_SKILL_LIST{"ROLE_SKILL_LIST"};
inline constexpr Event<> ROLE_SKILL_CHANGE{"ROLE_SKILL_CHANGE"};
inline constexpr Event<> ROLE_SKILL_DUAN_ATK_CHANGE{"ROLE_SKILL_DUAN_ATK_CHANGE"};
}  // namespace MainUIEventType

// The numbers are those of the skill wheel's cells. A passive skill has none.
enum class SKILL_TYPE {
  BEI_DONG = 0,
  SKILL_1,
  SKILL_2,
  SKILL_3,
  SKILL_4,
  SKILL_5,
  SKILL_6,
  SKILL_7,
  SKILL_8,
};

enum class LearnSkillStatus {
  kAtTop = 10000,
  kNeedsLevel = 10001,
  kNeedsItems = 11000,
  kLearnable = 20000,
  kUpgradable = 20010,
};

struct SkillInfo : LearnedSkill {
  double cd_end_time = 0;  // Frame time; -1 for a passive skill.
  int cost_mp = 0;
  int64_t last_perform_time = 0;  // Of a scene skill, in server time.
};

struct PassiveSkill : PassiveSkillRow {
  bool is_open = false;
};

// The main role's skills: what is learnt, what is cooling down, and what the table says of them.
class SkillData : public Singleton<SkillData> {
 public:
  static constexpr const char* kSecondCopyLog = "[SkillData] Attemp to create a singleton twice !";

  static constexpr int SCENE_SKILL_ID_START = 1000;
  static constexpr int SPRITE_MIN_SKILL_ID = 151;
  static constexpr int SPRITE_MAX_SKILL_ID = 169;
  static constexpr int UP_SKILL_ITEM_ID = 26500;

  SkillData();

  // ---- Records ----
  const SkillInfo* GetSkillInfoByIndex(int index) const { return Find(skill_list_, index); }
  const SkillInfo* GetSkillInfoById(int skill_id) const;
  const std::map<int, SkillInfo>& GetSkillList() const { return skill_list_; }
  // 0 for a skill that is not learnt.
  int LevelOf(int skill_id) const;
  void ChangeSkillInfo(const LearnedSkill& skill);
  void DeleteSkill(int index) { skill_list_.erase(index); }
  int GetDefaultSkillIndex() const { return default_skill_index_; }
  void SetDefaultSkillIndex(int index) { default_skill_index_ = index; }
  Token NotifyDataChangeCallBack(Listener<SkillInfo> listener, Origin origin = Origin::current());

  // ---- Ids and types (skill_ids.cpp) ----
  static SKILL_TYPE GetSkillType(int skill_id);
  static int GetRealSkillId(int skill_id, int duan = 1);
  static int GetSkillIconId(int skill_id, int duan = 1);
  static bool IsRoleSkill(int skill_id);
  static bool IsOnceSkill(int skill_id);
  static bool GetIsTransferProfSkill(int skill_id, std::optional<int> prof = {});
  static int GetBuffSkillData(int base_prof);
  static int TransferSkillId(int base_id, SceneType scene_type);
  static int RecoverSkillIndex(int index, SceneType scene_type);
  int GetOnceSkillIndex() const;
  bool IsBuffSkill(int index) const;

  // ---- Cool-downs and automatic battle ----
  void SetSkillCD(int index, double seconds);
  double GetSkillCDEndTime(int index) const;
  bool IsInSkillCD(int index) const;
  // Leaves the global cool-down out.
  bool IsInSkillCDEx(int index) const;
  double GetGlobalCDEndTime() const { return global_cd_end_; }
  void SetCanNexTSkillTime(int index);
  // The index that automatic battle should cast now, or -1.
  int RandSkill() const;

  // ---- Combo stages. No skill has any at present. ----
  static bool IsDuanSkill(int /*skill_id*/) { return false; }
  static int GetProfDuanSkillId();
  int GetNextDuanAtk() const { return next_duan_atk_; }
  void SetNextDuanAtk(int duan);
  void ResetNextDuanAtk();

  // ---- Spirit skills, scene skills and the stars of skill 124 ----
  void CelarJinglingSkillIndexList() { jingling_skill_index_list_.clear(); }
  void ClearJinglingSkillIndex() { jingling_skill_index_ = -1; }
  int GetActJinglingSkillIndex() const { return jingling_skill_index_; }
  int GetJinglingSkillNum() const { return static_cast<int>(jingling_skill_index_list_.size()); }
  void JinglingSkillTransferToNext();
  void AddManyTowerSkillInfo(int base_id, int64_t last_perform_time);
  void RemoveManyTowerSkillInfo(int base_id);
  void SetSkillOtherSkillInfo(const SCSkillOtherSkillInfo& info);
  const std::optional<SCSkillOtherSkillInfo>& GetSkillOtherSkillInfo() const {
    return other_skill_info_;
  }

  // ---- The table (skill_learning.cpp, as is all that follows) ----
  const SkillLevelRow* GetSkillConfigByIdLevel(int skill_id, int level) const;
  const SkillLevelRow* GetSkillConfigByIndex(int index) const;
  // The row's own cool-down, or the global one for no row or a row without one.
  static double CoolDownOf(const SkillLevelRow* row);
  const SkillLevelRow* GetNextLevelSkillVo(int skill_id) const;
  const SkillClientRow* GetSkillClientConfig(int skill_id, int duan = 1) const;
  const PassiveSkillRow* GetPassiveSkillByIndex(int index) const;
  bool IsBeiDongSkill(int number) const;
  // What the skill pages list: first levels, and passive skills with the open ones first.
  std::vector<SkillLevelRow> GetActiveSkillList() const;
  std::vector<PassiveSkill> GetPassiveSkillList() const;
  std::array<std::vector<SkillLevelRow>, 3> GetInitSkillListData() const;
  // Fills "[column]", and "[column]%" with a hundredth of it. An unknown name stays as written.
  static std::string RepleCfgContent(std::string_view text, const SkillLevelRow* row);
  // The features whose progress opens passive skills say whether a row's `value` is reached.
  Registry<PassiveUnlock, std::function<bool(int value)>> passive_unlocks{"passive_unlocks"};

  // ---- Learning. Each single condition holds where there is no next level. ----
  bool GetLearnSkillIsEnoughLevel(int skill_id) const;
  bool GetLeanSkillIEnoughNWS(int skill_id) const;
  bool GetLeanSkillIEnoughCoin(int skill_id) const;
  bool GetLeanSkillIEnoughItem(int skill_id) const;
  LearnSkillStatus GetLearnSkillStatus(int skill_id) const;
  bool CanLearnSkill(int skill_id) const;
  // The bag holds the next level's items, and at least one. The role's level does not count.
  bool HasUpgradeItems(int skill_id) const;
  int CheckCanUpgrade() const;
  std::vector<int> GetRoleSkillRemindList() const;

 private:
  struct Slot {
    int skill_index = -1;  // Stays when its skill is deleted.
    bool skill_auto_flag = false;
  };

  bool IsBuffSlot(int index) const;
  bool IsAutoCandidate(const SkillInfo& skill) const;
  bool IsOpen(const PassiveSkillRow& row) const;
  void OnGuaJiSettingChange(GUAJI_SETTING_TYPE type, bool on);

  Table<RoleSkillTable> table_;
  std::map<int, SkillInfo> skill_list_;
  int default_skill_index_ = -1;
  std::array<Slot, kProfSkillCount> slots_;
  std::vector<int> jingling_skill_index_list_;
  int jingling_skill_index_ = -1;
  std::optional<SCSkillOtherSkillInfo> other_skill_info_;
  double global_cd_end_ = 0;
  double can_next_skill_time_ = 0;
  int next_duan_atk_ = 0;
  Signal<SkillInfo> changed_;
  Token next_duan_reset_;
  Token setting_binding_;
};

}  // namespace corvanth
