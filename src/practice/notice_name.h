#pragma once

#include <string>

namespace corvanth::practice {

// A notice is markup, so a name that holds markup's characters is not repeated in one.
inline std::string NameForNotice(const std::string& name) {
  const bool is_plain = name.find_first_of("{};<>&") == std::string::npos;
  return is_plain ? name : std::string("Somebody");
}

}  // namespace corvanth::practice
