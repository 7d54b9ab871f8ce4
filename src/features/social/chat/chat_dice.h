#pragma once

#include <string>

namespace corvanth {

// A roll from 1 to 100 as a line of chat, coloured by how lucky it is.
std::string RollDiceLine();

}  // namespace corvanth
