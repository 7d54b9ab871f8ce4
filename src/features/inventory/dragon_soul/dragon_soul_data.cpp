#include "features/inventory/dragon_soul/dragon_soul_data.h"

#include "base/maths.h"
#include "framework/util/common_data_manager.h"
#include "player/role/role_data.h"

namespace corvanth {
namespace {

constexpr LongHunLevelRow kNoLevel;
constexpr int kFirstBonusLevel = 9;
constexpr double kPowerPerBonusHp = 0.42;
constexpr double kPowerPerBonusAttack = 10;

}  // namespace

const LongHunLevelRow* DragonSoulData::GetLongHunAttrCfg(int64_t level) const {
  return level == 0 ? &kNoLevel : At(table_->longhun_level_grade, level - 1);
}

const LongHunLevelRow* DragonSoulData::Next() const {
  return Current() ? GetLongHunAttrCfg(Level() + 1) : nullptr;
}

int DragonSoulData::GetLongHunFlag(int level) const {
  const LongHunLevelRow* row = GetLongHunAttrCfg(level);
  return row ? level - kNodeCount * row->grade : 0;
}

Attribute DragonSoulData::GetLongHunTipsAttr(int level) const {
  using namespace CommonDataManager;
  const LongHunLevelRow* row = GetLongHunAttrCfg(level);
  if (!row) return {};
  return LerpAttributeAttr(GetAttributteByClass(GetLongHunAttrCfg(level - 1)),
                           GetAttributteByClass(row));
}

LongHunBonusRow DragonSoulData::GetLongHunBonusesCfg(int level) const {
  LongHunBonusRow bonus;
  if (level < kFirstBonusLevel) return bonus;
  for (const LongHunBonusRow& row : table_->longhun_grade_addation) {
    if (row.level <= level) bonus = row;
  }
  return bonus;
}

const LongHunBonusRow* DragonSoulData::NextBonus() const {
  return FindIf(table_->longhun_grade_addation,
                [this](const LongHunBonusRow& row) { return row.level > Level(); });
}

int64_t DragonSoulData::GetLonghunCapability() const {
  const LongHunBonusRow bonus = GetLongHunBonusesCfg(Level());
  const int64_t plain =
      CommonDataManager::GetCapability(CommonDataManager::GetAttributteByClass(Current()));
  const double sum = static_cast<double>(plain) +
                     static_cast<double>(bonus.maxhp) * kPowerPerBonusHp +
                     static_cast<double>(bonus.gongji) * kPowerPerBonusAttack;
  return FloorToInt64(sum * (1 + bonus.attr_per / 100.0));
}

bool DragonSoulData::GetLongHunRemind() const {
  return CanRaise() && RoleData::Level() >= table_->other.open_longhun_level;
}

}  // namespace corvanth
