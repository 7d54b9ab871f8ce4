#pragma once

#include <string_view>

// What the scene logic measures its searches, walks and flights by.
namespace corvanth::COMMON_CONSTS {

// Ranges, in tiles.
inline constexpr int SELECT_OBJ_DISTANCE = 30;
inline constexpr int SELECT_OBJ_YIZHANDAODI = 100;
inline constexpr int NPC_TRIIGER_RANGE = 3;
inline constexpr int GATHER_TRIIGER_RANGE = 2;
inline constexpr int FLY_BOSS_RANDOM_RANGE = 5;
inline constexpr int FLY_HUSONG_RANDOM_RANGE = 3;
inline constexpr int FLY_CAMP_RANDOM_RANGE = 3;

// What stands between a side or guild name and the name after it on a name board.
inline constexpr std::string_view POINT = "·";

// The level from which the main role may fly to another map.
inline constexpr int FLY_CROSS_MAP_ROLE_LEVEL = 20;

// Rows of the scene and NPC tables that the logic knows by id.
inline constexpr int NEUTRAL_SCENE_ID = 130;
inline constexpr int NPC_HUSONG_ID = 10303;
inline constexpr int NPC_CAMP_ID = 10304;

}  // namespace corvanth::COMMON_CONSTS

namespace corvanth {

// The safe inset of a notched screen on each side, in pixels; a desktop window has none.
inline constexpr float IPHONE_X_SIZE = 0;

}  // namespace corvanth
