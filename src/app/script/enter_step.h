#pragma once

#include <string_view>

#include "app/script/driver.h"

namespace corvanth {

// Signs in through the real screens and enters the world with the account's first role, creating
// one if there is none. A publishing channel signs in its own user, whatever `account` says.
Result<> Enter(Driver& driver, std::string_view account);

}  // namespace corvanth
