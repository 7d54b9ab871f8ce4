/*
 * Finds a field of RoleVo in its reflected field table, by name or by member pointer, and wraps
 * the entry in a RoleField that can read that field from a given record.
 */
#include "protocol/role_vo.h"

#include <cstdlib>

#include "base/log.h"
#include "base/maths.h"

namespace corvanth {

std::vector<RoleField> RoleField::All() {
  std::vector<RoleField> fields;
  // Bound by reference because RoleField keeps the entry's address; a copy's address would dangle.
  for (const FieldInfo& info : TypeOf<RoleVo>().fields) fields.push_back(RoleField(info));
  return fields;
}

std::optional<RoleField> RoleField::ByName(std::string_view name) {
  const FieldInfo* info = FindBy(TypeOf<RoleVo>().fields, &FieldInfo::name, name);
  return info ? std::optional(RoleField(*info)) : std::nullopt;
}

ValueRef RoleField::In(const RoleVo& vo) const { return ValueRef::Of(vo).Field(*info_); }

const RoleVo& RoleField::Sample() {
  static const RoleVo sample;
  return sample;
}

// The difference between this address and the start of the shared sample is the offset looked up
// in the table.
RoleField RoleField::AtAddress(const void* field_of_sample) {
  const auto offset = static_cast<size_t>(static_cast<const char*>(field_of_sample) -
                                          reinterpret_cast<const char*>(&Sample()));
  const FieldInfo* info = FindBy(TypeOf<RoleVo>().fields, &FieldInfo::offset, offset);
  if (!info) {
    ErrorLog("[RoleField] the member at offset %d is missing from the FIELDS of RoleVo", offset);
    std::abort();
  }
  return RoleField(*info);
}

}  // namespace corvanth
