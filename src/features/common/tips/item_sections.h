#pragma once

#include "base/token.h"

namespace corvanth {

// Adds the sections that the item tables alone can fill: attributes, contents, description, price.
void AddStandardTipSections(Scope& scope);

}  // namespace corvanth
