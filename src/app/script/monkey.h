#pragma once

#include <string_view>

#include "app/script/driver.h"

namespace corvanth {

// Gives the client that many random inputs, drawn from the run's seed. Whenever it finds itself
// signed out, it plays about with the login screens for a while and then enters as `account`.
Result<> RunMonkey(Driver& driver, int inputs, std::string_view account);

}  // namespace corvanth
