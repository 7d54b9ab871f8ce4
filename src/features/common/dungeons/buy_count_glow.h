#pragma once

#include <string_view>

#include "base/handle.h"

namespace corvanth {

class AnimateSprite;
class Node;

// The endless glow of a dungeon tab's buy-entries button, which calls once the day's entries are
// spent and more may still be bought. It is made inside the button the first time it is wanted,
// under the given name, and only shown or hidden after that; `glow` keeps it for the tab.
void ShowBuyCountGlow(Handle<AnimateSprite>& glow, Node& button, std::string_view name,
                      bool wanted);

}  // namespace corvanth
