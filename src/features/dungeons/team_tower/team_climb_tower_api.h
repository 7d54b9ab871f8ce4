#pragma once

namespace corvanth::team_climb_tower {

// The info view over the scene of the climbing tower for teams. Nothing while the feature does not
// run.
void OpenInfoView();
void CloseInfoView();

}  // namespace corvanth::team_climb_tower
