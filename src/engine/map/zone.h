#pragma once

namespace corvanth {

// World pixels along each side of a logic tile.
inline constexpr int kMapTileSize = 30;

// What a tile of the map is.
inline constexpr int ZONE_TYPE_OPEN = 0;
inline constexpr int ZONE_TYPE_BLOCK = 1;
inline constexpr int ZONE_TYPE_SAFE = 4;
inline constexpr int ZONE_TYPE_JUMP_NODE = 53;  // A jump may start or land here.
inline constexpr int ZONE_TYPE_JUMP_PATH = 54;  // Only a jump may cross it.
inline constexpr int ZONE_TYPE_SHADOW_JUMP_NODE = 102;
inline constexpr int ZONE_TYPE_SHADOW_JUMP_PATH = 103;

namespace ZoneType {
inline constexpr int ShadowBegin = 100;  // Codes from here up lie in shadow.
inline constexpr int ShadowDelta = 100;  // Added to an open or a safe tile's code in shadow.
}  // namespace ZoneType

constexpr bool IsJumpNodeCode(int zone) {
  return zone == ZONE_TYPE_JUMP_NODE || zone == ZONE_TYPE_SHADOW_JUMP_NODE;
}

constexpr bool IsJumpPathCode(int zone) {
  return zone == ZONE_TYPE_JUMP_PATH || zone == ZONE_TYPE_SHADOW_JUMP_PATH;
}

constexpr bool IsSafeCode(int zone) {
  return zone == ZONE_TYPE_SAFE || zone == ZONE_TYPE_SAFE + ZoneType::ShadowDelta;
}

constexpr bool IsWalkableCode(int zone) { return zone != ZONE_TYPE_BLOCK && !IsJumpPathCode(zone); }

}  // namespace corvanth
