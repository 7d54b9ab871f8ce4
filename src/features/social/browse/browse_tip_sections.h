#pragma once

#include "base/token.h"

namespace corvanth {

class BrowseData;

// What the tip of a piece that the browsed role wears adds: its refinings and its gems.
void AddBrowseTipSections(Scope& scope, const BrowseData& data);

}  // namespace corvanth
