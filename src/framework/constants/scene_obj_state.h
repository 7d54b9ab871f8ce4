#pragma once

#include <string_view>

// What a figure is doing. The texts are also the action names in animation paths.
namespace corvanth::SceneObjState {

inline constexpr std::string_view Stand = "stand";
inline constexpr std::string_view Move = "run";
inline constexpr std::string_view Atk = "atk";
inline constexpr std::string_view Atk2 = "atk2";
inline constexpr std::string_view Atk3 = "atk3";
inline constexpr std::string_view Dead = "dead";
inline constexpr std::string_view Jump2 = "jump2";

// Attacks from the saddle.
inline constexpr std::string_view QAtk = "qatk";
inline constexpr std::string_view QAtk2 = "qatk2";
inline constexpr std::string_view QAtk3 = "qatk3";

}  // namespace corvanth::SceneObjState
