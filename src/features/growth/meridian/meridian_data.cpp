/*
 * Turns the server's records and the configuration sheets into the values, titles, rewards and
 * red-dot counts that the meridian windows show. Most lookups take one path: a kind, counted from
 * 1, finds its record, the record's level finds a sheet row, where row 0 is level 0, and the kind
 * then picks a column of that row. Results are worked out on each call, so they follow the records
 * without any refresh. Missing records or rows give 0, null or an empty result.
 */
#include "features/growth/meridian/meridian_data.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/maths.h"
#include "features/social/browse/browse_api.h"
#include "framework/time_ctrl.h"
#include "player/day_counter/day_counter_data.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "protocol/day_counter.h"

namespace corvanth {
namespace {

// Row L + 1 of a level sheet, lowered by one past the last row; null below the first.
template <typename Row>
const Row* LevelRow(const std::vector<Row>& rows, int64_t level) {
  // Both tests protect the next line. A level of -1 cast to size_t would be huge and end up as the
  // last row, and size() - 1 would wrap on an empty sheet. With 5 rows, level 7 gives row index 4.
  if (level < 0 || rows.empty()) return nullptr;
  const size_t index = std::min(static_cast<size_t>(level), rows.size() - 1);
  return &rows[index];
}

// Titles are numbered from 1, so number 0 means that none is reached yet and gives null. Unlike
// LevelRow, a number past the end is not lowered to the last row.
const MentalityTitleRow* TitleRow(const std::vector<MentalityTitleRow>& rows, int64_t number) {
  return number >= 1 ? At(rows, number - 1) : nullptr;
}

// This table and the two below share one order, with kind k at index k - 1. A kind moved in one
// must be moved in all three, or a value would be added to the wrong attribute.
constexpr int64_t MentalityValues::*kKindColumns[] = {
    &MentalityValues::maxhp,           &MentalityValues::gongji,
    &MentalityValues::fangyu,          &MentalityValues::fujia_shanghai,
    &MentalityValues::dikang_shanghai, &MentalityValues::mingzhong,
    &MentalityValues::shanbi,          &MentalityValues::min_gongji};

// The main-role attribute that each kind raises, in the record and in the role's own values.
constexpr int64_t Attribute::*type_to_name[] = {
    &Attribute::max_hp,         &Attribute::gong_ji,         &Attribute::fang_yu,
    &Attribute::fujia_shanghai, &Attribute::dikang_shanghai, &Attribute::ming_zhong,
    &Attribute::shan_bi,        &Attribute::fa_gong_ji};
constexpr int64_t RoleVo::*kRoleAttributes[] = {
    &RoleVo::max_hp,          &RoleVo::gong_ji,    &RoleVo::fang_yu, &RoleVo::fujia_shanghai,
    &RoleVo::dikang_shanghai, &RoleVo::ming_zhong, &RoleVo::shan_bi, &RoleVo::fa_gong_ji};
// GetJingmaiAttr and GetGenguCapabilityDiff index these tables without a bounds check, relying on
// these lengths. The asserts check the length, not the order.
static_assert(std::size(type_to_name) == MentalityType::TYPE_COUNT);
static_assert(std::size(kRoleAttributes) == MentalityType::TYPE_COUNT);

}  // namespace

int64_t KindValue(const MentalityValues& row, int kind) {
  // At yields a pointer to a table entry, which is itself a pointer to a member; hence the two
  // stars. A kind outside the table gives 0.
  const auto* column = At(kKindColumns, kind - 1);
  return column ? row.**column : 0;
}

const MentalityRecord* MeridianData::Record(int kind) const {
  return kind >= 1 ? At(jingmai->mentality_list, kind - 1) : nullptr;
}

// ---- Training ----------------------------------------------------------------------------------

int MeridianData::GetMentalityLevel(int kind) const {
  // Until the list holds a record for every kind, each kind reads as level 0, even one whose
  // record is present.
  if (std::ssize(jingmai->mentality_list) < MentalityType::TYPE_COUNT) return 0;
  const MentalityRecord* record = kind <= MentalityType::TYPE_COUNT ? Record(kind) : nullptr;
  return record ? record->mentality_level : 0;
}

std::map<int, int> MeridianData::GetMentalityLevelList() const {
  std::map<int, int> levels;
  // Records carry no kind here; their position gives it, starting from 1. A short list is taken as
  // it stands, unlike in GetMentalityLevel.
  int kind = 1;
  for (const MentalityRecord& record : jingmai->mentality_list) {
    levels[kind++] = record.mentality_level;
  }
  return levels;
}

int MeridianData::GetMentalityMaxLevel() const {
  // Row 0 is level 0, so 101 rows make 100 the top level. An empty sheet gives 0, not -1.
  return std::max(0, static_cast<int>(mentality_->mentality_list.size()) - 1);
}

// The row belongs to the kind one above the stored train type. A level beyond the sheet gives null
// and not the last row, and RemindMeridianJingMai then stays dark.
const MentalityLevelRow* MeridianData::GetMentalityProperty() const {
  const int level = GetMentalityLevel(ClampToInt(int64_t{GetCurTrainType()} + 1));
  return At(mentality_->mentality_list, level);
}

// LevelRow stops at the last row, so at the top level the next value equals the current one and a
// difference between them is 0.
int64_t MeridianData::GetMentalityValue(int kind, bool next) const {
  const int level = ClampToInt(int64_t{GetMentalityLevel(kind)} + (next ? 1 : 0));
  const MentalityLevelRow* row = LevelRow(mentality_->mentality_list, level);
  return row ? KindValue(*row, kind) : 0;
}

Attribute MeridianData::GetJingmaiAttr(bool next) const {
  Attribute attribute;
  const int64_t trained = int64_t{GetCurTrainType()} + 1;
  for (int kind = 1; kind <= MentalityType::TYPE_COUNT; ++kind) {
    // With next set, normally only the kind being trained is shown one level higher; while
    // GetIsClearCD holds, every kind is.
    const bool raised = next && (kind == trained || GetIsClearCD());
    attribute.*type_to_name[kind - 1] = GetMentalityValue(kind, raised);
  }
  return attribute;
}

int MeridianData::GetNextMentalityTrainType() const {
  const int64_t next = int64_t{GetCurTrainType()} + 1;
  // A kind the server should never send starts the cycle again rather than naming no kind.
  if (next < MentalityType::_MAXHP || next > MentalityType::kTitleKind)
    return MentalityType::_MAXHP;
  return static_cast<int>(next);
}

// While the train type is in range, both calls name the same kind, so the result is what one more
// level adds: at level 4, row 5 less row 4. At the top level it is 0.
int64_t MeridianData::GetMentalityNextValueDiff() const {
  const int trained = ClampToInt(int64_t{GetCurTrainType()} + 1);
  return SaturatingSub(GetMentalityValue(GetNextMentalityTrainType(), true),
                       GetMentalityValue(trained, false));
}

JingMaiAutoPreview MeridianData::GetJingMaiAutoData(int first_kind) const {
  JingMaiAutoPreview preview;
  const auto& rows = mentality_->mentality_list;
  // A start of 7 covers kinds 7 and 8; a start below 1 covers all eight.
  for (int kind = std::max(first_kind, 1); kind <= MentalityType::TYPE_COUNT; ++kind) {
    const int level = GetMentalityLevel(kind);
    const MentalityLevelRow* current = At(rows, level);
    if (!current) continue;
    preview.need_yuanli = SaturatingAdd(preview.need_yuanli, current->need_yuanli);
    // A kind on the last row has no next row, so it gets no entry in attr_diff, though its
    // need_yuanli has been added above.
    if (const MentalityLevelRow* next = At(rows, int64_t{level} + 1)) {
      preview.attr_diff[kind] = SaturatingSub(KindValue(*next, kind), KindValue(*current, kind));
    }
  }
  return preview;
}

TitlePair MeridianData::GetMentalityTitle(std::optional<int> level) const {
  constexpr int kLevelsATitle = 10;
  // Level 25 gives k = 2, so titles 2 and 3 are returned. Level 7 gives k = 0: no title yet, with
  // title 1 ahead. Past the last title the second pointer is null.
  const int k =
      FloorDiv(level.value_or(GetMentalityLevel(MentalityType::kTitleKind)), kLevelsATitle);
  const auto& rows = mentality_->mentality_title;
  return {TitleRow(rows, k), TitleRow(rows, int64_t{k} + 1)};
}

bool MeridianData::IsJingMaiMaxLevel() const {
  // Only the title kind's level is compared. With an empty sheet both sides can be 0, which counts
  // as the top.
  return GetMentalityLevel(MentalityType::kTitleKind) >= GetMentalityMaxLevel();
}

// ---- Root bone ---------------------------------------------------------------------------------

int MeridianData::GetGenGuLevel(int kind) const {
  const MentalityRecord* record = kind <= MentalityType::TYPE_COUNT ? Record(kind) : nullptr;
  return record ? record->gengu_level : 0;
}

std::optional<int> MeridianData::GetGenGuHistoryMaxLevel(int kind) const {
  // Kind 0 passes this test and gets an empty result from Record without a log entry; kind 9 is
  // logged.
  if (kind < 0 || kind > MentalityType::TYPE_COUNT) {
    ErrorLog("Index Out Of Bounds Exception");
    return std::nullopt;
  }
  const MentalityRecord* record = Record(kind);
  if (!record) return std::nullopt;
  return record->gengu_max_level;
}

int64_t MeridianData::GetGenguValue(int kind, int level) const {
  const GenguLevelRow* row = LevelRow(mentality_->gengu_list, level);
  return row ? KindValue(*row, kind) : 0;
}

int MeridianData::GetGenguMaxLevel() const {
  // Counts rows, while GetMaxLevelOfGengGuCfg reads the level column. The two agree as long as the
  // sheet numbers its levels from 0 without gaps.
  return std::max(0, static_cast<int>(mentality_->gengu_list.size()) - 1);
}

int MeridianData::GetMaxLevelOfGengGuCfg() const {
  int top = 0;
  for (const GenguLevelRow& row : mentality_->gengu_list) top = std::max(top, row.gengu_level);
  return top;
}

int MeridianData::GetMinGenguLevel() const {
  const auto& records = jingmai->mentality_list;
  // std::ranges::min must not be given an empty range, so this return has to come first.
  if (records.empty()) return 0;
  const int lowest = std::ranges::min(records, {}, &MentalityRecord::gengu_level).gengu_level;
  return std::min(lowest, GetGenguMaxLevel());
}

// Kind 0 gets nothing too. Bounded only below 0, it would get the first row's material and
// rates for a kind that does not exist, with every value 0.
std::optional<GenguProperty> MeridianData::GetGenguProperty(int kind) const {
  if (kind < 1 || kind > MentalityType::TYPE_COUNT) return std::nullopt;
  const int level = GetGenGuLevel(kind);
  const GenguLevelRow* row = At(mentality_->gengu_list, level);
  if (!row) return std::nullopt;
  // Two levels are followed: the present one and the highest ever reached. At level 3 with a
  // highest of 5, cur_value and next_value come from levels 3 and 4, max_value and next_max_value
  // from 5 and 6. The power difference is the step from 5 to 6.
  const int max_level = GetGenGuHistoryMaxLevel(kind).value_or(0);
  const int64_t max_value = GetGenguValue(kind, max_level);
  const int64_t next_max_value = GetGenguValue(kind, ClampToInt(int64_t{max_level} + 1));
  return GenguProperty{
      .cur_level = level,
      .max_level = max_level,
      .item_id = row->item_id,
      .protect_item_id = row->protect_item_id,
      .protect_item_num = row->protect_item_num,
      .succ_rate = row->succ_rate,
      .show_succ_rate = row->show_succ_rate,
      .cur_value = GetGenguValue(kind, level),
      .max_value = max_value,
      .next_value = GetGenguValue(kind, ClampToInt(int64_t{level} + 1)),
      .next_max_value = next_max_value,
      .property_dif = GetGenguCapabilityDiff(kind, SaturatingSub(next_max_value, max_value))};
}

// Works out the combat power twice from the role's own attributes, before and after adding the
// amount to one of them, and returns the difference.
int64_t MeridianData::GetGenguCapabilityDiff(int kind, int64_t amount) const {
  if (kind < 1 || kind > MentalityType::TYPE_COUNT) return 0;
  Attribute attribute;
  const RoleVo& role = RoleData::Vo();
  for (int i = 0; i < MentalityType::TYPE_COUNT; ++i) {
    attribute.*type_to_name[i] = role.*kRoleAttributes[i];
  }
  const int64_t before = CapabilityOf(attribute);
  // This is a reference into attribute, so the second CapabilityOf sees the raised value.
  int64_t& raised = attribute.*type_to_name[kind - 1];
  raised = SaturatingAdd(raised, amount);
  return SaturatingSub(CapabilityOf(attribute), before);
}

int MeridianData::GetTotalGenguLevel() const {
  int64_t total = 0;
  for (const MentalityRecord& record : jingmai->mentality_list) total += record.gengu_level;
  return ClampToInt(total);
}

TitlePair MeridianData::GetGenGuTitle(std::optional<int> total) const {
  const int reached = total.value_or(GetTotalGenguLevel());
  const auto& rows = mentality_->gengu_title;
  const auto first_above = std::ranges::find_if(
      rows, [reached](const MentalityTitleRow& row) { return row.gengu_level > reached; });
  // k is the number of titles whose threshold is reached, provided the rows ascend. With
  // thresholds 10, 20 and 30, a total of 25 gives k = 2: the title at 20 is held and the one at 30
  // comes next. A total of exactly 20 gives the same.
  const int64_t k = first_above - rows.begin();
  return {TitleRow(rows, k), TitleRow(rows, k + 1)};
}

// ---- Formation ---------------------------------------------------------------------------------

const JieZhenOtherRow* MeridianData::GetJingMaiJieZhenOtherCfg() const {
  return At(jiezhen_table_->other, 0);
}

bool MeridianData::GetJiezhenIsMaxBlessTime() const {
  const JieZhenOtherRow* other = GetJingMaiJieZhenOtherCfg();
  // A sheet that sets no max_bless_times means no limit, so the answer is false.
  return other && other->max_bless_times && jiezhen->day_bless_times >= *other->max_bless_times;
}

double MeridianData::PoolPercent() const {
  const JieZhenOtherRow* other = GetJingMaiJieZhenOtherCfg();
  // A limit of 0 or less would make the division meaningless, so it reads as an empty pool. The
  // result is not capped: 30 of 40 gives 75, and 50 of 40 gives 125.
  if (!other || other->jinghua_limit <= 0) return 0;
  return static_cast<double>(jiezhen->total_jinghua) / static_cast<double>(other->jinghua_limit) *
         100;
}

// ---- Essence escort ----------------------------------------------------------------------------

const std::vector<JingHuaRewardRow>& MeridianData::GetCommitRewardTiers() const {
  return jinghua_table_->reward;
}

std::optional<size_t> MeridianData::GetCommitRewardTier(int commits) const {
  const auto& rows = jinghua_table_->reward;
  // The rows must ascend by commit_times. With 3, 6 and 10, commit 4 falls in index 1, and commit
  // 12, past them all, stays in the last, index 2.
  const auto found = std::ranges::find_if(
      rows, [commits](const JingHuaRewardRow& row) { return row.commit_times >= commits; });
  if (found != rows.end()) return static_cast<size_t>(found - rows.begin());
  if (rows.empty()) return std::nullopt;
  return rows.size() - 1;
}

int MeridianData::GetCommitRewardPer(int commits) const {
  const std::optional<size_t> tier = GetCommitRewardTier(commits);
  return tier ? jinghua_table_->reward[*tier].reward_per : 0;
}

const JingHuaOtherRow* MeridianData::GetJingHuaOtherCfg() const {
  return At(jinghua_table_->other, 0);
}

bool MeridianData::IsGatherJinghua(int gather_id) const {
  const JingHuaOtherRow* other = GetJingHuaOtherCfg();
  return other && other->gather_id == gather_id;
}

int MeridianData::GetDayHasHsjhCount() const {
  const JingHuaOtherRow* other = At(jinghua_table_->other, 0);
  if (!other) return 0;
  const int gathered = DayCounterData::Instance().GetDayCount(DAYCOUNT_ID_JINGHUA_GATHER_COUNT);
  // Never below 0, even if the day's counter has passed the configured number.
  return std::max(0, other->gather_day_count - gathered);
}

// ---- Cultivation pills ------------------------------------------------------------------------

Attribute MeridianData::GetShuXingdanAttr() const {
  return browse::GetShuxingdanAllAttr(SHUXINGDAN_TYPE::SHUXINGDAN_TYPE_XIULIAN, shuxingdan_list_);
}

// ---- Combat power ------------------------------------------------------------------------------

int64_t MeridianData::GetCapacity(const Attribute* attribute) {
  if (!attribute) return 0;
  // The attributes are copied, so the caller's are left alone while five of them are set to 0 for
  // this count.
  Attribute counted = *attribute;
  for (int64_t Attribute::*left_out :
       {&Attribute::bao_ji, &Attribute::ming_zhong, &Attribute::shan_bi, &Attribute::jian_ren,
        &Attribute::move_speed}) {
    counted.*left_out = 0;
  }
  return CapabilityOf(counted);
}

// ---- Red dots ----------------------------------------------------------------------------------

int MeridianData::RemindMeridianJingMai() const {
  const MentalityLevelRow* row = GetMentalityProperty();
  if (!row) return 0;
  const bool affordable = row->need_yuanli <= RoleData::Vo().yuanli;
  // The comparison is strict: a cooldown ending at second 100 still blocks at 100 and is over at
  // 101.
  const bool cooled = GetMentalityCDEndTime() < TimeCtrl::GetServerSeconds();
  return affordable && cooled ? 1 : 0;
}

int MeridianData::RemindMeridianGenGu() const {
  int count = 0;
  for (int kind = 1; kind <= MentalityType::TYPE_COUNT; ++kind) {
    const std::optional<GenguProperty> property = GetGenguProperty(kind);
    if (!property || property->cur_level > kGenguRemindTop) continue;
    // Each kind is tested on its own against the whole bag, so a single item can count for several
    // kinds that use it. The result is the number of kinds, not of attempts that can be paid for.
    if (ItemData::Instance().GetItemNumInBagById(property->item_id) >= 1) ++count;
  }
  return count;
}

int MeridianData::RemindMeridianJieZhen() const {
  // A flag of 0 or 1, not a count as in the root-bone rule.
  return std::floor(PoolPercent()) >= kPoolRemindPercent ? 1 : 0;
}

}  // namespace corvanth
