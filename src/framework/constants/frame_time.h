/*
 * Fixed frame durations in seconds for figures, scene effects and window animations, so a larger
 * value plays slower.
 */
#pragma once

// Seconds for each frame of an animation.
namespace corvanth::FrameTime {

// Figures.
inline constexpr double Stand = 0.2;
inline constexpr double RoleStand = 0.18;
// At 0.08 seconds a frame this is 12.5 frames a second, against 5 for Stand at 0.2.
inline constexpr double Move = 0.08;
inline constexpr double Atk = 0.09;
inline constexpr double Dead = 0.12;
inline constexpr double Jump = 0.1;
inline constexpr double MountStand = 0.18;
inline constexpr double JingLingStand = 0.16;
inline constexpr double TruckStand = 0.2;

// Scenery and effects in the scene.
inline constexpr double Effect = 0.08;
inline constexpr double Decoration = 0.15;
inline constexpr double Door = 0.12;
inline constexpr double FaZhen = 0.12;
inline constexpr double PetHalo = 0.12;
inline constexpr double RoleGuanghuan = 0.12;

// In windows.
inline constexpr double ModuleEffect = 0.1;
// A face at 0.2 shows half as many frames a second as ModuleEffect at 0.1.
inline constexpr double Face = 0.2;
inline constexpr double Bubble = 0.15;
inline constexpr double FbAddEff = 0.12;
inline constexpr double JobSelectEffect = 0.1;
inline constexpr double RoleCreateEffect = 0.1;

}  // namespace corvanth::FrameTime
