#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "base/signal.h"
#include "base/singleton.h"
#include "framework/tables/config_manager.h"
#include "protocol/role.h"

namespace corvanth {

// The levels' experience (framework/tables/roleexp_table.h).
struct RoleExpRow;
struct RoleExpTable;

// The main role's money.
struct RoleInfo {
  int64_t gold = 0;
  int64_t bind_gold = 0;
  int64_t coin = 0;
  int64_t bind_coin = 0;
};

using MoneyField = int64_t RoleInfo::*;

// One field of the role's record or of its money has changed.
struct RoleChange {
  std::variant<RoleField, MoneyField> key;
  // Both are 0 for a field that is not a whole number: read the record.
  int64_t new_value = 0;
  int64_t old_value = 0;

  // change.Is(&RoleVo::level), change.Is(&RoleInfo::gold)
  bool Is(RoleField field) const { return key == decltype(key)(field); }
  bool Is(MoneyField field) const { return key == decltype(key)(field); }
  bool IsMoney() const { return std::holds_alternative<MoneyField>(key); }
};

struct RoleProf {
  int base = 0;  // 1 to 4.
  int transfer_level = 0;
};

// A level as it is shown: from 1 to 100 again after each rebirth.
struct ShownLevel {
  int level = 0;
  int zhuan = 0;
};

// The role's level with what it shows: the shown level and the rebirths behind it.
struct MainRoleLevel {
  int level = 0;
  int shown_level = 0;
  int zhuan = 0;
};

struct PeakLevel {
  bool is_peak = false;
  int level = 0;  // Above the threshold when it is a peak level.
};

// The player's own role: its record, its money, and what everyone asks about them.
class RoleData : public Singleton<RoleData> {
 public:
  static constexpr const char* kSecondCopyLog = "[RoleData] Attemp to create a singleton twice !";

  RoleData();

  // Shorthands for the commonest questions.
  static const RoleVo& Vo() { return Instance().role_vo; }
  static int Level() { return Vo().level; }
  static int BaseProf() { return GetRoleBaseProf().base; }

  // ---- The records ----

  void RoleInfoOk() { role_info_is_ok_ = true; }
  bool RoleInfoIsOk() const { return role_info_is_ok_; }
  const RoleInfo& GetRoleInfo() const { return role_info_; }
  bool GetIsMainRole(int64_t role_id) const { return role_id == role_vo.role_id; }

  // SetMainRoleVoValue(&RoleVo::level, 30). Listeners hear of it when the value is new. A list is
  // new each time it is stored, even with the same entries: storing one says that it was sent
  // again.
  template <typename T, std::derived_from<BaseVo> Owner>
  void SetMainRoleVoValue(T Owner::*field, std::type_identity_t<T> value) {
    constexpr bool kIsScalar = std::is_arithmetic_v<T> || std::is_enum_v<T>;
    if constexpr (kIsScalar || std::is_same_v<T, std::string>) {
      if (role_vo.*field == value) return;
    }
    const T old_value = std::exchange(role_vo.*field, std::move(value));
    Notify(field, ValueRef::Of(old_value));
  }
  // The same for a number field that is known only at run time.
  void SetMainRoleVoNumber(RoleField field, int64_t value);
  // Stores the whole record, and then tells the listeners of each field that differs.
  void SetMainRoleVo(const RoleVo& vo);
  void SetMainRoleInfoValue(MoneyField field, int64_t value);

  // Listeners run inside the setter.
  Token NotifyAttrChange(Listener<RoleChange> listener, Origin origin = Origin::current());
  // For one field: NotifyAttrChange(&RoleVo::level, [this] { Flush(); })
  Token NotifyAttrChange(RoleField field, Listener<RoleChange> listener,
                         Origin origin = Origin::current());
  Token NotifyMoneyChange(Listener<RoleChange> listener, Origin origin = Origin::current());
  int GetNotifyCallBackNum() const { return changed_.Count(); }

  // ---- Profession and level ----

