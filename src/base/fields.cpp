/*
 * Reads and writes numbers of various widths through type-erased references, and pairs field names
 * with their descriptions.
 */
#include "base/fields.h"

#include <bit>
#include <cstring>

#include "base/text.h"

namespace corvanth {

static_assert(std::endian::native == std::endian::little, "integers are copied by their low bytes");

int64_t ValueRef::GetInteger() const {
  uint64_t bits = 0;
  std::memcpy(&bits, address, type->size);
  // Moves the value's sign bit to the top and back down, which copies it into the unused bits: a
  // one-byte 0xFF shifts by 56 and comes out as -1.
  const size_t unused_bits = 64 - 8 * type->size;
  return type->is_signed ? static_cast<int64_t>(bits << unused_bits) >> unused_bits
                         : static_cast<int64_t>(bits);
}

bool ValueRef::SetInteger(int64_t number) const {
  if (type->size < sizeof number) {
    // One signed byte has span 256 and lowest -128, so -128 to 127 pass. Eight-byte types skip
    // this, as shifting by 64 is undefined.
    const int64_t span = int64_t{1} << (8 * type->size);
    const int64_t lowest = type->is_signed ? -span / 2 : 0;
    if (number < lowest || number >= lowest + span) return false;
  }
  std::memcpy(address, &number, type->size);
  return true;
}

double ValueRef::GetReal() const {
  return type->size == sizeof(float) ? As<float>() : As<double>();
}

void ValueRef::SetReal(double number) const {
  if (type->size == sizeof(float)) {
    As<float>() = static_cast<float>(number);
  } else {
    As<double>() = number;
  }
}

std::vector<FieldInfo> fields_detail::NameFields(std::string_view names,
                                                 std::vector<FieldInfo> fields) {
  for (FieldInfo& field : fields) {
    // The last name has no comma after it, so the search result is capped at the text's end.
    const size_t comma = std::min(names.find(','), names.size());
    field.name = Trim(names.substr(0, comma));
    names.remove_prefix(std::min(comma + 1, names.size()));
  }
  return fields;
}

}  // namespace corvanth
