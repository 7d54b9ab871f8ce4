#pragma once

#include "ui/windows/tab_page.h"

namespace corvanth::runes {

// A page that decomposes bag runes for their essence, for another window to host.
PageFactory CardDecomposePage();

}  // namespace corvanth::runes
