#pragma once

namespace corvanth {

struct RoleVo;

// The animations that a role's record asks for, in the scene and in windows. 0 means none.
struct RoleResIds {
  int base_prof = 0;  // 1 to 4.
  int body = 0;
  int weapon = 0;
  int wing = 0;
  int mount = 0;  // None for the passenger of a two-rider mount.
  int halo = 0;   // An effect.
  int fabao = 0;

  bool operator==(const RoleResIds&) const = default;
};

RoleResIds ResIdsOf(const RoleVo& vo);

}  // namespace corvanth
