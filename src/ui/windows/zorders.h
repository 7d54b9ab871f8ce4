#pragma once

// Fixed z-orders. Ordinary windows count up to 1,000,000 below all of them.
namespace corvanth::COMMON_CONSTS {

// The HUD: under every ordinary window, which count up from 1.
inline constexpr int ZORDER_MAINUI = -2;

inline constexpr int PANEL_MAX_ZORDER = 1'000'100;
inline constexpr int ZORDER_ITEM_TIPS = 1'000'200;
inline constexpr int ZORDER_SYSTEM_EFFECT = 1'000'300;
inline constexpr int ZORDER_CURTAIN = 1'000'400;
inline constexpr int ZORDER_GUIDE = 1'000'500;
inline constexpr int ZORDER_LOGIN = 1'000'600;
inline constexpr int ZORDER_AGENT_LOGIN = 1'000'700;
inline constexpr int ZORDER_ENDGAME = 1'000'800;
inline constexpr int ZORDER_MAX = 1'000'900;

}  // namespace corvanth::COMMON_CONSTS
