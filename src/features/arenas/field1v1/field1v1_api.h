#pragma once

#include <optional>

namespace corvanth::field1v1 {

// The main role's best rank in the ranked arena; none before the arena's record of the role.
std::optional<int> GetBestRank();
// Opens the arena's challenge window.
void OpenTiaoZhanPanel();

}  // namespace corvanth::field1v1
