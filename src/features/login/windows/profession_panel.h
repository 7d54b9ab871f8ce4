#pragma once

#include <optional>

namespace corvanth {

class LayoutNodes;

// Each profession has one sex.
int SexOfProfession(int prof);

// Fills the figure and the description that both role windows have. Nothing hides them.
void ShowProfession(const LayoutNodes& nodes, std::optional<int> base_prof);

}  // namespace corvanth
