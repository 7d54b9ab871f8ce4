/*
 * Holds the main role's record and money, and tells listeners and the currency bars when either
 * changes. The setters compare the new value with the old, store it, and only then emit the
 * change, so a listener already reads the new state. The record is a reference into VoStore, while
 * the balances live in this object. The static questions go through the singleton instance, so it
 * must exist before they are asked. The remaining methods work out shown levels, professions,
 * labels, prices and names from these values and the config tables.
 */
#include "player/role/role_data.h"

#include "base/maths.h"
#include "base/text.h"
#include "framework/language.h"
#include "framework/tables/roleexp_table.h"
#include "framework/values/vo_store.h"
#include "protocol/game_enum.h"
#include "protocol/role_attributes.h"
#include "ui/controls/common_bar.h"

namespace corvanth {
namespace {

// Balance looks here before it tries the record's fields, so these four names always mean money.
constexpr std::pair<std::string_view, MoneyField> kMoneyNames[] = {
    {"gold", &RoleInfo::gold},
    {"bind_gold", &RoleInfo::bind_gold},
    {"coin", &RoleInfo::coin},
    {"bind_coin", &RoleInfo::bind_coin}};

// A profession code carries the base profession in its last digit and the transfer level in the
// digits before it: 23 is base 3, transfer level 2.
constexpr int kProfCodesPerTransfer = 10;
constexpr int kLevelsPerRebirth = 100;

// Home servers with numbers strictly between these are shown counted from the first.
constexpr int kShortServerFrom = 1500;
constexpr int kShortServerTo = 2000;

struct RevivalPrice {
  int from_times = 0;
  int64_t coin = 0;
};
// Rows must stay sorted by from_times, because GetRevivalCoin stops at the first row beyond the
// asked revival.
constexpr RevivalPrice DAY_REVIVAL_TIMES[] = {{1, 1000}, {3, 2000}, {5, 5000}, {10, 10'000}};

struct TransferTable {
  struct Other {
    int role_level_to_prof_level4 = 0;
    FIELDS(role_level_to_prof_level4)
  };

  static constexpr TableName kTable{.name = "zhuanzhicfg_auto", .partial = true};
  Other other;
  FIELDS(other)
};

// Gives 0 for a value of any other kind, which is why a RoleChange carries zeros for such fields.
int64_t WholeNumber(ValueRef value) {
  return value.type->kind == TypeInfo::Kind::kInteger ? value.GetInteger() : 0;
}

bool SameValue(ValueRef first, ValueRef second) {
  if (first.type->kind == TypeInfo::Kind::kInteger)
    return first.GetInteger() == second.GetInteger();
  // Values that are not integers are compared by their text form, so two that print alike count as
  // unchanged.
  return LogForm(first) == LogForm(second);
}

bool IsFullWidth(char32_t character) {
  constexpr char32_t kFirstIdeograph = 0x2E80;
  // The replacement character lies above the first ideograph's code, so it has to be excluded by
  // name.
  return character >= kFirstIdeograph && character != kReplacementCharacter;
}

// Summed as reals, which no balance from the network can overflow.
bool Covers(int64_t first, int64_t second, int64_t amount) {
  return static_cast<long double>(first) + second >= amount;
}

void TellCurrencyBars() {
  if (RoleBalances* balances = RoleBalances::TryInstance()) balances->changed.Emit();
}

}  // namespace

RoleData::RoleData() : role_vo(VoStore::MainRole()) {
  if (RoleBalances* balances = RoleBalances::TryInstance()) {
    // The provider captures this, so it must not be called after this object is gone.
    balances_ = balances->value.Provide([this](const std::string& name) { return Balance(name); });
  }
}

int64_t RoleData::Balance(std::string_view name) const {
  for (const auto& [money_name, field] : kMoneyNames) {
    if (money_name == name) return role_info_.*field;
  }
  // A name that is neither money nor a record field gives 0, as does a field that is not an
  // integer.
  const std::optional<RoleField> field = RoleField::ByName(name);
  return field ? WholeNumber(field->In(role_vo)) : 0;
}

void RoleData::SetMainRoleVoNumber(RoleField field, int64_t value) {
  const ValueRef held = field.In(role_vo);
  if (held.type->kind == TypeInfo::Kind::kReal) {
    const double old_value = held.GetReal();
    held.SetReal(static_cast<double>(value));
    // Compares what the field now holds rather than the value passed in, since storing may round
    // it: a float field turns 16777217 into 16777216.
    if (held.GetReal() != old_value) Notify(field, ValueRef::Of(old_value));
  } else if (held.type->kind == TypeInfo::Kind::kInteger) {
    const int64_t old_value = held.GetInteger();
    // Listeners hear nothing when the value is the same or when SetInteger returns false. Fields
    // that are neither real nor integer are left untouched.
    if (old_value != value && held.SetInteger(value)) Notify(field, ValueRef::Of(old_value));
  }
}

void RoleData::SetMainRoleVo(const RoleVo& vo) {
  const RoleVo old = std::exchange(role_vo, vo);
  // The old copy is compared with vo, not with role_vo, so a listener that sets another field
  // meanwhile does not alter which fields are reported.
  for (const RoleField field : RoleField::All()) {
    if (!SameValue(field.In(old), field.In(vo))) Notify(field, field.In(old));
  }
}

void RoleData::SetMainRoleInfoValue(MoneyField field, int64_t value) {
  const int64_t old_value = std::exchange(role_info_.*field, value);
  if (old_value == value) return;
  TellCurrencyBars();
  changed_.Emit({field, value, old_value});
}

// Must run after the new value is stored, because it reads that value back from the record.
void RoleData::Notify(RoleField field, ValueRef old_value) const {
  TellCurrencyBars();
  changed_.Emit({field, WholeNumber(field.In(role_vo)), WholeNumber(old_value)});
}

Token RoleData::NotifyAttrChange(Listener<RoleChange> listener, Origin origin) {
  return changed_.Connect(std::move(listener), origin);
}

Token RoleData::NotifyAttrChange(RoleField field, Listener<RoleChange> listener, Origin origin) {
  // The filter captures copies, because it outlives this call. It runs on each change and passes
  // on those of the one field.
  const auto filtered = [field, listener](const RoleChange& change) {
    if (change.Is(field)) listener(change);
  };
  return changed_.Connect(filtered, origin);
}

Token RoleData::NotifyMoneyChange(Listener<RoleChange> listener, Origin origin) {
  const auto filtered = [listener](const RoleChange& change) {
    if (change.IsMoney()) listener(change);
  };
  return changed_.Connect(filtered, origin);
}

RoleProf RoleData::GetRoleBaseProf(std::optional<int> prof) {
  // Negative codes are raised to 0. Otherwise the floored remainder of -1 would come out as base
  // 9.
  const int code = std::max(0, prof ? *prof : Vo().prof);
  return {FloorMod(code, kProfCodesPerTransfer), FloorDiv(code, kProfCodesPerTransfer)};
}

std::optional<std::string> RoleData::GetProfNameByType(int prof) {
  return Language::Instance().Find("Common", Format("ProfName.%d", prof));
}

ShownLevel RoleData::GetLevelAndZhuan(int level) {
  // Counting from zero keeps level 100 at the end of its round: 100 shows as 100 with no rebirth,
  // 101 as 1 with one, 250 as 50 with two. Widening first keeps the subtraction from overflowing.
  const int64_t gained = int64_t{level} - 1;
  return {ClampToInt(FloorMod(gained, kLevelsPerRebirth) + 1),
          ClampToInt(FloorDiv(gained, kLevelsPerRebirth))};
}

MainRoleLevel RoleData::GetRoleLevel() const {
  const ShownLevel shown = GetLevelAndZhuan(role_vo.level);
  return {role_vo.level, shown.level, shown.zhuan};
}

PeakLevel RoleData::GetDianFengLevel(int level) {
  const int threshold =
      ConfigManager::GetAutoConfig<TransferTable>()->other.role_level_to_prof_level4;
  // The threshold level itself is still an ordinary one; the next level is peak level 1.
  return level > threshold ? PeakLevel{true, level - threshold} : PeakLevel{false, level};
}

std::string RoleData::GetLevelString(int level) {
  const PeakLevel peak = GetDianFengLevel(level);
  return peak.is_peak ? Lang("Role", "FeiXianDesc", peak.level)
                      : Lang("Common", "LevelFormat", level);
}

const RoleExpRow* RoleData::GetRoleExpCfgByLv(std::optional<int> level) {
  // Without a level, the main role's is used. Check the result for null before reading it.
  return FindBy(Instance().exp_table_->exp_config, &RoleExpRow::level, level.value_or(Level()));
}

std::optional<RoleField> RoleData::GetRoleAttrNameByType(int attr_type) {
  const auto types = RoleAttrTypes();
  const RoleAttrType* row = FindBy(types, &RoleAttrType::type, attr_type);
  return row ? std::optional(row->field) : std::nullopt;
}

std::optional<std::string_view> RoleData::GetServerRoleAttrNameByType(int attr_type) {
  const auto types = RoleAttrTypes();
  const RoleAttrType* row = FindBy(types, &RoleAttrType::type, attr_type);
  // A known type without a server name gives no value, just like an unknown type.
  return row && !row->server_name.empty() ? std::optional(row->server_name) : std::nullopt;
}

std::map<int, std::string_view> RoleData::GetServerRoleAttrNameByType() {
  std::map<int, std::string_view> names;
  for (const RoleAttrType& row : RoleAttrTypes()) {
    // If two rows share a type, emplace keeps the name of the first.
    if (!row.server_name.empty()) names.emplace(row.type, row.server_name);
  }
  return names;
}

bool RoleData::GetIsShowAttr(RoleField field, std::optional<int> base_prof) {
  // Professions 1 and 2 see base_gongji, 3 and 4 see base_fa_gongji; a value outside the four sees
  // both.
  const int prof = base_prof ? *base_prof : BaseProf();
  if (field == &RoleVo::base_gongji)
    return prof != GameEnum::ROLE_PROF_3 && prof != GameEnum::ROLE_PROF_4;
  if (field == &RoleVo::base_fa_gongji)
    return prof != GameEnum::ROLE_PROF_1 && prof != GameEnum::ROLE_PROF_2;
  return true;
}

// Counted by characters, not by the bytes of a full-width character: counting three bytes as one
// would cut an English label into pieces, or drop it when it is shorter than three bytes.
std::string RoleData::FormatAttrString(std::string_view label, std::string_view suffix) {
  const std::u32string characters = DecodeUtf8(label);
  const bool is_short = characters.size() == 2 || characters.size() == 3;
  // A label of another length, or with even one narrow character, is returned unspaced with the
  // suffix appended.
  if (!is_short || !std::all_of(characters.begin(), characters.end(), IsFullWidth)) {
    return std::string(label).append(suffix);
  }
  std::vector<std::string> pieces;
  for (const char32_t& character : characters) pieces.push_back(EncodeUtf8({&character, 1}));
  // Two characters get six spaces between them; three get one space in each of the two gaps.
  return Join(pieces, characters.size() == 2 ? "      " : " ").append(suffix);
}

void RoleData::SetCapabilityList(std::map<CapabilityType, int64_t> list) {
  // The replaced list becomes the old one, so storing the same list twice makes old and current
  // equal. After the first call the old list is empty and reads as 0.
  old_capability_list_ = std::exchange(capability_list_, std::move(list));
}

int64_t RoleData::GetCapabilityByType(CapabilityType type) const {
  const int64_t* capability = Find(capability_list_, type);
  return capability ? *capability : 0;
}

int64_t RoleData::GetOldCapabilityByType(CapabilityType type) const {
  const int64_t* capability = Find(old_capability_list_, type);
  return capability ? *capability : 0;
}

bool RoleData::GetIsEnoughAllGold(int64_t amount) {
  // Both balances count together: 60 gold and 50 bind_gold cover 110, though neither does alone.
  return Covers(Instance().role_info_.gold, Instance().role_info_.bind_gold, amount);
}

bool RoleData::GetIsEnoughBindGold(int64_t amount) {
  return amount <= Instance().role_info_.bind_gold;
}

bool RoleData::GetIsEnoughUseGold(int64_t amount) { return amount <= Instance().role_info_.gold; }

bool RoleData::GetIsEnoughAllCoin(int64_t amount) {
  return Covers(Instance().role_info_.coin, Instance().role_info_.bind_coin, amount);
}

bool RoleData::GetIsEnoughUseCoin(int64_t amount) { return amount <= Instance().role_info_.coin; }

int64_t RoleData::GetRevivalCoin(std::optional<int> times) const {
  // With two revivals on record the next is the third, which costs 2000. Widening before adding 1
  // avoids overflow.
  const int64_t nth = times ? *times : int64_t{role_vo.day_revival_times} + 1;
  int64_t coin = 0;
  for (const RevivalPrice& price : DAY_REVIVAL_TIMES) {
    // The last row reached sets the price, so the fourth revival still costs 2000 and the twelfth
    // 10000. Below 1 the price stays 0.
    if (price.from_times > nth) break;
    coin = price.coin;
  }
  return coin;
}

std::string RoleData::ParseCrossServerUserName(std::string_view name) {
  constexpr std::string_view kMark = "_s";
  // Searches from the end, so an earlier "_s" inside the name is kept: "A_s1_s1700" becomes
  // "A_s1_s200".
  const size_t mark = name.rfind(kMark);
  if (mark == std::string_view::npos) return std::string(name);
  const size_t digits = mark + kMark.size();
  const std::string_view number = name.substr(digits);
  if (!std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; })) {
    return std::string(name);
  }
  // Digits that give no number count as 0, which falls outside the range and leaves the name
  // unchanged, as 1500 and 2000 themselves do.
  const int server = ParseInt(number).value_or(0);
  if (server <= kShortServerFrom || server >= kShortServerTo) return std::string(name);
  return Format("%s%d", name.substr(0, digits), server - kShortServerFrom);
}

}  // namespace corvanth
