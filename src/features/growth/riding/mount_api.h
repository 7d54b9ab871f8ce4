#pragma once

namespace corvanth {

// What the riding feature offers others.
namespace mount {

// Asks to get off (0), on (1) or onto the fight mount (2); nothing while there is no riding
// feature.
void SendMountGoonReq(int flag);

}  // namespace mount
}  // namespace corvanth
