#pragma once

#include <cstdint>
#include <string>

namespace corvanth {

// One fighter as the head panel shows it.
struct FieldHeadUser {
  int obj_id = -1;  // -1 when the record carries no scene object.
  int64_t role_id = 0;
  std::string name;
  int sex = 0;
  int prof = 0;
  int level = 0;
  int64_t capability = 0;
  int64_t hp = -1;  // -1 when unknown.
};

}  // namespace corvanth
