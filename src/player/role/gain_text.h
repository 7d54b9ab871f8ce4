#pragma once

#include <cstdint>
#include <string_view>

#include "framework/language.h"
#include "ui/notices/system_hint.h"

namespace corvanth {

// Floats a text of SysRemind with the amount by which something has risen, if it has.
inline void ShowGain(std::string_view key, int64_t now, int64_t before = 0) {
  if (now <= before) return;
  const uint64_t gain = static_cast<uint64_t>(now) - static_cast<uint64_t>(before);
  SystemHint::FloatingLabel(Lang("SysRemind", key, gain));
}

}  // namespace corvanth
