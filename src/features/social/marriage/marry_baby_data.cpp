/*
 * Holds the server's record of the babies and answers, from that record and the baby table, what
 * may be shown, activated or upgraded. SetBabyTypeList replaces the record and SetOneBabyInfo
 * patches it; both then emit `changed`, so listeners read finished state. The activation words are
 * kept twice, raw in info_ and decoded in flags_, and the two must stay in step. Lookups accept
 * missing data and answer with null, an empty value or -1, which the rules further down test
 * before they count anything.
 */
#include "features/social/marriage/marry_baby_data.h"

#include <algorithm>
#include <cmath>

#include "base/maths.h"
#include "features/social/marriage/marry_ring_data.h"
#include "framework/util/common_data_manager.h"
#include "player/items/item_data.h"
#include "protocol/game_enum.h"

namespace corvanth {
namespace {

constexpr int kTypeBase = 100;
constexpr int kIdDigit = 10;
// As a double it keeps the divisions from truncating: a bonus of 5 gives 0.05, where integer
// division would give 0.
constexpr double kPercent = 100;

bool Is(const auto& row, int type, int id) { return row.type == type && row.id == id; }

// Copies the matching rows in table order, so the caller may keep the result without holding on to
// the table.
template <typename Rows>
auto RowsOf(const Rows& rows, int type, int id) {
  std::vector<typename Rows::value_type> found;
  for (const auto& row : rows) {
    if (Is(row, type, id)) found.push_back(row);
  }
  return found;
}

}  // namespace

BabyAttrs BabyAttrs::operator+(const BabyAttrs& other) const {
  return {gongji + other.gongji, maxhp + other.maxhp, pojia + other.pojia, fangyu + other.fangyu,
          fa_fangyu + other.fa_fangyu};
}

BabyAttrs BabyAttrs::operator-(const BabyAttrs& other) const {
  return {gongji - other.gongji, maxhp - other.maxhp, pojia - other.pojia, fangyu - other.fangyu,
          fa_fangyu - other.fa_fangyu};
}

// ---- The series ----

void MarryBabyData::SetBabyTypeList(const SCBabyAllInfo& info) {
  info_ = info;
  flags_.clear();
  for (int type = 0; type < kBabyTypes; ++type) {
    const BabyTypeInfo* entry = At(info.baby_type_list, type);
    // A type missing from the message gets a zero word, so flags_ holds a list for each of the
    // kBabyTypes types afterwards and its index is the type.
    flags_.push_back(bit::d2b(entry ? entry->baby_act_flag : 0));
  }
  changed.Emit();
}

// The activation words always count; the baby's own grade and blessing need the full list, which
// holds its entry.
void MarryBabyData::SetOneBabyInfo(const SCBabyInfo& info) {
  for (int type = 0; type < kBabyTypes; ++type) {
    const int64_t* word = At(info.baby_act_flag, type);
    if (!word) continue;
    const auto place = static_cast<size_t>(type);
    // This message may come before the full list, while flags_ is empty. Skipped places are filled
    // with a zero word so that the index still equals the type.
    if (flags_.size() <= place) flags_.resize(place + 1, bit::d2b(0));
    flags_[place] = bit::d2b(*word);
    // The raw word in the stored list follows the decoded one; without this the two copies would
    // disagree.
    if (BabyTypeInfo* entry = info_ ? At(info_->baby_type_list, type) : nullptr) {
      entry->baby_act_flag = *word;
    }
  }
  BabyTypeInfo* entry = info_ ? At(info_->baby_type_list, info.baby_type) : nullptr;
  BabyGradeInfo* baby = entry ? At(entry->baby_list, info.baby_id) : nullptr;
  if (baby) {
    baby->bless_value = info.bless_value;
    baby->grade = info.grade;
    baby->skill_act_flag = info.skill_act_flag;
  }
  changed.Emit();
}

const bit::FlagList* MarryBabyData::GetBabyListFlag(int type) const { return At(flags_, type); }

bool MarryBabyData::IsActive(int type, int id) const {
  const bit::FlagList* flags = GetBabyListFlag(type);
  // The ids run backwards through the flags: id 0 is read at entry kFlagBits, id 1 one entry
  // before it. A negative id would point past kFlagBits, so it is refused first.
  return flags && id >= 0 && bit::Entry(*flags, bit::kFlagBits - id) == 1;
}

const BabyGradeInfo* MarryBabyData::GetBabyListInfoByType(int type, int id) const {
  if (!info_) return nullptr;
  const BabyTypeInfo* entry = At(info_->baby_type_list, type);
  return entry ? At(entry->baby_list, id) : nullptr;
}

std::pair<int, int> MarryBabyData::GetMarryEquipLevel() const {
  if (!info_) return {0, 0};
  return {info_->role_qy_equip_level, info_->lover_qy_equip_level};
}

BabyKey MarryBabyData::GetBabyUseTypeId(int use_id) {
  // Below 100 the use id is the baby of type 0; a negative one (no baby follows) reads as the one
  // "no baby" id, -1, rather than as a baby numbered below zero.
  if (use_id < kTypeBase) return {.type = 0, .id = use_id < 0 ? -1 : use_id};
  // Use id 103 gives type 1, id 3. The tens digit is not read, so 113 gives the same baby.
  return {.type = use_id / kTypeBase, .id = use_id % kIdDigit};
}

// ---- The table ----

const BabyNameRow* MarryBabyData::GetBabyNameCfg(int type, int id) const {
  return FindIf(table_->name_scale_pos, [&](const BabyNameRow& row) { return Is(row, type, id); });
}

const BabyNameRow* MarryBabyData::GetBabyNameCfgByUseId(int use_id) const {
  if (use_id < 0) return nullptr;
  const BabyKey key = GetBabyUseTypeId(use_id);
  return GetBabyNameCfg(key.type, key.id);
}

// Table order is kept, and GetBabyNewListCfg relies on it to find a baby's predecessor.
std::vector<BabyActiveRow> MarryBabyData::GetBabyListCfg(int type) const {
  std::vector<BabyActiveRow> rows;
  for (const BabyActiveRow& row : table_->active) {
    if (row.type == type) rows.push_back(row);
  }
  return rows;
}

const BabyActiveRow* MarryBabyData::GetBabyDescCfg(int type, int id) const {
  return FindIf(table_->active, [&](const BabyActiveRow& row) { return Is(row, type, id); });
}

const BabyActiveCardRow* MarryBabyData::GetBabyActiveCard(int type) const {
  return FindBy(table_->active_card, &BabyActiveCardRow::type, type);
}

std::vector<int> MarryBabyData::GetBabyItemListRemind() const {
  std::vector<int> items;
  for (int type = 0; type < kBabyTypes; ++type) {
    // A type without a card row adds nothing, so the position in the result does not tell the
    // type.
    if (const BabyActiveCardRow* card = GetBabyActiveCard(type)) {
      items.push_back(card->active_card_id);
    }
  }
  items.push_back(GetBabyOtherCfg().add_bless_item_id);
  return items;
}

std::vector<BabySkillRow> MarryBabyData::GetBabySkillCfg(int type, int id) const {
  return RowsOf(table_->skill, type, id);
}

std::optional<int> MarryBabyData::GetBabyResByItemId(int item_id) const {
  // The last matching card row decides: if its baby has no name row, a model found earlier is
  // dropped again.
  std::optional<int> model;
  for (const BabyActiveCardRow& card : table_->active_card) {
    if (card.active_card_id != item_id) continue;
    const BabyNameRow* name = GetBabyNameCfg(card.type, card.id);
    model = name ? std::optional(name->appe_image_id) : std::nullopt;
  }
  return model;
}

std::vector<BabyActiveRow> MarryBabyData::GetBabyNewListCfg(int type) const {
  const std::vector<BabyActiveRow> rows = GetBabyListCfg(type);
  std::vector<BabyActiveRow> shown;
  for (size_t place = 0; place < rows.size(); ++place) {
    // The predecessor is the row before this one, not id - 1. With rows 0, 1, 2, 3 and only baby 0
    // active, the result is 0 and 1; once baby 1 is active too, 2 joins them.
    if (place == 0 || IsActive(type, rows[place - 1].id)) shown.push_back(rows[place]);
  }
  return shown;
}

BabyGradeAttr MarryBabyData::GetBabyAttrCfg(int type, int id, int grade) const {
  const BabyUpgradeRow* match = nullptr;
  for (const BabyUpgradeRow& row : table_->upgrade) {
    // The search runs on after a match, so the last of several rows for the same grade is used.
    if (Is(row, type, id) && row.grade == grade) match = &row;
  }
  if (!match) return {};
  // A love bonus of 15 gives the factor 1.15, and a gongji of 333 becomes 382.95, floored to 382.
  // The pace and the bless are passed on unraised.
  const double factor = 1 + rings_.GetMarryAllLoveAttr() / kPercent;
  const auto raised = [factor](int value) { return FloorToInt64(value * factor); };
  return {.attrs = {raised(match->gongji), raised(match->maxhp), raised(match->pojia),
                    raised(match->fangyu), raised(match->fa_fangyu)},
          .howlong_per = match->howlong_per,
          .bless_value = match->bless_value};
}

BabyAttrs MarryBabyData::GetBabySkillAttrList(int type, int id, int grade) const {
  BabyAttrs sum;
  for (const BabySkillRow& row : table_->skill) {
    // Skills are judged by the grade passed in, not by the server's skill_act_flag, so a future
    // grade can be asked about too. With needed grades 3, 5 and 8, grade 5 sums the first two. The
    // love bonus is not applied here.
    if (!Is(row, type, id) || row.act_need_grade > grade) continue;
    sum = sum + BabyAttrs{row.gongji, row.maxhp, row.pojia, row.fangyu, row.fa_fangyu};
  }
  return sum;
}

// ---- Rules ----

bool MarryBabyData::LevelsReach(const BabyActiveRow& row) const {
  const auto [own, lover] = GetMarryEquipLevel();
  // An equal level is enough, but both must reach it: with a condition of 10, levels 10 and 9
  // fail.
  return own >= row.condition_value && lover >= row.condition_value;
}

bool MarryBabyData::CanActivateNow(int type, int id) const {
  // Without the flags IsActive is false for every baby, so missing flags must be refused here or
  // unloaded babies would be offered.
  if (!GetBabyListFlag(type) || IsActive(type, id)) return false;
  if (id > 0) {
    // Baby 2 waits for baby 1 to stand at exactly kBabyTopGrade. Without a record of the
    // predecessor the answer is no.
    const BabyGradeInfo* before = GetBabyListInfoByType(type, id - 1);
    return before && before->grade == kBabyTopGrade;
  }
  const BabyActiveCardRow* card = GetBabyActiveCard(type);
  const BabyActiveRow* row = GetBabyDescCfg(type, id);
  // Both rows are required, even when only one of the two ways below would be used.
  if (!card || !row) return false;
  return ItemData::Instance().GetItemNumInBagById(card->active_card_id) >= 1 || LevelsReach(*row);
}

std::optional<int> MarryBabyData::GetBabyTypeFlag() const {
  for (int type = 0; type < kBabyTypes; ++type) {
    for (const BabyActiveRow& row : GetBabyListCfg(type)) {
      // Type 0 is a valid answer, so callers must test whether the optional holds a value, not
      // whether that value is nonzero.
      if (CanActivateNow(type, row.id)) return type;
    }
  }
  return std::nullopt;
}

int MarryBabyData::GetBabyRemind() const {
  if (!Received()) return 0;
  if (GetBabyTypeFlag()) return 1;
  const BabyOtherRow& other = GetBabyOtherCfg();
  const int64_t held = ItemData::Instance().GetItemNumInBagById(other.add_bless_item_id);
  for (int type = 0; type < kBabyTypes; ++type) {
    for (const BabyActiveRow& row : GetBabyListCfg(type)) {
      const BabyGradeInfo* baby = GetBabyListInfoByType(type, row.id);
      if (!baby || !IsActive(type, row.id) || baby->grade == kBabyTopGrade) continue;
      const BabyGradeAttr grade = GetBabyAttrCfg(type, row.id, baby->grade);
      // In doubles: the bless and the count come from the server and may be anything.
      const double missing = static_cast<double>(grade.bless_value) - baby->bless_value;
      // Missing bless must be covered by the items held: 40 of 100 gathered leaves 60, which three
      // items of 20 cover and two do not. Exists() is needed because an absent grade has a bless
      // of -1, and the negative remainder would always pass.
      if (grade.Exists() && missing <= static_cast<double>(held) * other.add_bless_value) {
        return 1;
      }
    }
  }
  return 0;
}

double MarryBabyData::StepDelay(int type, int id, int grade) const {
  return StepDelayOf(GetBabyAttrCfg(type, id, grade).howlong_per);
}

double MarryBabyData::StepDelayOf(int howlong_per) {
  // Guards the division as well, and takes in the -1 of a missing grade. A pace of 4 gives 0.25
  // seconds; a pace of 20 would give 0.05 and is raised to 0.1.
  if (howlong_per <= 0) return kLeastStepSeconds;
  return std::max(1.0 / howlong_per, kLeastStepSeconds);
}

double MarryBabyData::BarPercent(int64_t gathered, int64_t needed) {
  if (needed <= 0) return kFullBar;
  // 30 of 120 gives 25. The result is not capped, so 150 of 100 gives 150.
  return static_cast<double>(gathered) * kPercent / static_cast<double>(needed);
}

int64_t MarryBabyData::Capability(const BabyAttrs& attrs) {
  const Attribute attribute = CommonDataManager::GetAttributteByClass(attrs);
  return CommonDataManager::GetCapability(attribute);
}

// ---- Born babies ----

std::optional<int> MarryBabyData::GetSelectedBabyIndex() const {
  if (GetListBabyData().empty()) return std::nullopt;
  return 1;
}

const BornBabyInfo* MarryBabyData::GetBabyInfo(int index) const {
  // Callers count from 1 and the list from 0. The subtraction is done in 64 bits so that the
  // smallest int does not overflow.
  return At(born->baby_list, int64_t{index} - 1);
}

bool MarryBabyData::IsCanShengBaby() const {
  if (!born.Received()) return false;
  const std::vector<BornBabyInfo>& babies = GetListBabyData();
  const auto count = std::ssize(babies);
  // The count is signed, so having more babies than extra births gives a negative rest and not a
  // huge one. A count of 3 with three babies leaves none.
  if (GetBabyChaoShengCount() - count <= 0 || count > GameEnum::MAX_SHENG_BABY_COUNT) return false;
  // With no babies this is true, so the grade condition does not hold back a first one.
  return std::ranges::none_of(
      babies, [](const BornBabyInfo& baby) { return baby.grade < GameEnum::CAN_SHENG_BABY_LEVEL; });
}

std::optional<int> MarryBabyData::GetBabyChaoShengGold() const {
  // Adding in 64 bits and clamping keeps a huge count from the server from overflowing. After two
  // births bought, the row with count 3 is looked up.
  const int next = ClampToInt(int64_t{GetBabyChaoShengCount()} + 1);
  const BabyChaoShengRow* row = FindBy(table_->chaosheng, &BabyChaoShengRow::count, next);
  return row ? std::optional(row->need_gold) : std::nullopt;
}

const BabySpiritInfo* MarryBabyData::GetSpiritInfo(int baby_index, int sprite) const {
  // Here the index counts from 0, unlike the one GetBabyInfo takes.
  const BornBabyInfo* baby = At(born->baby_list, baby_index);
  return baby ? At(baby->spirit_list, sprite) : nullptr;
}

const BabySpiritRow& MarryBabyData::GetBabySpiritAttrCfg(int sprite, int level) const {
  // Static because a reference to it is returned and must outlive the call.
  static const BabySpiritRow kNone{.spirit_index = -1, .level = -1};
  const BabySpiritRow* row = FindIf(table_->spirit, [&](const BabySpiritRow& candidate) {
    return candidate.spirit_index == sprite && candidate.level == level;
  });
  return row ? *row : kNone;
}

Attribute MarryBabyData::SpiritAttr(const BabySpiritRow& row) {
  Attribute attribute;
  attribute.gong_ji = row.gongji;
  attribute.max_hp = row.maxhp;
  attribute.fang_yu = row.fangyu;
  return attribute;
}

Attribute MarryBabyData::GetBabyTotalSpriteAttr() const {
  Attribute total;
  for (const BornBabyInfo& baby : GetListBabyData()) {
    // A sprite's place in spirit_list is its spirit_index in the table, so the order of the list
    // matters. A level without a row goes through the fallback row.
    for (int sprite = 0; sprite < static_cast<int>(baby.spirit_list.size()); ++sprite) {
      const BabySpiritRow& row =
          GetBabySpiritAttrCfg(sprite, baby.spirit_list[static_cast<size_t>(sprite)].spirit_level);
      total += SpiritAttr(row);
    }
  }
  return total;
}

}  // namespace corvanth
