#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "base/fields.h"

namespace corvanth {
namespace copy_fields_detail {

// For each field of `from`, where the field of that name lies in `to`, if there is one.
std::vector<std::optional<size_t>> MatchFields(const TypeInfo& from, const TypeInfo& to);

}  // namespace copy_fields_detail

// Copies every field that the two records both have. Namesakes must be of one type.
template <Record From, Record To>
void CopySharedFields(const From& from, To& to) {
  static const auto offsets = copy_fields_detail::MatchFields(TypeOf<From>(), TypeOf<To>());
  auto offset = offsets.begin();
  const auto copy = [&]<typename Field>(const Field& field) {
    if (*offset) *reinterpret_cast<Field*>(reinterpret_cast<std::byte*>(&to) + **offset) = field;
    ++offset;
  };
  const_cast<From&>(from).ListFields([&](const auto&... field) { (copy(field), ...); });
}

template <Record To, Record From>
To WithFieldsOf(const From& from) {
  To to{};
  CopySharedFields(from, to);
  return to;
}

}  // namespace corvanth
