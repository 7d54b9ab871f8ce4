#pragma once

#include <string_view>

#include "app/script/driver.h"

namespace corvanth {

// Gives the client that many random inputs, drawn from the run's seed. Whenever it finds itself
// signed out, it plays about with the login screens for a while and then enters as `account`.
// It stops at the first error log and names its last acts; otherwise it prints how far it got
// about.
Result<> RunMonkey(Driver& driver, int inputs, std::string_view account);

}  // namespace corvanth
