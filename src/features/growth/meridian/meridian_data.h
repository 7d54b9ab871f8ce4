#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/jie_zhen_table.h"
#include "framework/tables/jing_hua_table.h"
#include "framework/tables/mentality_table.h"
#include "protocol/attribute.h"
#include "protocol/meridian.h"
#include "protocol/meridian_rows.h"

namespace corvanth {

// The eight meridian kinds, 1 to 8. The server counts the training kind and the root-bone
// request's kind from 0.
namespace MentalityType {
inline constexpr int _MAXHP = 1;
inline constexpr int _GONGJI = 2;
inline constexpr int _FANGYU = 3;
inline constexpr int _BAOJI = 4;
inline constexpr int _JIANREN = 5;
inline constexpr int _MINGZHONG = 6;
inline constexpr int _SHANBI = 7;
inline constexpr int _MINGONGJI = 8;
inline constexpr int TYPE_COUNT = 8;
// The training cycle wraps after this kind, and its level names the title and "fully trained".
inline constexpr int kTitleKind = _JIANREN;
}  // namespace MentalityType

// The raising of one kind's root bone from its current level.
struct GenguProperty {
  int cur_level = 0;
  int max_level = 0;  // The highest ever reached.
  int item_id = 0;
  int protect_item_id = 0;
  int protect_item_num = 0;
  int succ_rate = 0;
  int show_succ_rate = 0;
  int64_t cur_value = 0;
  int64_t max_value = 0;  // At the highest level reached.
  int64_t next_value = 0;
  int64_t next_max_value = 0;  // One level above the highest reached.
  // The combat power that the step from the highest level to the one above would add.
  int64_t property_dif = 0;
};

// What training each kind from one to the last once would cost and add.
struct JingMaiAutoPreview {
  int64_t need_yuanli = 0;
  std::map<int, int64_t> attr_diff;  // By kind; a kind at the top level has no entry.
};

// A title reached and the one after it; either may be missing.
using TitlePair = std::pair<const MentalityTitleRow*, const MentalityTitleRow*>;

// What the server last said of the meridians, the formation and the essence escort, with the rules
// that read it against the tables. The meridian controller makes the one model.
class MeridianData : public Singleton<MeridianData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[MeridianData] Attemp to create a singleton twice !";

  static constexpr int kGenguRemindTop = 50;  // Kinds above this root bone light no dot.
  static constexpr int kPoolRemindPercent = 20;

  Mirror<SCJingmaiInfo> jingmai;
  Mirror<SCJiezhenInfo> jiezhen;

  // ---- Training ----

  // 0 for a kind outside 1 to 8, and for every kind until all eight records have come.
  int GetMentalityLevel(int kind) const;
  // Training levels by kind, from 1, one entry per record the server sent.
  std::map<int, int> GetMentalityLevelList() const;
  const std::vector<MentalityRecord>& GetMentalityList() const { return jingmai->mentality_list; }
  int GetCurTrainType() const { return jingmai->curr_train_type; }
  int64_t GetMentalityCDEndTime() const { return jingmai->cd_next_time; }
  bool GetIsClearCD() const { return jingmai->is_clear_cd != 0; }
  int GetMentalityMaxLevel() const;
  // The cost and cool-down of the next training; null past the table.
  const MentalityLevelRow* GetMentalityProperty() const;
  // A kind's value at its level, or at the next one; the top level gives its own value.
  int64_t GetMentalityValue(int kind, bool next) const;
  // Every kind at its level; with `next`, the kind the next training raises (all of them once the
  // cool-down is gone for good) at its next level.
  Attribute GetJingmaiAttr(bool next) const;
  // The kind after the one being trained; the cycle wraps to the first after kind 5.
  int GetNextMentalityTrainType() const;
  // The next kind's value at its next level, less the trained kind's value now.
  int64_t GetMentalityNextValueDiff() const;
  // Training every kind from `first_kind` to the last once, each from its current level.
  JingMaiAutoPreview GetJingMaiAutoData(int first_kind) const;
  // The title of kind 5's level (or the one given) and the next.
  TitlePair GetMentalityTitle(std::optional<int> level = {}) const;
  bool IsJingMaiMaxLevel() const;
  // The cool-down's prices.
  const std::vector<MentalityOtherRow>& Prices() const { return mentality_->other; }

  // ---- Root bone ----

  int GetGenGuLevel(int kind) const;
  std::optional<int> GetGenGuHistoryMaxLevel(int kind) const;
  int64_t GetGenguValue(int kind, int level) const;
  int GetGenguMaxLevel() const;
  // The highest level that the root-bone rows name; 0 without rows.
  int GetMaxLevelOfGengGuCfg() const;
  // The lowest root bone of any kind, never above the top level; 0 before any record.
  int GetMinGenguLevel() const;
  std::optional<GenguProperty> GetGenguProperty(int kind) const;
  // The main role's combat power with `amount` more of the kind's attribute, minus its power now;
  // 0 for a kind outside 1 to 8.
  int64_t GetGenguCapabilityDiff(int kind, int64_t amount) const;
  int GetTotalGenguLevel() const;
  TitlePair GetGenGuTitle(std::optional<int> total = {}) const;

  // ---- Formation ----

  const SCJiezhenInfo& GetJiezhenInfo() const { return *jiezhen; }
  const JieZhenOtherRow* GetJingMaiJieZhenOtherCfg() const;
  bool GetJiezhenIsMaxBlessTime() const;
  // How full the pool is, in per cent; 0 without a positive capacity.
  double PoolPercent() const;

  // ---- Essence escort ----

  void SetCommitTimes(int count) { commit_count_ = count; }
  int GetCommitTimes() const { return commit_count_; }
  void SetCommitTimeLimit(int limit) { commit_time_limit_ = limit; }
  int GetCommitTimeLimit() const { return commit_time_limit_; }
  int GetCommitRewardPer(int commits) const;
  // Where the essence is gathered and handed in; nothing without the table.
  const JingHuaOtherRow* GetJingHuaOtherCfg() const;
  // The reward rows in table order, and the one that pays the given commit: the first whose
  // count reaches it, else the last.
  const std::vector<JingHuaRewardRow>& GetCommitRewardTiers() const;
  std::optional<size_t> GetCommitRewardTier(int commits) const;
  bool IsGatherJinghua(int gather_id) const;
  int GetDayHasHsjhCount() const;

  // ---- Cultivation pills ----

  // Pills used, by pill slot.
  void SetMeridianShuXingDan(std::vector<int> counts) { shuxingdan_list_ = std::move(counts); }
  const std::vector<int>& GetAttrDanList() const { return shuxingdan_list_; }
  // What the cultivation pills used add.
  Attribute GetShuXingdanAttr() const;

  // ---- Combat power ----

  // The power of a record leaving out critical strike, hit, dodge, toughness and speed; 0 for none.
  static int64_t GetCapacity(const Attribute* attribute);

  // ---- Red dots ----

  int RemindMeridianJingMai() const;
  int RemindMeridianGenGu() const;
  int RemindMeridianJieZhen() const;

 private:
  const MentalityRecord* Record(int kind) const;

  Table<MentalityTable> mentality_;
  Table<JieZhenTable> jiezhen_table_;
  Table<JingHuaTable> jinghua_table_;
  std::vector<int> shuxingdan_list_;
  int commit_count_ = 0;
  int commit_time_limit_ = 0;
};

// The value column of a kind in a training or root-bone row; 0 for another kind.
int64_t KindValue(const MentalityValues& row, int kind);

}  // namespace corvanth
