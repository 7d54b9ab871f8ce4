#pragma once

namespace corvanth {

class KuafuPVPData;

// A match to look at before any has been played: the tour's and the console's views of the
// prepare phase, the fight and the finish stand on it.
namespace KfPVPSamples {
void Prepare(KuafuPVPData& data);
void Fight(KuafuPVPData& data);
void Finish(KuafuPVPData& data);
}  // namespace KfPVPSamples

}  // namespace corvanth
