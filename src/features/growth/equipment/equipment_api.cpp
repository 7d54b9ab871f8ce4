/*
 * Turns raw refine data into lines to show and hands out the refining row, reading the config
 * tables on each call and keeping no state of its own.
 */
#include "features/growth/equipment/equipment_api.h"

#include "base/maths.h"
#include "features/growth/equipment/equipment_baptize.h"
#include "features/growth/equipment/equipment_tables.h"
#include "framework/tables/config_manager.h"

namespace corvanth::equipment {
namespace {

int ValueAt(const std::vector<int>& values, int slot) {
  const int* value = At(values, slot);
  return value ? *value : 0;
}

}  // namespace

std::vector<ItemBaptizeAttr> BaptizeLinesOf(const std::vector<int>& attr_seqs,
                                            const std::vector<int>& values) {
  std::vector<ItemBaptizeAttr> lines;
  for (int slot = 0; slot < kBaptizeSlotCount; ++slot) {
    const int seq = ValueAt(attr_seqs, slot);
    const BaptizeAttrRow* row = EquipBaptize::GetBaptizeBaptizeAttrCfg(seq);
    if (!row) break;
    const int value = ValueAt(values, slot);
    // Skips just this slot, unlike a missing row: values 50, 0 and 70 on known rows give two
    // lines, 50 and 70.
    if (value <= 0) continue;
    // is_per is the reverse of IsPercent: true marks a plain number.
    lines.push_back({.attr_name = row->attr_name,
                     .baptize_num = value,
                     .is_per = !row->IsPercent(),
                     .color = EquipBaptize::GetBaptizeOpenConsumeColorByNum(value, seq).color});
  }
  return lines;
}

std::optional<EquipRefineSettingsRow> GetEquipJingLianAttrCfg() {
  const auto table = ConfigManager::GetAutoConfig<ForgeLookupTable>();
  if (table->refine_attr.empty()) return std::nullopt;
  // Only the first row counts, and it is returned as a copy.
  return table->refine_attr.front();
}

}  // namespace corvanth::equipment