  // Of the main role, unless a profession code is given.
  static RoleProf GetRoleBaseProf(std::optional<int> prof = {});
  static std::optional<std::string> GetProfNameByType(int prof);
  static int GetCampColorByType(int camp) { return camp; }
  MainRoleLevel GetRoleLevel() const;
  static ShownLevel GetLevelAndZhuan(int level);
  static PeakLevel GetDianFengLevel(int level);
  static std::string GetLevelString(int level);
  static const RoleExpRow* GetRoleExpCfgByLv(std::optional<int> level = {});

  // ---- Attributes ----

  static std::optional<RoleField> GetRoleAttrNameByType(int attr_type);
  static std::optional<std::string_view> GetServerRoleAttrNameByType(int attr_type);
  // Every type that the server names, with its name.
  static std::map<int, std::string_view> GetServerRoleAttrNameByType();
  // Those who fight with weapons are not shown magic attack, and the other way round.
  static bool GetIsShowAttr(RoleField field, std::optional<int> base_prof = {});
  // Spaces out a label of two or three full-width characters to line up with one of four.
  static std::string FormatAttrString(std::string_view label, std::string_view suffix = {});

  void SetCapabilityList(std::map<CapabilityType, int64_t> list);
  int64_t GetCapabilityByType(CapabilityType type) const;
  int64_t GetOldCapabilityByType(CapabilityType type) const;

  // ---- Money ----

  static bool GetIsEnoughAllGold(int64_t amount);
  static bool GetIsEnoughBindGold(int64_t amount);
  static bool GetIsEnoughUseGold(int64_t amount);
  static bool GetIsEnoughAllCoin(int64_t amount);
  static bool GetIsEnoughUseCoin(int64_t amount);

  // ---- The rest ----

  // The price of the day's nth revival; of the next one, unless n is given.
  int64_t GetRevivalCoin(std::optional<int> times = {}) const;
  // Shortens the home server's number at the end of a name: "Lin_s1503" reads "Lin_s3".
  static std::string ParseCrossServerUserName(std::string_view name);

  void SetExpExtraPer(int percent) { exp_extra_per_ = percent; }
  int GetExpExtraPer() const { return exp_extra_per_; }
  void SetExpDelta(int64_t delta) { exp_delta_ = delta; }
  int64_t GetExpDelta() const { return exp_delta_; }
  void SetExpReason(EXP_ADD_REASON reason) { exp_reason_ = reason; }
  EXP_ADD_REASON GetExpReason() const { return exp_reason_; }
  void SetDayRevivalTimes(int times) { day_revival_times_ = times; }
  std::optional<int> GetDayRevivalTimes() const { return day_revival_times_; }
  void SetRoleTianMingLevel(int level) { tianming_level_ = level; }
  int GetRoleTianMingLevel() const { return tianming_level_; }
  void SetRoleLongPoLevel(int level) { longpo_level_ = level; }
  int GetRoleLongPoLevel() const { return longpo_level_; }
  void SetDayFirstLoginFlag(bool flag) { day_first_login_flag_ = flag; }
  bool GetDayFirstLoginFlag() const { return day_first_login_flag_; }

  // The store's record, shared with the scene's main role. Writing it directly tells nobody.
  RoleVo& role_vo;

 private:
  // What a currency bar shows under that name.
  int64_t Balance(std::string_view name) const;
  void Notify(RoleField field, ValueRef old_value) const;

  RoleInfo role_info_;
  Signal<RoleChange> changed_;
  bool role_info_is_ok_ = false;
  int exp_extra_per_ = 0;
  int64_t exp_delta_ = 0;
  EXP_ADD_REASON exp_reason_ = {};
  std::map<CapabilityType, int64_t> capability_list_;
  std::map<CapabilityType, int64_t> old_capability_list_;
  int tianming_level_ = 0;
  int longpo_level_ = 0;
  bool day_first_login_flag_ = true;
  std::optional<int> day_revival_times_;
  Table<RoleExpTable> exp_table_;
  Token balances_;
};

}  // namespace corvanth
