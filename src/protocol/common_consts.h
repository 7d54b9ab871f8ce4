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
inline constexpr int FLY_CROSS_MAP_ROLE_LEVEL = 20;
inline constexpr int FLYSHOT_MIN_LEVEL = 20;  // The band in which long walks suggest the shoe.
inline constexpr int FLYSHOT_MAX_LEVEL = 150;
inline constexpr int WORLD_LEVEL_OPEN = 120;
inline constexpr int WORLD_LEVEL_EXP_PERCENT = 3;  // For each level below the world's.
inline constexpr int WORLD_LEVEL_EXP_MAX_PERCENT = 300;

// Chat. The four level limits hold until the server sends its own.
inline constexpr int CHAT_LEVEL_LIMIT = 1;
inline constexpr int PRIVATE_CHAT_LEVEL_LIMIT = 1;
inline constexpr int GUILD_CHAT_LEVEL_LIMIT = 1;
inline constexpr int SEND_MAIL_LEVEL = 1;
inline constexpr int CHAT_FILTER_LEVEL = 200;
inline constexpr int BIGCHAT_TESHUFACE_ID_FIRST = 70;
inline constexpr int64_t ROBERT_ROLE_ID = -1000;  // Sends the chat lines of fake players.

// Combat. Times are seconds.
inline constexpr double FIGHT_STATE_TIME = 5;
inline constexpr double FIGHT_WING_APPEAR_TIME = 3;
inline constexpr int REALIVE_TIME = 15;

// Ranges, in tiles.
inline constexpr int SELECT_OBJ_DISTANCE = 30;
inline constexpr int SELECT_OBJ_YIZHANDAODI = 100;
inline constexpr int NPC_TRIIGER_RANGE = 3;
inline constexpr int GATHER_TRIIGER_RANGE = 2;
inline constexpr int JUMPING_MAX_DISTANCE = 12;
inline constexpr int FLY_BOSS_RANDOM_RANGE = 5;
inline constexpr int FLY_HUSONG_RANDOM_RANGE = 3;
inline constexpr int FLY_CAMP_RANDOM_RANGE = 3;

// Movement and the camera, in world pixels and seconds.
inline constexpr double CHONGFENG_SPEED = 1200;
inline constexpr double SCENE_CAMERA_OFFSET_Y = 50;
inline constexpr double FLYING_MAX_HEIGHT = 240;
inline constexpr double FLYING_UP_USE_TIME = 1.2;
inline constexpr double FLYING_DOWN_USE_TIME = 1;
inline constexpr int FLYING_SHADOW_MIN_OPACITY = 90;
inline constexpr double FLYING_SHADOW_MAX_SCALE = 1.6;
inline constexpr double FLYING_CAMCERA_SCALE = 0.8;

// Rows of the scene, NPC, gather and task tables that the code knows by id.
inline constexpr int NEUTRAL_SCENE_ID = 130;
inline constexpr int NPC_STORAGE_ID = 10301;
inline constexpr int NPC_DRUGSTORE_ID = 10302;
inline constexpr int NPC_HUSONG_ID = 10303;
inline constexpr int NPC_CAMP_ID = 10304;
inline constexpr int NPC_TOUZHU_ID = 13001;
inline constexpr int PIG_GATHER_ID = 138;

// Sizes of features.
inline constexpr int TASK_GUILD_WEEK_MAX_COUNT = 70;
inline constexpr int BUILDING_MAX_COUNT = 3;
inline constexpr int COUPLE_DIANCUN_DICE_MAX = 6;
inline constexpr int VIP_SHOP_INDEX_LIMIT = 64;
inline constexpr int RECHARGE_SCALE = 10;  // Gold for one unit of real money.

}  // namespace corvanth::COMMON_CONSTS
