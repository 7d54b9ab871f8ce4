/*
 * Pairs two record types' fields by name and type, giving the offsets that CopySharedFields writes
 * through.
 */
#include "protocol/copy_fields.h"

#include "base/log.h"
#include "base/maths.h"

namespace corvanth::copy_fields_detail {

std::vector<std::optional<size_t>> MatchFields(const TypeInfo& from, const TypeInfo& to) {
  std::vector<std::optional<size_t>> offsets;
  for (const FieldInfo& field : from.fields) {
    const FieldInfo* namesake = FindBy(to.fields, &FieldInfo::name, field.name);
    const bool matches = namesake && namesake->type == field.type;
    if (namesake && !matches) ErrorLog("[CopySharedFields] %s has two types", field.name);
    // Unmatched fields need an empty entry too, because CopySharedFields advances one entry per
    // source field.
    offsets.push_back(matches ? std::optional(namesake->offset) : std::nullopt);
  }
  return offsets;
}

}  // namespace corvanth::copy_fields_detail
