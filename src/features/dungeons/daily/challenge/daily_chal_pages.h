#pragma once

#include "base/token.h"

namespace corvanth {

class DailyCtrl;

// Plugs the challenge and wushuang tabs into the daily window, and gives them and the challenge
// pop-up a tour stop each and the pop-up a route, until the token ends.
Token PlugInChallengePages(DailyCtrl& ctrl);

}  // namespace corvanth
