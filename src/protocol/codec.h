#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/fields.h"
#include "base/result.h"

// A message's fields to and from bytes (docs/protocol.md). Errors name the field at fault.

namespace corvanth {

inline constexpr size_t kMaxTextBytes = 64 << 10;
inline constexpr size_t kMaxListEntries = 16 << 10;
inline constexpr int kMaxNesting = 32;

// Appends to `bytes`. Refuses whatever DecodeValue would refuse.
Result<> EncodeValue(ValueRef value, std::string& bytes);
// The value must take up all of `bytes`. After a failure it is half filled and must be thrown away.
Result<> DecodeValue(std::string_view bytes, ValueRef value);

void AppendLittleEndian(std::string& bytes, uint64_t number, size_t width);
uint64_t ReadLittleEndian(std::string_view bytes);

}  // namespace corvanth
