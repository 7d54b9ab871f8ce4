#pragma once

namespace corvanth::tower_defence {

// Whether the team tower asks for its next wave once every wave sent is cleared; a new run
// switches it on again. Nothing while the tower-defence feature does not run.
void SetTeamTowerAutoRefresh(bool on);
// True while the feature does not run, as a new run would be.
bool TeamTowerAutoRefresh();

}  // namespace corvanth::tower_defence
