#pragma once

#include <string>
#include <string_view>

namespace corvanth {

// An address in the operator's upload folder, for a POST: it adds who is uploading, the main role
// and the key that it entered the game with. Empty stays empty.
std::string UploaderAddress(std::string_view url);

}  // namespace corvanth
