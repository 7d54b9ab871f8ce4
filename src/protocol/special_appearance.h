#pragma once

// The values of a role's special_appearance: the shapes that it can take in place of its own.
namespace corvanth::SPECIAL_APPEARANCE_TYPE {

inline constexpr int SPECIAL_APPEARANCE_TYPE_NORMAL = 0;
inline constexpr int SPECIAL_APPERANCE_TYPE_XMZ = 6;  // A war machine of the ranked guild battle.

}  // namespace corvanth::SPECIAL_APPEARANCE_TYPE
