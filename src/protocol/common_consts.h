#pragma once

#include <cstdint>
#include <string_view>

// Numbers that the whole game agrees on.
namespace corvanth::COMMON_CONSTS {

inline constexpr int MAX_LOOPS = 99999999;  // An animation that never ends.
inline constexpr std::string_view FONT = "default";
inline constexpr std::string_view POINT = "·";  // Between a guild or side and a name.

// Fixed z-orders. Ordinary windows count up to 1,000,000 below all of them.

// Items that stand for an amount of a currency.

// Items with a job of their own.
inline constexpr int FLOWER_START_ID = 26903;  // The first of four consecutive flowers.

// Grids. Indexes from MAX_BAG_COUNT up are the storage's.

// Levels.

// Chat. The four level limits hold until the server sends its own.

// Combat. Times are seconds.

// Ranges, in tiles.

// Movement and the camera, in world pixels and seconds.

// Rows of the scene, NPC, gather and task tables that the code knows by id.
inline constexpr int NPC_TOUZHU_ID = 13001;

// Sizes of features.
inline constexpr int TASK_GUILD_WEEK_MAX_COUNT = 70;
inline constexpr int BUILDING_MAX_COUNT = 3;
inline constexpr int COUPLE_DIANCUN_DICE_MAX = 6;
inline constexpr int VIP_SHOP_INDEX_LIMIT = 64;
inline constexpr int RECHARGE_SCALE = 10;  // Gold for one unit of real money.

}  // namespace corvanth::COMMON_CONSTS
