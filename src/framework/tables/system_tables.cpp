/*
 * Checks version-delete rows as they are read: a row passes only if its sheet path resolves to a
 * listed table and sheet, its column name is plain and its range is not reversed.
 */
#include "framework/tables/system_tables.h"

#include <algorithm>

#include "base/text.h"
#include "framework/tables/row_check.h"

namespace corvanth {
namespace {

constexpr std::string_view kRegistry = "Config";

// The sheets that a version may trim, by the level or grade column of their rows.
constexpr std::pair<std::string_view, std::string_view> kVersionedSheets[] = {
    {"equipforge_auto", "uplevel"},   {"towerdefendteam_auto", "level_scene_cfg"},
    {"compose_auto", "compose_list"}, {"newequipfb_auto", "levelcfg"},
    {"newequipfb_auto", "starcfg"},
};

// Empty text is refused, while a leading digit passes.
bool IsIdentifier(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

}  // namespace

Result<SheetPath> VersionDeleteRow::Resolve(std::string_view cfg_name) {
  const std::vector<std::string> parts = Split(cfg_name, ".");
  if (parts.size() != 3 || parts[0] != kRegistry) {
    return Fail("cfg_name: \"%s\" is no Config.table.sheet", cfg_name);
  }
  const std::pair<std::string_view, std::string_view> named{parts[1], parts[2]};
  // Table and sheet must match as one pair: "Config.compose_auto.levelcfg" fails, though each name
  // is listed in some pair.
  if (std::ranges::find(kVersionedSheets, named) == std::end(kVersionedSheets)) {
    return Fail("cfg_name: \"%s\" names no sheet that a version may trim", cfg_name);
  }
  // The result owns copies of both names, since `parts` ends with this call.
  return SheetPath{parts[1], parts[2]};
}

Result<> VersionDeleteRow::AfterRead() const {
  if (const Result<SheetPath> path = Resolve(cfg_name); !path) return path.GetError();
  // Equal bounds pass, so 5 to 5 selects a single value.
  return RowCheck()
      .That(IsIdentifier(param_name), "param_name: not a column name")
      .That(param_min_value <= param_max_value, "param_min_value: above param_max_value")
      .Done();
}

}  // namespace corvanth
